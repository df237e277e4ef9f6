#pragma once

#include <QDate>
#include <QString>

namespace data {
class Connection;
}

namespace reception {

// Where a daily numbered document keeps its numbers: the table, the number column and the date
// column it is keyed by (a date stored at 00:00:00).
struct NumberSource
{
    QString table;
    QString numberColumn;
    QString dateColumn;
};

inline const NumberSource kOpenBills{QStringLiteral("顾客开单"), QStringLiteral("帐单号"), QStringLiteral("进店日期")};
inline const NumberSource kCheckoutBills{QStringLiteral("结帐单"), QStringLiteral("帐单号"),
                                         QStringLiteral("收款日期")};

// The next number of the day: prefix + yyyyMMdd + the day's highest sequence plus one, at least
// four digits ("KD202601150001"). The highest is taken by value, so the 10,000th number of a day
// follows the 9,999th. Must run inside the transaction that writes the number: the transaction
// holds the write lock, so a second workstation waits and then reads the higher number.
QString NextDailyNumber(data::Connection& connection, const QString& prefix, const NumberSource& source,
                        const QDate& day);

// The number's text for a sequence (pure rule).
QString dailyNumberText(const QString& prefix, const QDate& day, qint64 sequence);

} // namespace reception
