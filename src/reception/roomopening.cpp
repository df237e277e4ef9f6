/*
 * Puts hand tags into a room within one transaction: first the bill number, the reminder and the
 * room's own charges, then one pass over the tags, and finally the room's guest list. The bill
 * that takes the charges is settled before the first line is booked, and all lines written here
 * stand on the main tag. Whether the room was already occupied decides two things: if its charges
 * are booked, and if the new guests are added to those recorded or replace them.
 */
#include "reception/roomopening.h"

#include "board/timecharge.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "data/money.h"
#include "reception/billrows.h"
#include "reception/consumption.h"
#include "reception/dailynumber.h"
#include "reception/linenames.h"

namespace reception {

namespace {

void insertRoomReminder(TzorvexDMForm& dm, const RoomOpeningRequest& request)
{
    // A room opened at 20:00 with 90 minutes is due at 21:30. The minutes are widened to 64 bits
    // before the multiplication, so a large entry cannot overflow an int.
    const QDateTime due = request.at.addSecs(qint64(request.reminderMinutes) * 60);
    data::Query q(dm.mainADOC, QStringLiteral("insert into [开房提醒] ([详细时间],[提醒时间],[提醒内容],[提醒标志]) "
                                              "values (:xxsj,:txsj,:txnr,0)"));
    q.bind(QStringLiteral("xxsj"), due);
    q.bind(QStringLiteral("txsj"), due.time());
    q.bind(QStringLiteral("txnr"),
           request.room + QStringLiteral("房间已计时:") + request.reminderTyped.trimmed() + QStringLiteral("分钟！"));
    q.execSQL();
}

// The room line's unit price by the chosen billing.
double roomPrice(TzorvexDMForm& dm, const QString& billing, double dayPrice)
{
    if (billing.isEmpty() || billing == kNoCharge)
        return 0;
    // Whole-day billing takes its price from the room's type, so it must be sorted out before the
    // tariff lookup, which expects the name of a tariff.
    if (billing == kWholeDay)
        return dayPrice;
    return tariffUnitPrice(dm, billing);
}

double openDeposit(TzorvexDMForm& dm, const QString& tag)
{
    // The shared query is closed before binding and again after reading, and the deposit is copied
    // out in between.
    data::Query& q = dm.ADOQ_gkkdsph;
    q.close();
    q.bind(QStringLiteral("sph"), tag);
    q.open();
    const double deposit = q.real(QStringLiteral("押金金额"));
    q.close();
    return deposit;
}

} // namespace

bool roomKeepsGuests(const QString& roomState)
{
    return roomState == kOccupied;
}

bool chargesExtraGuests(int guests, int capacity, double fee)
{
    // The fee is compared in cents, so a floating-point remainder too small to charge counts as no
    // fee. A count equal to the capacity is still within it.
    return guests > capacity && core::toCents(fee) != 0;
}

RoomOpeningOutcome openRoom(TzorvexDMForm& dm, const RoomOpeningRequest& request)
{
    const QString mainTag = request.mainTag.trimmed();
    if (mainTag.isEmpty() || request.tags.isEmpty())
        throw data::Error(QStringLiteral("没有发现预备开单的手牌！"));
    const bool occupied = roomKeepsGuests(request.roomState);
    // Guests recorded on a room that is not occupied are ignored, so its list and count start
    // again from empty and zero.
    const QString priorGuests = occupied ? request.roomGuestTags : QString();
    const int priorCount = occupied ? request.roomGuestCount : 0;

    data::Transaction transaction(dm.mainADOC);
    RoomOpeningOutcome outcome;
    outcome.at = request.at;
    outcome.deposit = request.deposit;
    outcome.roomWasOccupied = occupied;
    outcome.bill = NextDailyNumber(dm.mainADOC, QStringLiteral("KD"), kOpenBills, request.at.date());
    if (request.reminderMinutes != 0)
        insertRoomReminder(dm, request);
    // The room's charges and the extra-guest fees stand on the main tag's open bill, or on the
    // new bill that the main tag gets below.
    const QString mainOpenBill = openBillOf(dm, mainTag);
    outcome.mainBill = mainOpenBill.isEmpty() ? outcome.bill : mainOpenBill;

    NewLine line;
    line.quantity = 1;
    line.bill = outcome.mainBill;
    line.tag = mainTag;
    line.at = request.at;
    line.operatorName = request.operatorName;
    // A room that is already occupied got its minimum charge and room line when it was opened, so
    // adding guests books neither a second time.
    if (!occupied) {
        const BoardItemRow room = readBoardItem(dm, request.room);
        data::Query& type = dm.ADOQ_fjlxxx;
        type.close();
        type.bind(QStringLiteral("xmmc"), room.name);
        type.bind(QStringLiteral("xmxz"), room.nature);
        type.open();
        // Both prices are copied out before the shared query is closed, because they are needed
        // further down.
        const double minimum = type.real(QStringLiteral("最低消费"));
        const double dayPrice = type.real(QStringLiteral("全天房价"));
        type.close();
        if (core::toCents(minimum) != 0) {
            line.item = kMinimumLine;
            line.unitPrice = minimum;
            InsertConsumptionLine(dm, line);
        }
        line.item = roomLine(request.room);
        line.unitPrice = roomPrice(dm, request.billing, dayPrice);
        // Quantity and billing mode are changed only after the minimum charge has been booked from
        // the same object, which needs quantity 1 and no billing mode.
        line.quantity = 0;
        line.billingMode = request.billing;
        InsertConsumptionLine(dm, line);
    }

    // The extra-guest fee has its own line object, because the one above may by now carry quantity
    // 0 and the room's billing mode. It is inserted unchanged once for each guest over the
    // capacity.
    NewLine extra;
    extra.quantity = 1;
    extra.bill = outcome.mainBill;
    extra.tag = mainTag;
    extra.item = kExtraGuestLine;
    extra.unitPrice = request.extraGuestFee;
    extra.at = request.at;
    extra.operatorName = request.operatorName;
    int count = 0;
    for (const QString& tag : request.tags) {
        const BoardItemRow row = readBoardItem(dm, tag);
        const QString state = row.found ? row.state : kFree;
        // A tag without a row on the board counts as free and gets a bill. A tag already occupied
        // keeps the bill it has, and only the main tag's deposit is touched.
        if (state != kOccupied) {
            insertOpenBill(dm, tag, tag == mainTag ? request.deposit : 0.0, outcome.bill, request.at, QString(""));
        } else if (tag == mainTag) {
            data::Query raise(
                dm.mainADOC,
                QStringLiteral("update [顾客开单] set [押金金额]=:yjje where [手牌号]=:sph and [结帐标志]=0"));
            // The column is overwritten, so the deposit already paid is read and added first: 100
            // on the open bill and 50 now are stored as 150.
            raise.bind(QStringLiteral("yjje"), core::roundMoney(openDeposit(dm, tag) + request.deposit));
            raise.bind(QStringLiteral("sph"), tag);
            raise.execSQL();
        }
        outcome.guests += tag + QLatin1Char(';');
        outcome.tags.append(tag);
        ++count;
        // The current tag is already counted here. With a capacity of 4, three guests in the room
        // and three new tags, the counts run 4, 5, 6 and two fees are booked.
        if (chargesExtraGuests(priorCount + count, request.capacity, request.extraGuestFee))
            InsertConsumptionLine(dm, extra);
        setBoardItemStateRow(dm, tag, kOccupied);
    }

    data::Query update(dm.mainADOC,
                       QStringLiteral("update [手牌房间] set [状态]=:zt,[来宾手牌]=:sp,[人数]=:rs where [编号]=:bh"));
    update.bind(QStringLiteral("zt"), kOccupied);
    // Prior guests "101;102;" and the new tag 103 give "101;102;103;" and a count of 3.
    update.bind(QStringLiteral("sp"), priorGuests + outcome.guests);
    update.bind(QStringLiteral("rs"), priorCount + count);
    update.bind(QStringLiteral("bh"), request.room);
    update.execSQL();

    // Only the main tag's total is updated, since no other tag received a line here. It must
    // follow the loop, which may still add extra-guest fees.
    board::UpdateTagTotal(dm, outcome.mainBill, mainTag);
    transaction.commit();
    return outcome;
}

} // namespace reception
