#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class TzorvexDMForm;

namespace reception {

// What the cashier confirmed in the room-opening window, with the room as it was prepared.
struct RoomOpeningRequest
{
    QString room;
    QString roomState;     // the room's state when the window was prepared
    QString roomGuestTags; // the tags already in the room, each followed by ";"
    int roomGuestCount = 0;
    int capacity = 0;         // of the room's type
    double extraGuestFee = 0; // per guest over the capacity
    QString billing;          // "不计费", an hourly tariff's name or "按全天计费"
    int reminderMinutes = 0;  // 0: no reminder
    QString reminderTyped;    // the minutes as typed, for the reminder's text
    QStringList tags;         // the chosen tags, in list order
    QString mainTag;          // carries the room's charges and the deposit
    double deposit = 0;
    QString operatorName;
    QDateTime at; // the moment of confirming
};

struct RoomOpeningOutcome
{
    QString bill;     // the new "KD" number
    QString mainBill; // the bill the room's charges stand on
    QStringList tags; // the tags put into the room
    QString guests;   // those tags, each followed by ";"
    bool roomWasOccupied = false;
    double deposit = 0;
    QDateTime at;
};

// A room that is not occupied has no guests: what leaving it kept is history.
bool roomKeepsGuests(const QString& roomState);

// Whether guests beyond the capacity will be charged: the count exceeds the capacity and there
// is a fee.
bool chargesExtraGuests(int guests, int capacity, double fee);

// Puts the tags into the room in one transaction: the reminder, the room's minimum charge and
// room line when it was not occupied, an open bill for each tag that has none, the deposit,
// the extra-guest fees, the states and the room's guests. A failure writes nothing.
RoomOpeningOutcome openRoom(TzorvexDMForm& dm, const RoomOpeningRequest& request);

} // namespace reception
