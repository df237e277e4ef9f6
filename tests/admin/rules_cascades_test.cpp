// The deletions of the settings window and what hangs on each row, without a window.
#include "support/dbtest.h"

#include "admin/cascades.h"

namespace {

using admin::BoardChange;

// Seeds three types that the deletions must treat differently: 男宾 is a hand-tag type whose name is
// also a goods category, VIP is a room type with a category of its own, and 基础类 is a room type
// that shares its name with a category already in the database. The counts in the tests depend on
// these rows, so a row added here changes the expected numbers below.
class CascadeRulesTest : public test::DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [房间类型] ([编号],[项目名称],[项目性质]) values (1,'男宾','男'),(2,'VIP','包间'),"
             "(3,'基础类','包间')");
        addTag("1", "男宾", "男");
        addTag("2", "男宾", "男", "停用");
        addTag("A01", "VIP", "包间");
        addTag("B01", "基础类", "包间");
        exec("insert into [商品类别] values ('男宾','不需要'),('VIP','不需要')");
        exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称]) values ('G1','男宾','G1'),"
             "('A01','VIP','A01包间'),('X1','VIP','果盘'),('B01','基础类','B01包间'),('K1','基础类','可乐')");
        exec("insert into [提成设置] ([项目类别],[项目编码],[技师类型]) values ('VIP','A01','x'),('基础类','K1','x')");
    }
    data::Connection& db() { return dm().mainADOC; }
    // The two fees are not inserted by this fixture; they come with the database. The exact count
    // of 2 fails as soon as a cascade takes one of them.
    void expectBathFees() { EXPECT_EQ(count("商品信息", "[项目编码] in ('001','002')"), 2); }
};

TEST_F(CascadeRulesTest, TagsInUse)
{
    for (const auto& [state, inUse] : {std::pair{"占用", true}, {"预订", true}, {"可供", false}, {"停用", false}})
        EXPECT_EQ(admin::tagInUse(state), inUse) << state;
    // A01 is the one VIP room and is still 可供, so the type is free until the update below reserves
    // it.
    EXPECT_FALSE(admin::typeInUse(db(), {"VIP", "包间"}));
    exec("update [手牌房间] set [状态]='预订' where [编号]='A01'");
    EXPECT_TRUE(admin::typeInUse(db(), {"VIP", "包间"}));
    // The same name with another nature is another type.
    EXPECT_FALSE(admin::typeInUse(db(), {"VIP", "男"}));
}

TEST_F(CascadeRulesTest, AHandTagTypeTakesItsTagsOnly)
{
    // The 1 is the [编号] given to 男宾 in SetUp. G1 and the category carry the same name, yet both
    // must stay because the nature is 男 and not 包间.
    const BoardChange board = admin::deleteType(db(), 1, {"男宾", "男"});
    EXPECT_EQ(board.kind, BoardChange::Kind::Rebuild);
    EXPECT_EQ(count("房间类型", "[编号]=1"), 0);
    EXPECT_EQ(count("手牌房间", "[名称]='男宾'"), 0);
    EXPECT_EQ(count("商品类别", "[商品类别]='男宾'"), 1);
    EXPECT_EQ(count("商品信息", "[项目编码]='G1'"), 1);
}

TEST_F(CascadeRulesTest, ARoomTypeTakesRoomsCategoryGoodsAndRules)
{
    admin::deleteType(db(), 2, {"VIP", "包间"});
    EXPECT_EQ(count("手牌房间", "[名称]='VIP'"), 0);
    EXPECT_EQ(count("商品类别", "[商品类别]='VIP'"), 0);
    EXPECT_EQ(count("商品信息", "[项目类别]='VIP'"), 0);
    EXPECT_EQ(count("提成设置", "[项目类别]='VIP'"), 0);
    // Two rules were seeded, VIP/A01 and 基础类/K1. One left shows that the delete is limited to the
    // category of the type.
    EXPECT_EQ(count("提成设置"), 1);
    expectBathFees();
}

TEST_F(CascadeRulesTest, ARoomTypeNamedLikeASystemCategoryTakesOnlyItsRoomsItems)
{
    admin::deleteType(db(), 3, {"基础类", "包间"});
    EXPECT_EQ(count("手牌房间", "[编号]='B01'"), 0);
    EXPECT_EQ(count("商品信息", "[项目编码]='B01'"), 0);
    // K1 is in the same category but its code is no room number, so it stays, while B01 goes with
    // its room.
    EXPECT_EQ(count("商品信息", "[项目编码]='K1'"), 1);
    EXPECT_EQ(count("商品类别", "[商品类别]='基础类'"), 1);
    EXPECT_EQ(count("提成设置", "[项目类别]='基础类'"), 1);
    expectBathFees();
}

TEST_F(CascadeRulesTest, ARoomTakesItsGoodsItemButNeverABathFee)
{
    const qint64 room = scalar("select [ID] from [手牌房间] where [编号]='A01'").toLongLong();
    const BoardChange board = admin::deleteTag(db(), room, "A01", {"VIP", "包间"});
    EXPECT_EQ(board.kind, BoardChange::Kind::TypeTab);
    EXPECT_EQ(board.type.name, "VIP");
    EXPECT_EQ(count("商品信息", "[项目编码]='A01'"), 0);
    EXPECT_EQ(count("商品信息", "[项目编码]='X1'"), 1);

    // This room has the code of a bath fee. Its row must go, but a goods delete by number alone
    // would take the fee too.
    const qint64 fee = addTag("001", "VIP", "包间");
    admin::deleteTag(db(), fee, "001", {"VIP", "包间"});
    const qint64 tag = scalar("select [ID] from [手牌房间] where [编号]='1'").toLongLong();
    // An item with the number of hand tag 1. The nature 男 must keep the deletion away from the
    // goods.
    exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称]) values ('1','基础类','一号')");
    admin::deleteTag(db(), tag, "1", {"男宾", "男"});
    EXPECT_EQ(count("手牌房间", "[编号] in ('001','1')"), 0);
    EXPECT_EQ(count("商品信息", "[项目编码]='1'"), 1) << "a hand tag is no goods item";
    expectBathFees();
}

TEST_F(CascadeRulesTest, CategoryTechnicianAndSchemeTakeWhatHangsOnThem)
{
    admin::deleteCategory(db(), "基础类");
    EXPECT_EQ(count("商品类别", "[商品类别]='基础类'"), 0);
    // The category held 001, 002, B01 and K1, so two rows remain.
    EXPECT_EQ(count("商品信息", "[项目类别]='基础类'"), 2) << "only the bath fees stay";
    expectBathFees();
    // Unlike the deletion of a type, the deletion of a category leaves its commission rules: K1's
    // rule outlives K1.
    EXPECT_EQ(count("提成设置", "[项目类别]='基础类'"), 1);

    exec("insert into [技师] ([编号],[姓名]) values ('01','甲'),('02','乙')");
    exec("insert into [技师排班] ([技师编号]) values ('01'),('01'),('02')");
    admin::deleteTechnician(db(), "01");
    EXPECT_EQ(count("技师"), 1);
    EXPECT_EQ(count("技师排班"), 1);

    exec("insert into [优惠方案] ([方案名称]) values ('满百'),('满千')");
    // Both schemes list the same item, so a delete keyed by item instead of scheme name would
    // leave no detail row.
    exec("insert into [优惠明细] ([方案名称],[项目编码]) values ('满百','G1'),('满千','G1')");
    admin::deleteScheme(db(), "满百");
    EXPECT_EQ(count("优惠方案"), 1);
    EXPECT_EQ(count("优惠明细", "[方案名称]='满千'"), 1);
    EXPECT_EQ(count("优惠明细"), 1);
}

} // namespace
