// The main window's ways into bill opening: the double-click by board mode and state, the tool
// button and menu item, the two pop-up items, and the booking choice they offer first.
#include "window_fixture.h"

#include "reception/kfjform.h"
#include "reception/lbdjform.h"
#include "reception/xzydbkform.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The refusal text shared by the opening ways tested here. Where a test passes
// QMessageBox::Critical with it, the icon is checked as well as the words.
const QString kRefusal = QStringLiteral("对不起，您无权进行顾客开单操作！");

// A test here drives the main window and reads three things afterwards: the dialogs shown, the
// messages raised and the rows left in the database. shownBy() supplies the first, and the two
// scratch helpers supply proof that a refused launcher wrote nothing.
class LaunchTest : public test::ReceptionWindowTest
{
protected:
    // One tag and one room stand in each state; 001 and V1 are given none and behave as free. A
    // test can thus pick a state by its number, 1 to 4, on either board.
    void seed() override
    {
        addType("男宾", "男");
        addType("豪华包", "包间", {{"容纳人数", 4}});
        addTag("001", "男宾", "男");
        addTag("002", "男宾", "男", "预订");
        addTag("003", "男宾", "男", "占用");
        addTag("004", "男宾", "男", "停用");
        addTag("V1", "豪华包", "包间");
        addTag("V2", "豪华包", "包间", "预订");
        addTag("V3", "豪华包", "包间", "占用");
        addTag("V4", "豪华包", "包间", "停用");
        exec("update [手牌房间] set [来宾手牌]='003;',[人数]=1 where [编号]='V3'");
        // The noon booking is entered before the 9 o'clock one, so a list sorted by arrival
        // differs from one in entry order. The cancelled booking at 8 o'clock would head the list
        // if it were not filtered out.
        addReservation("V2", "李四", "2026-01-15 12:00:00");
        addReservation("V2", "王五", "2026-01-15 09:00:00");
        addReservation("V2", "赵六", "2026-01-15 08:00:00", "已取消");
        addReservation("002", "张三", "2026-01-15 11:00:00");
    }
    // The dialogs a launcher showed, each closed at once.
    QStringList shownBy(const std::function<void()>& launch)
    {
        // Rejecting each dialog confirms nothing, so a launcher is judged by what it shows and in
        // which order. The script must be alive while launch() runs, or the dialogs would wait for
        // a user.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        launch();
        return script.shown();
    }
    // Scratch rows a refused launcher must leave alone.
    void fillScratch()
    {
        exec("insert into [开房手牌区] values (1,'旧')");
        exec("insert into [选择预订宾客] values (0,'旧',null,'',99)");
    }
    // A cleared table would count 0 and an added row would make 2, so either change fails the
    // check.
    bool scratchUntouched() { return count("开房手牌区") == 1 && count("选择预订宾客") == 1; }
};

TEST_F(LaunchTest, TheHandTagBoardDispatchesByTheStoredState)
{
    struct Case
    {
        const char* tag;
        bool mayOpen;
        QStringList dialogs;
        QString message;
    };
    // The refused row for 002 expects no dialog at all, which puts the check of the right ahead of
    // the booking choice.
    const QList<Case> cases = {
        {"001", true, {"lbdjForm"}, {}},
        {"001", false, {}, kRefusal},
        {"002", true, {"xzydbkForm", "lbdjForm"}, {}},
        {"002", false, {}, kRefusal},
        {"003", false, {"zjxfForm"}, {}}, // the add-consumption window, open to every operator
        {"004", false, {"spztForm"}, {}}, // the status window, under its own gate
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.mayOpen ? " allowed" : " refused"));
        // The operator name changes with each round, 操作员1 up to 操作员6, so no two cases share an
        // operator's rights.
        logInAs(QStringLiteral("操作员%1").arg(++n), c.mayOpen);
        fillScratch();
        EXPECT_EQ(shownBy([&] { doubleClick(c.tag); }), c.dialogs);
        // An empty message stands for no message at all, so an unexpected hint beside the right
        // dialog also fails the case.
        EXPECT_EQ(test::texts(messages().take()), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(board()->SelectedBoardItem, item(c.tag)) << "the double-clicked item stays selected";
        if (c.dialogs.isEmpty()) {
            EXPECT_TRUE(scratchUntouched());
        }
        // Both tables are emptied because the next round fills them again, and scratchUntouched()
        // relies on exactly one row in each.
        exec("delete from [开房手牌区]");
        exec("delete from [选择预订宾客]");
    }
}

TEST_F(LaunchTest, TheRoomBoardDispatchesByTheStoredState)
{
    showRooms();
    struct Case
    {
        const char* room;
        bool mayOpen;
        QStringList dialogs;
        QString message;
    };
    // An occupied room leads to the opening window again, where an occupied tag leads to adding
    // consumption. V3 therefore needs the opening right while 003 does not.
    const QList<Case> cases = {
        {"V1", true, {"kfjForm"}, {}}, {"V1", false, {}, kRefusal},     {"V2", true, {"xzydbkForm", "kfjForm"}, {}},
        {"V3", true, {"kfjForm"}, {}}, {"V4", false, {"spztForm"}, {}}, // the status window, and nothing after it
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + (c.mayOpen ? " allowed" : " refused"));
        logInAs(QStringLiteral("操作员%1").arg(++n), c.mayOpen);
        fillScratch();
        EXPECT_EQ(shownBy([&] { doubleClick(c.room); }), c.dialogs);
        EXPECT_EQ(test::texts(messages().take()), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.dialogs.isEmpty()) {
            EXPECT_TRUE(scratchUntouched());
        }
        exec("delete from [开房手牌区]");
        exec("delete from [选择预订宾客]");
    }
    // The window object outlives its dialog, so its fields can still be read here. V4 came later
    // in the table but showed only the status window, which leaves the values of V3 in place.
    TkfjForm* w = app::forms().kfjForm;
    EXPECT_EQ(w->RoomState, "占用") << "the last opening was of V3";
    EXPECT_EQ(w->RoomGuestTags, "003;");
    EXPECT_EQ(w->RoomGuestCount, 1);
    EXPECT_EQ(w->Label13->text(), "1");
}

TEST_F(LaunchTest, AnItemWhoseRowWasDeletedSinceTheRebuild)
{
    // The row goes while the board keeps its item, so the click still lands on something that has
    // no stored state.
    exec("delete from [手牌房间] where [编号]='001'");
    EXPECT_TRUE(shownBy([&] { doubleClick("001"); }).isEmpty());
    select("001");
    board()->N25Click();
    expectHint("不能对该手牌进行此项操作！");

    showRooms();
    exec("delete from [手牌房间] where [编号]='V1'");
    // A room without a row still opens by double-click, with its number filled in and type and
    // state empty. The pop-up item below turns the same room down.
    EXPECT_EQ(shownBy([&] { doubleClick("V1"); }), QStringList{"kfjForm"});
    TkfjForm* w = app::forms().kfjForm;
    EXPECT_EQ(w->Label11->text(), "V1");
    EXPECT_EQ(w->Label12->text(), "");
    EXPECT_EQ(w->RoomState, "");
    select("V1");
    board()->N35Click();
    expectHint("不能对该手牌进行此项操作！");
}

TEST_F(LaunchTest, ThePopUpItemsCheckInOrderGateSelectionState)
{
    logInAs("无权者", false);
    board()->N25Click();
    expectHint(kRefusal, QMessageBox::Critical);
    board()->N35Click();
    expectHint(kRefusal, QMessageBox::Critical);

    logInAs("收银员", true);
    // The right is now granted and the selection cleared, so the missing selection is the check
    // that must answer. Each pop-up item has its own hint for it.
    board()->SelectedBoardItem = nullptr;
    board()->N25Click();
    expectHint("请选择手牌后开单！");
    board()->N35Click();
    expectHint("请选择手牌后开房间！");

    struct Case
    {
        const char* tag;
        QStringList dialogs;
        QString message;
    };
    // The pop-up item does not redirect as the double-click does: occupied and disabled tags get a
    // hint and no window.
    const QList<Case> tags = {{"001", {"lbdjForm"}, {}},
                              {"002", {"xzydbkForm", "lbdjForm"}, {}},
                              {"003", {}, "不能对该手牌进行此项操作！"},
                              {"004", {}, "不能对该手牌进行此项操作！"}};
    for (const Case& c : tags) {
        SCOPED_TRACE(c.tag);
        select(c.tag);
        EXPECT_EQ(shownBy([&] { board()->N25Click(); }), c.dialogs);
        EXPECT_EQ(test::texts(messages().take()), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    // 002 was the last tag to reach the window; the refused clicks on 003 and 004 must not have
    // refilled it.
    EXPECT_EQ(app::forms().lbdjForm->Edit2->text(), "002");

    showRooms();
    // An occupied room may be opened again from the pop-up, unlike an occupied tag; only the
    // disabled V4 is turned down.
    const QList<Case> rooms = {{"V1", {"kfjForm"}, {}},
                               {"V2", {"xzydbkForm", "kfjForm"}, {}},
                               {"V3", {"kfjForm"}, {}},
                               {"V4", {}, "不能对该手牌进行此项操作！"}};
    for (const Case& c : rooms) {
        SCOPED_TRACE(c.tag);
        select(c.tag);
        EXPECT_EQ(shownBy([&] { board()->N35Click(); }), c.dialogs);
        EXPECT_EQ(test::texts(messages().take()), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(LaunchTest, TheToolButtonAndMenuItemOpenTheRegistrationWithoutATag)
{
    ASSERT_NE(board()->ToolButton1, nullptr);
    EXPECT_EQ(board()->ToolButton1->text(), "顾客开单");
    // Comparing the widget of the first action with the button checks its place on the tool bar,
    // not just that it exists.
    EXPECT_EQ(board()->ToolBar1->widgetForAction(board()->ToolBar1->actions().first()), board()->ToolButton1);
    EXPECT_EQ(board()->menuBar()->actions().first()->text(), "来宾登记");
    EXPECT_EQ(board()->PopupMenu1->actions().first(), board()->N25);
    EXPECT_EQ(board()->N25->text(), "顾客开单");
    EXPECT_EQ(board()->PopupMenu2->actions().first(), board()->N35);
    EXPECT_EQ(board()->N35->text(), "开房间");

    // A free tag is selected on purpose: the menu item must still open the window with no main tag
    // and an empty pending tree.
    select("001");
    EXPECT_EQ(shownBy([&] { board()->N16->trigger(); }), QStringList{"lbdjForm"});
    TlbdjForm* w = app::forms().lbdjForm;
    EXPECT_EQ(w->Edit2->text(), "") << "the selected item is ignored";
    EXPECT_EQ(w->TreeView2->topLevelItemCount(), 0);

    showRooms();
    EXPECT_EQ(shownBy([&] { board()->ToolButton1->click(); }), QStringList{"lbdjForm"});
    logInAs("无权者", false);
    // The handler is called directly, which shows that the right is checked inside it and does not
    // depend on the button being disabled.
    EXPECT_TRUE(shownBy([&] { board()->ToolButton1Click(); }).isEmpty());
    expectHint(kRefusal, QMessageBox::Critical);
}

TEST_F(LaunchTest, TheBookingChoiceOffersTheWaitingReservationsAndDeletesTheTickedOnes)
{
    showRooms();
    TxzydbkForm* choice = app::forms().xzydbkForm;
    data::Dataset& offered = dm().ADODS_xzydbk;
    // The checks on the choice run inside the script because its rows are there only while it is
    // open; confirming closes the dataset. The opening window that follows is simply rejected.
    ui::ModalScript script([&](QDialog* d) {
        if (d != choice)
            return int(QDialog::Rejected);
        // V2 has three bookings, and the cancelled one is left out.
        EXPECT_EQ(offered.recordCount(), 2);
        EXPECT_EQ(offered.value(0, 1).toString(), "王五") << "earliest arrival first";
        EXPECT_EQ(offered.value(1, 1).toString(), "李四");
        EXPECT_EQ(offered.value(0, 0).toInt(), 0);
        EXPECT_TRUE(choice->DBGrid1->isColumnHidden(4));
        EXPECT_EQ(choice->DBGrid1->columnWidth(0), 110);
        QAbstractItemModel* model = choice->DBGrid1->model();
        // A click in column 1 must leave the tick alone. Only the second click, in column 0, marks
        // row 1, so the count below is 1.
        choice->DBGrid1CellClick(model->index(1, 1)); // not the tick column
        choice->DBGrid1CellClick(model->index(1, 0));
        EXPECT_EQ(count("选择预订宾客", "[选中要开单的宾客]<>0"), 1);
        choice->BitBtn1Click();
        EXPECT_FALSE(offered.isOpen());
        // Returning the result set by the window's own button lets the launcher go on as it would
        // after a real click.
        return d->result();
    });
    doubleClick("V2");
    EXPECT_EQ(script.shown(), QStringList({"xzydbkForm", "kfjForm"}));
    // The ticked noon booking is gone from the table, while the unticked one and the cancelled one
    // remain. Ordering by number keeps the joined text stable.
    EXPECT_EQ(scalar("select group_concat(n) from (select [宾客姓名] n from [预订包间] where [房间编号]='V2' "
                     "order by [编号])")
                  .toString(),
              "王五,赵六");
    EXPECT_EQ(stateOf("V2"), "预订") << "taking up a reservation leaves the state to the opening";

    // Cancelling takes nothing up, and the opening goes on.
    ui::ModalScript cancel([&](QDialog* d) {
        if (d == choice) {
            // Row 0 is now the one waiting booking left. It is ticked before cancelling, so the
            // unchanged count of 2 shows that a tick alone deletes nothing.
            choice->DBGrid1CellClick(choice->DBGrid1->model()->index(0, 0));
            choice->BitBtn2Click();
        }
        return int(QDialog::Rejected);
    });
    doubleClick("V2");
    EXPECT_EQ(cancel.shown(), QStringList({"xzydbkForm", "kfjForm"}));
    EXPECT_EQ(count("预订包间", "[房间编号]='V2'"), 2);
}

} // namespace
