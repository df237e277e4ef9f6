/*
 * Builds the board of hand tags and rooms from a scratch database and checks its tabs, pictures,
 * counters, information panel and consumption grid. The fixture writes types and tags first and
 * makes the form at the first call of board(), so a test can still change rows before the board
 * loads them. Mode 1 shows hand tags and mode 2 shows rooms, and a click on the banner switches
 * and rebuilds. Rows written later stay unseen until a reload, while a click or a quick find reads
 * the bill from the database at that moment.
 */
#include "support/dbtest.h"

#include "board/boardpictures.h"
#include "board/mainform.h"
#include "data/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

using test::DbTest;

namespace {

class BoardTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addType("男宾", "男", "男宾计时");
        addType("女宾", "女");
        addType("VIP 厅", "包间", "按全天计费");
        exec("insert into [钟点计费] ([包厢计费类型],[计费单位(分钟)],[单位价格(元)]) values ('男宾计时',60,30)");
        // Out of number order on purpose: the board sorts by number.
        addTag("012", "男宾", "男", "占用");
        addTag("003", "男宾", "男", "可供");
        addTag("007", "男宾", "男", "预订");
        addTag("105", "女宾", "女", "停用");
        addTag("101", "女宾", "女", "维修"); // no picture, counts in the total only
        addTag("V1", "VIP 厅", "包间", "可供");
        addTag("V2", "VIP 厅", "包间", "占用");
    }
    // The form goes first, while the database it reads from is still there.
    void TearDown() override
    {
        form.reset();
        DbTest::TearDown();
    }
    // Makes the form on the first call and hands out the same one afterwards. Rows to be seen at
    // creation must be written before that call.
    TmainForm* board()
    {
        if (!form)
            form = std::make_unique<TmainForm>();
        return form.get();
    }
    // With the method left empty the type has no billing, which the board shows as 不计费.
    void addType(const QString& name, const QString& nature, const QString& method = {})
    {
        insert("房间类型", {{"项目名称", name}, {"项目性质", nature}, {"计费方式", method}});
    }
    // Changes the row without telling the board, as another writer would. The item's picture stays
    // as it was until a reload.
    void setState(const QString& no, const QString& state)
    {
        data::Query q(dm().mainADOC, "update [手牌房间] set [状态]=:s where [编号]=:n");
        q.bind("s", state);
        q.bind("n", no);
        q.execSQL();
    }
    QStringList captions()
    {
        QStringList list;
        for (int i = 0; i < board()->PageControl1->count(); ++i)
            list << board()->PageControl1->tabText(i);
        return list;
    }
    // Texts in the order of the list itself, so a comparison checks the sorting too.
    QStringList items(int tab)
    {
        QStringList list;
        QListWidget* view = board()->BoardViews[tab];
        for (int r = 0; r < view->count(); ++r)
            list << view->item(r)->text();
        return list;
    }
    // One number for each item: 0 for 可供, 1 for 占用, 2 for 预订, 3 for 停用 and -1 for a state without
    // a picture.
    QList<int> pictures(int tab)
    {
        QList<int> list;
        QListWidget* view = board()->BoardViews[tab];
        for (int r = 0; r < view->count(); ++r)
            list << TmainForm::boardItemPicture(view->item(r));
        return list;
    }
    // Searches the tabs in order for the exact text and returns null when no tab has it. Look the
    // item up again after a rebuild, as the list may have replaced it.
    QListWidgetItem* item(const QString& no)
    {
        for (int i = 0; i < board()->BoardViewCount; ++i) {
            const auto found = board()->BoardViews[i]->findItems(no, Qt::MatchExactly);
            if (!found.isEmpty())
                return found.first();
        }
        return nullptr;
    }
    QStringList counters()
    {
        TmainForm* f = board();
        return {f->Label22->text(), f->Label23->text(), f->Label24->text(), f->Label25->text(), f->Label26->text()};
    }
    // Selects the item and clicks it as the cashier does.
    void click(const QString& no)
    {
        QListWidgetItem* it = item(no);
        ASSERT_NE(it, nullptr) << no.toStdString();
        // The item must be the current one before the handler runs, because the handler receives
        // only the list and has to find the item from it.
        it->listWidget()->setCurrentItem(it);
        board()->NewListViewClick(it->listWidget());
    }
    void find(const QString& text)
    {
        board()->Edit1->setText(text);
        // Sends a real Return key, so the text passes through the edit's own key handling and not
        // just through a direct call.
        QTest::keyClick(board()->Edit1, Qt::Key_Return);
    }
    // Caption, billing, arrival, time spent, two amounts and the grid's heading. The fifth and
    // sixth change meaning with the mode: deposit and amount due for a tag, but amount due and
    // number of guests for a room.
    QStringList panel()
    {
        TmainForm* f = board();
        return {f->Label1->text(),  f->Label11->text(), f->Label12->text(), f->Label13->text(),
                f->Label14->text(), f->Label15->text(), f->Panel12->text()};
    }
    // An open bill for tag, arrived at 08:55, with lines of the given amounts.
    void openBill(const QString& tag, const QString& bill, double deposit, double stored, QList<double> lines)
    {
        // The bill's stored amount is given separately from its lines, so a test can make the two
        // differ and see which one is shown. The arrival time is fixed: the 1小时5分 expected by the
        // tests corresponds to a clock at 10:00 that day.
        insert("顾客开单", {{"手牌号", tag},
                            {"押金金额", deposit},
                            {"消费金额", stored},
                            {"帐单号", bill},
                            {"进店时间", "2026-01-15 08:55:00"},
                            {"结帐标志", 0}});
        for (double amount : lines)
            addLine(bill, tag, "啤酒", amount);
    }
    // The quantity is 1, so the unit price and the amount are the same. Settled lines take 1 as
    // the last argument.
    void addLine(const QString& bill, const QString& tag, const QString& what, double amount, int settled = 0)
    {
        insert("顾客消费", {{"帐单号", bill},
                            {"手牌号", tag},
                            {"消费项目", what},
                            {"项目单价", amount},
                            {"消费数量", 1},
                            {"消费金额", amount},
                            {"结帐标志", settled}});
    }
    int gridRows() { return board()->DBGrid1->model()->rowCount(); }

    // Null until board() is first called.
    std::unique_ptr<TmainForm> form;
};

TEST_F(BoardTest, CreationBuildsTheHandTagBoard)
{
    TmainForm* f = board();
    EXPECT_EQ(f->BoardMode, 1);
    EXPECT_EQ(f->SelectedBoardItem, nullptr);
    // The type VIP 厅 is of the nature 包间 and therefore has no tab among the hand tags.
    EXPECT_EQ(captions(), QStringList({"男宾(男)", "女宾(女)"}));
    EXPECT_EQ(f->BoardViewCount, 2);
    EXPECT_EQ(f->BoardViews.size(), 2);
    EXPECT_EQ(f->PageControl1->widget(1), f->BoardViews[1]);
    EXPECT_EQ(items(0), QStringList({"003", "007", "012"}));
    EXPECT_EQ(pictures(0), QList<int>({0, 2, 1}));
    EXPECT_EQ(items(1), QStringList({"101", "105"}));
    EXPECT_EQ(pictures(1), QList<int>({-1, 3}));
    EXPECT_TRUE(item("101")->icon().isNull());
    EXPECT_FALSE(item("105")->icon().isNull());
    // total, 占用, 可供, 预订, 停用: the unknown state counts in the total only.
    EXPECT_EQ(counters(), QStringList({"5", "1", "1", "1", "1"}));
    EXPECT_EQ(f->Label1->text(), "手牌信息");
    EXPECT_EQ(f->Label5->text(), "已交押金：");
    EXPECT_EQ(f->Label6->text(), "应收金额：");
    EXPECT_EQ(f->Label7->text(), "手牌总状态");
    EXPECT_EQ(f->Label30->text(), "手牌总数：");
    EXPECT_EQ(f->Edit1->text(), "");
    EXPECT_EQ(f->DBGrid1->model()->columnCount(), 9);
    EXPECT_EQ(gridRows(), 0);
    EXPECT_EQ(f->DBGrid1->columnWidth(5), 140);
    ASSERT_NE(f->Timer1, nullptr);
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 60000);
    auto* view = f->BoardViews[0];
    EXPECT_EQ(view->viewMode(), QListView::IconMode);
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view->property("popupMenu").value<QObject*>(), f->PopupMenu1);
}

TEST_F(BoardTest, StatusBarMenuAndAnimatedPicture)
{
    TmainForm* f = board();
    EXPECT_EQ(f->menuBar()->objectName(), "MainMenu1");
    ASSERT_EQ(f->StatusBar1, f->statusBar());
    EXPECT_EQ(f->StatusBar1->objectName(), "StatusBar1");
    // A fixed line first, then the operator and the company panels the log-in writes.
    auto* fixed = f->findChild<QLabel*>("StatusPanel0");
    auto* operatorPanel = f->findChild<QLabel*>("StatusPanel1");
    auto* companyPanel = f->findChild<QLabel*>("StatusPanel2");
    ASSERT_TRUE(fixed && operatorPanel && companyPanel);
    EXPECT_FALSE(fixed->text().isEmpty());
    EXPECT_EQ(fixed->width(), 400);
    EXPECT_EQ(operatorPanel->width(), 160);
    EXPECT_GE(companyPanel->minimumWidth(), 300);
    // The index leaves out the fixed line: panel 0 is the label StatusPanel1 and panel 1 is
    // StatusPanel2.
    f->setStatusPanel(0, " 操作人员：收银员");
    EXPECT_EQ(operatorPanel->text(), " 操作人员：收银员");
    // An index without a panel is ignored when writing and reads back as empty text.
    f->setStatusPanel(5, "ignored");
    EXPECT_EQ(f->statusPanel(5), "");

    ASSERT_NE(f->Animate1, nullptr);
    EXPECT_FALSE(f->Animate1->pixmap().isNull());
    EXPECT_NE(board::animationFrame(0).toImage(), board::animationFrame(3).toImage());
    // Frame numbers wrap round, so -1 gives the last frame.
    EXPECT_EQ(board::animationFrame(-1).toImage(), board::animationFrame(board::kAnimationFrames - 1).toImage());
}

TEST_F(BoardTest, BannerSwitchesModesAndRebuildsFromTheDatabase)
{
    TmainForm* f = board();
    // The x position picks the half of the banner: 233 already selects the rooms, and 232 below
    // still selects the hand tags.
    f->Image1MouseDown(233);
    EXPECT_EQ(f->BoardMode, 2);
    // Room captions are the bare type name, while hand tag captions carry the nature in brackets.
    EXPECT_EQ(captions(), QStringList({"VIP 厅"}));
    EXPECT_EQ(items(0), QStringList({"V1", "V2"}));
    EXPECT_EQ(pictures(0), QList<int>({0, 1}));
    EXPECT_EQ(counters(), QStringList({"2", "1", "1", "0", "0"}));
    EXPECT_EQ(f->Label1->text(), "房间信息");
    EXPECT_EQ(f->Label5->text(), "应收金额：");
    EXPECT_EQ(f->Label6->text(), "当前人数：");
    EXPECT_EQ(f->Label7->text(), "房间总状态");
    EXPECT_EQ(f->Label30->text(), "房间总数：");
    EXPECT_EQ(f->BoardViews[0]->property("popupMenu").value<QObject*>(), f->PopupMenu2);
    EXPECT_EQ(f->Image1->pixmap().toImage(), f->Image3->pixmap().toImage());

    // Back to hand tags: a filter is dropped and a state written meanwhile shows.
    f->Image1MouseDown(232);
    // Leaves just the occupied 012 on the first tab, so that the rebuild below has a filter to
    // drop.
    f->N49Click();
    ASSERT_EQ(items(0), QStringList({"012"}));
    setState("003", "占用");
    f->Image1MouseDown(0);
    EXPECT_EQ(f->BoardMode, 1);
    EXPECT_EQ(items(0), QStringList({"003", "007", "012"}));
    // 003 went from 可供 to 占用, so the occupied count rises from 1 to 2 and the free count falls
    // from 1 to 0.
    EXPECT_EQ(counters(), QStringList({"5", "2", "0", "1", "1"}));
    EXPECT_EQ(f->Image1->pixmap().toImage(), f->Image2->pixmap().toImage());

    // The half already shown rebuilds all the same.
    click("012");
    ASSERT_NE(f->SelectedBoardItem, nullptr);
    f->Image1MouseDown(100);
    EXPECT_EQ(f->SelectedBoardItem, nullptr);
    EXPECT_EQ(f->Label11->text(), "");
}

TEST_F(BoardTest, EmptyDatabaseShowsNoTabAndZeroCounters)
{
    // Both tables are emptied before the first call of board(), so the form is created with
    // nothing to show.
    exec("delete from [手牌房间]");
    exec("delete from [房间类型]");
    board();
    EXPECT_EQ(board()->BoardViewCount, 0);
    EXPECT_EQ(board()->PageControl1->count(), 0);
    EXPECT_EQ(counters(), QStringList({"0", "0", "0", "0", "0"}));
}

TEST_F(BoardTest, SetBoardItemStateGivesThePictureOfTheState)
{
    TmainForm* f = board();
    const struct
    {
        QString state;
        int picture;
    } cases[] = {{"可供", 0}, {"占用", 1}, {"预订", 2}, {"停用", 3}, {"维修", -1}, {"", -1}};
    for (const auto& c : cases) {
        // The state can be given as text or, further down, as a picture number. Text without a
        // picture, the empty one included, takes the icon away.
        f->SetBoardItemState("003", c.state);
        EXPECT_EQ(TmainForm::boardItemPicture(item("003")), c.picture) << c.state.toStdString();
        EXPECT_EQ(item("003")->icon().isNull(), c.picture < 0) << c.state.toStdString();
    }
    for (int k : {0, 1, 2, 3}) {
        f->SetBoardItemState("105", k);
        EXPECT_EQ(TmainForm::boardItemPicture(item("105")), k);
    }
    // A number outside 0 to 3 counts as no picture instead of reaching past the picture list.
    f->SetBoardItemState("105", 7);
    EXPECT_EQ(TmainForm::boardItemPicture(item("105")), -1);
    // Numbers compare exactly; items not on the board are simply not found.
    f->SetBoardItemState("12", 0);
    f->SetBoardItemState("V1", 1);
    EXPECT_EQ(TmainForm::boardItemPicture(item("012")), 1);
    // Changing pictures does not recount: 105 has passed through several states, and the counters
    // are still those of the last load.
    EXPECT_EQ(counters(), QStringList({"5", "1", "1", "1", "1"}));
}

TEST_F(BoardTest, AddBoardTabOnlyForTheKindShown)
{
    TmainForm* f = board();
    // Rooms do not belong on the hand tag board, so the call leaves the tabs as they were.
    f->AddBoardTab("VIP2", "包间");
    EXPECT_EQ(f->BoardViewCount, 2);
    // Name and nature are trimmed before the caption is put together, which gives 儿童(童).
    f->AddBoardTab("  儿童 ", " 童 ");
    EXPECT_EQ(f->BoardViewCount, 3);
    EXPECT_EQ(captions().last(), "儿童(童)");
    EXPECT_EQ(f->BoardViews[2]->count(), 0);
    EXPECT_EQ(f->BoardViews[2], f->PageControl1->widget(2));
    EXPECT_EQ(counters(), QStringList({"5", "1", "1", "1", "1"}));

    f->Image1MouseDown(400);
    f->AddBoardTab("男宾2", "男");
    f->AddBoardTab(" 豪华间 ", "包间");
    EXPECT_EQ(captions(), QStringList({"VIP 厅", "豪华间"}));
}

TEST_F(BoardTest, NoMoreThan91Tabs)
{
    // Together with 男宾 and 女宾 these make 97 types for the hand tag board, six more than it takes.
    for (int i = 0; i < 95; ++i)
        addType(QStringLiteral("类型%1").arg(i), "男");
    addTag("X94", "类型94", "男", "占用");
    TmainForm* f = board();
    EXPECT_EQ(f->BoardViewCount, 91);
    EXPECT_EQ(f->PageControl1->count(), 91);
    // 男宾 and 女宾 come first; the 91st tab is 类型88, so X94 is counted nowhere.
    EXPECT_EQ(f->PageControl1->tabText(90), "类型88(男)");
    EXPECT_EQ(counters()[0], "5");
    // A tab added by hand meets the same limit as those made while loading.
    f->AddBoardTab("再一个", "男");
    EXPECT_EQ(f->BoardViewCount, 91);
}

TEST_F(BoardTest, RefreshBoardTabReloadsOneTabLeavingTheCounters)
{
    TmainForm* f = board();
    // Three changes, of which two lie in the first tab: a new tag and a freed one. The new tag 102
    // belongs to the other tab and must not appear yet.
    addTag("001", "男宾", "男", "占用");
    setState("012", "可供");
    addTag("102", "女宾", "女", "可供");
    f->RefreshBoardTab("男宾(男)", "男宾", "男");
    EXPECT_EQ(items(0), QStringList({"001", "003", "007", "012"}));
    EXPECT_EQ(pictures(0), QList<int>({1, 0, 2, 0}));
    EXPECT_EQ(items(1), QStringList({"101", "105"}));
    // A full recount would give a total of 7 with 001 and 102; the reload of one tab leaves the 5
    // of the last load.
    EXPECT_EQ(counters(), QStringList({"5", "1", "1", "1", "1"}));

    f->RefreshBoardTab("女宾", "女"); // the caption made from the type
    EXPECT_EQ(items(1), QStringList({"101", "102", "105"}));

    // Another kind, or no tab of that caption: nothing.
    addTag("V3", "VIP 厅", "包间", "可供");
    f->RefreshBoardTab("VIP 厅", "VIP 厅", "包间");
    f->RefreshBoardTab("桑拿(男)", "桑拿", "男");
    EXPECT_EQ(f->BoardViewCount, 2);
    EXPECT_EQ(items(1), QStringList({"101", "102", "105"}));
}

TEST_F(BoardTest, ReloadBoardItemsLoadsTypesWhoseNamesHoldBracketsAndBlanks)
{
    TmainForm* f = board();
    // The caption of this type would be 桑拿 (贵宾)(男 士), where cutting at the first bracket or at a
    // blank gives the wrong name. Name and nature are therefore checked on their own below.
    addType("桑拿 (贵宾)", "男 士");
    f->AddBoardTab("桑拿 (贵宾)", "男 士");
    addTag("S2", "桑拿 (贵宾)", "男 士", "占用");
    addTag("S1", "桑拿 (贵宾)", "男 士", "可供");
    setState("003", "停用");
    click("012");
    ASSERT_NE(f->SelectedBoardItem, nullptr);

    f->ReloadBoardItems();
    EXPECT_EQ(f->SelectedBoardItem, nullptr);
    EXPECT_EQ(f->boardTabName(2), "桑拿 (贵宾)");
    EXPECT_EQ(f->boardTabNature(2), "男 士");
    EXPECT_EQ(items(2), QStringList({"S1", "S2"}));
    EXPECT_EQ(pictures(0), QList<int>({3, 2, 1}));
    // Seven tags: 012 and S2 occupied, S1 free, 007 reserved, 003 and 105 out of use, and 101 in
    // the total alone.
    EXPECT_EQ(counters(), QStringList({"7", "2", "1", "1", "2"}));
    // The panel is the click's until the next click.
    EXPECT_EQ(f->Label1->text(), "男宾(男)012");
}

TEST_F(BoardTest, FiltersShowOneStateUntilShowAll)
{
    TmainForm* f = board();
    const struct
    {
        // A pointer to a member function lets one loop run all the menu handlers and the button's.
        void (TmainForm::*filter)();
        QStringList tags;
        QStringList ladies;
    } cases[] = {
        {&TmainForm::N48Click, {"003"}, {}},
        {&TmainForm::N49Click, {"012"}, {}},
        {&TmainForm::N50Click, {"007"}, {}},
        {&TmainForm::N51Click, {}, {"105"}},
        {&TmainForm::N53Click, {"003", "007", "012"}, {"101", "105"}},
        {&TmainForm::SpeedButton1Click, {"003", "007", "012"}, {"101", "105"}},
    };
    for (const auto& c : cases) {
        // Selects an item before each filter, so there is a selection and a filled panel for the
        // filter to clear.
        click("003");
        ASSERT_NE(f->SelectedBoardItem, nullptr);
        (f->*c.filter)();
        EXPECT_EQ(f->SelectedBoardItem, nullptr);
        EXPECT_EQ(f->Label1->text(), "手牌信息");
        EXPECT_EQ(f->Label11->text(), "");
        EXPECT_EQ(items(0), c.tags);
        EXPECT_EQ(items(1), c.ladies);
        // The counters describe the whole board, not the items a filter leaves visible.
        EXPECT_EQ(counters(), QStringList({"5", "1", "1", "1", "1"}));
        // Shows everything again, because the next round clicks 003, and a filter such as the one
        // for 占用 has removed it from the list.
        f->N53Click();
    }
    EXPECT_EQ(pictures(1), QList<int>({-1, 3}));
    f->N49Click();
    f->ReloadBoardItems(); // the tick brings every item back
    EXPECT_EQ(items(0), QStringList({"003", "007", "012"}));
    EXPECT_EQ(f->PopupMenu3->actions().size(), 6);
}

TEST_F(BoardTest, ClickOnAnOccupiedTagFillsThePanel)
{
    // The stored 50 differs from the lines' sum on purpose: a click adds up the unsettled lines,
    // 12.5 + 20 = 32.50, and passes over the stored amount.
    openBill("012", "B0001", 100, 50, {12.5, 20});
    addLine("B0001", "012", "旧帐", 99, 1); // settled: in the bill's grid, not in the amount due
    TmainForm* f = board();
    click("012");
    ASSERT_EQ(f->SelectedBoardItem, item("012"));
    EXPECT_EQ(panel(), QStringList({"男宾(男)012", "60分钟30元", "01-15 08:55", "1小时5分", "￥100.00", "￥32.50",
                                    "012手牌  消费清单"}));
    // Two unsettled lines and the settled one.
    EXPECT_EQ(gridRows(), 3);

    // A free tag: type, billing text and nothing due, the grid empty.
    click("003");
    EXPECT_EQ(panel(), QStringList({"男宾(男)003", "60分钟30元", "", "", "", "￥0.00", ""}));
    EXPECT_EQ(gridRows(), 0);

    // A click on empty space clears the selection and the panel.
    item("003")->listWidget()->clearSelection();
    f->NewListViewClick(f->BoardViews[0]);
    EXPECT_EQ(f->SelectedBoardItem, nullptr);
    EXPECT_EQ(panel(), QStringList({"手牌信息", "", "", "", "", "", ""}));
}

// Clicks with the mouse, as the cashier does: first an item, then empty space beside the items.
// The press on no item leaves the view's own selection as it was; the click still clears it.
TEST_F(BoardTest, MouseClickOnEmptySpaceClearsTheSelection)
{
    openBill("012", "B0001", 100, 50, {12.5, 20});
    // Ties the room to its guest through 来宾手牌, and the line below names the room as V2包间, so a
    // click on V2 has something to show in the grid.
    exec("update [手牌房间] set [人数]=3, [来宾手牌]='012' where [编号]='V2'");
    addLine("B0001", "012", "V2包间", 200);
    struct Case
    {
        int bannerX;
        const char* number;
        const char* resetCaption;
    };
    // An x of 0 lies in the hand tag half of the banner and 300 in the room half, so the same
    // steps run in both modes.
    for (const Case& c : {Case{0, "012", "手牌信息"}, Case{300, "V2", "房间信息"}}) {
        SCOPED_TRACE(c.number);
        TmainForm* f = board();
        f->resize(1000, 700);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        f->Image1MouseDown(c.bannerX);
        QListWidgetItem* it = item(c.number);
        ASSERT_NE(it, nullptr);
        QListWidget* view = it->listWidget();
        f->PageControl1->setCurrentWidget(view);
        QCoreApplication::processEvents(); // the view lays its items out
        QWidget* viewport = view->viewport();

        // Item rectangles are in viewport coordinates, and a list receives its mouse events there,
        // so the click goes to the viewport and not to the list.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, view->visualItemRect(it).center());
        ASSERT_EQ(f->SelectedBoardItem, it);
        EXPECT_NE(f->Label1->text(), c.resetCaption);
        EXPECT_GT(gridRows(), 0);

        const QPoint empty(viewport->width() - 3, viewport->height() - 3);
        // Makes sure that the corner point really is empty; with an item there, the second click
        // would select instead of clear.
        ASSERT_EQ(view->itemAt(empty), nullptr);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, empty);
        EXPECT_EQ(f->SelectedBoardItem, nullptr);
        EXPECT_TRUE(view->selectedItems().isEmpty());
        EXPECT_EQ(panel(), QStringList({c.resetCaption, "", "", "", "", "", ""}));
        EXPECT_EQ(gridRows(), 0);
    }
}

TEST_F(BoardTest, BillingTexts)
{
    board();
    EXPECT_EQ(TmainForm::billingText("男宾", "男"), "60分钟30元");
    EXPECT_EQ(TmainForm::billingText("女宾", "女"), "不计费");
    // This method has no row in 钟点计费, so its own name is shown instead of a price per unit of
    // time.
    EXPECT_EQ(TmainForm::billingText("VIP 厅", "包间"), "按全天计费");
    EXPECT_EQ(TmainForm::billingText("无此类型", "男"), "不计费");
    // Has no where clause, but the table holds just the row from SetUp. The fraction in 12.5 shows
    // that prices are not rounded to whole yuan, while 30 above is written without decimals.
    exec("update [钟点计费] set [单位价格(元)]=12.5, [计费单位(分钟)]=30");
    EXPECT_EQ(TmainForm::billingText("男宾", "男"), "30分钟12.5元");
    const QDateTime t(QDate(2026, 1, 15), QTime(9, 1, 30));
    // 59 * 60 + 59 is 3599 seconds: unfinished minutes are dropped, not rounded up to the hour.
    EXPECT_EQ(TmainForm::elapsedText(t, t.addSecs(59 * 60 + 59)), "0小时59分");
    EXPECT_EQ(TmainForm::elapsedText(t, t.addSecs(125 * 60)), "2小时5分");
}

TEST_F(BoardTest, ClickOnRooms)
{
    exec("update [手牌房间] set [人数]=3, [来宾手牌]='012,007' where [编号]='V2'");
    // Here the stored 268 equals the sum of the two lines added next, 200 + 68.
    openBill("012", "B0009", 100, 268, {});
    addLine("B0009", "012", "V2包间", 200);
    addLine("B0009", "012", "果盘", 68);
    TmainForm* f = board();
    f->Image1MouseDown(300);

    click("V1");
    EXPECT_EQ(panel(), QStringList({"VIP 厅V1", "按全天计费", "", "", "", "", ""}));
    EXPECT_EQ(gridRows(), 0);

    click("V2");
    EXPECT_EQ(f->SelectedBoardItem, item("V2"));
    EXPECT_EQ(panel(), QStringList({"VIP 厅V2", "按全天计费", "01-15 08:55", "1小时5分", "￥268.00", "3",
                                    "V2包间  消费清单    012,007"}));
    // The grid holds the guest's 果盘 too, not just the line that names the room.
    EXPECT_EQ(gridRows(), 2);

    // A room line left on a room already free shows nothing more.
    setState("V2", "可供");
    click("V2");
    EXPECT_EQ(panel(), QStringList({"VIP 厅V2", "按全天计费", "", "", "", "", ""}));

    // A room row gone from under its board item is not free: its line and its guest's bill still show.
    exec("delete from [手牌房间] where [编号]='V2'");
    click("V2");
    EXPECT_EQ(panel(),
              QStringList({"V2", "不计费", "01-15 08:55", "1小时5分", "￥268.00", "", "V2包间  消费清单    "}));
    EXPECT_EQ(gridRows(), 2);
}

TEST_F(BoardTest, QuickFindSelectsTheFirstExactMatch)
{
    openBill("012", "B0001", 100, 50, {12.5, 20});
    TmainForm* f = board();
    // Starts on the other tab, so the switch to the found item's tab can be seen.
    f->PageControl1->setCurrentIndex(1);
    // The blanks around the number are trimmed before the search, and after a hit the box is
    // emptied.
    find(" 012 ");
    ASSERT_EQ(f->SelectedBoardItem, item("012"));
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(item("012")->isSelected());
    EXPECT_EQ(f->BoardViews[0]->currentItem(), item("012"));
    EXPECT_EQ(f->Edit1->text(), "");
    // The find shows the bill's stored amount, not the sum of its lines.
    EXPECT_EQ(panel(), QStringList({"男宾(男)012", "60分钟30元", "01-15 08:55", "1小时5分", "￥100.00", "￥50.00",
                                    "012手牌  消费清单"}));
    EXPECT_EQ(gridRows(), 2);

    // Without an open bill the amount due stays empty.
    find("105");
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(panel(), QStringList({"女宾(女)105", "不计费", "", "", "", "", ""}));

    // The match is exact, so 12 does not find 012. A miss clears the selection but leaves the text
    // in the box for correction.
    find("12");
    EXPECT_EQ(test::texts(messages().take()), QStringList({"没有发现此手牌，请确认输入是否正确！"}));
    EXPECT_EQ(f->SelectedBoardItem, nullptr);
    EXPECT_EQ(f->Edit1->text(), "12");

    // Blanks alone count as no input and bring up no message.
    find("   ");
    EXPECT_TRUE(messages().take().isEmpty());
    f->Edit1->setText("003");
    // Any key but Return leaves the text alone, even though 003 would be found.
    f->Edit1KeyPress(Qt::Key_A);
    EXPECT_EQ(f->SelectedBoardItem, nullptr);
}

TEST_F(BoardTest, QuickFindMissesInRoomModeToo)
{
    TmainForm* f = board();
    f->Image1MouseDown(466);
    // 012 is a hand tag and so is not on the board while rooms are shown; the search covers the
    // current mode alone.
    find("012");
    const auto shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "提示信息");
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    find("V1");
    EXPECT_EQ(f->SelectedBoardItem, item("V1"));
    EXPECT_EQ(f->Label1->text(), "VIP 厅V1");
}

TEST_F(BoardTest, PictureOfTheBoard)
{
    for (int i = 0; i < 14; ++i) {
        static const char* states[] = {"可供", "占用", "预订", "停用", "可供", "维修", "可供"};
        // Pads the number to three digits, from 020 to 033. The 14 tags run twice through the
        // seven states, so the picture holds each kind of item, the one without an icon included.
        addTag(QStringLiteral("%1").arg(20 + i, 3, 10, QLatin1Char('0')), "男宾", "男", states[i % 7]);
    }
    openBill("012", "B0001", 100, 50, {12.5, 20});
    TmainForm* f = board();
    f->resize(1100, 720);
    f->show();
    click("012");
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(f->grab().save(LANYUE_PICTURE_DIR "/board.png"));
    f->Image1MouseDown(300);
    click("V2");
    QCoreApplication::processEvents(); // the views lay their items out later
    EXPECT_TRUE(f->grab().save(LANYUE_PICTURE_DIR "/board-rooms.png"));
}

} // namespace
