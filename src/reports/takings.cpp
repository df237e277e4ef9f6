#include "reports/rebuilds.h"

#include "data/datamodule.h"
#include "data/error.h"
#include "data/money.h"
#include "reports/period.h"

namespace reports {

namespace {
const QStringList kDailyAmounts = {QStringLiteral("消费金额"),  QStringLiteral("优惠金额"), QStringLiteral("实收金额"),
                                   QStringLiteral("签单/抹零"), QStringLiteral("现金"),     QStringLiteral("储值卡"),
                                   QStringLiteral("代金券"),    QStringLiteral("信用卡")};
} // namespace

void RebuildDailySummary(TzorvexDMForm& dm, const QVariant& from, const QVariant& to, const QString& state)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query(dm.mainADOC, QStringLiteral("delete from [月营业报表]")).execSQL();

    data::Query& source = dm.ADOQ_jzdskrq;
    source.close();
    if (state.isEmpty())
        source.clearFilter();
    else
        // "+" keeps the planner on the period's index: a state holds most bills of all time.
        source.setFilter({{QStringLiteral("+[结帐状态]"), data::Query::Condition::Equals, state}});
    source.bind(QStringLiteral("time1"), from);
    source.bind(QStringLiteral("time2"), to);
    source.open();

    data::Query insert(dm.mainADOC, QStringLiteral("insert into [月营业报表] ([结算日期],[消费金额],[优惠金额],"
                                                   "[实收金额],[签单/抹零],[现金],[储值卡],[代金券],[信用卡]) values "
                                                   "(:jsrq,:a0,:a1,:a2,:a3,:a4,:a5,:a6,:a7)"));
    for (; !source.eof(); source.next()) {
        insert.bind(QStringLiteral("jsrq"), source.fieldByName(QStringLiteral("收款日期")));
        for (int i = 0; i < kDailyAmounts.size(); ++i)
            insert.bind(QStringLiteral("a%1").arg(i), source.real(kDailyAmounts.at(i)));
        insert.execSQL();
    }
    source.close();
    transaction.commit();
}

double goodsPrice(double amount, double quantity)
{
    if (quantity == 0.0)
        return amount;
    return core::roundMoney(amount / quantity);
}

void RebuildGoodsConsumptionSummary(TzorvexDMForm& dm, const QVariant& begin, const QVariant& end, const QString& name)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query(dm.mainADOC, QStringLiteral("delete from [商品消费汇总]")).execSQL();

    // A long period reads the lines item by item in the order of the index on item and booking
    // time, so the grouping needs no sort: the items ever sold are found by stepping from one name
    // to the next through that index, and each one's lines of the period are read by a seek. The
    // groups are the names as the database compares them, each named by the first of its
    // spellings; a quantity that is no number shows as the largest value (a text sorts after every
    // number) or, for a missing one, as the empty text.
    data::Query byItem(
        dm.mainADOC,
        QStringLiteral(
            "select min([消费项目] collate binary) as [消费项目],TOTAL([消费数量]) as [销售数量],"
            "TOTAL([应收金额]) as [销售金额],case when typeof(max([消费数量])) not in ('integer','real','null') "
            "then max([消费数量]) when count([消费数量])<count(*) then '' end as [无效数量] from [结帐清单] "
            "where [消费项目] in (%1) and [入帐时间]>=:begintime and "
            "[入帐时间]<=:endtime and [消费项目] not in ('最低消费','最低消费补差') "
            "group by [结帐清单].[消费项目] order by [结帐清单].[消费项目]")
            .arg(QString::fromUtf8(TzorvexDMForm::kSettledItemNames)));
    const bool longPeriod = readsByItem(begin, end);
    data::Query& source = longPeriod ? byItem : dm.ADOQ_jzqdmx;
    source.close();
    const QString key = name.trimmed();
    if (key.isEmpty())
        source.clearFilter();
    else
        // On the lines, or on the item names of the groups: the same items either way.
        source.setFilter({{longPeriod ? QStringLiteral("[消费项目]") : QStringLiteral("[项目]"),
                           data::Query::Condition::Contains, key}});
    source.bind(QStringLiteral("begintime"), begin);
    source.bind(QStringLiteral("endtime"), end);
    source.open();

    data::Query insert(dm.mainADOC, QStringLiteral("insert into [商品消费汇总] ([消费项目],[销售数量],[销售单价],"
                                                   "[销售金额]) values (:xfxm,:xssl,:xsdj,:xsje)"));
    const int item = source.columnIndex(QStringLiteral("消费项目"));
    const int quantities = source.columnIndex(QStringLiteral("销售数量"));
    const int amounts = source.columnIndex(QStringLiteral("销售金额"));
    const int invalid = source.columnIndex(QStringLiteral("无效数量"));
    for (; !source.eof(); source.next()) {
        const QVariant bad = source.field(invalid);
        if (!bad.isNull()) {
            source.close();
            throw data::Error(QStringLiteral("'%1' is not a valid floating point value").arg(bad.toString()));
        }
        const double quantity = source.field(quantities).toDouble();
        const double amount = source.field(amounts).toDouble();
        insert.bind(QStringLiteral("xfxm"), source.field(item));
        insert.bind(QStringLiteral("xssl"), quantity);
        insert.bind(QStringLiteral("xsdj"), goodsPrice(amount, quantity));
        insert.bind(QStringLiteral("xsje"), amount);
        insert.execSQL();
    }
    source.close();
    transaction.commit();
}

} // namespace reports
