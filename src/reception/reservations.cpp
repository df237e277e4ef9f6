/*
 * Keeps the reservation rows and the state of the reserved room or hand tag in step. Saving or
 * restoring a reservation tries to mark its item as reserved, while deleting or cancelling one
 * frees the item if no other waiting reservation holds it. Both directions leave an occupied item
 * alone, so guests already in place take precedence over bookings. The results tell the caller
 * which items really changed state, which can be fewer than the reservations written.
 */
#include "reception/reservations.h"

#include "data/datamodule.h"
#include "reception/linenames.h"
#include "reception/statements.h"

namespace reception {

namespace {

const QString kItemState = QStringLiteral("select [状态] from [手牌房间] where [编号]=:bh");

QString numberOf(TzorvexDMForm& dm, qint64 id)
{
    return lookup(dm.mainADOC, QStringLiteral("select [房间编号] from [预订包间] where [编号]=:bh"),
                  {{QStringLiteral("bh"), id}})
        .toString();
}

void setReservationState(TzorvexDMForm& dm, qint64 id, const QString& state)
{
    execute(dm.mainADOC, QStringLiteral("update [预订包间] set [预订状态]=:ydzt where [编号]=:bh"),
            {{QStringLiteral("ydzt"), state}, {QStringLiteral("bh"), id}});
}

// The keys are the parameter names of both the insert and the update statement, so renaming one
// means changing both. The current time goes into [预订时间], so an edit replaces the time of the
// original entry.
QVariantMap detailValues(const ReservationDetails& d, const QDateTime& now)
{
    return {{QStringLiteral("hybh"), d.member},    {QStringLiteral("bkxm"), d.guest},
            {QStringLiteral("lxdh"), d.phone},     {QStringLiteral("gsmc"), d.company},
            {QStringLiteral("yddh"), d.number},    {QStringLiteral("yudisj"), d.arrival},
            {QStringLiteral("ylsj"), d.departure}, {QStringLiteral("blsj"), d.hold},
            {QStringLiteral("yudingsj"), now},     {QStringLiteral("bz"), d.remark}};
}

} // namespace

QString typeText(const QString& name, const QString& nature)
{
    // The name "标准" with nature "手牌" gives "标准(手牌)", while with the room nature it stays "标准".
    return nature == kRoomNature ? name : name + QLatin1Char('(') + nature + QLatin1Char(')');
}

ItemType splitTypeText(const QString& text)
{
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 0)
        return {text, kRoomNature};
    // For "A(B)" the part after the bracket is "B)", and dropping its last character leaves "B".
    // When nothing follows the bracket, as in "A(", no character is dropped and the nature is
    // empty.
    return {text.left(open), text.mid(open + 1).chopped(text.size() > open + 1 ? 1 : 0)};
}

bool ArrivalOverlaps(TzorvexDMForm& dm, const QString& number, const QDateTime& arrival)
{
    // A waiting reservation from 14:00 to 18:00 matches an arrival at 18:00 but not one at 18:01.
    // Cancelled reservations do not count, because only the waiting state is selected.
    return lookup(dm.mainADOC,
                  QStringLiteral("select count(*) from [预订包间] where [房间编号]=:cdbh and [预订状态]=:ydzt and "
                                 "[预抵时间]<=:ddsj and [预离时间]>=:ddsj"),
                  {{QStringLiteral("cdbh"), number},
                   {QStringLiteral("ydzt"), kReservationWaiting},
                   {QStringLiteral("ddsj"), arrival}})
               .toLongLong() > 0;
}

QStringList SaveReservations(TzorvexDMForm& dm, const QList<ReservedItem>& items, const ReservationDetails& details,
                             const QDateTime& now)
{
    // One query object serves all items. Each round binds all thirteen parameters again, ten from
    // the details and three from the item and its state.
    data::Query insert(dm.mainADOC,
                       QStringLiteral("insert into [预订包间] ([预订状态],[房间类型],[房间编号],[会员编号],[宾客姓名],"
                                      "[联系电话],[公司名称],[预订单号],[预抵时间],[预离时间],[保留时间],[预订时间],"
                                      "[备注]) values (:ydzt,:fjlx,:fjbh,:hybh,:bkxm,:lxdh,:gsmc,:yddh,:yudisj,:ylsj,"
                                      ":blsj,:yudingsj,:bz)"));
    QStringList reserved;
    for (const ReservedItem& item : items) {
        const QVariantMap values = detailValues(details, now);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            insert.bind(it.key(), it.value());
        insert.bind(QStringLiteral("ydzt"), kReservationWaiting);
        insert.bind(QStringLiteral("fjlx"), item.type);
        insert.bind(QStringLiteral("fjbh"), item.number);
        insert.execSQL();
        // The reservation is written even when the item's state cannot change, for example because
        // it is occupied or already reserved. Such items are left out of the result, so the board
        // is told only about real changes.
        if (ReserveItem(dm, item.number) && !reserved.contains(item.number))
            reserved << item.number;
    }
    return reserved;
}

void UpdateReservation(TzorvexDMForm& dm, qint64 id, const ReservationDetails& details, const QDateTime& now)
{
    QVariantMap values = detailValues(details, now);
    // The shared values carry no id because the insert has none, so the update adds it here for
    // its where clause.
    values.insert(QStringLiteral("bh"), id);
    execute(dm.mainADOC,
            QStringLiteral("update [预订包间] set [会员编号]=:hybh,[宾客姓名]=:bkxm,[联系电话]=:lxdh,[公司名称]=:gsmc,"
                           "[预订单号]=:yddh,[预抵时间]=:yudisj,[预离时间]=:ylsj,[保留时间]=:blsj,[预订时间]=:yudingsj,"
                           "[备注]=:bz where [编号]=:bh"),
            values);
}

bool FreeIfNoneWaits(TzorvexDMForm& dm, const QString& number)
{
    data::Connection& c = dm.mainADOC;
    const bool waiting =
        lookup(c, QStringLiteral("select count(*) from [预订包间] where [房间编号]=:cdbh and [预订状态]=:ydzt"),
               {{QStringLiteral("cdbh"), number}, {QStringLiteral("ydzt"), kReservationWaiting}})
            .toLongLong() > 0;
    // The reservation being ended must already be deleted or out of the waiting state, or it would
    // be counted here itself. If two reservations wait for a room, cancelling the first leaves a
    // count of 1 and the room stays reserved; cancelling the second lets it go free.
    if (waiting)
        return false;
    const QVariant state = lookup(c, kItemState, {{QStringLiteral("bh"), number}});
    if (state.toString() == kOccupied)
        return false;
    // The number of changed rows decides the result, so a number that matches no item reports
    // false.
    return execute(c, QStringLiteral("update [手牌房间] set [状态]=:zt where [编号]=:bh"),
                   {{QStringLiteral("zt"), kFree}, {QStringLiteral("bh"), number}}) > 0;
}

bool ReserveItem(TzorvexDMForm& dm, const QString& number)
{
    const QVariant state = lookup(dm.mainADOC, kItemState, {{QStringLiteral("bh"), number}});
    // A null state means that there is no such item. An item already reserved also gives false,
    // since its state does not change and the board has nothing to move.
    if (state.isNull() || state.toString() == kOccupied || state.toString() == kReserved)
        return false;
    execute(dm.mainADOC, QStringLiteral("update [手牌房间] set [状态]=:zt where [编号]=:bh"),
            {{QStringLiteral("zt"), kReserved}, {QStringLiteral("bh"), number}});
    return true;
}

ItemChange DeleteReservation(TzorvexDMForm& dm, qint64 id)
{
    ItemChange change;
    // The item's number has to be read first, because it is stored only in the row that the next
    // statement deletes.
    change.number = numberOf(dm, id);
    execute(dm.mainADOC, QStringLiteral("delete from [预订包间] where [编号]=:bh"), {{QStringLiteral("bh"), id}});
    change.freed = FreeIfNoneWaits(dm, change.number);
    return change;
}

ItemChange CancelReservation(TzorvexDMForm& dm, qint64 id)
{
    ItemChange change;
    change.number = numberOf(dm, id);
    // The state changes before the check for waiting reservations, so that this one no longer
    // keeps the item reserved.
    setReservationState(dm, id, kReservationCancelled);
    change.freed = FreeIfNoneWaits(dm, change.number);
    return change;
}

ItemChange RestoreReservation(TzorvexDMForm& dm, qint64 id)
{
    ItemChange change;
    change.number = numberOf(dm, id);
    // The reservation waits again whatever the item's state is. If the item is occupied by now,
    // only the reserved flag stays false.
    setReservationState(dm, id, kReservationWaiting);
    change.reserved = ReserveItem(dm, change.number);
    return change;
}

} // namespace reception
