// Points redemption: the pick list, the points check, stock in the main store, and the undo.
#include "members_fixture.h"

#include "members/hyglform.h"
#include "members/xzdhspform.h"

#include <QLineEdit>

namespace {

using test::MembersWindowTest;

// Runs the redemption window against a member's points and the stock, and checks the rows it
// leaves. pick puts an item on the list 临时兑换商品; BitBtn3Click compares the total with the points,
// asks, then writes the records and lowers points and stock. SpeedButton20Click on the member
// window takes one record back. SetUp prepares the redemption window without showing it, so most
// tests call its handlers directly.
class RedemptionTest : public MembersWindowTest
{
protected:
    // The three stock figures of A differ, 10 and 4 in the stores and 20 in total, so a check can
    // tell which was lowered. B is not stocked, C has no store row, and E may not be redeemed.
    void seed() override
    {
        addMember("R1", "积分客", {{"当前积分", 100}, {"会员卡类型", "折扣卡"}});
        addGoods("A", "毛巾", 30, true, 20);
        setStoreStock("A", "主仓库", 10);
        setStoreStock("A", "二号库", 4);
        addGoods("B", "拖鞋", 40, false, 5);
        addGoods("C", "浴盐", 1, true, 0);
        addGoods("D", "毛巾", 1, true, 0); // the same name under another code
        addGoods("E", "不可兑", 1, true, 0, false);
    }
    void SetUp() override
    {
        MembersWindowTest::SetUp();
        g = f->hyglForm;
        x = f->xzdhspForm;
        ASSERT_TRUE(g->PrepareWindow());
        ASSERT_TRUE(x->PrepareRedemption("R1", "积分客", 100));
    }
    // Goes by the code because two goods share a name. The row must be selected before the click,
    // which takes the list's current item. The quantity is text, so a test can type empty or
    // oversized input.
    void pick(const QString& code, const QString& quantity)
    {
        select(zorvexDMForm->ADODS_dhspqd, "项目编码", code);
        x->Edit1->setText(quantity);
        x->BitBtn1Click();
    }
    ThyglForm* g = nullptr;
    TxzdhspForm* x = nullptr;
};

TEST_F(RedemptionTest, ExactlyThePointsPassAndStockLeavesOnlyTheMainStoreOfStockedGoods)
{
    // E is left out because it may not be redeemed; C and D are offered although their stock is 0.
    EXPECT_EQ(column(zorvexDMForm->ADODS_dhspqd, "项目编码"), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(x->Edit1->text(), "1");
    pick("A", "2");
    pick("B", "1");
    // 2 × 30 + 1 × 40 = 100, exactly what the member has: the limit itself still passes.
    EXPECT_EQ(x->SelectedPoints, 100);
    EXPECT_EQ(rowsOf("临时兑换商品"), QStringList({"A|毛巾|2|60", "B|拖鞋|1|40"}));
    x->BitBtn3Click();
    expectHint("确定兑换商品吗？", QMessageBox::Question);
    // The last field is the balance after each line: 100 - 60 = 40, then 40 - 40 = 0.
    EXPECT_EQ(rowsOf("兑换商品记录"), QStringList({"1|R1|积分客|2026-01-15 10:00:00|A|毛巾|2|60|40",
                                                   "2|R1|积分客|2026-01-15 10:00:00|B|拖鞋|1|40|0"}));
    EXPECT_EQ(member("R1", "当前积分").toLongLong(), 0);
    EXPECT_EQ(x->MemberPoints, 0);
    EXPECT_EQ(storeStock("A").toDouble(), 8);
    EXPECT_EQ(storeStock("A", "二号库").toDouble(), 4);
    // 20 - 2 = 18, lowered along with the main store, while B's total stays at 5.
    EXPECT_EQ(totalStock("A"), 18);
    EXPECT_EQ(totalStock("B"), 5);
    EXPECT_FALSE(storeStock("B").isValid()) << "goods not stocked get no store row";
    // Redeemed goods do not count as sold.
    EXPECT_EQ(valueOf("商品信息", "销售总数", "项目编码", "A").toDouble(), 0);
    EXPECT_EQ(zorvexDMForm->ADOQ_dhspjl.recordCount(), 2) << "today's redemptions are listed";
    EXPECT_FALSE(zorvexDMForm->ADODS_tmpdhsp.isOpen());
}

TEST_F(RedemptionTest, OnePointOverIsRefusedAndAStoredItemWithoutAStoreRowGoesNegative)
{
    pick("A", "2");
    pick("C", "41");
    // 60 + 41 × 1 = 101 against 100 points.
    EXPECT_EQ(x->SelectedPoints, 101);
    x->BitBtn3Click();
    expectHint("会员积分不够，无法兑换！");
    EXPECT_EQ(count("兑换商品记录"), 0);
    EXPECT_EQ(member("R1", "当前积分").toLongLong(), 100);
    // Taking the second line off brings the total down again.
    select(zorvexDMForm->ADODS_tmpdhsp, "项目编码", "C");
    x->BitBtn2Click();
    EXPECT_EQ(x->SelectedPoints, 60);
    pick("C", "5");
    messages().answer(QMessageBox::Ok);
    x->BitBtn3Click();
    messages().take();
    // Stock does not limit a redemption: C starts with 0 and no store row, and the row is created
    // at -5. The points go from 100 to 100 - 60 - 5 = 35.
    EXPECT_EQ(storeStock("C").toDouble(), -5);
    EXPECT_EQ(totalStock("C"), -5);
    EXPECT_EQ(member("R1", "当前积分").toLongLong(), 35);
}

TEST_F(RedemptionTest, QuantitiesAreDigitsWithinAnIntegerAndTotalsCannotWrap)
{
    struct Case
    {
        const char* typed;
        const char* message; // empty: the line is added
    } cases[] = {{"", "兑换商品数量不能为空或零！"},
                 {"0", "兑换商品数量不能为空或零！"},
                 {"00", "兑换商品数量不能为空或零！"},
                 {"007", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        pick("A", QString::fromUtf8(c.typed));
        if (*c.message)
            expectHint(QString::fromUtf8(c.message));
    }
    // Only 007 added a line; it counts as 7, which makes 7 × 30 = 210 points.
    EXPECT_EQ(rowsOf("临时兑换商品"), QStringList({"A|毛巾|7|210"}));
    // Eleven digits do not fit a 32-bit integer, so the quantity is refused with a message of its
    // own.
    pick("C", "99999999999");
    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains("整数")) << shown[0].text.toStdString();
    // The largest quantity at 30 points a unit: far more points than anyone has, not a wrapped total.
    select(zorvexDMForm->ADODS_tmpdhsp, "项目编码", "A");
    // A name can be on the list only once, so the line of 7 has to go before A is picked again.
    x->BitBtn2Click();
    pick("A", "2147483647");
    // 64424509410, far beyond 32 bits; the sum has to be kept in 64.
    EXPECT_EQ(x->SelectedPoints, 2147483647LL * 30);
    x->BitBtn3Click();
    expectHint("会员积分不够，无法兑换！");
    EXPECT_EQ(count("兑换商品记录"), 0);
}

TEST_F(RedemptionTest, ANameIsPickedOnceAndAnEmptyListChangesNothing)
{
    pick("A", "1");
    // D has its own code but the name of A, and the duplicate check goes by name, so the total
    // stays at 30.
    pick("D", "1");
    expectHint("该商品已存在已选商品列表中！");
    EXPECT_EQ(x->SelectedPoints, 30);
    select(zorvexDMForm->ADODS_tmpdhsp, "项目编码", "A");
    x->BitBtn2Click();
    // With nothing picked the question still comes, but consent writes no record and takes no
    // points.
    x->BitBtn3Click();
    expectHint("确定兑换商品吗？", QMessageBox::Question);
    EXPECT_EQ(count("兑换商品记录"), 0);
    EXPECT_EQ(member("R1", "当前积分").toLongLong(), 100);
    // Every opening starts with an empty pick list.
    insert("临时兑换商品", {{"项目编码", "A"}, {"项目名称", "毛巾"}, {"数量", 1}, {"兑换积分", 30}});
    ASSERT_TRUE(x->PrepareRedemption("R1", "积分客", 100));
    EXPECT_EQ(count("临时兑换商品"), 0);
}

TEST_F(RedemptionTest, OnlyTheSuperUserUndoesARecordAndLaterRecordsKeepTheirPoints)
{
    pick("A", "1");
    pick("B", "1");
    x->BitBtn3Click();
    messages().take();
    ASSERT_EQ(member("R1", "当前积分").toLongLong(), 30);
    data::Query& records = zorvexDMForm->ADOQ_dhspjl;
    select(records, "项目编码", "A");

    // The refused function has nothing to do with this button, which looks at who is logged in.
    logInRefused("前台", "无关");
    g->SpeedButton20Click();
    expectHint("只有超级用户才能删除兑换记录！");
    f->LoginForm->CurrentOperator = QStringLiteral("超级用户");
    messages().answer(QMessageBox::Cancel);
    g->SpeedButton20Click();
    const QList<ui::ShownMessage> asked = messages().take();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, "确定删除该兑换记录吗？");
    EXPECT_EQ(asked[0].caption, "删除");
    EXPECT_EQ(count("兑换商品记录"), 2);

    g->SpeedButton20Click();
    messages().take();
    // 100 - 30 - 40 left 30, and A's 30 points come back.
    EXPECT_EQ(member("R1", "当前积分").toLongLong(), 60);
    EXPECT_EQ(storeStock("A").toDouble(), 10);
    EXPECT_EQ(totalStock("A"), 20);
    // B's last field stays 30, the balance at the time of that record, though the member now has
    // 60.
    EXPECT_EQ(rowsOf("兑换商品记录"), QStringList({"2|R1|积分客|2026-01-15 10:00:00|B|拖鞋|1|40|30"}));
    EXPECT_EQ(column(records, "项目编码"), QStringList({"B"}));

    // A member gone meanwhile gets nothing back; the goods still return for a stocked item.
    exec("delete from [会员信息]; update [兑换商品记录] set [项目编码]='C'");
    // The query must be read again to see the code changed to C. C has no store row, so the undo
    // creates one with 1.
    records.refresh();
    g->SpeedButton20Click();
    messages().take();
    EXPECT_EQ(count("兑换商品记录"), 0);
    EXPECT_EQ(count("会员信息"), 0);
    EXPECT_EQ(storeStock("C").toDouble(), 1);
}

TEST_F(RedemptionTest, TheGateComesBeforeTheWindow)
{
    logInRefused("前台", "兑换商品");
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    g->SpeedButton6Click();
    expectHint("对不起，您无权进行兑换商品操作！", QMessageBox::Critical);
    f->LoginForm->CurrentOperator = QStringLiteral("超级用户");
    g->SpeedButton6Click();
    // The script stood for both clicks, so the single entry shows that the refused one opened no
    // window.
    EXPECT_EQ(script.shown(), QStringList({"xzdhspForm"}));
    EXPECT_EQ(x->RedeemMemberNo, "R1");
    EXPECT_EQ(x->MemberPoints, 100);
}

} // namespace
