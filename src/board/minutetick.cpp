/*
 * Keeps the time-driven tables up to date: reminders that fall due, reservations that run out, the
 * technicians' shifts and the list of birthdays. RunMinuteTick and StartUpWork each open one
 * transaction and call the steps inside it; the steps open none themselves, so a direct caller
 * must supply its own if it needs them to succeed or fail together. RebuildBirthdayList stands
 * apart with its own transaction. The flag showing is passed by reference through the reminder
 * steps, so texts from both reminder tables share one numbering. Numbers of freed rooms are
 * collected in lists and returned, because nothing here touches the board.
 */
#include "board/minutetick.h"

#include "board/timecharge.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/query.h"

namespace board {

namespace {

const QString kFree = QStringLiteral("可供");
const QString kReserved = QStringLiteral("预订");

// Sets the state without looking at the present one; a caller that must spare some states checks
// first, as ExpireReservations does. A number that matches no row changes nothing.
void setItemFree(TzorvexDMForm& dm, const QString& number)
{
    data::Query q(dm.mainADOC, QStringLiteral("update [手牌房间] set [状态]=:zt where [编号]=:bh"));
    q.bind(QStringLiteral("zt"), kFree);
    q.bind(QStringLiteral("bh"), number);
    q.execSQL();
}

// An unreadable time is never due: such a row would otherwise fire without a time.
bool dueBefore(const data::Query& rows, const QString& column, const QDateTime& now)
{
    // Strictly before: a reminder due at 10:00:00 does not fire when now is exactly 10:00:00. It
    // stays unfired and is found again by the next tick.
    const QDateTime due = rows.dateTime(column);
    return due.isValid() && due < now;
}

// Fires each due reminder not yet fired: onDue does the row's own work, then the row is marked
// and its text goes to the instant reminders. Returns how many fired.
template <class OnDue>
int fireDueReminders(TzorvexDMForm& dm, const QString& table, const QDateTime& now, bool& showing, OnDue onDue)
{
    data::Dataset rows(dm.mainADOC, dueRemindersSql(table));
    rows.bind(QStringLiteral("now"), now);
    rows.open();
    int fired = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        // The statement reads to the whole second; a reminder fires only strictly after its time.
        if (!dueBefore(rows, QStringLiteral("详细时间"), now))
            continue;
        // The row's own work runs while the cursor still stands on it, since onDue reads its
        // fields. Setting the mark afterwards takes the row out of the next tick's statement, so
        // it fires once only.
        onDue(rows);
        rows.edit();
        rows.setField(QStringLiteral("提醒标志"), true);
        rows.post();
        AddReminder(dm, showing, rows.text(QStringLiteral("提醒时间")), rows.text(QStringLiteral("提醒内容")));
        ++fired;
    }
    return fired;
}

// Gives -1 for a name that is not in the rotation. RotateShifts counts on exactly that value in
// its arithmetic.
int indexOfShift(const QStringList& shifts, const QString& name)
{
    for (int i = 0; i < shifts.size(); ++i) {
        if (shifts.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

QString dueRemindersSql(const QString& table)
{
    // Fired rows only accumulate: the literal [提醒标志]=0 lets the index on the unfired rows
    // serve this, so they are never read again.
    return QStringLiteral("select * from [%1] where [提醒标志]=0 and [详细时间]<=:now order by rowid").arg(table);
}

// Changes only the technician's own row. The billing line and the room belonging to the service
// are dealt with by the caller, as FireTechnicianReminders does.
void ReleaseTechnician(TzorvexDMForm& dm, const QString& technician)
{
    data::Query q(dm.mainADOC,
                  QStringLiteral("update [技师] set [当前状态]=:dqzt,[当前服务对象]=:fwdx where [编号]=:bh"));
    q.bind(QStringLiteral("dqzt"), QStringLiteral("闲"));
    q.bind(QStringLiteral("fwdx"), QStringLiteral(""));
    q.bind(QStringLiteral("bh"), technician);
    q.execSQL();
}

void AddReminder(TzorvexDMForm& dm, bool& showing, const QString& time, const QString& content)
{
    qint64 number = 1;
    // With three rows on show the new one gets number 4. Counting gives the right number as long
    // as rows are only appended or cleared all together, which is how this file treats the table.
    // When nothing is on show, the old rows go first and the number stays 1.
    if (showing) {
        data::Query count(dm.mainADOC, QStringLiteral("select count(*) as n from [即时提醒]"));
        count.open();
        number = count.integer(QStringLiteral("n")) + 1;
    } else {
        data::Query clear(dm.mainADOC, QStringLiteral("delete from [即时提醒]"));
        clear.execSQL();
    }
    data::Query insert(
        dm.mainADOC, QStringLiteral("insert into [即时提醒] ([序号],[提醒时间],[提醒内容]) values (:xh,:txsj,:txnr)"));
    insert.bind(QStringLiteral("xh"), number);
    insert.bind(QStringLiteral("txsj"), time);
    insert.bind(QStringLiteral("txnr"), content);
    insert.execSQL();
    showing = true;
}

int FireTechnicianReminders(TzorvexDMForm& dm, const QDateTime& now, bool& showing, QStringList& freedRooms)
{
    // Prepared once and bound again for each reminder. The lambda holds it by reference, which is
    // sound because fireDueReminders runs the lambda before it returns.
    data::Query stop(dm.mainADOC, QStringLiteral("update [顾客消费] set [计费方式]=:xfxm where [编号]=:bh"));
    return fireDueReminders(dm, QStringLiteral("技师提醒"), now, showing, [&](const data::Dataset& rows) {
        ReleaseTechnician(dm, rows.text(QStringLiteral("提醒技师")));
        stop.bind(QStringLiteral("xfxm"), QStringLiteral("停止计费"));
        stop.bind(QStringLiteral("bh"), rows.fieldByName(QStringLiteral("消费编号")));
        stop.execSQL();
        const QString room = rows.text(QStringLiteral("包间编号"));
        setItemFree(dm, room);
        // A reminder without a room still fires and still stops the billing, but adds no empty
        // number for the board to follow.
        if (!room.isEmpty())
            freedRooms << room;
    });
}

// These reminders only announce: no room, line or technician is changed, hence the empty callback.
int FireRoomReminders(TzorvexDMForm& dm, const QDateTime& now, bool& showing)
{
    return fireDueReminders(dm, QStringLiteral("开房提醒"), now, showing, [](const data::Dataset&) {});
}

QStringList ExpireReservations(TzorvexDMForm& dm, const QDateTime& now)
{
    QStringList freed;
    data::Query waiting(dm.mainADOC,
                        QStringLiteral("select * from [预订包间] where [房间编号]=:fjbh and [预订状态]=:ydzt"));
    data::Dataset& rows = dm.ADODS_listydbj;
    rows.open();
    rows.first();
    while (!rows.eof()) {
        if (!dueBefore(rows, QStringLiteral("保留时间"), now)) {
            rows.next();
            continue;
        }
        // The number must be read before remove(), because afterwards the current row is the
        // following one. For the same reason this branch does not call next(), which would skip a
        // row.
        const QString room = rows.text(QStringLiteral("房间编号"));
        rows.remove(); // the next row moves into the current position

        waiting.bind(QStringLiteral("fjbh"), room);
        waiting.bind(QStringLiteral("ydzt"), QStringLiteral("预订中"));
        waiting.open();
        // Another booking of the same room that is still waiting keeps the room reserved, even
        // though this one has expired.
        const bool anotherWaits = !waiting.isEmpty();
        waiting.close();

        data::Query& item = dm.ADOQ_spfjbhxx;
        item.bind(QStringLiteral("bh"), room);
        item.open();
        // An item that no longer exists gives an empty state, which differs from the reserved one,
        // so nothing is released for it.
        const QString state = item.isEmpty() ? QString() : item.text(QStringLiteral("状态"));
        item.close();

        // Only the hold itself is released: an item out of service or occupied keeps its state.
        if (!anotherWaits && state == kReserved) {
            setItemFree(dm, room);
            freed << room;
        }
    }
    return freed;
}

TickResult RunMinuteTick(TzorvexDMForm& dm, bool reminderShowing)
{
    data::Transaction transaction(dm.mainADOC);
    TickResult result;
    // Repricing comes before the reminders, which switch lines to 停止计费: a line stopped in this
    // tick is repriced while it still has its former billing mode.
    RechargeTimedLines(dm);
    // Read once, so that all three steps judge by the same moment.
    const QDateTime now = core::now();
    // A local copy carries the numbering on: starting from false, two technician reminders and one
    // room reminder are numbered 1, 2 and 3.
    bool showing = reminderShowing;
    result.remindersAdded += FireTechnicianReminders(dm, now, showing, result.technicianRooms);
    result.remindersAdded += FireRoomReminders(dm, now, showing);
    result.expiredRooms = ExpireReservations(dm, now);
    transaction.commit();
    return result;
}

int RotateShifts(TzorvexDMForm& dm, const QDate& today)
{
    QStringList rotating;
    // A shift whose switch is null counts as rotating. The row order of the table is the order of
    // rotation, so reordering the rows changes who gets which shift.
    data::Query shifts(dm.mainADOC,
                       QStringLiteral("select [班次] from [班次] where ifnull([不自动轮班],0)=0 order by rowid"));
    shifts.open();
    for (; !shifts.eof(); shifts.next())
        rotating << shifts.text(QStringLiteral("班次"));
    // Besides saving work, this keeps the modulo below from dividing by zero.
    if (rotating.isEmpty())
        return 0;

    data::Query shift(dm.mainADOC, QStringLiteral("select * from [班次] where [班次]=:bc order by rowid"));
    data::Query technician(
        dm.mainADOC,
        QStringLiteral("update [技师] set [服务班次]=:fwbc,[起始时间]=:qssj,[终止时间]=:zzsj where [编号]=:bh"));
    data::Dataset rows(dm.mainADOC, QStringLiteral("select * from [技师排班] order by rowid"));
    rows.open();
    int moved = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QDateTime last = rows.dateTime(QStringLiteral("排班时间"));
        // Rows already dated today or later are left alone, so a second start on the same day
        // moves nobody twice.
        if (!last.isValid() || last.date() >= today)
            continue;
        const QString current = rows.text(QStringLiteral("服务班次"));
        shift.bind(QStringLiteral("bc"), current);
        shift.open();
        // A shift name that is not found in the table counts as not pinned, so its technician is
        // brought back into the rotation.
        const bool pinned = shift.hasRow() && shift.flag(QStringLiteral("不自动轮班"));
        shift.close();
        if (pinned)
            continue;

        const qint64 days = last.date().daysTo(today);
        const qint64 n = rotating.size();
        // One step for each day passed, so days without a start are caught up. With three shifts,
        // index 2 and two days, (2 + 2) % 3 gives index 1. An unknown shift has index -1 and
        // reaches the first shift after one day. As days is at least 1 here, the sum is not
        // negative; the second + n only guards that.
        const QString next = rotating.at(int(((indexOfShift(rotating, current) + days) % n + n) % n));
        shift.bind(QStringLiteral("bc"), next);
        shift.open();
        const QString from = shift.hasRow() ? shift.text(QStringLiteral("上班时间")) : QString();
        const QString to = shift.hasRow() ? shift.text(QStringLiteral("下班时间")) : QString();
        shift.close();

        rows.edit();
        rows.setField(QStringLiteral("排班时间"), today);
        rows.setField(QStringLiteral("服务班次"), next);
        rows.setField(QStringLiteral("起始时间"), from);
        rows.setField(QStringLiteral("终止时间"), to);
        rows.post();

        // The technician's own row repeats the shift and its hours, so both tables must be written
        // together.
        technician.bind(QStringLiteral("fwbc"), next);
        technician.bind(QStringLiteral("qssj"), from);
        technician.bind(QStringLiteral("zzsj"), to);
        technician.bind(QStringLiteral("bh"), rows.text(QStringLiteral("技师编号")));
        technician.execSQL();
        ++moved;
    }
    return moved;
}

void StartUpWork(TzorvexDMForm& dm)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query clear(dm.mainADOC, QStringLiteral("delete from [即时提醒]"));
    clear.execSQL();

    data::Dataset& state = dm.ADODS_jszt;
    state.open();
    // Both switches must be on. RotateShifts then writes inside this transaction, so a failure in
    // the later repricing undoes the rotation too.
    const bool rotate = state.flag(QStringLiteral("启用状态")) && state.flag(QStringLiteral("自动排班"));
    state.close();
    if (rotate)
        RotateShifts(dm, core::today());

    RechargeTimedLines(dm);
    transaction.commit();
}

namespace {

// The birthday in that year; 29 February falls on 28 February in a year without it.
QDate birthdayIn(const QDate& birthday, int year)
{
    // Month and day come from a valid date, so only 29 February can fail here: for 2023 it gives
    // 28 February 2023.
    const QDate date(year, birthday.month(), birthday.day());
    return date.isValid() ? date : QDate(year, birthday.month(), 28);
}

} // namespace

bool BirthdayListed(const QDate& birthday, const QDate& today, int days)
{
    if (!birthday.isValid() || !today.isValid())
        return false;
    // On 30 December 2024 a birthday on 2 January first gives 2 January 2024, which is past, and
    // so 2 January 2025. That is 3 days ahead and is listed when days is 3 or more; with days 0
    // only today's birthdays are listed.
    QDate next = birthdayIn(birthday, today.year());
    if (next < today)
        next = birthdayIn(birthday, today.year() + 1);
    const qint64 ahead = today.daysTo(next);
    return ahead >= 0 && ahead <= days;
}

int RebuildBirthdayList(TzorvexDMForm& dm, const QDate& today)
{
    data::Dataset& settings = dm.ADODS_hysz;
    settings.open();
    const bool on = settings.flag(QStringLiteral("启用提醒"));
    const int days = int(settings.integer(QStringLiteral("生日提醒")));
    settings.close();
    if (!on)
        return -1;

    // Emptying and refilling are one step: if an insert fails, the former list remains.
    data::Transaction transaction(dm.mainADOC);
    data::Query clear(dm.mainADOC, QStringLiteral("delete from [生日提醒]"));
    clear.execSQL();
    data::Query insert(dm.mainADOC,
                       QStringLiteral("insert into [生日提醒] ([生日],[会员编号],[会员姓名],[电话],[会员等级]) "
                                      "values (:sr,:hybh,:hyxm,:dh,:hydj)"));
    data::Query members(dm.mainADOC,
                        QStringLiteral("select [会员编号],[会员姓名],[电话],[会员等级],[生日] from [会员信息] "
                                       "order by [会员编号]"));
    members.open();
    int listed = 0;
    for (; !members.eof(); members.next()) {
        if (!BirthdayListed(members.dateTime(QStringLiteral("生日")).date(), today, days))
            continue;
        // The birthday is copied as stored, with the year of birth, not as the coming date.
        insert.bind(QStringLiteral("sr"), members.fieldByName(QStringLiteral("生日")));
        insert.bind(QStringLiteral("hybh"), members.fieldByName(QStringLiteral("会员编号")));
        insert.bind(QStringLiteral("hyxm"), members.fieldByName(QStringLiteral("会员姓名")));
        insert.bind(QStringLiteral("dh"), members.fieldByName(QStringLiteral("电话")));
        insert.bind(QStringLiteral("hydj"), members.fieldByName(QStringLiteral("会员等级")));
        insert.execSQL();
        ++listed;
    }
    transaction.commit();
    return listed;
}

} // namespace board
