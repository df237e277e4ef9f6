/*
 * Books consumption on a hand tag's open bill. ReadItemFacts follows an item to its category, room
 * type and room without writing anything, and AddConsumption reads those facts again inside its
 * transaction before it acts on them. Goods and minimum-charge lines go through
 * InsertConsumptionLine, services through WriteServiceLine. The helpers open no transaction
 * themselves and rely on the one AddConsumption holds, so an addition is stored whole or not at
 * all.
 */
#include "reception/consumption.h"

#include "board/timecharge.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "data/money.h"
#include "data/query.h"
#include "reception/linenames.h"

namespace reception {

QString roomTakenMessage(const QString& tag)
{
    return QStringLiteral("此包间已被") + tag + QStringLiteral("占用！\r若要向此房间追加手牌请在该房间操作！");
}

double lineAmount(double unitPrice, double quantity)
{
    return core::roundMoney(unitPrice * quantity);
}

// A new line starts undiscounted (ratio 1) and unsettled (flag 0). No transaction is opened here,
// so a caller that writes more than this line has to hold one.
qint64 InsertConsumptionLine(TzorvexDMForm& dm, const NewLine& line)
{
    data::Query q(
        dm.mainADOC,
        QStringLiteral("insert into [顾客消费] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],[消费数量],"
                       "[消费金额],[消费时间],[服务生],[记帐人],[计费方式],[结帐标志]) "
                       "values (:zdh,:sph,:xfxm,:xmdj,1,:xfsl,:xfje,:xfsj,:fws,:jzr,:jffs,0)"));
    q.bind(QStringLiteral("zdh"), line.bill);
    q.bind(QStringLiteral("sph"), line.tag);
    q.bind(QStringLiteral("xfxm"), line.item);
    q.bind(QStringLiteral("xmdj"), core::roundMoney(line.unitPrice));
    q.bind(QStringLiteral("xfsl"), line.quantity);
    q.bind(QStringLiteral("xfje"), lineAmount(line.unitPrice, line.quantity));
    q.bind(QStringLiteral("xfsj"), line.at);
    q.bind(QStringLiteral("fws"), line.attendant);
    q.bind(QStringLiteral("jzr"), line.operatorName);
    // Bound as text, so that a fixed charge stores empty text and not null.
    q.bind(QStringLiteral("jffs"), line.billingMode.isNull() ? QStringLiteral("") : line.billingMode);
    q.execSQL();
    // The row just inserted, not the highest number: another workstation may insert meanwhile.
    return dm.mainADOC.lastInsertRowId();
}

// "808包间" gives "808". A name that begins with the mark, such as "包间费", gives empty text just like
// a name without it, so callers need to test only for empty.
QString roomNumberOf(const QString& itemName)
{
    const int at = itemName.indexOf(kRoomLineSuffix);
    return at < 0 ? QString() : itemName.left(at);
}

// Two lookups in a row: the room type names its billing mode, and the mode names the tariff. A
// miss at either step falls back to ownPrice, and among several tariff rows the lowest rowid wins.
double ChosenItemPrice(TzorvexDMForm& dm, const QString& itemName, const QString& roomType, double ownPrice)
{
    // Stricter than roomNumberOf, which accepts the mark anywhere: "808包间" goes on to the tariff,
    // while "808包间费" keeps its own price even though a room number can be read from it.
    if (!itemName.endsWith(kRoomLineSuffix))
        return ownPrice;
    data::Query type(dm.mainADOC,
                     QStringLiteral("select [计费方式] from [房间类型] where [项目名称]=:xmmc and [项目性质]=:xmxz"));
    type.bind(QStringLiteral("xmmc"), roomType);
    type.bind(QStringLiteral("xmxz"), kRoomNature);
    type.open();
    const QString mode = type.hasRow() ? type.text(QStringLiteral("计费方式")) : QString();
    if (mode.isEmpty())
        return ownPrice;
    data::Query tariff(
        dm.mainADOC, QStringLiteral("select [单位价格(元)] from [钟点计费] where [包厢计费类型]=:jflx order by rowid"));
    tariff.bind(QStringLiteral("jflx"), mode);
    tariff.open();
    return tariff.hasRow() ? tariff.real(QStringLiteral("单位价格(元)")) : ownPrice;
}

// Each lookup feeds the next: the code gives the category, the category the room type, and the
// name the open line and the room. A lookup that finds nothing leaves its fields at their
// defaults.
ItemFacts ReadItemFacts(TzorvexDMForm& dm, const QString& itemCode, const QString& itemName)
{
    ItemFacts facts;
    data::Query item(
        dm.mainADOC,
        QStringLiteral("select [项目类别],[计费方式] from [商品信息] where [项目编码]=:xmbm order by rowid"));
    item.bind(QStringLiteral("xmbm"), itemCode);
    item.open();
    if (item.hasRow()) {
        facts.category = item.text(QStringLiteral("项目类别"));
        facts.billingMode = item.text(QStringLiteral("计费方式"));
    }
    if (!facts.category.isEmpty()) {
        data::Query category(dm.mainADOC, QStringLiteral("select [是否需要服务生提供服务] from [商品类别] "
                                                         "where [商品类别]=:sslb order by rowid"));
        category.bind(QStringLiteral("sslb"), facts.category);
        category.open();
        facts.needsAttendant =
            category.hasRow() && category.text(QStringLiteral("是否需要服务生提供服务")) == kAttendantNeeded;
    }

    // An item counts as a room item when its category is also the name of a room type of
    // kRoomNature; the category is the link between the two tables.
    data::Query type(dm.mainADOC, QStringLiteral("select [最低消费],[免浴资] from [房间类型] "
                                                 "where [项目名称]=:xmmc and [项目性质]=:xmxz order by rowid"));
    type.bind(QStringLiteral("xmmc"), facts.category);
    type.bind(QStringLiteral("xmxz"), kRoomNature);
    type.open();
    facts.roomItem = type.hasRow();
    // The room fields stay empty for other goods, which keeps offersBookings false and makes
    // AddConsumption skip its room steps.
    if (!facts.roomItem)
        return facts;
    facts.minimumCharge = type.real(QStringLiteral("最低消费"));
    facts.waivesBathFee = type.flag(QStringLiteral("免浴资"));

    // Occupancy is judged by the item's name on an unsettled line, not by its code. With several
    // such lines the lowest 编号 names the occupying tag.
    data::Query open(dm.mainADOC, QStringLiteral("select [手牌号] from [顾客消费] where [消费项目]=:xfxm and "
                                                 "[结帐标志]=0 order by [编号] limit 1"));
    open.bind(QStringLiteral("xfxm"), itemName);
    open.open();
    if (open.hasRow())
        facts.occupyingTag = open.text(QStringLiteral("手牌号"));

    facts.roomNumber = roomNumberOf(itemName);
    if (!facts.roomNumber.isEmpty()) {
        data::Query room(dm.mainADOC, QStringLiteral("select [状态] from [手牌房间] where [编号]=:bh"));
        room.bind(QStringLiteral("bh"), facts.roomNumber);
        room.open();
        if (room.hasRow())
            facts.roomState = room.text(QStringLiteral("状态"));
    }
    return facts;
}

namespace {

// Zeroes price and amount but keeps the line, marking its name with the gift suffix. The same
// suffix is bound a second time as a test, so a line already marked is passed over and a second
// room on the tag does not append it again.
void waiveBathFees(TzorvexDMForm& dm, const QString& bill, const QString& tag)
{
    // instr, not like: the marks are matched as written.
    data::Query q(dm.mainADOC,
                  QStringLiteral("update [顾客消费] set [项目单价]=0,[消费金额]=0,[消费项目]=[消费项目]||:zs "
                                 "where [帐单号]=:zdh and [手牌号]=:sph and instr([消费项目],:yz)>0 "
                                 "and instr([消费项目],:zs2)=0"));
    q.bind(QStringLiteral("zs"), kGiftSuffix);
    q.bind(QStringLiteral("zdh"), bill);
    q.bind(QStringLiteral("sph"), tag);
    q.bind(QStringLiteral("yz"), kBathFeeMark);
    q.bind(QStringLiteral("zs2"), kGiftSuffix);
    q.execSQL();
}

// Replaces the room's guest list with this one tag and sets the head count to 1: tag "A08" is
// stored as "A08;". A number without a matching room changes no row and raises no error.
void occupyRoom(TzorvexDMForm& dm, const QString& room, const QString& tag)
{
    data::Query q(dm.mainADOC,
                  QStringLiteral("update [手牌房间] set [状态]=:zt,[来宾手牌]=:lbsp,[人数]=1 where [编号]=:bh"));
    q.bind(QStringLiteral("zt"), kOccupied);
    q.bind(QStringLiteral("lbsp"), tag + QLatin1Char(';'));
    q.bind(QStringLiteral("bh"), room);
    q.execSQL();
}

// Records the press itself, with the same rounding as the bill line. The attendant is written as
// kNone even when a technician was chosen.
void addToPickList(TzorvexDMForm& dm, const Addition& a, const QDateTime& at)
{
    data::Query q(dm.mainADOC,
                  QStringLiteral("insert into [新增消费] ([帐单号],[手牌号],[消费项目],[单价],[数量],[金额],"
                                 "[服务生],[消费时间],[记帐人]) "
                                 "values (:zdh,:sph,:xfxm,:dj,:sl,:je,:fws,:xfsj,:jzr)"));
    q.bind(QStringLiteral("zdh"), a.bill);
    q.bind(QStringLiteral("sph"), a.tag);
    q.bind(QStringLiteral("xfxm"), a.itemName);
    q.bind(QStringLiteral("dj"), core::roundMoney(a.unitPrice));
    q.bind(QStringLiteral("sl"), a.quantity);
    q.bind(QStringLiteral("je"), lineAmount(a.unitPrice, a.quantity));
    q.bind(QStringLiteral("fws"), kNone);
    q.bind(QStringLiteral("xfsj"), at);
    q.bind(QStringLiteral("jzr"), a.operatorName);
    q.execSQL();
}

} // namespace

AdditionResult AddConsumption(TzorvexDMForm& dm, const Addition& a)
{
    data::Transaction transaction(dm.mainADOC);
    // One moment is shared by the minimum-charge line, the goods line and the pick-list row, so
    // they carry the same time.
    const QDateTime now = core::now();
    // Read again under the write lock: the answers given in the window may be stale by now.
    const ItemFacts facts = ReadItemFacts(dm, a.itemCode, a.itemName);
    // The refusal comes before the first write, so a taken room leaves nothing to undo.
    if (facts.roomItem && !facts.occupyingTag.isEmpty())
        throw data::Error(roomTakenMessage(facts.occupyingTag));

    AdditionResult result;
    if (a.service) {
        ServiceLine service;
        service.bill = a.bill;
        service.tag = a.tag;
        service.item = a.itemName;
        service.category = facts.category;
        service.itemCode = a.itemCode;
        service.billingMode = facts.billingMode;
        service.quantity = a.quantity;
        service.unitPrice = a.unitPrice;
        service.operatorName = a.operatorName;
        result.line = WriteServiceLine(dm, service, *a.service);
    }

    if (facts.roomItem) {
        // The waiver runs before the goods line is inserted, so it reaches lines already on the
        // tag but not the goods line being added.
        if (facts.waivesBathFee)
            waiveBathFees(dm, a.bill, a.tag);
        // Compared in cents, so a floating-point residue such as 0.000001 does not produce a line
        // of zero.
        if (core::toCents(facts.minimumCharge) != 0)
            InsertConsumptionLine(
                dm, {a.bill, a.tag, kMinimumLine, facts.minimumCharge, 1, kNone, a.operatorName, kFixedCharge, now});
        // A room item whose name yields no number still gets the waiver and the minimum charge;
        // there is just no room to occupy, and occupiedRoom stays empty.
        if (!facts.roomNumber.isEmpty()) {
            occupyRoom(dm, facts.roomNumber, a.tag);
            result.occupiedRoom = facts.roomNumber;
        }
    }

    if (!a.service)
        result.line = InsertConsumptionLine(
            dm, {a.bill, a.tag, a.itemName, a.unitPrice, a.quantity, kNone, a.operatorName, facts.billingMode, now});

    addToPickList(dm, a, now);
    // Comes after the waiver and the inserted lines, so that the total can take them in, and
    // before the commit, so that lines and total are stored together.
    board::UpdateTagTotal(dm, a.bill, a.tag);
    transaction.commit();
    return result;
}

} // namespace reception
