/*
 * Builds document numbers that restart each day, by finding the day's highest stored sequence and
 * adding one. dailyNumberText serves both ends: it forms the head to search for and the finished
 * number.
 */
#include "reception/dailynumber.h"

#include "data/connection.h"
#include "data/error.h"
#include "data/query.h"

namespace reception {

// Pads to four digits without cutting longer ones: 7 becomes "0007", 12345 stays "12345".
QString dailyNumberText(const QString& prefix, const QDate& day, qint64 sequence)
{
    return prefix + day.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("%1").arg(sequence, 4, 10, QLatin1Char('0'));
}

QString NextDailyNumber(data::Connection& connection, const QString& prefix, const NumberSource& source,
                        const QDate& day)
{
    if (connection.transactionDepth() == 0)
        throw data::Error(QStringLiteral("单号必须在写入它的操作中生成"));
    // Sequence 0 is exactly four digits, so chopping them leaves "KD20260115". That is 10
    // characters, and SQL counts from 1, so the sequence starts at 11.
    const QString head = dailyNumberText(prefix, day, 0).chopped(4);
    // Names come from the program's own sources, never from input.
    data::Query q(connection, QStringLiteral("select max(cast(substr([%1], %2) as integer)) from [%3] "
                                             "where [%4]=:rq and substr([%1], 1, %5)=:qz")
                                  .arg(source.numberColumn)
                                  .arg(head.size() + 1)
                                  .arg(source.table, source.dateColumn)
                                  .arg(head.size()));
    q.bind(QStringLiteral("rq"), day);
    q.bind(QStringLiteral("qz"), head);
    q.open();
    // On a day without numbers max is null, which reads as 0 and makes the first number 1.
    return dailyNumberText(prefix, day, q.field(0).toLongLong() + 1);
}

} // namespace reception
