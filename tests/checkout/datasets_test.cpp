// The data module's checkout and member datasets: every statement runs on the schema.
#include "support/dbtest.h"

#include <QRegularExpression>

namespace {

// Opens the data module's checkout and member queries on the test schema, with parameters filled
// in by name, so a statement naming a missing table or column fails here. Two of them are then
// opened again on the seeded charged bill to check their columns and row counts.
class CheckoutDatasets : public test::DbTest
{
};

TEST_F(CheckoutDatasets, EveryStatementOpens)
{
    TzorvexDMForm& m = dm();
    exec("insert into [结帐单] ([帐单号],[收款日期],[收款时间],[结帐状态],[会员编号]) "
         "values ('ZD202601150001','2026-01-15 00:00:00','2026-01-15 10:00:00','挂帐','M01')");
    exec("insert into [结帐清单] ([帐单号],[消费项目],[入帐时间],[消费结束时间]) "
         "values ('ZD202601150001','可乐','2026-01-15 09:00:00','2026-01-15 10:00:00')");
    const QList<data::Query*> all = {
        &m.ADODS_tmpjzd,  &m.ADODS_jzspq,  &m.ADODS_gzd,     &m.ADOQ_jzqdcx, &m.ADOQ_gzxf,   &m.ADOQ_grxfmx,
        &m.ADODS_hyxx,    &m.ADOQ_hybhxx,  &m.ADODS_tmpdhsp, &m.ADOQ_hyxf,   &m.ADOQ_hycz,   &m.ADOQ_hyzz,
        &m.ADOQ_dhspjl,   &m.ADODS_djq,    &m.ADOQ_jzd,      &m.ADOQ_jzdcx,  &m.ADOQ_ryybb,  &m.ADOQ_jzdskrq,
        &m.ADOQ_jyqkxssr, &m.ADOQ_jzdjexx, &m.ADOQ_ldxf,     &m.ADOQ_spxfmx, &m.ADOQ_jzqdmx, &m.ADOQ_jyqkxscb,
    };
    const QRegularExpression parameter(QStringLiteral(":([a-z0-9]+)"));
    for (data::Query* q : all) {
        // Values follow the parameter's name. Time names ending in 1 or starting with begin, and
        // sksj, get the start of the day; other time names get its last second. The rest get the
        // bill number.
        for (const auto& match : parameter.globalMatch(q->sql())) {
            const QString name = match.captured(1);
            if (name.startsWith(QLatin1String("time")) || name.endsWith(QLatin1String("time")) || name == "sksj")
                q->bind(name, name.endsWith('1') || name.startsWith("begin") || name == "sksj"
                                  ? QStringLiteral("2026-01-15 00:00:00")
                                  : QStringLiteral("2026-01-15 23:59:59"));
            else
                q->bind(name, QStringLiteral("ZD202601150001"));
        }
        // A failure is recorded with its statement and the loop goes on, so one run reports each
        // broken query.
        EXPECT_NO_THROW(q->open()) << q->sql().toStdString();
        q->close();
    }
    m.ADODS_gzd.open();
    EXPECT_EQ(m.ADODS_gzd.columns(), QStringList({"会员编号", "会员姓名", "帐单号", "手牌号", "已收押金", "消费金额",
                                                  "优惠金额", "实收金额", "挂帐日期", "结算状态"}));
    EXPECT_EQ(m.ADODS_gzd.recordCount(), 1);
    m.ADOQ_jzqdcx.bind("zdh", "ZD202601150001");
    m.ADOQ_jzqdcx.open();
    EXPECT_EQ(m.ADOQ_jzqdcx.recordCount(), 1);
    EXPECT_EQ(m.ADOQ_jzqdcx.columnCount(), 11);
}

} // namespace
