#include "reception/bookingchoice.h"

namespace reception {

bool offerBookings(const QString& number)
{
    // The booking choice window fills this in: it refills [选择预订宾客] with the reservations
    // waiting for number and shows itself modally.
    Q_UNUSED(number);
    return true;
}

} // namespace reception
