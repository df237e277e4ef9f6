#include "reception/statements.h"

#include "data/error.h"
#include "data/query.h"

namespace reception {

namespace {
void bindAll(data::Query& q, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bind(it.key(), it.value());
}
} // namespace

int execute(data::Connection& connection, const QString& sql, const QVariantMap& values)
{
    data::Query q(connection, sql);
    bindAll(q, values);
    return q.execSQL();
}

QVariant lookup(data::Connection& connection, const QString& sql, const QVariantMap& values)
{
    data::Query q(connection, sql);
    bindAll(q, values);
    q.open();
    return q.hasRow() ? q.field(0) : QVariant();
}

} // namespace reception

namespace reception {

data::Query::Condition containedInEither(const QString& first, const QString& second, const QString& text)
{
    QString literal = text;
    literal.remove(QLatin1Char('\n'));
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
