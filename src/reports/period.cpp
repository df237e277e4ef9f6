/*
 * Converts typed dates and times into query bounds and decides how a period is best read. Input
 * that reads as no date or time is passed on as text by periodBound() and dayBound(), while
 * periodDateTime() throws.
 */
#include "reports/period.h"

#include "data/error.h"

namespace reports {

namespace {
QTime timeOf(const QString& text)
{
    // An impossible time such as 25:00:00 gives an invalid QTime, which the callers test with
    // isValid().
    return QTime::fromString(text.trimmed(), QStringLiteral("HH:mm:ss"));
}

// Past this length a period's sort costs more than a seek per item.
constexpr qint64 kDaysInTimeOrder = 31;

QDateTime boundDateTime(const QVariant& bound)
{
    if (bound.typeId() == QMetaType::QDateTime)
        return bound.toDateTime();
    if (bound.typeId() == QMetaType::QDate)
        return bound.toDate().startOfDay();
    return QDateTime::fromString(bound.toString().trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
} // namespace

QVariant periodBound(const QDate& date, const QString& time)
{
    const QTime t = timeOf(time);
    if (date.isValid() && t.isValid())
        return QDateTime(date, t);
    return periodText(date, time);
}

QString periodText(const QDate& date, const QString& time)
{
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + time;
}

QDateTime periodDateTime(const QDate& date, const QString& time)
{
    const QTime t = timeOf(time);
    if (!date.isValid() || !t.isValid())
        throw data::Error(QStringLiteral("'%1' is not a valid date and time").arg(periodText(date, time)));
    return QDateTime(date, t);
}

QVariant dayBound(const QString& text)
{
    const QDate day = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (day.isValid())
        return day;
    return text;
}

bool readsByItem(const QVariant& begin, const QVariant& end)
{
    const QDateTime from = boundDateTime(begin);
    const QDateTime to = boundDateTime(end);
    if (!from.isValid() || !to.isValid())
        return true;
    // daysTo() counts calendar days and ignores the time of day. From the 1st to the 31st of one
    // month is 30, so time order; one day more is 31, so item by item. Reversed ends give a
    // negative count and also time order.
    return from.daysTo(to) >= kDaysInTimeOrder;
}

} // namespace reports
