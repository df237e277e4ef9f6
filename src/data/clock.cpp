/*
 * Supplies the current date and time from one place: a valid moment given to setNow is returned
 * until replaced or advanced, and an invalid one brings back the system clock.
 */
#include "data/clock.h"

namespace core {

namespace {
QDateTime& fixedNow()
{
    static QDateTime value;
    return value;
}
} // namespace

QDateTime now()
{
    const QDateTime& fixed = fixedNow();
    if (fixed.isValid())
        return fixed;
    // Whole seconds: every stored time is written to the second.
    const QDateTime current = QDateTime::currentDateTime();
    return current.addMSecs(-current.time().msec());
}

QDate today()
{
    return now().date();
}

void pinTimeZone()
{
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

void setNow(const QDateTime& fixed)
{
    fixedNow() = fixed;
}

void advance(qint64 seconds)
{
    // Does nothing while the system clock is in use.
    if (fixedNow().isValid())
        fixedNow() = fixedNow().addSecs(seconds);
}

} // namespace core
