#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TzorvexDMForm;

// Reservations of rooms and hand tags ([预订包间]) and what they do to the reserved items. The
// writers run inside the caller's transaction; the board follows after the commit.
namespace reception {

// A type as the reservation windows show and store it: the name alone for a room type,
// "名称(性质)" for a hand-tag type.
QString typeText(const QString& name, const QString& nature);
struct ItemType
{
    QString name;
    QString nature;
};
// The type of such a text, split at its first "(": the nature is what follows without the last
// character; a text without "(" is a room type.
ItemType splitTypeText(const QString& text);

// What the entry window stores with each reserved item; empty texts are already "无".
struct ReservationDetails
{
    QString member;
    QString guest;
    QString phone;
    QString company;
    QString number; // the reservation number the user typed
    QString remark;
    QDateTime arrival;
    QDateTime departure;
    QDateTime hold;
};

struct ReservedItem
{
    QString type; // as typeText gives it
    QString number;
};

// Whether a waiting reservation of the item spans the arrival, both bounds included.
bool ArrivalOverlaps(TzorvexDMForm& dm, const QString& number, const QDateTime& arrival);

// One waiting reservation per item, entered at now. Each item that exists and is neither 占用
// nor 预订 becomes 预订; returns those items.
QStringList SaveReservations(TzorvexDMForm& dm, const QList<ReservedItem>& items, const ReservationDetails& details,
                             const QDateTime& now);
// The guest data and times of one reservation, edited at now; its state, type and item stay.
void UpdateReservation(TzorvexDMForm& dm, qint64 id, const ReservationDetails& details, const QDateTime& now);

// The item of a reservation that stopped waiting becomes 可供 when no waiting reservation of it
// remains and it is not 占用. Returns whether an item was set free.
bool FreeIfNoneWaits(TzorvexDMForm& dm, const QString& number);
// An item that exists and is neither 占用 nor 预订 becomes 预订. Returns whether it did.
bool ReserveItem(TzorvexDMForm& dm, const QString& number);

// What a change of one reservation did to its item.
struct ItemChange
{
    QString number; // the reserved item
    bool freed = false;
    bool reserved = false;
};
ItemChange DeleteReservation(TzorvexDMForm& dm, qint64 id);
ItemChange CancelReservation(TzorvexDMForm& dm, qint64 id);
ItemChange RestoreReservation(TzorvexDMForm& dm, qint64 id);

} // namespace reception
