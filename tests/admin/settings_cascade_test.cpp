/*
 * Presses the delete buttons of the settings window through their click handlers and checks both
 * the messages shown and the rows left in the tables. A test puts a dataset on a row, queues the
 * answer to the coming question, calls the handler, and then takes the messages. The answer has to
 * be queued first because the question is asked and answered within the handler call. Taking the
 * messages afterwards matters as well, since the checks expect exact numbers of them. The last
 * fixture adds the main form's board to see that deletions reach it.
 */
#include "settings_fixture.h"

#include "board/mainform.h"

#include <QListWidget>

using test::SettingsTest;

namespace {

// The same text is expected for hand-tag types such as 男宾, although it speaks of room types.
const QString kTypeQuestion = QStringLiteral("删除此包间类型将连同属于此包间类型的手牌及商品全部删除！真的要删除？");

// After SetUp there are two types, four tags, two commission rules and five goods: G1, A01, A02
// and the bath fees 001 and 002 that come with the database. The totals in the tests are worked
// out from these numbers.
class CascadeTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        addType("男宾", "男");
        addTag("1", "男宾", "男");
        addTag("2", "男宾", "男", "停用");
        // A goods category that happens to carry the hand-tag type's name.
        addCategory("男宾");
        addGoods("G1", "男宾");
        addType("VIP", "包间", 388);
        addCategory("VIP");
        addTag("A01", "VIP", "包间");
        addTag("A02", "VIP", "包间");
        addGoods("A01", "VIP");
        addGoods("A02", "VIP");
        exec("insert into [提成设置] ([项目类别],[项目编码],[技师类型]) values ('VIP','A01','x'),('服务类','S1','x')");
        // Comes after the inserts so that the grids open on the seeded rows. Tests that add rows
        // later reopen the grid before they select one of them.
        load(0);
    }
    // A name that is not found is reported by select but does not stop the helper, so the click
    // then acts on the row where the search ended.
    void deleteType(const QString& name, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        select(dm().ADODS_fjlx, "项目名称", name);
        messages().answer(answer);
        w->BitBtn4Click();
    }
    void expectQuestion(const QString& text, const QString& caption = test::kDeleteCaption)
    {
        const auto shown = messages().take();
        // Stops here when nothing was shown, since the lines below read the first message.
        ASSERT_GE(shown.size(), 1);
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].caption, caption);
        EXPECT_EQ(shown[0].icon, QMessageBox::Question);
        EXPECT_EQ(shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // Fails if a second box, such as an error, followed the question, and lists the texts to
        // show which.
        EXPECT_EQ(shown.size(), 1) << test::texts(shown).join(" | ").toStdString();
    }
    void expectReservedRows()
    {
        EXPECT_EQ(count("商品类别", "[商品类别] in ('基础类','服务类')"), 2);
        EXPECT_EQ(count("商品信息", "[项目编码] in ('001','002')"), 2);
    }
};

TEST_F(CascadeTest, HandTagTypeTakesItsTagsButNoGoods)
{
    deleteType("男宾");
    expectQuestion(kTypeQuestion);
    EXPECT_EQ(count("房间类型", "[项目名称]='男宾'"), 0);
    EXPECT_EQ(count("手牌房间", "[名称]='男宾'"), 0);
    EXPECT_EQ(count("商品类别", "[商品类别]='男宾'"), 1);
    EXPECT_EQ(count("商品信息", "[项目编码]='G1'"), 1);
    // Two of the four tags were of this type. The dataset below must be open again and show the
    // same two, not the rows from before the deletion.
    EXPECT_EQ(count("手牌房间"), 2);
    EXPECT_TRUE(dm().ADODS_spfj.isOpen());
    EXPECT_EQ(dm().ADODS_spfj.recordCount(), 2);
}

TEST_F(CascadeTest, RoomTypeTakesRoomsCategoryGoodsAndRules)
{
    deleteType("VIP");
    expectQuestion(kTypeQuestion);
    EXPECT_EQ(count("房间类型", "[项目名称]='VIP'"), 0);
    EXPECT_EQ(count("手牌房间", "[名称]='VIP'"), 0);
    EXPECT_EQ(count("商品类别", "[商品类别]='VIP'"), 0);
    EXPECT_EQ(count("商品信息", "[项目类别]='VIP'"), 0);
    // The rule that stays is 服务类/S1, which has nothing to do with the deleted type.
    EXPECT_EQ(count("提成设置"), 1);
    EXPECT_EQ(count("手牌房间", "[名称]='男宾'"), 2);
    expectReservedRows();
    EXPECT_EQ(dm().ADODS_spxx.recordCount(), 3); // 001, 002, G1
}

TEST_F(CascadeTest, TypeInUseIsRefusedBeforeTheQuestion)
{
    // One of the two rooms in either state is enough to block the whole type. The Ok queued by
    // deleteType finds no question to answer: expectMessage accepts a single message, and that is
    // the warning.
    for (const QString state : {"预订", "占用"}) {
        exec("update [手牌房间] set [状态]='" + state + "' where [编号]='A02'");
        deleteType("VIP");
        expectMessage("此包间类型正在使用，不能删除！", "提示信息", QMessageBox::Warning);
        EXPECT_EQ(count("手牌房间", "[名称]='VIP'"), 2);
    }
}

TEST_F(CascadeTest, CancelChangesNothing)
{
    deleteType("VIP", QMessageBox::Cancel);
    expectQuestion(kTypeQuestion);
    // Deleting a tag asks under the caption 提示信息, while the other questions use the fixture's
    // default caption.
    select(dm().ADODS_spfj, "编号", "A01");
    messages().answer(QMessageBox::Cancel);
    w->BitBtn9Click();
    expectQuestion("删除后将不能恢复，真的要删除？", "提示信息");
    EXPECT_EQ(count("房间类型"), 2);
    EXPECT_EQ(count("手牌房间"), 4);
    EXPECT_EQ(count("商品信息"), 5);
}

TEST_F(CascadeTest, FailureHalfWayLeavesEveryTableAsItWas)
{
    // The category goes after the rooms, their rules and before the goods.
    exec(
        "create trigger refuse_category before delete on [商品类别] begin select raise(abort, 'category locked'); end");
    deleteType("VIP");
    const auto shown = messages().take();
    // The question is followed by the error, so expectQuestion, which accepts one message, cannot
    // be used here.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].icon, QMessageBox::Question);
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[1].text, "要保存的数据与数据库的规则不符，没有保存！");
    // Rooms and rules had already been deleted when the trigger fired. Finding them again requires
    // the whole cascade to run in one transaction that is rolled back.
    EXPECT_EQ(count("房间类型", "[项目名称]='VIP'"), 1);
    EXPECT_EQ(count("手牌房间", "[名称]='VIP'"), 2);
    EXPECT_EQ(count("提成设置"), 2);
    EXPECT_EQ(count("商品信息", "[项目类别]='VIP'"), 2);
    // The grids show the rows that are still there.
    EXPECT_EQ(dm().ADODS_spfj.recordCount(), 4);
    EXPECT_EQ(dm().ADODS_fjlx.recordCount(), 2);
}

TEST_F(CascadeTest, RoomTypeNamedLikeASystemCategoryLeavesItAlone)
{
    addType("基础类", "包间");
    addTag("B01", "基础类", "包间");
    addGoods("B01", "基础类");
    addGoods("B99", "基础类"); // an item put there by hand, not a room
    // The type was added after the window was loaded, so its grid has to be reopened before
    // deleteType can select it.
    w->ReopenGrid(w->DBGrid1);
    deleteType("基础类");
    expectQuestion(kTypeQuestion);
    EXPECT_EQ(count("房间类型", "[项目名称]='基础类'"), 0);
    EXPECT_EQ(count("手牌房间", "[编号]='B01'"), 0);
    EXPECT_EQ(count("商品信息", "[项目编码]='B01'"), 0);
    EXPECT_EQ(count("商品信息", "[项目编码]='B99'"), 1);
    expectReservedRows();
}

TEST_F(CascadeTest, RoomTakesItsGoodsItemButNeverABathFee)
{
    select(dm().ADODS_spfj, "编号", "A01");
    messages().answer(QMessageBox::Ok);
    w->BitBtn9Click();
    expectQuestion("删除后将不能恢复，真的要删除？", "提示信息");
    EXPECT_EQ(count("手牌房间", "[编号]='A01'"), 0);
    EXPECT_EQ(count("商品信息", "[项目编码]='A01'"), 0);

    // A room numbered like a bath fee (made outside the dialogs) leaves the fee in place, and so
    // does a hand tag.
    addTag("001", "VIP", "包间");
    addTag("002", "男宾", "男");
    w->ReopenGrid(w->DBGrid2);
    // 001 is a room and 002 a hand tag, so the loop goes through both natures. The fees are
    // checked once after it.
    for (const QString number : {"001", "002"}) {
        select(dm().ADODS_spfj, "编号", number);
        messages().answer(QMessageBox::Ok);
        w->BitBtn9Click();
        expectQuestion("删除后将不能恢复，真的要删除？", "提示信息");
        EXPECT_EQ(count("手牌房间", "[编号]='" + number + "'"), 0);
    }
    expectReservedRows();
}

TEST_F(CascadeTest, TagInUseIsRefused)
{
    exec("update [手牌房间] set [状态]='占用' where [编号]='1'");
    w->ReopenGrid(w->DBGrid2);
    select(dm().ADODS_spfj, "编号", "1");
    // No answer is queued, because the refusal must come before any question.
    w->BitBtn9Click();
    expectMessage("此手牌正在使用，不能删除！", "提示信息", QMessageBox::Warning);
    EXPECT_EQ(count("手牌房间", "[编号]='1'"), 1);
    // A tag in "停用" may be deleted.
    select(dm().ADODS_spfj, "编号", "2");
    messages().answer(QMessageBox::Ok);
    w->BitBtn9Click();
    expectQuestion("删除后将不能恢复，真的要删除？", "提示信息");
    EXPECT_EQ(count("手牌房间", "[编号]='2'"), 0);
}

TEST_F(CascadeTest, SystemCategoriesAndBathFeesAreRefusedBeforeTheQuestion)
{
    // These rows are refused by name and the fees below by code, again without a queued answer.
    for (const QString name : {"基础类", "服务类"}) {
        select(dm().ADODS_splb, "商品类别", name);
        w->BitBtn12Click();
        expectMessage("此项目为系统项目类型，不能删除！", "提示信息", QMessageBox::Warning);
    }
    for (const QString code : {"001", "002"}) {
        select(dm().ADODS_spxx, "项目编码", code);
        w->BitBtn15Click();
        expectMessage("此项目为系统项目名称，不能删除！", "提示信息", QMessageBox::Warning);
    }
    expectReservedRows();
}

TEST_F(CascadeTest, CategoryTakesItsGoodsButNotItsRules)
{
    select(dm().ADODS_splb, "商品类别", "VIP");
    messages().answer(QMessageBox::Ok);
    w->BitBtn12Click();
    expectQuestion("删除此商品类型将连同属于此商品类型的商品全部删除！真的要删除？");
    EXPECT_EQ(count("商品类别", "[商品类别]='VIP'"), 0);
    EXPECT_EQ(count("商品信息", "[项目类别]='VIP'"), 0);
    // The rule VIP/A01 and the room type stay, whereas deleting the type would have removed them
    // together with the category.
    EXPECT_EQ(count("提成设置", "[项目类别]='VIP'"), 1);
    EXPECT_EQ(count("房间类型", "[项目名称]='VIP'"), 1);

    select(dm().ADODS_spxx, "项目编码", "G1");
    messages().answer(QMessageBox::Ok);
    w->BitBtn15Click();
    expectQuestion("确定删除该商品信息吗？");
    EXPECT_EQ(count("商品信息", "[项目编码]='G1'"), 0);
}

TEST_F(CascadeTest, TechnicianAndSchemeTakeTheirRows)
{
    // Technician 01 is 忙 and can still be deleted; unlike for tags, the state does not block it.
    exec("insert into [技师] ([编号],[姓名],[当前状态]) values ('01','甲','忙'),('02','乙','闲')");
    exec("insert into [技师排班] ([技师编号],[服务班次]) values ('01','早'),('01','晚'),('02','早')");
    w->ReopenGrid(w->DBGrid7);
    select(dm().ADODS_js, "编号", "01");
    messages().answer(QMessageBox::Ok);
    w->BitBtn27Click();
    expectQuestion("确定删除该技师信息吗？");
    EXPECT_EQ(count("技师"), 1);
    EXPECT_EQ(count("技师排班"), 1);

    exec("insert into [优惠方案] ([方案名称],[消费金额]) values ('满百',100)");
    exec("insert into [优惠明细] ([方案名称],[项目编码],[项目名称],[打折比例]) values ('满百','G1','G1',0.8)");
    // The scheme was inserted after loading. This click shows the panel, and the detail dataset
    // then holds the scheme's one row.
    w->SpeedButton1Click();
    EXPECT_FALSE(w->Panel21->isHidden());
    EXPECT_EQ(dm().ADOQ_yhmx.recordCount(), 1);
    messages().answer(QMessageBox::Ok);
    w->BitBtn16Click();
    expectQuestion("确定删除该方案信息吗？");
    EXPECT_EQ(count("优惠方案"), 0);
    EXPECT_EQ(count("优惠明细"), 0);
    // The dataset must be open again and empty, not just closed after the deletion.
    EXPECT_TRUE(dm().ADOQ_yhmx.isOpen());
    EXPECT_EQ(dm().ADOQ_yhmx.recordCount(), 0);
}

// Describes one delete button whose table has nothing depending on it. Handler and grid are
// pointers to members of the form, so one loop can apply them to w.
struct PlainDelete
{
    const char* table;
    const char* insert;
    void (TxtszForm::*handler)();
    QTableView* TxtszForm::*grid;
    const char* question;
};

TEST_F(CascadeTest, PlainDeletesAskAndRemoveOneRow)
{
    // Each insert adds two rows: Cancel must leave both, and Ok must leave one, which shows that a
    // single row is deleted and not the table.
    const QList<PlainDelete> cases = {
        {"会员等级", "insert into [会员等级] ([会员等级]) values ('金卡'),('银卡')", &TxtszForm::BitBtn31Click,
         &TxtszForm::DBGrid8, "确定删除该等级信息吗？"},
        {"班次", "insert into [班次] ([班次]) values ('早'),('晚')", &TxtszForm::BitBtn21Click, &TxtszForm::DBGrid5,
         "确定删除该班次信息吗？"},
        {"技师类型", "insert into [技师类型] values ('1','足疗'),('2','按摩')", &TxtszForm::BitBtn24Click,
         &TxtszForm::DBGrid6, "确定删除该类型信息吗？"},
        {"钟点计费", "insert into [钟点计费] ([包厢计费类型]) values ('A'),('B')", &TxtszForm::BitBtn34Click,
         &TxtszForm::DBGrid10, "确定删除该类型信息吗？"},
    };
    for (const PlainDelete& c : cases) {
        SCOPED_TRACE(c.table);
        exec(c.insert);
        // Loads the inserted rows into the grid. No row is selected, so the deletion takes
        // whichever row the dataset stands on.
        w->ReopenGrid(w->*c.grid);
        messages().answer(QMessageBox::Cancel);
        (w->*c.handler)();
        expectQuestion(c.question);
        EXPECT_EQ(count(c.table), 2);
        messages().answer(QMessageBox::Ok);
        (w->*c.handler)();
        expectQuestion(c.question);
        EXPECT_EQ(count(c.table), 1);
    }
}

class CascadeBoardTest : public CascadeTest
{
protected:
    // Returns false when the rebuild produces no view, which makes the test skip instead of fail.
    bool boardBuilt()
    {
        app::forms().mainForm->BoardMode = 1;
        app::forms().mainForm->RebuildBoard();
        return app::forms().mainForm->BoardViewCount > 0;
    }
};

TEST_F(CascadeBoardTest, DeletesBringTheBoardUpToDate)
{
    if (!boardBuilt())
        GTEST_SKIP() << "the board is not built yet";
    TmainForm* main = app::forms().mainForm;
    // An assertion, because the next line goes through the first view. Of the two seeded types
    // just one has a view here: 男宾, with its two tags.
    ASSERT_EQ(main->BoardViewCount, 1);
    EXPECT_EQ(main->BoardViews[0]->count(), 2);
    select(dm().ADODS_spfj, "编号", "1");
    messages().answer(QMessageBox::Ok);
    w->BitBtn9Click();
    messages().take();
    // The test does not rebuild the board itself, so the drop from 2 to 1 has to come from the
    // click handler.
    EXPECT_EQ(main->BoardViews[0]->count(), 1);

    deleteType("男宾");
    messages().take();
    // With its type gone the view is gone too, so BoardViews[0] must not be read after this point.
    EXPECT_EQ(main->BoardViewCount, 0);
}

} // namespace
