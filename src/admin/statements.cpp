/*
 * Turns an update that changed no row into an error naming the table.
 */
#include "admin/statements.h"

#include "data/error.h"
#include "data/query.h"

namespace admin {

void requireRow(int changed, const QString& table)
{
    if (changed == 0)
        throw data::Error(QStringLiteral("数据库中缺少“%1”的记录，设置未能保存！").arg(table));
}

} // namespace admin
