// Stock moves of one item in one store, and in the item's total.
#include "stock/stockadjust.h"

#include "support/dbtest.h"

namespace {

// Starts with store rows of 12 and 8 and a total of 20, so the total equals the sum of the rows
// before any move.
class StockAdjust : public test::DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [商品信息] ([项目编码],[项目名称],[当前库存],[进货标记]) values ('C01','可乐',20,1)");
        exec("insert into [商品库存] ([项目编码],[仓库名称],[数量]) values ('C01','主仓库',12),('C01','二号仓',8)");
    }
    QString stock()
    {
        // The inner select fixes the order in which group_concat joins the rows. Store rows of
        // every item are listed, so a row for an unknown item shows up, while the total is that of
        // C01 alone.
        return scalar("select group_concat([仓库名称]||'='||[数量], ' ') from "
                      "(select * from [商品库存] order by rowid)")
                   .toString() +
               " total=" + scalar("select group_concat([当前库存]) from [商品信息] where [项目编码]='C01'").toString();
    }
};

TEST_F(StockAdjust, MovesTheStoreRowAndTheTotal)
{
    struct Case
    {
        const char* name;
        QString code;
        QString store;
        double change;
        bool total;
        QString expected;
    };
    // The cases share one database, so each expected text builds on the one before. The total goes
    // 20 - 2 = 18, stays 18 for the transfer, and becomes 18 - 1.5 = 16.5. Reordering or removing
    // a case changes those after it.
    const QList<Case> cases = {
        {"a sale from the main store", "C01", "主仓库", -2, true, "主仓库=10.0 二号仓=8.0 total=18.0"},
        {"a transfer leg leaves the total", "C01", "二号仓", 3, false, "主仓库=10.0 二号仓=11.0 total=18.0"},
        {"a store without a row goes below zero", "C01", "三号仓", -1.5, true,
         "主仓库=10.0 二号仓=11.0 三号仓=-1.5 total=16.5"},
        {"an unknown item moves only its store row", "X99", "主仓库", 4, true,
         "主仓库=10.0 二号仓=11.0 三号仓=-1.5 主仓库=4.0 total=16.5"},
    };
    for (const Case& c : cases) {
        stock::AdjustStoreStock(dm(), c.code, c.store, c.change, c.total);
        EXPECT_EQ(stock().toStdString(), c.expected.toStdString()) << c.name;
    }
}

TEST_F(StockAdjust, BothWritesLandTogether)
{
    // 三号仓 has no row yet, so the move has to insert one and the trigger makes that fail. The total
    // must then still be 20, not 19.
    exec("create trigger fail before insert on [商品库存] begin select raise(abort, 'no'); end");
    EXPECT_THROW(stock::AdjustStoreStock(dm(), "C01", "三号仓", -1, true), data::Error);
    EXPECT_EQ(stock().toStdString(), "主仓库=12.0 二号仓=8.0 total=20.0");
}

} // namespace
