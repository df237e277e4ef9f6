#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class TzorvexDMForm;

namespace board {

// What one minute tick did to the database, for the window to follow after the commit.
struct TickResult
{
    int remindersAdded = 0;      // rows appended to [即时提醒] in this tick
    QStringList technicianRooms; // rooms freed by a technician reminder (board follows in room mode)
    QStringList expiredRooms;    // reserved items freed by an expired reservation (board follows in any mode)
};

// The shared release of a technician: free, serving nobody.
void ReleaseTechnician(TzorvexDMForm& dm, const QString& technician);

// Appends a reminder to [即时提醒]. While the list is showing the row is numbered after the
// rows already there; otherwise the list starts again at 1. showing becomes true: the window
// is shown for the first reminder, so later ones of the same tick append.
void AddReminder(TzorvexDMForm& dm, bool& showing, const QString& time, const QString& content);

// The statement by which the tick finds the reminders of that table ([技师提醒] or [开房提醒])
// to fire: only unfired rows due by now (bound as :now), in table order, through an index.
QString dueRemindersSql(const QString& table);

// The steps of the tick; each returns what the board must follow.
int FireTechnicianReminders(TzorvexDMForm& dm, const QDateTime& now, bool& showing, QStringList& freedRooms);
int FireRoomReminders(TzorvexDMForm& dm, const QDateTime& now, bool& showing);
QStringList ExpireReservations(TzorvexDMForm& dm, const QDateTime& now);

// The database part of one tick, in order: reprice, technician reminders, room reminders,
// expired reservations. All in one transaction: a failure leaves the database as it was and
// propagates. reminderShowing: whether the reminder window is on screen at the start.
TickResult RunMinuteTick(TzorvexDMForm& dm, bool reminderShowing);

// The daily shift rotation of the technicians (when both switches of [技师状态] are on).
// Returns the number of assignment rows moved on.
int RotateShifts(TzorvexDMForm& dm, const QDate& today);
// Work done once when the main window is created: the reminder list emptied, the shifts
// rotated when switched on, the open time-billed lines repriced. One transaction.
void StartUpWork(TzorvexDMForm& dm);

// Whether a member born on birthday is listed on today with a reminder of days days ahead: the
// next birthday on the calendar, today or up to days later, also across the new year. 29
// February falls on 28 February in a year without it; a missing birthday is not listed.
bool BirthdayListed(const QDate& birthday, const QDate& today, int days);
// Refills [生日提醒] when [会员设置].[启用提醒] is on. Returns the number of members listed,
// or -1 when the reminder is off (the list is then left alone).
int RebuildBirthdayList(TzorvexDMForm& dm, const QDate& today);

} // namespace board
