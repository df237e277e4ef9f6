/*
 * Changes card balances and writes the rows that account for them: a top-up gives a record and a
 * checkout bill, a transfer gives two signed rows. Balances are computed from figures the caller
 * passes in and written as absolute values, so they must be fresh when these functions run.
 * Amounts are rounded as money before they are stored. The remaining functions serve the windows
 * beforehand: reading the conversion ratio and a card, and comparing member numbers.
 */
#include "members/storedvalue.h"

#include "data/datamodule.h"
#include "data/money.h"
#include "data/query.h"
#include "reception/dailynumber.h"

namespace members {

namespace {

// Replaces the stored balance instead of adding to it. A number that matches no member changes
// nothing and raises no error here.
void setBalance(TzorvexDMForm& dm, const QString& number, double balance)
{
    data::Query update(dm.mainADOC, QStringLiteral("update [会员信息] set [储值卡余额]=:czkye where [会员编号]=:hybh"));
    update.bind(QStringLiteral("czkye"), core::roundMoney(balance));
    update.bind(QStringLiteral("hybh"), number);
    update.execSQL();
}

// The caller gives the sign: the giver's row carries a negative amount, the receiver's a positive
// one, so the two add up to 0.
void insertTransferRow(TzorvexDMForm& dm, const QString& number, const QString& name, const QString& kind,
                       double amount, const QString& handler, const QDateTime& at)
{
    data::Query insert(dm.mainADOC,
                       QStringLiteral("insert into [会员转帐] ([会员编号],[会员姓名],[转帐类型],[转帐金额],"
                                      "[转帐时间],[经手人]) values (:hybh,:hyxm,:zzlx,:zzje,:zzsj,:jsr)"));
    insert.bind(QStringLiteral("hybh"), number);
    insert.bind(QStringLiteral("hyxm"), name);
    insert.bind(QStringLiteral("zzlx"), kind);
    insert.bind(QStringLiteral("zzje"), core::roundMoney(amount));
    insert.bind(QStringLiteral("zzsj"), at);
    insert.bind(QStringLiteral("jsr"), handler);
    insert.execSQL();
}

} // namespace

double ReadConversionRatio(TzorvexDMForm& dm)
{
    data::Query settings(dm.mainADOC, QStringLiteral("select [启用比例],[折对比例] from [会员设置] limit 1"));
    settings.open();
    // Without a settings row, or with the ratio switched off, 1 credits exactly what was paid.
    if (!settings.hasRow() || settings.isFalse(QStringLiteral("启用比例")))
        return 1;
    return settings.real(QStringLiteral("折对比例"));
}

QString shortestText(double value)
{
    // Fifteen significant digits hide binary noise without padding: 1.20 shows as 1.2.
    return QString::number(value, 'g', 15);
}

double convertedAmount(double paid, double ratio)
{
    // 100 paid at a ratio of 1.2 credits 120.
    return core::roundMoney(paid * ratio);
}

TopUpResult WriteTopUp(TzorvexDMForm& dm, const TopUp& t)
{
    data::Transaction transaction(dm.mainADOC);
    TopUpResult result;
    // Both are rounded before they are added, so the record, the bill and the balance agree to the
    // last place. With 50 on the card, 100 paid and 120 credited, the new balance is 170.
    const double paid = core::roundMoney(t.paid);
    const double credited = core::roundMoney(t.credited);
    result.newBalance = core::roundMoney(t.balanceShown + credited);
    // When the flag is off, the record and bill are still written and the new balance is still
    // returned, but the member row stays untouched.
    if (t.writeBalance)
        setBalance(dm, t.memberNumber, result.newBalance);

    data::Query record(dm.mainADOC,
                       QStringLiteral("insert into [会员充值] ([会员编号],[会员姓名],[充值时间],[本次充值金额],"
                                      "[折兑后金额],[收款人]) values (:hybh,:hyxm,:czsj,:bcczje,:zdhje,:skr)"));
    record.bind(QStringLiteral("hybh"), t.memberNumber);
    record.bind(QStringLiteral("hyxm"), t.memberName);
    record.bind(QStringLiteral("czsj"), t.at);
    record.bind(QStringLiteral("bcczje"), paid);
    record.bind(QStringLiteral("zdhje"), credited);
    record.bind(QStringLiteral("skr"), t.cashier);
    record.execSQL();

    // The receipt of the cash taken, numbered in the day's sequence of checkout bills.
    result.billNumber =
        reception::NextDailyNumber(dm.mainADOC, QStringLiteral("ZD"), reception::kCheckoutBills, t.at.date());
    data::Query bill(dm.mainADOC,
                     QStringLiteral("insert into [结帐单] ([帐单号],[手牌号],[押金],[消费金额],[优惠金额],[实收金额],"
                                    "[签单/抹零],[签单人],[收款方式],[现金],[储值卡],[代金券],[信用卡],[收款日期],"
                                    "[收款时间],[进店时间],[收款人],[结帐状态],[信用卡号],[会员编号],[会员姓名],"
                                    "[结帐备注]) values (:zdh,'*',0,:xfje,:yhje,:ssje,0,'*','现金',:xj,0,0,0,:skrq,"
                                    ":sksj,:jdsj,:skr,:jzzt,'*',:hybh,:hyxm,'*')"));
    bill.bind(QStringLiteral("zdh"), result.billNumber);
    // The bill books the credited amount as consumption and the bonus as discount, leaving the
    // cash as received: 120 - 20 = 100. With a ratio below 1 the discount turns negative, and the
    // sum still holds.
    bill.bind(QStringLiteral("xfje"), credited);
    bill.bind(QStringLiteral("yhje"), core::roundMoney(credited - paid));
    bill.bind(QStringLiteral("ssje"), paid);
    bill.bind(QStringLiteral("xj"), paid);
    bill.bind(QStringLiteral("skrq"), t.at.date());
    bill.bind(QStringLiteral("sksj"), t.at);
    bill.bind(QStringLiteral("jdsj"), t.at);
    bill.bind(QStringLiteral("skr"), t.cashier);
    // This state tells a top-up's bill from the other rows in the checkout table.
    bill.bind(QStringLiteral("jzzt"), kTopUpState);
    bill.bind(QStringLiteral("hybh"), t.memberNumber);
    bill.bind(QStringLiteral("hyxm"), t.memberName);
    bill.execSQL();
    transaction.commit();
    return result;
}

void WriteTransfer(TzorvexDMForm& dm, const Transfer& t)
{
    // Two rows and two balances belong together: committed apart, a failure between them could
    // take money from one card without it reaching the other.
    data::Transaction transaction(dm.mainADOC);
    insertTransferRow(dm, t.giverNumber, t.giverName, kTransferOut, -t.amount, t.handler, t.at);
    insertTransferRow(dm, t.receiverNumber, t.receiverName, kTransferIn, t.amount, t.handler, t.at);
    // Giver and receiver must be different members. With a single number the second write would
    // replace the first and the card would gain the amount. That the giver's balance covers the
    // amount is also for the caller to check.
    setBalance(dm, t.giverNumber, t.giverBalanceShown - t.amount);
    setBalance(dm, t.receiverNumber, t.receiverBalance + t.amount);
    transaction.commit();
}

// Compares as the number column does, so "a01" and "A01" are one member. This lets a transfer to
// the giver's own card be recognised before it is written.
bool sameMemberNumber(const QString& a, const QString& b)
{
    // Equal lengths also keep the index valid for both texts in the loop.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        QChar x = a.at(i);
        QChar y = b.at(i);
        // Folding stops at ASCII: "é" and "É" stay different. Without the limit the Kelvin sign
        // would fold to "k" and match a plain letter.
        if (x.unicode() < 128)
            x = x.toLower();
        if (y.unicode() < 128)
            y = y.toLower();
        if (x != y)
            return false;
    }
    return true;
}

CardRow ReadCard(TzorvexDMForm& dm, const QString& number)
{
    data::Query& q = dm.ADOQ_hybhxx;
    q.close();
    q.bind(QStringLiteral("hybh"), number);
    q.open();
    CardRow card;
    card.found = q.hasRow();
    // For an unknown number the other fields keep their initial values, so callers must look at
    // the found flag first. The password is returned as stored, ready for the matching function.
    if (card.found) {
        card.name = q.text(QStringLiteral("会员姓名"));
        card.kind = q.text(QStringLiteral("会员卡类型"));
        card.password = q.text(QStringLiteral("密码"));
        card.balance = q.real(QStringLiteral("储值卡余额"));
    }
    // Closed after the values are copied out, leaving the shared query free for the next lookup.
    q.close();
    return card;
}

} // namespace members
