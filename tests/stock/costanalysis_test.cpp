// The cost analysis rebuilt from settled lines, and the movement sums of the stock window.
#include "stock_fixture.h"

#include "stock/costanalysis.h"
#include "stock/movements.h"

namespace {

class CostAnalysisTest : public stocktest::StockTest
{
protected:
    void sold(const QString& name, double price, double discount, double quantity, double amount,
              const QString& time = QStringLiteral("2026-01-15 12:00:00"))
    {
        insert("结帐清单", {{"帐单号", "ZD202601150001"},
                            {"手牌号", "001"},
                            {"消费项目", name},
                            {"项目单价", price},
                            {"打折比例", discount},
                            {"消费数量", quantity},
                            {"应收金额", amount},
                            {"入帐时间", time},
                            {"消费结束时间", time}});
    }
    int rebuild(const QString& from = "2026-01-15 00:00:00", const QString& to = "2026-01-15 23:59:59")
    {
        return stock::RebuildCostAnalysis(dm(), from, to);
    }
    // [项目编码]: 平均售价/销售数量/销售成本/销售金额/毛利 of every row, in code order.
    QString rows()
    {
        return scalar("select group_concat(r, ' ; ') from (select [项目编码]||': '||[平均售价]||'/'||[销售数量]||'/'||"
                      "[销售成本]||'/'||[销售金额]||'/'||[毛利] as r from [成本分析] order by [项目编码])")
            .toString();
    }
};

TEST_F(CostAnalysisTest, SummedLinesGivePriceCostAndProfitAndOneLineItsOwnPrice)
{
    addGoods("201", "果盘", 6);
    sold("果盘", 10, 1, 2, 20);
    EXPECT_EQ(rebuild(), 1);
    EXPECT_EQ(rows(), "201: 10.0/2.0/12.0/20.0/8.0") << "the first line alone";
    sold("果盘", 9, 1, 3, 27);
    rebuild();
    EXPECT_EQ(rows(), "201: 9.4/5.0/30.0/47.0/17.0");
    EXPECT_EQ(
        scalar("select [项目类别]||'|'||[项目名称]||'|'||[单位]||'|'||[单位成本]||'|'||[进货标记] from [成本分析]"),
        "基础类|果盘|个|6.0|1");
}

TEST_F(CostAnalysisTest, RoundingAndZeroQuantities)
{
    addGoods("301", "单杯", 0.333);
    addGoods("302", "退还", 4);
    addGoods("303", "赠送", 4);
    addGoods("304", "半价", 1);
    sold("单杯", 3.25, 0.5, 0, 0); // one line of quantity 0: price × discount 1.625 -> 1.62, cost 0
    sold("退还", 5, 1, 2, 10);     // two lines summing to quantity 0: price 0, cost 0
    sold("退还", 5, 1, -2, -10);
    sold("赠送", 2.5, 1, 3, 7.5);   // profit 7.5 - 12 = -4.5
    sold("半价", 0.1, 1, 1, 0.125); // one line: price 0.1; amount kept as summed
    sold("半价", 0.1, 1, 1, 0.1);   // two lines: 0.225 / 2 = 0.1125 -> 0.11; profit 0.225 - 2 = -1.775 -> -1.78
    rebuild();
    EXPECT_EQ(rows(), "301: 1.62/0.0/0.0/0.0/0.0 ; 302: 0.0/0.0/0.0/0.0/0.0 ; 303: 2.5/3.0/12.0/7.5/-4.5 ; "
                      "304: 0.11/2.0/2.0/0.225/-1.78");
}

TEST_F(CostAnalysisTest, OnlyGoodsOfThePeriodCountAndNamesakesGoToTheFirstItem)
{
    addGoods("B", "茶", 1); // first in table order, though its code sorts after A
    addGoods("A", "茶", 2);
    addGoods("M", "最低消费", 0); // the minimum charge never counts, even with an item of its name
    addGoods("R", "啤酒", 3);
    sold("茶", 5, 1, 1, 5);
    sold("茶", 5, 1, 1, 5, "2026-01-15 00:00:00");
    sold("茶", 5, 1, 1, 5, "2026-01-15 23:59:59");
    sold("茶", 5, 1, 9, 45, "2026-01-16 00:00:00"); // outside the period
    sold("最低消费", 100, 1, 1, 100);
    sold("最低消费补差", 20, 1, 1, 20);
    sold("啤酒(退)", 3, 1, -1, -3); // a return's name is no goods item
    sold("男浴资", 30, 1, 1, 30);   // the bath fee counts: an item of exactly its name exists
    sold("女浴资(赠)", 0, 1, 1, 0);
    EXPECT_EQ(rebuild(), 2);
    EXPECT_EQ(rows(), "001: 30.0/1.0/0.0/30.0/30.0 ; B: 5.0/3.0/3.0/15.0/12.0");

    exec("delete from [结帐清单]");
    EXPECT_EQ(rebuild(), 0) << "a period without goods lines empties the table";
    EXPECT_EQ(count("成本分析"), 0);
}

TEST_F(CostAnalysisTest, NamesDifferingInCaseAreOneItemNamedAsItsFirstLineWroteIt)
{
    addGoods("C1", "Cola", 1);
    addGoods("C2", "COLA", 2); // the same name to the lookup: never reached
    sold("cola", 3, 1, 1, 3);
    sold("COLA", 3, 1, 2, 6);
    sold("Cola", 3, 1, 1, 3);
    EXPECT_EQ(rebuild(), 1);
    EXPECT_EQ(rows(), "C1: 3.0/4.0/4.0/12.0/8.0");
    EXPECT_EQ(scalar("select [项目名称] from [成本分析]"), "cola");
}

TEST_F(CostAnalysisTest, TheUnitCostIsReadAtTheRebuild)
{
    addGoods("201", "果盘", 6);
    sold("果盘", 10, 1, 2, 20);
    rebuild();
    exec("update [商品信息] set [单位成本]=7 where [项目编码]='201'");
    EXPECT_EQ(rows(), "201: 10.0/2.0/12.0/20.0/8.0");
    rebuild();
    EXPECT_EQ(rows(), "201: 10.0/2.0/14.0/20.0/6.0");
}

TEST_F(CostAnalysisTest, MovementSumsPerKindCoverAllStoresWithinThePeriod)
{
    addDetail("JH202601150001", "进货", "101", "可乐", 5, 10, "鲜果行", "2026-01-15 08:00:00");
    addDetail("JH202601150002", "进货", "101", "可乐", 2.5, 5, "鲜果行", "2026-01-15 23:59:59");
    addDetail("JH202601160001", "进货", "101", "可乐", 9, 9, "鲜果行", "2026-01-16 00:00:00");
    addDetail("DB202601150001", "调拨", "101", "可乐", 3, 6, "本单位", "2026-01-15 09:00:00");
    addDetail("SY202601150001", "报溢", "101", "可乐", 1, 2, "本单位", "2026-01-15 09:00:00");
    addDetail("SY202601150002", "报溢", "102", "啤酒", 7, 7, "本单位", "2026-01-15 09:00:00");
    const auto sums = stock::ItemMovementSums(dm(), "101", "2026-01-15 00:00:00", "2026-01-15 23:59:59");
    EXPECT_EQ(QList<double>(sums.begin(), sums.end()), QList<double>({7.5, 0, 3, 0, 1}));
    const auto none = stock::ItemMovementSums(dm(), "999", "2026-01-15 00:00:00", "2026-01-15 23:59:59");
    EXPECT_EQ(QList<double>(none.begin(), none.end()), QList<double>({0, 0, 0, 0, 0}));
}

} // namespace
