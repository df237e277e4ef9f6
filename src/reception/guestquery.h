#pragma once

#include "data/query.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TzorvexDMForm;

// The selections of the guest information query, as bound conditions on the guest list
// (ADODS_lbxx), and the consumption detail of one tag.
namespace reception {

using Selection = QList<data::Query::Condition>;

Selection guestsInHouse();
Selection guestsArrivedOn(const QDate& day);
// Ranges as the time-range window gives them: date text + " " + time text, both bounds included.
Selection guestsArrivedBetween(const QString& start, const QString& end);
Selection guestsLeftBetween(const QString& start, const QString& end);
// The text anywhere in the hand-tag number or the guest name.
Selection guestsMatching(const QString& text);

// The consumption of a tag's open bill: the bill, the sum of the tag's lines on it (0 without
// lines) and the room it is in: the room of its first line by [编号] whose name ends in "包间",
// "无" when none does.
struct TagConsumption
{
    QString bill;
    double total = 0;
    QString room;
};
// Nothing when the tag has no open bill.
std::optional<TagConsumption> TagConsumptionOf(TzorvexDMForm& dm, const QString& tag);

} // namespace reception
