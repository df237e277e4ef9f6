#pragma once

#include <QList>
#include <QString>

class TzorvexDMForm;

namespace reception {

// Refills [选择预订宾客] with the waiting reservations of a room or tag, earliest arrival
// first, each unticked.
void fillBookingChoice(TzorvexDMForm& dm, const QString& number);

// Deletes the reservations ticked in [选择预订宾客]; returns how many went.
int takeUpTickedBookings(TzorvexDMForm& dm);

} // namespace reception
