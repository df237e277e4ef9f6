#include "data/schemaupgrade.h"

#include "data/connection.h"
#include "data/error.h"
#include "data/query.h"

namespace data {

const QList<SchemaStep>& schemaSteps()
{
    static const QList<SchemaStep> steps = {
        // The minute tick reads only the reminders still to fire and the open time-billed lines;
        // fired reminders and settled lines only accumulate and stay out of these indexes.
        {2, QStringLiteral(
                "CREATE INDEX IF NOT EXISTS idx_jstx_due ON [技师提醒] ([提醒标志], [详细时间]) WHERE [提醒标志]=0;"
                "CREATE INDEX IF NOT EXISTS idx_kftx_due ON [开房提醒] ([提醒标志], [详细时间]) WHERE [提醒标志]=0;")},
        {3, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_gkxf_open_timed ON [顾客消费] ([结帐标志]) "
                           "WHERE [结帐标志]=0 AND [计费方式]<>'' AND "
                           "[计费方式] NOT IN ('预设单价','不计费','停止计费');")},
        // The business statement sums the takings of a range and of all time from the index alone.
        {20, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_jzd_skrq_ssje ON [结帐单] ([收款日期], [实收金额]);")},
        // The goods summary and the statement's cost read the lines of a period from the index alone.
        {21, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_jzqd_rzsj_xfxm ON [结帐清单] "
                            "([入帐时间], [消费项目], [消费数量], [应收金额]);")},
    };
    return steps;
}

int latestSchemaVersion()
{
    const auto& steps = schemaSteps();
    return steps.isEmpty() ? kBaseSchemaVersion : steps.last().version;
}

int schemaVersion(Connection& connection)
{
    Query q(connection, QStringLiteral("pragma user_version"));
    q.open();
    const int version = int(q.field(0).toLongLong());
    return version < kBaseSchemaVersion ? kBaseSchemaVersion : version;
}

int upgradeSchema(Connection& connection)
{
    return upgradeSchema(connection, schemaSteps());
}

int upgradeSchema(Connection& connection, const QList<SchemaStep>& steps)
{
    const int latest = steps.isEmpty() ? kBaseSchemaVersion : steps.last().version;
    if (schemaVersion(connection) == latest)
        return 0;
    Transaction transaction(connection);
    // Read again under the write lock: another workstation may have upgraded the file meanwhile.
    const int from = schemaVersion(connection);
    if (from > latest)
        throw Error(
            QStringLiteral("数据库文件的版本（%1）比本程序（%2）新，请使用新版本的程序。").arg(from).arg(latest));
    int ran = 0;
    for (const SchemaStep& step : steps) {
        if (step.version <= from)
            continue;
        connection.exec(step.sql);
        ++ran;
    }
    connection.exec(QStringLiteral("pragma user_version = %1").arg(latest));
    transaction.commit();
    return ran;
}

} // namespace data
