/*
 * Checks a proposed payment, then writes the settlement of a bill to the database, with helpers
 * that word refusals and fill the receipt. The check functions only compute and return a Refusal;
 * SettleBill does not call them, so its caller has to run them first. SettleBill hands the request
 * to a Settlement, whose run() derives the money columns and passes them to the writing methods on
 * one connection, inside one transaction. Those methods share one timestamp, the bill number and a
 * result that collects the freed tags and rooms. The bill number has to be set before the rows
 * that carry it are written.
 */
#include "checkout/settlement.h"

#include "board/minutetick.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "data/money.h"
#include "data/query.h"
#include "reception/dailynumber.h"
#include "reception/linenames.h"
#include "stock/stockadjust.h"

#include <cmath>

namespace checkout {

namespace {

const QString kSettled = QStringLiteral("已结帐");
const QString kChargedState = QStringLiteral("挂帐");
const QString kCash = QStringLiteral("现金");
const QString kCombinedKind = QStringLiteral("联合");

qint64 cents(double amount)
{
    return core::toCents(amount);
}

double money(double amount)
{
    return core::roundMoney(amount);
}

// Stores the marker kNone instead of empty text. The test is for empty only, so a text of blanks
// counts as entered unless the caller trims it first, as columnsFor does with the remarks.
QString orNone(const QString& text)
{
    return text.isEmpty() ? reception::kNone : text;
}

// An ordinary payment leaves the switch and gets the settled word. The word for Charged matters
// beyond display: updateChargedBill later finds the bill by it.
QString stateWord(SpecialState special)
{
    switch (special) {
    case SpecialState::Charged:
        return kChargedState;
    case SpecialState::Free:
        return QStringLiteral("免费");
    case SpecialState::Void:
        return QStringLiteral("退单");
    case SpecialState::None:
        break;
    }
    return kSettled;
}

// The columns the settlement writes into [结帐单], for a new row or a charged row's update.
struct BillColumns
{
    double deposit = 0;
    double received = 0; // [实收金额]
    QString kind;        // [收款方式]
    double cash = 0;
    double card = 0;
    double voucher = 0;
    double credit = 0;
    QString state;
    QString creditCardNumber;
    QString remark;
};

// Splits the payment over the money columns. The flag chargedUpdate tells that the row already
// exists from the day it was charged; the deposit is then kept out of the cash column.
BillColumns columnsFor(const SettlementRequest& r, bool chargedUpdate)
{
    BillColumns c;
    const double d = money(r.figures.deposit);
    const double m = money(r.figures.toCollect);
    // A combined split takes precedence over the special state: the row gets the settled word
    // whatever r.special holds.
    if (r.combined) {
        const CombinedSplit& s = *r.combined;
        c.deposit = r.mode == PaymentMode::Cash ? d : 0;
        c.received = money(s.cashPart() + d);
        c.kind = s.kind();
        // With 50 in cash and a deposit of 20, a new row gets received 70 and cash 70; a charged
        // row's update gets received 70 and cash 50. Card, voucher and credit parts stay out of
        // the received amount.
        c.cash = chargedUpdate ? money(s.cashPart()) : money(s.cashPart() + d);
        c.card = money(s.cardPart());
        c.voucher = money(s.voucherPart());
        c.credit = money(s.creditPart());
        c.state = kSettled;
        c.creditCardNumber = s.cardNumber.trimmed();
        c.remark = orNone(s.remark.trimmed());
        return c;
    }
    const bool plain = r.special == SpecialState::None;
    const bool cashMode = r.mode == PaymentMode::Cash;
    c.kind = cashMode ? kCash : kStoredValueCard;
    c.state = stateWord(r.special);
    c.creditCardNumber = reception::kNone;
    c.remark = orNone(r.remark.trimmed());
    // A charged, free or void bill keeps its kind, state and remark, but its money columns stay 0,
    // the deposit included. For a charged bill the real amounts arrive later through
    // updateChargedBill.
    if (!plain)
        return c;
    c.deposit = d;
    if (cashMode) {
        // With 80 to collect and a deposit of 20, received is 100 in both cases. Cash is 100 in a
        // new row and 80 when a charged bill is settled.
        c.received = money(m + d);
        c.cash = chargedUpdate ? m : money(m + d);
    } else {
        // The card pays exactly the amount to settle; a deposit counts as cash received.
        c.received = chargedUpdate ? 0 : d;
        // With 80 to collect from the card and a deposit of 20, a new row gets received 20, cash
        // 20 and card 80. A charged row's update gets 0, 0 and 80.
        c.cash = chargedUpdate ? 0 : d;
        c.card = m;
    }
    return c;
}

// One object serves one settlement: the result and the signer are filled as run() goes along. It
// keeps references to the data module and the request, so both must outlive it; SettleBill uses it
// as a temporary for this reason.
class Settlement
{
public:
    Settlement(TzorvexDMForm& dm, const SettlementRequest& request)
        : m_dm(dm), m_r(request), m_now(core::now()), m_today(m_now.date())
    {
    }
    SettlementResult run();

private:
    void debitCard(double amount);
    void updateChargedBill(const BillColumns& c);
    void insertBill(const BillColumns& c);
    void settleLines();
    void settleOpenBills();
    void markBills(const QString& where, const QVariantMap& key);
    void freeItem(const QString& number, bool room);
    void bookMember();
    QString guestName() const;

    TzorvexDMForm& m_dm;
    const SettlementRequest& m_r;
    // The clock is read once, so the date, the time and the day the bill number is drawn for agree
    // even when the settlement runs across midnight.
    const QDateTime m_now;
    const QDate m_today;
    QString m_signer;
    SettlementResult m_result;
};

SettlementResult Settlement::run()
{
    data::Transaction transaction(m_dm.mainADOC);
    // A combined payment counts as plain even if a special state is set, matching columnsFor. Only
    // plain settlements add to the member's spending and points.
    const bool plain = m_r.combined || m_r.special == SpecialState::None;
    m_signer = orNone(m_r.signBillOperator);

    if (m_r.combined) {
        // The debit comes before the charged bill's state is checked. If updateChargedBill then
        // throws, commit() is not reached, and the debit has to be undone along with the rest.
        if (m_r.combined->cardTicked)
            debitCard(m_r.combined->card);
    } else if (plain && m_r.mode == PaymentMode::StoredValue) {
        debitCard(m_r.figures.toCollect);
    }

    const BillColumns columns = columnsFor(m_r, m_r.settlingChargedBill);
    // A charged bill keeps its number and gets no new lines. Its goods, technicians, rooms and
    // tags were dealt with when it was first written as charged, so running those steps again
    // would count the sales and the stock twice.
    if (m_r.settlingChargedBill) {
        updateChargedBill(columns);
        m_result.billNumber = m_r.chargedBillNumber;
        m_result.chargedBillSettled = true;
    } else {
        // Drawn under the write lock, right before the rows that carry it.
        m_result.billNumber =
            reception::NextDailyNumber(m_dm.mainADOC, QStringLiteral("ZD"), reception::kCheckoutBills, m_today);
        insertBill(columns);
        settleLines();
        settleOpenBills();
    }

    // A bill being charged is not plain and books nothing here. Its spending is booked when it is
    // settled later, so it counts once.
    if (plain && m_r.hasMember())
        bookMember();

    if (!m_r.combined) {
        m_result.printReceipt = true;
        // Built after the debit and inside the transaction, so the balance it reads already lacks
        // the card payment. That is why the pending debit passed is 0.
        m_result.receipt =
            ReceiptFor(m_dm, {m_result.billNumber, m_r.cashier, m_r.memberNumber, m_r.memberName, m_r.figures, 0});
    }
    transaction.commit();
    return m_result;
}

// Reads the balance and writes back the rounded difference, for example 200.00 less 80.00 gives
// 120.00. It does not test whether the balance suffices; checkDirect and checkCombined do that
// beforehand.
void Settlement::debitCard(double amount)
{
    data::Query read(m_dm.mainADOC, QStringLiteral("select [储值卡余额] from [会员信息] where [会员编号]=:hybh"));
    read.bind(QStringLiteral("hybh"), m_r.memberNumber);
    read.open();
    if (!read.hasRow())
        return;
    const double balance = read.real(QStringLiteral("储值卡余额"));
    read.close();
    data::Query write(m_dm.mainADOC, QStringLiteral("update [会员信息] set [储值卡余额]=:ye where [会员编号]=:hybh"));
    write.bind(QStringLiteral("ye"), money(balance - amount));
    write.bind(QStringLiteral("hybh"), m_r.memberNumber);
    write.execSQL();
}

// Overwrites the payment columns of the existing row. The consumption total, deposit, tag, entry
// time and member are not in the statement and stay as they were when the bill was charged.
void Settlement::updateChargedBill(const BillColumns& c)
{
    QString sql =
        QStringLiteral("update [结帐单] set [优惠金额]=:yhje,[实收金额]=:ssje,[签单/抹零]=:qdml,[签单人]=:qdr,"
                       "[收款方式]=:skfs,[现金]=:xj,[储值卡]=:czk,[收款日期]=:skrq,[收款时间]=:sksj,"
                       "[收款人]=:skr,[结帐状态]=:jzzt,[结帐备注]=:jzbz");
    // A direct payment leaves the voucher and credit card columns untouched. The condition must
    // match the one around the binds below, since these placeholders exist only in the longer
    // statement.
    if (m_r.combined)
        sql += QStringLiteral(",[代金券]=:djq,[信用卡]=:xyk,[信用卡号]=:xykh");
    // Only a bill still charged: a second settlement of the same bill must not debit or book again.
    sql += QStringLiteral(" where [帐单号]=:zdh and [结帐状态]=:gz");
    data::Query q(m_dm.mainADOC, sql);
    q.bind(QStringLiteral("yhje"), money(m_r.figures.discount));
    q.bind(QStringLiteral("ssje"), c.received);
    q.bind(QStringLiteral("qdml"), money(m_r.signBillAmount));
    q.bind(QStringLiteral("qdr"), m_signer);
    q.bind(QStringLiteral("skfs"), c.kind);
    q.bind(QStringLiteral("xj"), c.cash);
    q.bind(QStringLiteral("czk"), c.card);
    q.bind(QStringLiteral("skrq"), m_today);
    q.bind(QStringLiteral("sksj"), m_now);
    q.bind(QStringLiteral("skr"), m_r.cashier);
    q.bind(QStringLiteral("jzzt"), c.state);
    q.bind(QStringLiteral("jzbz"), c.remark);
    if (m_r.combined) {
        q.bind(QStringLiteral("djq"), c.voucher);
        q.bind(QStringLiteral("xyk"), c.credit);
        q.bind(QStringLiteral("xykh"), c.creditCardNumber);
    }
    q.bind(QStringLiteral("zdh"), m_r.chargedBillNumber);
    // The old state is bound to :gz in the where-clause and the new one to :jzzt in the set list.
    // Once a settlement has replaced the charged word, a repeat matches no row and ends in the
    // error below.
    q.bind(QStringLiteral("gz"), kChargedState);
    if (q.execSQL() == 0)
        throw data::Error(QStringLiteral("帐单%1已不是挂帐单，不能再结帐！").arg(m_r.chargedBillNumber));
}

// Writes the one row of a new bill. It needs m_result.billNumber and m_signer, which run() sets
// beforehand.
void Settlement::insertBill(const BillColumns& c)
{
    data::Query q(m_dm.mainADOC,
                  QStringLiteral("insert into [结帐单] ([帐单号],[手牌号],[押金],[消费金额],[优惠金额],[实收金额],"
                                 "[签单/抹零],[签单人],[收款方式],[现金],[储值卡],[代金券],[信用卡],[收款日期],"
                                 "[收款时间],[进店时间],[收款人],[结帐状态],[信用卡号],[会员编号],[会员姓名],"
                                 "[结帐备注]) values (:zdh,:sph,:yj,:xfje,:yhje,:ssje,:qdml,:qdr,:skfs,:xj,:czk,"
                                 ":djq,:xyk,:skrq,:sksj,:jdsj,:skr,:jzzt,:xykh,:hybh,:hyxm,:jzbz)"));
    q.bind(QStringLiteral("zdh"), m_result.billNumber);
    q.bind(QStringLiteral("sph"), m_r.checkoutTag);
    q.bind(QStringLiteral("yj"), c.deposit);
    q.bind(QStringLiteral("xfje"), money(m_r.figures.total));
    q.bind(QStringLiteral("yhje"), money(m_r.figures.discount));
    q.bind(QStringLiteral("ssje"), c.received);
    q.bind(QStringLiteral("qdml"), money(m_r.signBillAmount));
    q.bind(QStringLiteral("qdr"), m_signer);
    q.bind(QStringLiteral("skfs"), c.kind);
    q.bind(QStringLiteral("xj"), c.cash);
    q.bind(QStringLiteral("czk"), c.card);
    q.bind(QStringLiteral("djq"), c.voucher);
    q.bind(QStringLiteral("xyk"), c.credit);
    q.bind(QStringLiteral("skrq"), m_today);
    q.bind(QStringLiteral("sksj"), m_now);
    // An entry time that is not valid is stored as NULL, through an empty QVariant.
    q.bind(QStringLiteral("jdsj"), m_r.entryTime.isValid() ? QVariant(m_r.entryTime) : QVariant());
    q.bind(QStringLiteral("skr"), m_r.cashier);
    q.bind(QStringLiteral("jzzt"), c.state);
    q.bind(QStringLiteral("xykh"), c.creditCardNumber);
    q.bind(QStringLiteral("hybh"), m_r.hasMember() ? m_r.memberNumber : reception::kNone);
    q.bind(QStringLiteral("hyxm"), m_r.hasMember() ? m_r.memberName : reception::kNone);
    q.bind(QStringLiteral("jzbz"), c.remark);
    q.execSQL();
}

// Works through the scratch bill line by line. The statements are prepared once and bound again
// for each line, so each select is closed before the loop comes back to open it.
void Settlement::settleLines()
{
    const QList<BillLine> lines = ReadScratchBill(m_dm);
    data::Query goods(m_dm.mainADOC,
                      QStringLiteral("select [项目编码],[进货标记] from [商品信息] where [项目名称]=:xmmc "
                                     "order by rowid limit 1"));
    data::Query sold(m_dm.mainADOC, QStringLiteral("update [商品信息] set [销售总数]=coalesce([销售总数],0)+:sl "
                                                   "where [项目编码]=:xmbm"));
    data::Query billing(m_dm.mainADOC, QStringLiteral("select [计费方式] from [顾客消费] where [编号]=:bh"));
    data::Query technician(m_dm.mainADOC, QStringLiteral("select [技师编号] from [员工提成] where [标记编号]=:bjbh "
                                                         "order by rowid limit 1"));
    data::Query settled(m_dm.mainADOC,
                        QStringLiteral("insert into [结帐清单] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],"
                                       "[消费数量],[应收金额],[入帐时间],[消费结束时间],[记帐人],[服务生]) "
                                       "values (:zdh,:sph,:xfxm,:xmdj,:dzbl,:xfsl,:ysje,:rzsj,:jssj,:jzr,:fws)"));
    for (const BillLine& line : lines) {
        // The goods are looked up by the name without its return or gift mark, so such lines count
        // towards the item itself.
        const QString name = settledItemName(line.item);
        // A line whose charge was stopped (the room let go, a technician's time up) has had its
        // technician and room freed already; freeing them again would take them from whoever has
        // them now.
        bool stopped = false;
        // Number 0 means there is no row in [顾客消费] to look up. Such a line counts as not stopped
        // and releases no technician, but a room it names is still freed.
        if (line.number != 0) {
            billing.bind(QStringLiteral("bh"), line.number);
            billing.open();
            stopped = billing.hasRow() && billing.text(QStringLiteral("计费方式")) == reception::kChargeStopped;
            billing.close();
        }
        // A minimum-charge line is no article: it skips sales count, stock and technician, yet
        // still gets its row in the settled list below.
        if (!isMinimumLine(line.item)) {
            goods.bind(QStringLiteral("xmmc"), name);
            goods.open();
            if (goods.hasRow()) {
                const QString code = goods.text(QStringLiteral("项目编码"));
                // Only goods with the stock mark change the store. A quantity of 3 raises the sold
                // total by 3 and passes -3 to the store; without the mark only the sold total
                // moves.
                const bool stocked = goods.integer(QStringLiteral("进货标记")) != 0;
                goods.close();
                sold.bind(QStringLiteral("sl"), line.quantity);
                sold.bind(QStringLiteral("xmbm"), code);
                sold.execSQL();
                if (stocked)
                    stock::AdjustStoreStock(m_dm, code, stock::kMainStore, -line.quantity, true);
            }
            goods.close();
            if (line.number != 0 && !stopped) {
                technician.bind(QStringLiteral("bjbh"), line.number);
                technician.open();
                // The technician is looked up only when the item was found among the goods and its
                // charge still ran. With several commission rows for one line, the first by rowid
                // decides.
                const QString who = technician.hasRow() ? technician.text(QStringLiteral("技师编号")) : QString();
                technician.close();
                if (!who.isEmpty())
                    board::ReleaseTechnician(m_dm, who);
            }
        }
        settled.bind(QStringLiteral("zdh"), m_result.billNumber);
        settled.bind(QStringLiteral("sph"), line.tag);
        settled.bind(QStringLiteral("xfxm"), name);
        settled.bind(QStringLiteral("xmdj"), line.price);
        settled.bind(QStringLiteral("dzbl"), line.rate);
        settled.bind(QStringLiteral("xfsl"), line.quantity);
        settled.bind(QStringLiteral("ysje"), line.amount);
        settled.bind(QStringLiteral("rzsj"), line.time);
        settled.bind(QStringLiteral("jssj"), m_now);
        settled.bind(QStringLiteral("jzr"), line.bookedBy);
        settled.bind(QStringLiteral("fws"), line.waiter);
        settled.execSQL();
        // The room is taken from the line's full text, not from the shortened name stored above.
        const QString room = reception::roomOfLine(line.item);
        if (!room.isEmpty() && !stopped)
            freeItem(room, true);
    }
}

// The where-clauses name the open rows; "+[结帐标志]" keeps a bill's statements on the bill's index
// (without statistics the planner would take the open-flag index and read every open row).
void Settlement::settleOpenBills()
{
    QStringList tags;
    // One tag of a shared bill leaves alone: both bill number and tag must match, so the other
    // tags on that bill stay open.
    if (m_r.checkoutSource == 1 && !m_r.wholeBill) {
        markBills(QStringLiteral("[帐单号]=:zdh and [手牌号]=:sph and [结帐标志]=0"),
                  {{QStringLiteral("zdh"), m_r.guestBillNo}, {QStringLiteral("sph"), m_r.checkoutTag}});
        tags << m_r.checkoutTag;
    } else if (m_r.checkoutSource == 1) {
        // The tags are read before their rows are marked: only those settled here are freed.
        data::Query open(m_dm.mainADOC, QStringLiteral("select [手牌号] from [顾客开单] where [帐单号]=:zdh and "
                                                       "+[结帐标志]=0 group by [手牌号] order by min(rowid)"));
        open.bind(QStringLiteral("zdh"), m_r.guestBillNo);
        open.open();
        for (; !open.eof(); open.next())
            tags << open.text(QStringLiteral("手牌号"));
        open.close();
        markBills(QStringLiteral("[帐单号]=:zdh and +[结帐标志]=0"), {{QStringLiteral("zdh"), m_r.guestBillNo}});
    } else if (m_r.checkoutSource == 2) {
        // These tags may belong to different bills, so each is marked by its tag alone and no
        // guest bill number is used. All of them get the same checkout number.
        data::Query chosen(m_dm.mainADOC, QStringLiteral("select [手牌号] from [结帐手牌区] order by rowid"));
        chosen.open();
        for (; !chosen.eof(); chosen.next())
            tags << chosen.text(QStringLiteral("手牌号"));
        chosen.close();
        for (const QString& tag : tags)
            markBills(QStringLiteral("[手牌号]=:sph and [结帐标志]=0"), {{QStringLiteral("sph"), tag}});
    }
    for (const QString& tag : tags)
        freeItem(tag, false);
}

// Applies one where-clause to both [顾客开单] and [顾客消费], so it may name only columns that both tables
// have. It is pasted into the SQL and must be fixed text; values go through key, whose names must
// differ from those of the set list.
void Settlement::markBills(const QString& where, const QVariantMap& key)
{
    data::Query bills(m_dm.mainADOC, QStringLiteral("update [顾客开单] set [宾客姓名]=:bkxm,[离店时间]=:ldsj,"
                                                    "[当前状态]=:dqzt,[结帐单号]=:jzdh,[结帐标志]=1 "
                                                    "where %1")
                                         .arg(where));
    bills.bind(QStringLiteral("bkxm"), guestName());
    bills.bind(QStringLiteral("ldsj"), m_now);
    bills.bind(QStringLiteral("dqzt"), reception::kBillLeft);
    bills.bind(QStringLiteral("jzdh"), m_result.billNumber);
    for (auto it = key.cbegin(); it != key.cend(); ++it)
        bills.bind(it.key(), it.value());
    bills.execSQL();
    // The open flag tested here is the line table's own, so marking the bills first does not hide
    // these rows.
    data::Query lines(m_dm.mainADOC, QStringLiteral("update [顾客消费] set [结帐标志]=1 where %1").arg(where));
    for (auto it = key.cbegin(); it != key.cend(); ++it)
        lines.bind(it.key(), it.value());
    lines.execSQL();
}

// Gives a tag or room back and records the change for the board. A number without a row in [手牌房间]
// is skipped and leaves no entry in the result.
void Settlement::freeItem(const QString& number, bool room)
{
    data::Query item(m_dm.mainADOC, QStringLiteral("select [状态] from [手牌房间] where [编号]=:bh"));
    item.bind(QStringLiteral("bh"), number);
    item.open();
    if (!item.hasRow())
        return;
    // Read before the update overwrites it, since the board needs to know which state the item
    // left. If two lines name the same room, the second call finds the state the first one wrote
    // and records that as previous.
    const QString previous = item.text(QStringLiteral("状态"));
    item.close();
    data::Query waiting(m_dm.mainADOC, QStringLiteral("select 1 from [预订包间] where [房间编号]=:fjbh and "
                                                      "[预订状态]=:ydzt limit 1"));
    waiting.bind(QStringLiteral("fjbh"), number);
    waiting.bind(QStringLiteral("ydzt"), reception::kReservationWaiting);
    waiting.open();
    // A waiting reservation turns the item to reserved instead of free. One such row is enough,
    // hence the limit of 1.
    const QString state = waiting.hasRow() ? reception::kReserved : reception::kFree;
    waiting.close();
    data::Query update(m_dm.mainADOC,
                       room ? QStringLiteral("update [手牌房间] set [状态]=:zt,[来宾手牌]='',[人数]=0 where [编号]=:bh")
                            : QStringLiteral("update [手牌房间] set [状态]=:zt where [编号]=:bh"));
    update.bind(QStringLiteral("zt"), state);
    update.bind(QStringLiteral("bh"), number);
    update.execSQL();
    m_result.freed.append({number, room, previous, state});
}

// Adds the bill to the member's running spending and, if both switches are on, to the points. The
// shop's setting and the member's own flag must both allow points, while spending is booked
// regardless.
void Settlement::bookMember()
{
    data::Query settings(m_dm.mainADOC,
                         QStringLiteral("select [启用积分],[消费积分] from [会员设置] order by rowid limit 1"));
    settings.open();
    const bool pointsOn = settings.hasRow() && settings.integer(QStringLiteral("启用积分")) != 0;
    // [消费积分] means two things here: in [会员设置] it is the amount that earns one point, in [会员信息] a
    // flag for whether this member earns any.
    const double rate = settings.real(QStringLiteral("消费积分"));
    settings.close();

    data::Query member(m_dm.mainADOC, QStringLiteral("select [当前积分],[消费积分],[累计消费金额] from [会员信息] "
                                                     "where [会员编号]=:hybh"));
    member.bind(QStringLiteral("hybh"), m_r.memberNumber);
    member.open();
    const qint64 points = member.integer(QStringLiteral("当前积分"));
    const bool earns = member.hasRow() && member.integer(QStringLiteral("消费积分")) != 0;
    const double spent = member.real(QStringLiteral("累计消费金额"));
    member.close();

    // The amount due is used, not the amount to collect, so a deposit does not lower what the
    // member earns. With a total of 100, a discount of 10 and a deposit of 50, spending grows by
    // 90, and a rate of 10 gives 9 points.
    const double due = m_r.figures.due();
    data::Query spending(m_dm.mainADOC,
                         QStringLiteral("update [会员信息] set [累计消费金额]=:ljxf where [会员编号]=:hybh"));
    spending.bind(QStringLiteral("ljxf"), money(spent + due));
    spending.bind(QStringLiteral("hybh"), m_r.memberNumber);
    spending.execSQL();
    if (pointsOn && earns) {
        data::Query credit(m_dm.mainADOC,
                           QStringLiteral("update [会员信息] set [当前积分]=:dqjf where [会员编号]=:hybh"));
        credit.bind(QStringLiteral("dqjf"), points + pointsFor(due, rate));
        credit.bind(QStringLiteral("hybh"), m_r.memberNumber);
        credit.execSQL();
    }
}

// The bill rows join name and number with a slash; the receipt joins them with a backslash.
QString Settlement::guestName() const
{
    return m_r.hasMember() ? m_r.memberName + QLatin1Char('/') + m_r.memberNumber : reception::kNone;
}

} // namespace

QString CombinedSplit::kind() const
{
    const int ticked = int(cashTicked) + int(voucherTicked) + int(creditTicked) + int(cardTicked);
    // No box ticked gives the combined word too, not just two or more. The ticks decide, not the
    // amounts: cash with 100 and a ticked voucher of 0 is still combined.
    if (ticked != 1)
        return kCombinedKind;
    if (cashTicked)
        return kCash;
    if (voucherTicked)
        return QStringLiteral("代金券");
    if (creditTicked)
        return QStringLiteral("信用卡");
    // Exactly one box is ticked and it is none of the three above, so it must be the card.
    return kStoredValueCard;
}

QList<FreedItem> SettlementResult::freedOnBoard(int boardMode) const
{
    QList<FreedItem> items;
    for (const FreedItem& item : freed) {
        // Mode 2 selects the rooms; any other mode selects the tags.
        if (item.room == (boardMode == 2))
            items.append(item);
    }
    return items;
}

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::ChargeNeedsMember:
        return QStringLiteral("请输入要挂帐的会员编号后再选择挂帐！");
    case Refusal::PaidTooLittle:
        return QStringLiteral("付款金额不足，不能结帐！");
    case Refusal::BalanceTooLow:
        return QStringLiteral("储值卡余额不足，不能结帐，要充值吗？");
    case Refusal::CombinedNotNeeded:
        return QStringLiteral("押金已足够支付消费金额，不用采取联合结帐！");
    case Refusal::SplitMismatch:
        return QStringLiteral("付款金额不等于结算金额，请重新输入！");
    case Refusal::CreditCardNumberMissing:
        return QStringLiteral("请填写信用卡卡号！");
    }
    return QString();
}

// The charge check comes first because the next test lets every special state through without
// looking at payment. After that only one of the two amounts counts: paid in cash mode, balance in
// stored-value mode. An exact match passes, so 80.00 paid for 80.00 is accepted.
Refusal checkDirect(const SettlementRequest& request, double paid, double balance)
{
    if (request.special == SpecialState::Charged && !request.hasMember())
        return Refusal::ChargeNeedsMember;
    if (request.special != SpecialState::None)
        return Refusal::None;
    if (request.mode == PaymentMode::Cash && cents(paid) < cents(request.figures.toCollect))
        return Refusal::PaidTooLittle;
    if (request.mode == PaymentMode::StoredValue && cents(request.figures.toCollect) > cents(balance))
        return Refusal::BalanceTooLow;
    return Refusal::None;
}

Refusal checkCombinedOpening(const BillFigures& figures, SpecialState special)
{
    // Equality refuses as well: a deposit of 100 against 100 due leaves nothing to split. So does
    // a bill with nothing due and no deposit.
    if (special != SpecialState::None || cents(figures.deposit) >= cents(figures.due()))
        return Refusal::CombinedNotNeeded;
    return Refusal::None;
}

Refusal checkCombined(const CombinedSplit& split, double toCollect, double balance)
{
    // Each part is turned into cents before adding, so 33.33, 33.33 and 33.34 give 3333 + 3333 +
    // 3334 = 10000 and match 100.00 exactly. Too much is refused just like too little.
    const qint64 parts =
        cents(split.cashPart()) + cents(split.voucherPart()) + cents(split.creditPart()) + cents(split.cardPart());
    if (parts != cents(toCollect))
        return Refusal::SplitMismatch;
    // A ticked credit box with an amount of 0 needs no card number.
    if (cents(split.creditPart()) != 0 && split.cardNumber.trimmed().isEmpty())
        return Refusal::CreditCardNumberMissing;
    if (split.cardTicked && cents(split.card) > cents(balance))
        return Refusal::BalanceTooLow;
    return Refusal::None;
}

SettlementResult SettleBill(TzorvexDMForm& dm, const SettlementRequest& request)
{
    return Settlement(dm, request).run();
}

// Only reads, so it can run before or after the save; pendingCardDebit tells which. It counts the
// scratch bill's rows, so that table must still hold the bill.
ReceiptTexts ReceiptFor(TzorvexDMForm& dm, const ReceiptInput& input)
{
    ReceiptTexts texts;
    data::Query venue(dm.mainADOC, QStringLiteral("select * from [用户信息] order by rowid limit 1"));
    venue.open();
    texts.venue = venue.text(QStringLiteral("用户名称"));
    texts.phone = QStringLiteral("电话：") + venue.text(QStringLiteral("联系电话"));
    texts.address = QStringLiteral("地址：") + venue.text(QStringLiteral("联系地址"));
    venue.close();

    const bool member = !input.memberNumber.isEmpty();
    texts.guest = member ? QStringLiteral("宾客姓名：") + input.memberName + QLatin1Char('\\') + input.memberNumber
                         : QStringLiteral("宾客姓名：") + kOrdinaryGuest;
    double balance = 0;
    if (member) {
        data::Query card(dm.mainADOC,
                         QStringLiteral("select [会员卡类型],[储值卡余额] from [会员信息] where [会员编号]=:hybh"));
        card.bind(QStringLiteral("hybh"), input.memberNumber);
        card.open();
        // Another kind of member card, or no member at all, prints a balance of 0. Before the
        // save, a stored 200 with 80 pending prints 120; after it, the stored value is already 120
        // and nothing is pending.
        if (card.hasRow() && card.text(QStringLiteral("会员卡类型")) == kStoredValueCard)
            balance = card.real(QStringLiteral("储值卡余额")) - input.pendingCardDebit;
    }
    texts.balance = QStringLiteral("卡内余额：") + core::formatMoney(balance);
    texts.number = QStringLiteral("结帐单号：") + input.number;
    texts.cashier = QStringLiteral("收 银 员：") + input.cashier;
    texts.total = QStringLiteral("合计：") + core::formatMoney(input.figures.total);
    texts.discount = QStringLiteral("优惠：") + core::formatMoney(input.figures.discount);
    texts.collected = QStringLiteral("实收：") + core::formatMoney(input.figures.toCollect);
    texts.deposit = QStringLiteral("押金：") + core::formatMoney(input.figures.deposit);
    texts.time = QStringLiteral("收银时间：") + core::now().toString(QStringLiteral("yy-MM-dd HH:mm"));
    data::Query lines(dm.mainADOC, QStringLiteral("select count(*) as n from [临时结帐单]"));
    lines.open();
    texts.lines = int(lines.integer(QStringLiteral("n")));
    return texts;
}

qint64 pointsFor(double amountDue, double rate)
{
    // Written as a negation so that a rate that is not a number is turned away along with zero and
    // negative ones, before the division.
    if (!(rate > 0))
        return 0;
    const double quotient = core::roundMoney(amountDue) / rate;
    // A quotient a hair off a whole number in binary (0.30 at a rate of 0.10) still earns it.
    return qint64(std::trunc(quotient + std::copysign(1e-9 + std::fabs(quotient) * 1e-12, quotient)));
}

// Each cut drops the mark and whatever follows it. A name carrying both marks loses both, in
// whichever order they stand; a name with neither is returned unchanged.
QString settledItemName(const QString& item)
{
    QString name = item;
    const int returned = name.indexOf(reception::kReturnSuffix);
    if (returned >= 0)
        name.truncate(returned);
    const int gift = name.indexOf(reception::kGiftSuffix);
    if (gift >= 0)
        name.truncate(gift);
    return name;
}

} // namespace checkout
