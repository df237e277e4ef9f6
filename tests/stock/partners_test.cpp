// Supplier deletion and the name rules of suppliers and stores, without windows.
#include "stock_fixture.h"

#include "stock/partners.h"

namespace {

// Tests the partner functions directly on the database. Deleting a supplier must work out which
// documents belong to it, and documents carry the supplier's name rather than its code, so the
// cases turn on shared names, document kinds and rollback.
class PartnersTest : public stocktest::StockTest
{
protected:
    // DeleteSupplier takes a rowid, so this looks one up by code. The code tells namesakes apart,
    // which a search by name could not do.
    qint64 supplierRow(const QString& code)
    {
        return scalar(QStringLiteral("select rowid from [供货商] where [单位编号]='%1'").arg(code)).toLongLong();
    }
};

TEST_F(PartnersTest, DeletingASupplierTakesOnlyItsPurchasesAndReturnsWithTheirLines)
{
    addSupplier("101", "鲜果行");
    addSupplier("102", "酒水行");
    addGoods("101", "可乐", 2, true, 7);
    setStock("101", "主仓库", 7);
    addHeader("JH202601150001", "进货", "鲜果行", 100, 80);
    addDetail("JH202601150001", "进货", "101", "可乐", 5, 10, "鲜果行");
    addHeader("TH202601150001", "退货", "鲜果行", 0, 0, 10, 0);
    addDetail("TH202601150001", "退货", "101", "可乐", 1, 2, "鲜果行");
    addHeader("JH202601150002", "进货", "酒水行", 30, 30);
    addDetail("JH202601150002", "进货", "101", "可乐", 3, 6, "酒水行");
    // A line of the centre's own document that happens to carry the supplier's name stays too.
    addHeader("DB202601150001", "调拨", "本单位");
    // The name alone would match this line. It has to stay because its kind is a transfer, not a
    // purchase or a return.
    addDetail("DB202601150001", "调拨", "101", "可乐", 2, 4, "鲜果行");

    stock::DeleteSupplier(dm(), supplierRow("101"));
    EXPECT_EQ(count("供货商", "[单位编号]='101'"), 0);
    // The inner select fixes the order of the rows, so that the joined text can be compared as a
    // whole.
    EXPECT_EQ(scalar("select group_concat([单号], ',') from (select [单号] from [单据汇总] order by rowid)"),
              "JH202601150002,DB202601150001");
    EXPECT_EQ(scalar("select group_concat([货单编号], ',') from (select [货单编号] from [单据明细] order by rowid)"),
              "JH202601150002,DB202601150001");
    // The deleted purchase of 5 and return of 1 are not reversed: the goods are still on the shelf
    // whoever supplied them.
    EXPECT_EQ(stockOf("101", "主仓库"), 7.0) << "stock is not touched";
    EXPECT_DOUBLE_EQ(totalOf("101"), 7);
}

TEST_F(PartnersTest, ASupplierNamedLikeTheCentreOrLikeANamesakeTakesNoOtherDocuments)
{
    addSupplier("201", "本单位"); // from a file made before such names were refused
    addSupplier("202", "鲜果行");
    addSupplier("203", "鲜果行");
    addHeader("DB202601150001", "调拨", "本单位");
    addDetail("DB202601150001", "调拨", "101", "可乐", 2, 4, "本单位");
    addHeader("SY202601150001", "报损", "本单位");
    addHeader("JH202601150001", "进货", "鲜果行", 10, 0);

    // The supplier shares the centre's name, under which transfers and write-offs are filed. It
    // has no purchases or returns, so all three headers stay.
    stock::DeleteSupplier(dm(), supplierRow("201"));
    EXPECT_EQ(count("单据汇总"), 3);
    EXPECT_EQ(count("单据明细"), 1);
    // While a namesake remains, the documents of the name stay with it; the last one takes them.
    stock::DeleteSupplier(dm(), supplierRow("202"));
    EXPECT_EQ(count("单据汇总", "[类型]='进货'"), 1);
    // No other row bears the name now, so its purchase goes along with the supplier.
    stock::DeleteSupplier(dm(), supplierRow("203"));
    EXPECT_EQ(count("单据汇总", "[类型]='进货'"), 0);
    EXPECT_EQ(count("供货商"), 1) << "only 普通供货商 is left";
}

TEST_F(PartnersTest, ADeletionThatFailsDeletesNothing)
{
    addSupplier("101", "鲜果行");
    addHeader("JH202601150001", "进货", "鲜果行", 100, 80);
    addDetail("JH202601150001", "进货", "101", "可乐", 5, 10, "鲜果行");
    // The trigger blocks the supplier's own row. Whatever was deleted before that point has to
    // come back, so documents and supplier must go in one transaction.
    exec("create trigger keep before delete on [供货商] begin select raise(abort, 'kept'); end");
    EXPECT_THROW(stock::DeleteSupplier(dm(), supplierRow("101")), data::Error);
    EXPECT_EQ(count("单据汇总"), 1);
    EXPECT_EQ(count("单据明细"), 1);
    // The supplier and 普通供货商, which the fixture provides.
    EXPECT_EQ(count("供货商"), 2);
}

TEST_F(PartnersTest, NamesAreTakenByAnotherRowNotByTheRowItself)
{
    addSupplier("101", "鲜果行");
    // The last argument is the code of the row being saved, which is left out of the search. No
    // supplier has the code 102, so this is the case of adding a new one.
    EXPECT_TRUE(stock::SupplierNameTaken(dm(), "鲜果行", "102"));
    EXPECT_FALSE(stock::SupplierNameTaken(dm(), "鲜果行", "101")) << "its own name on a modify";
    EXPECT_TRUE(stock::SupplierNameTaken(dm(), "普通供货商", "102"));
    EXPECT_FALSE(stock::SupplierNameTaken(dm(), "酒水行", "102"));
    addStore("001", "二号库");
    // Stores follow the same rule, and the main store's name is taken too.
    EXPECT_TRUE(stock::StoreNameTaken(dm(), "主仓库", "001"));
    EXPECT_FALSE(stock::StoreNameTaken(dm(), "二号库", "001"));
    EXPECT_TRUE(stock::StoreNameTaken(dm(), "二号库", "002"));
}

} // namespace
