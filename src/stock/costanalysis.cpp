#include "stock/costanalysis.h"

#include "data/datamodule.h"
#include "data/money.h"

namespace stock {

void ClearCostAnalysis(TzorvexDMForm& dm)
{
    data::Query q(dm.mainADOC, QStringLiteral("delete from [成本分析]"));
    q.execSQL();
}

int RebuildCostAnalysis(TzorvexDMForm& dm, const QString& begin, const QString& end)
{
    data::Transaction transaction(dm.mainADOC);
    ClearCostAnalysis(dm);
    // Each name leads to its first goods item, so each item gets at most one row. The lines are
    // summed item by item from the index on name and time, which hands them over already grouped:
    // no sort of a year's lines. The one line of an item sold once is read back by its rowid for
    // its price and discount; the row takes the name as the item's first line wrote it.
    data::Query build(
        dm.mainADOC,
        QStringLiteral(
            "insert into [成本分析] ([项目类别],[项目编码],[项目名称],[单位],[单位成本],[平均售价],[销售数量],"
            "[销售成本],[销售金额],[毛利],[进货标记]) "
            "select g.[项目类别], g.[项目编码], (select l.[消费项目] from [结帐清单] l where l.rowid=s.[行号]), "
            "g.[单位], g.[单位成本], "
            "case when s.[行数]=1 then lanyue_round_money((select ifnull(l.[项目单价],0)*ifnull(l.[打折比例],0) "
            "from [结帐清单] l where l.rowid=s.[行号])) "
            "when s.[数量]<>0 then lanyue_round_money(s.[金额]/s.[数量]) else 0 end, "
            "s.[数量], lanyue_round_money(s.[数量]*ifnull(g.[单位成本],0)), s.[金额], "
            "lanyue_round_money(s.[金额]-s.[数量]*ifnull(g.[单位成本],0)), g.[进货标记] "
            "from (select i.rowid as [商品], count(*) as [行数], total(l.[消费数量]) as [数量], "
            "total(l.[应收金额]) as [金额], min(l.rowid) as [行号] from [商品信息] i cross join [结帐清单] l "
            "on l.[消费项目]=i.[项目名称] and l.[入帐时间]>=:begintime and l.[入帐时间]<=:endtime "
            "where i.[项目名称] not in ('最低消费','最低消费补差') and "
            "i.rowid=(select min(x.rowid) from [商品信息] x where x.[项目名称]=i.[项目名称]) group by i.rowid) s "
            "join [商品信息] g on g.rowid=s.[商品] "
            "order by g.[项目编码]"));
    build.bind(QStringLiteral("begintime"), begin);
    build.bind(QStringLiteral("endtime"), end);
    const int rows = build.execSQL();
    transaction.commit();
    return rows;
}

} // namespace stock
