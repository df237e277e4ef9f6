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
        // The guest query selects registrations by their departure.
        {4, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_gkkd_lksj ON [顾客开单] ([离店时间]);")},
        // A document number is issued once: each registry and the document headers hold a number
        // at most once. Numbers a file already holds twice are made unique first, so the file still
        // opens: a registry's second copy of an issued number says nothing and goes; a second
        // document under one number keeps its rows under the number with its rowid appended.
        {5, QStringLiteral("DELETE FROM [进货单号] WHERE [单据号] IS NOT NULL AND rowid NOT IN "
                           "(SELECT min(rowid) FROM [进货单号] GROUP BY [单据号]);"
                           "DELETE FROM [退货单号] WHERE [单据号] IS NOT NULL AND rowid NOT IN "
                           "(SELECT min(rowid) FROM [退货单号] GROUP BY [单据号]);"
                           "DELETE FROM [调拨单号] WHERE [单据号] IS NOT NULL AND rowid NOT IN "
                           "(SELECT min(rowid) FROM [调拨单号] GROUP BY [单据号]);"
                           "DELETE FROM [损溢单号] WHERE [单据号] IS NOT NULL AND rowid NOT IN "
                           "(SELECT min(rowid) FROM [损溢单号] GROUP BY [单据号]);"
                           "UPDATE [单据汇总] SET [单号]=[单号]||'-'||rowid WHERE [单号] IS NOT NULL AND rowid NOT IN "
                           "(SELECT min(rowid) FROM [单据汇总] GROUP BY [单号]);"
                           "CREATE UNIQUE INDEX IF NOT EXISTS idx_jhdh_djh ON [进货单号] ([单据号]);"
                           "CREATE UNIQUE INDEX IF NOT EXISTS idx_thdh_djh ON [退货单号] ([单据号]);"
                           "CREATE UNIQUE INDEX IF NOT EXISTS idx_dbdh_djh ON [调拨单号] ([单据号]);"
                           "CREATE UNIQUE INDEX IF NOT EXISTS idx_sydh_djh ON [损溢单号] ([单据号]);"
                           "CREATE UNIQUE INDEX IF NOT EXISTS idx_djhz_dh_unique ON [单据汇总] ([单号]);"
                           "DROP INDEX IF EXISTS idx_djhz_dh;")},
        // The stock windows over three years of documents and settled lines: the headers of a
        // period in their order, a supplier's documents newest first, an item's movements of a
        // kind and period, and the cost analysis read from the index alone.
        {6, QStringLiteral(
                "CREATE INDEX IF NOT EXISTS idx_djhz_rq_dh ON [单据汇总] ([日期], [单号]);"
                "DROP INDEX IF EXISTS idx_djhz_rq;"
                "CREATE INDEX IF NOT EXISTS idx_djhz_dwmc_djsj ON [单据汇总] ([单位名称], [登记时间]);"
                "DROP INDEX IF EXISTS idx_djhz_dwmc;"
                "CREATE INDEX IF NOT EXISTS idx_djmx_xmbm_djlx_sj ON [单据明细] ([项目编码], [单据类型], [时间]);"
                "CREATE INDEX IF NOT EXISTS idx_jzqd_rzsj_cost ON [结帐清单] "
                "([入帐时间], [消费项目], [消费数量], [应收金额]);")},
        // The business statement sums the takings of a range and of all time from the index alone.
        // The daily takings read from the index alone (the goods summary and the statement's cost
        // read theirs from the covering index of the settled lines of step 6).
        {7, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_jzd_skrq_ssje ON [结帐单] ([收款日期], [实收金额]);")},
        // The charged bills by member and the open bills by tag are read in that order from one
        // index each, so that no plan walks every bill ever settled to avoid a sort.
        {8, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_jzd_jzzt_hybh ON [结帐单] ([结帐状态], [会员编号]);"
                           "CREATE INDEX IF NOT EXISTS idx_gkkd_jzbz_sph ON [顾客开单] ([结帐标志], [手牌号]);")},
        // The voucher list's period search.
        {9, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_djq_ffsj ON [代金券] ([发放时间]);")},
        // The members' bills of a period are counted from the index alone; every other reading of
        // bills by time uses it as it used the index on the time alone.
        {10, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_jzd_sksj_hybh ON [结帐单] ([收款时间], [会员编号]);"
                            "DROP INDEX IF EXISTS idx_jzd_sksj;")},
        // The settled lines of a long period are grouped by item from an index in item order, read
        // item by item, where the period's index would have them sorted (the goods summary, the
        // statement's cost, the cost analysis); the statement's all-time income and expenses are
        // read by their kind.
        {11, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_jzqd_xfxm_rzsj ON [结帐清单] "
                            "([消费项目], [入帐时间], [消费数量], [应收金额]);"
                            "CREATE INDEX IF NOT EXISTS idx_fysr_xmlx_rq ON [费用收入] ([项目类型], [日期]);")},
        // The open lines by tag and the guests in the house by arrival are read in that order from
        // one index each, where statistics would have the planner walk every line or registration
        // in that order to avoid a sort. The indexes on the flag alone are their prefixes.
        {12, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_gkxf_jzbz_sph ON [顾客消费] ([结帐标志], [手牌号]);"
                            "DROP INDEX IF EXISTS idx_gkxf_jzbz;"
                            "CREATE INDEX IF NOT EXISTS idx_gkkd_jzbz_jdsj ON [顾客开单] ([结帐标志], [进店时间]);"
                            "DROP INDEX IF EXISTS idx_gkkd_jzbz;")},
        // The document lines of a period in their order of number and item: a long period walks
        // an index of that order, testing the time in the index, and stops when its page is full
        // (the one of a kind walks that kind's lines alone); a short one is read by time and kind
        // and then sorted. A document's own lines are read from the first index too.
        {13, QStringLiteral(
                 "CREATE INDEX IF NOT EXISTS idx_djmx_hdbh_xmbm_sj ON [单据明细] ([货单编号], [项目编码], [时间]);"
                 "DROP INDEX IF EXISTS idx_djmx_hdbh;"
                 "CREATE INDEX IF NOT EXISTS idx_djmx_djlx_hdbh_xmbm_sj ON [单据明细] ([单据类型], [货单编号], "
                 "[项目编码], [时间]);"
                 "CREATE INDEX IF NOT EXISTS idx_djmx_sj_djlx ON [单据明细] ([时间], [单据类型]);"
                 "DROP INDEX IF EXISTS idx_djmx_sj;"
                 // The headers of a period in their order, their kind tested in the index.
                 "CREATE INDEX IF NOT EXISTS idx_djhz_rq_dh_lx ON [单据汇总] ([日期], [单号], [类型]);"
                 "DROP INDEX IF EXISTS idx_djhz_rq_dh;")},
        // The bills of a long period in number order: a page's bills are chosen from the index on
        // time alone, number and state included, before any bill is read. It serves every other
        // reading of bills by time as its prefix did.
        {14, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_jzd_sksj_hybh_zdh_jzzt ON [结帐单] "
                            "([收款时间], [会员编号], [帐单号], [结帐状态]);"
                            "DROP INDEX IF EXISTS idx_jzd_sksj_hybh;")},
        // The count and sum of a long period's departed lines, joined to their bills and their
        // state, come from the two indexes alone, each replacing its narrower prefix.
        {15, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_jzqd_xfjssj_zdh_ysje ON [结帐清单] "
                            "([消费结束时间], [帐单号], [应收金额]);"
                            "DROP INDEX IF EXISTS idx_jzqd_xfjssj;"
                            "CREATE INDEX IF NOT EXISTS idx_jzd_zdh_jzzt ON [结帐单] ([帐单号], [结帐状态]);"
                            "DROP INDEX IF EXISTS idx_jzd_zdh;")},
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
