#pragma once

#include "reception/linenames.h"
#include "reception/technicians.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TzorvexDMForm;

// Booking consumption on the open bill of an occupied hand tag.
namespace reception {

inline const QString kChooseItemFirst = QStringLiteral("请点击选择消费商品！");
inline const QString kPickListEmpty = QStringLiteral("本次消费项目为空！");
// The refusal of a room already booked on an open line; the two lines are parted by one
// carriage return.
QString roomTakenMessage(const QString& tag);

// One [顾客消费] row as the writers of this subsystem insert it; the amount is the price times
// the quantity, rounded to the cent.
struct NewLine
{
    QString bill;
    QString tag;
    QString item;
    double unitPrice = 0;
    double quantity = 0;
    QString attendant = kNone; // "*" when none
    QString operatorName;
    QString billingMode;
    QDateTime at;
};
double lineAmount(double unitPrice, double quantity);
// Returns the new line's [编号].
qint64 InsertConsumptionLine(TzorvexDMForm& dm, const NewLine& line);

// The room number a name that contains "包间" books: the text before its first "包间"; empty for
// any other name.
QString roomNumberOf(const QString& itemName);

// The price a chosen item is booked at: a room item (its name ends with "包间") whose room type
// bills by an hourly tariff that exists is booked at that tariff's unit price; anything else at
// its own price.
double ChosenItemPrice(TzorvexDMForm& dm, const QString& itemName, const QString& roomType, double ownPrice);

// What the database says of an item, read before anything is written: it decides which
// questions the window asks (booking choice, technician) and what the addition writes.
struct ItemFacts
{
    QString category;            // [项目类别]; empty when the item no longer exists
    QString billingMode;         // [计费方式]
    bool needsAttendant = false; // the category's flag is exactly "需要"
    bool roomItem = false;       // the category is a room type
    double minimumCharge = 0;    // of that room type
    bool waivesBathFee = false;  // of that room type
    QString roomNumber;          // roomNumberOf(name)
    QString roomState;           // [手牌房间].[状态] of that room; empty when there is none
    QString occupyingTag;        // a room item already on an open line: that line's hand tag
    bool offersBookings() const { return roomItem && !roomNumber.isEmpty() && roomState == kReserved; }
};
ItemFacts ReadItemFacts(TzorvexDMForm& dm, const QString& itemCode, const QString& itemName);

// One press of "加单".
struct Addition
{
    QString bill;
    QString tag;
    QString itemCode;
    QString itemName;
    double unitPrice = 0;
    double quantity = 0;
    QString operatorName;
    // The chooser's answer for an item that needs an attendant: the line is then written as that
    // technician's service, with its commission record.
    std::optional<ServiceChoice> service;
};
struct AdditionResult
{
    qint64 line = 0;      // the goods or service line
    QString occupiedRoom; // the room this addition occupied, for the board; empty when none
};
// Writes one addition in one transaction (joining the caller's), in this order: the service
// (line, reminder, commission, technician) when chosen; for a room item the bath-fee waiver of
// the tag's lines not yet waived, the "最低消费" line and the room occupied for the tag; the goods
// line when no service was chosen; the pick-list row; the tag's total. Throws the room refusal
// when the room item is already on an open line, nothing written.
AdditionResult AddConsumption(TzorvexDMForm& dm, const Addition& addition);

} // namespace reception
