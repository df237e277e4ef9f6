/*
 * Decides from the permission table whether an operator may use a function, and words the refusal.
 */
#include "app/permission.h"

#include "data/datamodule.h"

namespace app {

QString refusalText(const QString& functionName)
{
    if (functionName == QStringLiteral("操作权限"))
        return QStringLiteral("对不起，您无权进行操作权限设置！");
    // These names are followed directly by the exclamation mark; other names get 操作 in between.
    static const QStringList bare = {QStringLiteral("预订管理"), QStringLiteral("技师管理"), QStringLiteral("系统设置"),
                                     QStringLiteral("代金券管理")};
    if (bare.contains(functionName))
        return QStringLiteral("对不起，您无权进行") + functionName + QStringLiteral("！");
    return QStringLiteral("对不起，您无权进行") + functionName + QStringLiteral("操作！");
}

bool mayUse(TzorvexDMForm& dm, const QString& operatorName, const QString& functionName)
{
    // Answered before the query, so permission rows cannot restrict the super user.
    if (operatorName == kSuperUser)
        return true;
    data::Query& q = dm.ADOQ_findgzqx;
    q.close();
    q.bind(QStringLiteral("czry"), operatorName);
    q.bind(QStringLiteral("gnmc"), functionName);
    q.open();
    // Read before close(), while the row is still available.
    const bool refused = q.isFalse(QStringLiteral("操作权限"));
    q.close();
    return !refused;
}

} // namespace app
