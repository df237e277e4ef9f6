#pragma once

#include <QDateTime>

namespace core {

// The only source of the current date-time. Tests fix it; the program reads the system clock.
QDateTime now();
QDate today();
void setNow(const QDateTime& fixed); // an invalid value returns to the system clock
void advance(qint64 seconds);        // moves a fixed clock forward

// Names the local time zone once for the process (TZ), so that the C library does not look the
// zone file up again on every local-time conversion; the minute tick converts thousands of times.
void pinTimeZone();

} // namespace core
