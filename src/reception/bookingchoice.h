#pragma once

#include <QString>

namespace reception {

// Offers the waiting reservations of a reserved room or hand tag before it is taken into use, so
// the cashier can tick the ones taken up now. Returns whether the caller goes on, which it does
// whatever was chosen there.
bool offerBookings(const QString& number);

} // namespace reception
