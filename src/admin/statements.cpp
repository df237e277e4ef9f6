#include "admin/statements.h"

#include "data/error.h"
#include "data/query.h"

namespace admin {

namespace {

void bindAll(data::Query& q, const QVariantMap& values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bind(it.key(), it.value());
}

} // namespace

int execute(data::Connection& connection, const QString& sql, const QVariantMap& values)
{
    data::Query q(connection, sql);
    bindAll(q, values);
    return q.execSQL();
}

QVariant lookUp(data::Connection& connection, const QString& sql, const QVariantMap& values)
{
    data::Query q(connection, sql);
    bindAll(q, values);
    q.open();
    return q.hasRow() ? q.field(0) : QVariant();
}

void requireRow(int changed, const QString& table)
{
    if (changed == 0)
        throw data::Error(QStringLiteral("数据库中缺少“%1”的记录，设置未能保存！").arg(table));
}

} // namespace admin
