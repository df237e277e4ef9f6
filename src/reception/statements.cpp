/*
 * Builds a search condition over two columns and a checked date-time from separate date and time
 * texts.
 */
#include "reception/statements.h"

#include "data/error.h"
#include "data/query.h"

namespace reception {

data::Query::Condition containedInEither(const QString& first, const QString& second, const QString& text)
{
    QString literal = text;
    literal.remove(QLatin1Char('\n'));
    // In SQL a null operand makes the whole joined text null, so ifnull keeps one column
    // searchable when the other is null. Columns "ab" and "cd" are joined with a line break
    // between them, so "bc" is not found.
    return {QStringLiteral("(ifnull(%1,'')||char(10)||ifnull(%2,''))").arg(first, second),
            data::Query::Condition::Contains, literal};
}

QDateTime dateTimeOf(const QString& date, const QString& time)
{
    const QString text = date + QLatin1Char(' ') + time;
    const QDateTime value = QDateTime::fromString(text, QLatin1String(data::kDateTimeFormat));
    if (!value.isValid())
        throw data::Error(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return value;
}

} // namespace reception
