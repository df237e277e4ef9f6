#include "reports/rebuilds.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "reports/period.h"

namespace reports {

namespace {

// A sum of one statement with its values bound; a sum over no rows is 0.
double sumOf(TzorvexDMForm& dm, const QString& sql, const QVariantMap& values = {})
{
    data::Query q(dm.mainADOC, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    return q.field(0).toDouble();
}

} // namespace

void setRecordKindFilter(TzorvexDMForm& dm, const QString& kind)
{
    if (kind.isEmpty())
        dm.ADOQ_fysrxx.clearFilter();
    else
        dm.ADOQ_fysrxx.setFilter({{QStringLiteral("[项目类型]"), data::Query::Condition::Equals, kind}});
}

QString recordKindFilter(TzorvexDMForm& dm)
{
    const auto& filter = dm.ADOQ_fysrxx.filter();
    return filter.isEmpty() ? QString() : filter.first().value.toString();
}

void RebuildIncomeExpenseSummary(TzorvexDMForm& dm, const QVariant& start, const QVariant& end)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query(dm.mainADOC, QStringLiteral("delete from [费用收入汇总]")).execSQL();

    data::Query& source = dm.ADOQ_fysrxx; // keeps its record filter
    source.close();
    source.bind(QStringLiteral("time1"), start);
    source.bind(QStringLiteral("time2"), end);
    source.open();
    data::Query insert(dm.mainADOC,
                       QStringLiteral("insert into [费用收入汇总] ([项目名称],[总金额],[项目类型],[附加说明]) "
                                      "values (:xmmc,:zje,:xmlx,:fjsm)"));
    for (; !source.eof(); source.next()) {
        insert.bind(QStringLiteral("xmmc"), source.fieldByName(QStringLiteral("项目名称")));
        insert.bind(QStringLiteral("zje"), source.real(QStringLiteral("总金额")));
        insert.bind(QStringLiteral("xmlx"), source.fieldByName(QStringLiteral("项目类型")));
        insert.bind(QStringLiteral("fjsm"), source.text(QStringLiteral("附加说明")));
        insert.execSQL();
    }
    source.close();
    transaction.commit();
}

void SaveIncomeExpenseRecord(TzorvexDMForm& dm, const IncomeExpenseRecord& record, const QVariant& statStart,
                             const QVariant& statEnd)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query insert(dm.mainADOC,
                       QStringLiteral("insert into [费用收入] ([日期],[项目名称],[项目类型],[金额],[经办人],"
                                      "[操作员],[备注]) values (:rq,:xmmc,:xmlx,:je,:jbr,:czy,:bz)"));
    insert.bind(QStringLiteral("rq"), core::today());
    insert.bind(QStringLiteral("xmmc"), record.name);
    insert.bind(QStringLiteral("xmlx"), record.income ? QStringLiteral("收入") : QStringLiteral("费用"));
    insert.bind(QStringLiteral("je"), record.income ? record.amount : -record.amount);
    insert.bind(QStringLiteral("jbr"), record.handler);
    insert.bind(QStringLiteral("czy"), record.operatorName);
    insert.bind(QStringLiteral("bz"), record.remark.trimmed());
    insert.execSQL();
    RebuildIncomeExpenseSummary(dm, statStart, statEnd);
    transaction.commit();
}

QString marginText(double income, double expenditure)
{
    if (core::toCents(income) == 0)
        return QStringLiteral("暂时无法统计");
    // (R − X) × 10000 ÷ R to a whole number, ties to even, then ÷ 100.
    return core::formatMoney(core::roundMoney((income - expenditure) * 100.0 / income)) + QLatin1Char('%');
}

void RebuildBusinessSituation(TzorvexDMForm& dm, const QDate& d1, const QDate& d2)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query(dm.mainADOC, QStringLiteral("delete from [经营情况]")).execSQL();

    const QVariantMap days{{QStringLiteral("d1"), d1}, {QStringLiteral("d2"), d2}};
    const QString income = QStringLiteral("收入");
    const QString expense = QStringLiteral("费用");

    // The takings of the days, and of all time as the days plus the bills before and after them
    // (and any without a date): each bill read once, from the index on the date and the amount.
    const QString takings = QStringLiteral("select TOTAL([实收金额]) from [结帐单]");
    auto takingsWhere = [&](const char* condition) {
        return sumOf(dm, takings + QStringLiteral(" where ") + QString::fromUtf8(condition), days);
    };
    const double s = takingsWhere("[收款日期]>=:d1 and [收款日期]<=:d2");
    double S = 0;
    if (d1.isValid() && d2.isValid())
        S = takingsWhere("[收款日期] is null") + takingsWhere("[收款日期]<:d1") + s +
            (d1 <= d2 ? takingsWhere("[收款日期]>:d2") : takingsWhere("[收款日期]>=:d1"));
    else
        S = sumOf(dm, takings);
    const double C = sumOf(dm, QStringLiteral("select TOTAL([销售总数]*[单位成本]) from [商品信息]"));
    const QString byKind = QStringLiteral("select TOTAL([金额]) from [费用收入] where [项目类型]=:lx");
    const double I = sumOf(dm, byKind, {{QStringLiteral("lx"), income}});
    const double E = -sumOf(dm, byKind, {{QStringLiteral("lx"), expense}});

    // The cost of the lines booked in the days: each line costed once, at the first goods item of
    // its name. The quantities are summed per name first, then costed: the same sum, far fewer
    // lookups. A short period sums the lines read in time order; a long one reads, through the
    // index on item and time, only the lines of names in the goods list, already in name order.
    const QDateTime t1(d1, QTime(0, 0, 0));
    const QDateTime t2(d2, QTime(23, 59, 59));
    const QString quantities =
        readsByItem(t1, t2)
            ? QStringLiteral("select [消费项目],TOTAL([消费数量]) as [数量] from [结帐清单] where [消费项目] in "
                             "(select [项目名称] from [商品信息]) and [入帐时间]>=:t1 and [入帐时间]<=:t2 and "
                             "[消费项目]<>'场租费' group by [消费项目]")
            : QStringLiteral("select [消费项目],TOTAL([消费数量]) as [数量] from [结帐清单] where "
                             "[入帐时间]>=:t1 and [入帐时间]<=:t2 and [消费项目]<>'场租费' "
                             "group by [消费项目] collate binary");
    const double c = sumOf(dm,
                           QStringLiteral("select TOTAL(q.[数量]*g.[单位成本]) from (%1) q join [商品信息] g on "
                                          "g.rowid=(select min(x.rowid) from [商品信息] x where "
                                          "x.[项目名称]=q.[消费项目])")
                               .arg(quantities),
                           {{QStringLiteral("t1"), t1}, {QStringLiteral("t2"), t2}});
    const QString periodByKind =
        QStringLiteral("select TOTAL([金额]) from [费用收入] where [日期]>=:d1 and [日期]<=:d2 and [项目类型]=:lx");
    QVariantMap kindDays = days;
    kindDays.insert(QStringLiteral("lx"), income);
    const double i = sumOf(dm, periodByKind, kindDays);
    kindDays.insert(QStringLiteral("lx"), expense);
    const double e = -sumOf(dm, periodByKind, kindDays);

    data::Query line(dm.mainADOC, QStringLiteral("insert into [经营情况] ([项目名称],[发生金额(元)],[累计金额(元)]) "
                                                 "values (:xmmc,:fsje,:ljje)"));
    auto write = [&](const QString& label, const QString& period, const QString& total) {
        line.bind(QStringLiteral("xmmc"), label);
        line.bind(QStringLiteral("fsje"), period);
        line.bind(QStringLiteral("ljje"), total);
        line.execSQL();
    };
    auto money = [&](const QString& label, double period, double total) {
        write(label, core::formatMoney(period), core::formatMoney(total));
    };
    // One line per type of the catalogue whose records do not sum to 0 over all time; the sums go
    // by name alone, whatever the records' kind. sign -1 shows expenses positive.
    auto typeLines = [&](const QString& catalogue, double sign) {
        data::Query types(dm.mainADOC,
                          QStringLiteral("select t.[类型名称],"
                                         "(select TOTAL(r.[金额]) from [费用收入] r where r.[项目名称]=t.[类型名称] "
                                         "and r.[日期]>=:d1 and r.[日期]<=:d2) as [发生],"
                                         "(select TOTAL(r.[金额]) from [费用收入] r where r.[项目名称]=t.[类型名称]) "
                                         "as [累计] from [%1] t order by t.rowid")
                              .arg(catalogue));
        types.bind(QStringLiteral("d1"), d1);
        types.bind(QStringLiteral("d2"), d2);
        types.open();
        for (; !types.eof(); types.next()) {
            const double total = types.real(QStringLiteral("累计"));
            if (core::toCents(total) == 0)
                continue;
            money(QStringLiteral("    ") + types.text(QStringLiteral("类型名称")),
                  sign * types.real(QStringLiteral("发生")), sign * total);
        }
    };

    money(QStringLiteral("[收入类]"), s + i, S + I);
    money(QStringLiteral("  销售收入"), s, S);
    money(QStringLiteral("  其它收入"), i, I);
    typeLines(QStringLiteral("收入项目"), 1);
    money(QStringLiteral("[支出类]"), c + e, C + E);
    money(QStringLiteral("  销售成本"), c, C);
    money(QStringLiteral("  其它支出"), e, E);
    typeLines(QStringLiteral("费用项目"), -1);
    money(QStringLiteral("[总利润]"), s + i - c - e, S + I - C - E);
    write(QStringLiteral("  利润率"), marginText(s + i, c + e), marginText(S + I, C + E));
    transaction.commit();
}

} // namespace reports
