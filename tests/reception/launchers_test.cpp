// The main window's launchers of the front desk: their order of checks and what they fill in.
#include "desk_fixture.h"

#include "reception/deskroutes.h"
#include "reception/spztform.h"
#include "reception/thspform.h"
#include "reception/xgdjform.h"
#include "reception/yddjlrform.h"
#include "reception/ydglform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using test::DeskTest;

namespace {

// The same wording is expected for rooms as for tags, although it speaks of a tag: the state check
// below uses it for both 001 and V1.
const QString kNotOccupied = "不能对处于非占用状态的手牌进行此项操作！";

// The tests call the launchers' handlers on the main window and then read the window that opened,
// the message or the route taken. 001 and V1 are the occupied pair that passes the state checks;
// the other items supply free, reserved and disabled neighbours.
class LaunchersTest : public DeskTest
{
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        addTag("001", "男宾", "男", "占用");
        addTag("002", "男宾", "男", "可供");
        addTag("101", "女宾", "女", "可供");
        addTag("102", "女宾", "女", "停用");
        addTag("V1", "VIP厅", "包间", "占用");
        addTag("V2", "VIP厅", "包间", "可供");
        addTag("V3", "VIP厅", "包间", "预订");
        // The items are added after the base SetUp(), so the board must be rebuilt before select()
        // can find them.
        rebuild();
    }
};

// A row lists the checks one launcher makes, and a null or false field skips the matching step of
// the loop. The handler is a pointer to a member, so one loop can call all of them on the board.
struct LauncherCase
{
    const char* name;
    void (TmainForm::*handler)();
    const char* gate; // function name, or nullptr
    const char* gateRefusal;
    const char* modeRefusal; // in room mode, or nullptr
    const char* selectHint;  // or nullptr when the launcher needs no selection
    // True where the launcher turns down an item whose stored state is not 占用.
    bool checksState;
};

// Each round goes through the checks from first to last, satisfying the earlier ones and failing
// the next, so the message received tells which check spoke. No round lets a launcher through to
// its work.
TEST_F(LaunchersTest, EachLauncherChecksGateModeSelectionAndStoredStateInThatOrder)
{
    // N17 and its pop-up twins N31 and N37 expect the same answers, as do N18 and N30, or N19, N32
    // and N39. A change to one launcher must therefore be made to its twins too. ToolButton2, N20,
    // N22 and N33 have nothing to check but the gate.
    const LauncherCase cases[] = {
        {"N17", &TmainForm::N17Click, "更换房间", "对不起，您无权进行更换房间操作！", nullptr, "请选择手牌后进行调整！",
         true},
        {"N18", &TmainForm::N18Click, "修改登记", "对不起，您无权进行修改登记操作！",
         "不能对包间直接修改，请找到此包间\n所属宾客的手牌后进行操作！", "请选择手牌后修改登记！", true},
        {"N19", &TmainForm::N19Click, "手牌状态", "对不起，您无权进行手牌状态操作！", nullptr, "请选定手牌调整状态！",
         false},
        {"N41", &TmainForm::N41Click, "预订管理", "对不起，您无权进行预订管理！", nullptr, "请选择包间后进行预订！",
         false},
        {"N28", &TmainForm::N28Click, "预订管理", "对不起，您无权进行预订管理！", nullptr, "请选择手牌后进行预订！",
         false},
        {"ToolButton2", &TmainForm::ToolButton2Click, "预订管理", "对不起，您无权进行预订管理！", nullptr, nullptr,
         false},
        {"N20", &TmainForm::N20Click, "预订管理", "对不起，您无权进行预订管理！", nullptr, nullptr, false},
        {"N22", &TmainForm::N22Click, "合并帐单", "对不起，您无权进行合并帐单操作！", nullptr, nullptr, false},
        {"N33", &TmainForm::N33Click, "合并帐单", "对不起，您无权进行合并帐单操作！", nullptr, nullptr, false},
        {"N30", &TmainForm::N30Click, "修改登记", "对不起，您无权进行修改登记操作！",
         "不能对包间直接修改，请找到此包间\n所属宾客的手牌后进行操作！", "请选择手牌后修改登记！", true},
        {"N31", &TmainForm::N31Click, "更换房间", "对不起，您无权进行更换房间操作！", nullptr, "请选择手牌后进行调整！",
         true},
        {"N37", &TmainForm::N37Click, "更换房间", "对不起，您无权进行更换房间操作！", nullptr, "请选择手牌后进行调整！",
         true},
        {"N32", &TmainForm::N32Click, "手牌状态", "对不起，您无权进行手牌状态操作！", nullptr, "请选定手牌调整状态！",
         false},
        {"N39", &TmainForm::N39Click, "手牌状态", "对不起，您无权进行手牌状态操作！", nullptr, "请选定手牌调整状态！",
         false},
        {"N29", &TmainForm::N29Click, nullptr, nullptr, nullptr, "请选择手牌后查看消费明细！", true},
        {"N38", &TmainForm::N38Click, nullptr, nullptr, nullptr, "请选择手牌后查看消费明细！", true},
        {"N40", &TmainForm::N40Click, nullptr, nullptr, nullptr, "请选择手牌后换服务生！", true},
        {"N36", &TmainForm::N36Click, nullptr, nullptr, nullptr, "请选择手牌后退房间！", true},
        {"ToolButton4", &TmainForm::ToolButton4Click, nullptr, nullptr,
         "不能向包间直接添加消费，请找到\r此宾客的手牌后添加消费！", "请选择手牌后增加消费！", true},
        {"N26", &TmainForm::N26Click, nullptr, nullptr, "不能向包间直接添加消费，请找到\r此宾客的手牌后添加消费！",
         "请选择手牌后增加消费！", true},
    };
    bool routed = false;
    // The attendant change of N40 goes through a route instead of a dialog, so NoDialogs could not
    // notice it. This handler records whether a refused click got through after all.
    reception::deskRoutes().attendantChange = [&](const reception::AttendantChange&) { routed = true; };
    for (const LauncherCase& c : cases) {
        SCOPED_TRACE(c.name);
        // It lives for the whole round, so a window shown at any of the steps is caught by the
        // check at the end.
        test::NoDialogs none;
        if (c.gate) {
            // The gate comes first: in room mode with nothing selected.
            refuse({c.gate});
            // For N18 this setup breaks three rules at once: no right, the room board and no
            // selection. Getting the gate's text shows that it is asked before the other two.
            showRooms();
            (board()->*c.handler)();
            expectMessage(c.gateRefusal, QMessageBox::Critical);
            // Emptying the rights table lifts the refusal again; otherwise the gate would answer
            // all the later steps of this round.
            exec("delete from [工作人员操作权限]");
        }
        if (c.modeRefusal) {
            showRooms();
            // V1 is selected and occupied, so nothing but the board mode is left to refuse.
            select("V1");
            (board()->*c.handler)();
            expectMessage(c.modeRefusal);
        }
        if (c.selectHint) {
            // The mode step may have left V1 selected. The hint expected here means that switching
            // boards also drops the selection.
            showTags();
            (board()->*c.handler)();
            expectMessage(c.selectHint);
        }
        if (c.checksState) {
            // The state as stored, not the picture: 001 shows 占用 but was settled elsewhere.
            for (bool rooms : {false, true}) {
                // A launcher that refuses rooms outright never reaches their state: N18 is tried
                // with 001 only, N17 with both 001 and V1.
                if (c.modeRefusal && rooms)
                    continue;
                if (rooms)
                    showRooms();
                else
                    showTags();
                // The update must come after the board is shown, because showing it first leaves
                // the old picture in place. Stored state and picture now disagree.
                exec("update [手牌房间] set [状态]='可供' where [编号] in ('001','V1')");
                select(rooms ? "V1" : "001");
                // Without a picture that still says occupied, the refusal below would not tell a
                // check of the stored state from a check of the picture.
                ASSERT_EQ(picture(rooms ? "V1" : "001"), 1);
                (board()->*c.handler)();
                expectMessage(kNotOccupied);
                // The occupied state is put back for the other board and for the next launcher,
                // whose steps also start from an occupied 001 and V1.
                exec("update [手牌房间] set [状态]='占用' where [编号] in ('001','V1')");
            }
        }
        EXPECT_TRUE(none.shown().isEmpty()) << none.shown().join(",").toStdString();
        rebuild();
    }
    EXPECT_FALSE(routed);
    // The route table outlives this test while the handler holds a reference to the local flag, so
    // it has to be cleared before returning.
    reception::deskRoutes() = {};
}

TEST_F(LaunchersTest, TheSwapOffersOnlyFreeItemsOfTheSameKind)
{
    // A second free tag of the same type as 001 shows that the list holds more than one entry and
    // comes in number order.
    addTag("003", "男宾", "男", "可供");
    rebuild();
    TthspForm* w = app::forms().thspForm;
    auto offered = [&] {
        QStringList items;
        for (int i = 0; i < w->ComboBox1->count(); ++i)
            items << w->ComboBox1->itemText(i);
        return items;
    };
    select("001");
    {
        test::NoDialogs none;
        board()->N17Click();
        EXPECT_EQ(none.shown(), QStringList{"thspForm"});
    }
    // 101 is offered to a guest with a 男 tag: the swap separates tags from rooms, not one tag type
    // from another. 001 is occupied and 102 disabled, so both are missing.
    EXPECT_EQ(offered(), QStringList({"002", "003", "101"})) << "free tags of every tag type";
    // Nothing is preselected, so the new tag has to be chosen deliberately.
    EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(w->Label3->text(), "001");
    EXPECT_EQ(w->TypeNature, "男");
    showRooms();
    select("V1");
    {
        test::NoDialogs none;
        board()->N37Click();
    }
    // V1 is occupied and V3 reserved, which leaves V2 as the only free room.
    EXPECT_EQ(offered(), QStringList({"V2"}));
    EXPECT_EQ(w->TypeNature, "包间");
}

TEST_F(LaunchersTest, RegistrationChangeOpensOnTheOpenBillOrEmpty)
{
    TxgdjForm* w = app::forms().xgdjForm;
    select("001");
    {
        test::NoDialogs none;
        board()->N18Click();
        EXPECT_EQ(none.shown(), QStringList{"xgdjForm"});
    }
    EXPECT_EQ(w->Label1->text(), "001");
    // 001 is occupied but has no open bill yet; the window still opens, with amount and remark
    // empty.
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 0);
    EXPECT_EQ(w->Edit1->text(), "");
    openBill("001", "KD1", 88.5);
    exec("update [顾客开单] set [备注]='生日' where [手牌号]='001'");
    // A leftover 20 is planted in the second amount to show that the next opening resets it to 0
    // while the first takes 88.5 from the bill.
    w->CurrencyEdit2->setValue(20);
    {
        test::NoDialogs none;
        board()->N30Click();
    }
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 88.5);
    EXPECT_DOUBLE_EQ(w->CurrencyEdit2->value(), 0);
    EXPECT_EQ(w->Edit1->text(), "生日");
}

TEST_F(LaunchersTest, TheStatusWindowOpensForAnyStateAndTheDoubleClickPathIsGatedToo)
{
    TspztForm* w = app::forms().spztForm;
    showRooms();
    // A reserved room is enough here, since the status window does not ask for an occupied item.
    select("V3");
    {
        test::NoDialogs none;
        board()->N19Click();
        EXPECT_EQ(none.shown(), QStringList{"spztForm"});
    }
    EXPECT_EQ(w->Label3->text(), "V3");
    EXPECT_EQ(w->Label4->text(), "预订");
    EXPECT_EQ(w->TypeName, "VIP厅");
    EXPECT_EQ(w->TypeNature, "包间");

    {
        test::NoDialogs none;
        // The tag 102 is opened while the room board is showing, so state and type must come from
        // the number passed in and not from the selected V3.
        board()->OpenStatusWindow("102");
        EXPECT_EQ(none.shown(), QStringList{"spztForm"});
    }
    EXPECT_EQ(w->Label4->text(), "停用");
    EXPECT_EQ(w->TypeName, "女宾");

    // The double-click path calls OpenStatusWindow() directly and bypasses the menu handlers, so
    // the function needs the gate itself.
    refuse({"手牌状态"});
    test::NoDialogs none;
    board()->OpenStatusWindow("102");
    expectMessage("对不起，您无权进行手牌状态操作！", QMessageBox::Critical);
    EXPECT_TRUE(none.shown().isEmpty());
}

TEST_F(LaunchersTest, AReservationFromTheBoardStartsWithThatItemWhateverItsState)
{
    TyddjlrForm* w = app::forms().yddjlrForm;
    // A row left from an earlier reservation must be gone after the launch; if it stayed, the
    // joined text below would hold two entries.
    exec("insert into [临时预订单] values ('旧','X')");
    select("001");
    {
        test::NoDialogs none;
        board()->N28Click();
        EXPECT_EQ(none.shown(), QStringList{"yddjlrForm"});
    }
    // A tag type is written with its nature in brackets, 男宾(男), whereas the room type further down
    // stands alone as VIP厅.
    EXPECT_EQ(scalar("select group_concat([预订类型]||'/'||[预订房间]) from [临时预订单]").toString(), "男宾(男)/001");
    EXPECT_TRUE(w->IsNew);
    EXPECT_EQ(w->ComboBox1->count(), 3);
    EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
    // The three preset times lie one hour apart: 11:00, 12:00 and 13:00.
    EXPECT_EQ(w->DateEdit1->text() + " " + w->MaskEdit1->text(), "2026-01-15 11:00:00");
    EXPECT_EQ(w->DateEdit2->text() + " " + w->MaskEdit2->text(), "2026-01-15 12:00:00");
    EXPECT_EQ(w->DateEdit3->text() + " " + w->MaskEdit3->text(), "2026-01-15 13:00:00");
    showRooms();
    select("V1");
    {
        test::NoDialogs none;
        board()->N41Click();
    }
    EXPECT_EQ(scalar("select group_concat([预订类型]||'/'||[预订房间]) from [临时预订单]").toString(), "VIP厅/V1");

    // The list opens on every reservation.
    addReservation("V2", "2026-01-15 12:00:00", "2026-01-15 13:00:00");
    TydglForm* list = app::forms().ydglForm;
    // An old search text is planted; the launcher must clear it, or the list could open filtered
    // and miss the reservation.
    list->Edit1->setText("旧");
    {
        test::NoDialogs none;
        board()->ToolButton2Click();
        EXPECT_EQ(none.shown(), QStringList{"ydglForm"});
    }
    EXPECT_EQ(list->Edit1->text(), "");
    EXPECT_EQ(dm().ADODS_ydbj.recordCount(), 1);
    list->FormClose();
}

TEST_F(LaunchersTest, AttendantChangeHandsOverTheRoomsNewestLine)
{
    QList<reception::AttendantChange> changes;
    reception::deskRoutes().attendantChange = [&](const reception::AttendantChange& c) { changes << c; };
    showRooms();
    select("V1");
    // No line for V1 exists yet. The change is handed over all the same, with an empty bill and a
    // price of 0, and becomes changes[0].
    board()->N40Click();
    openBill("001", "A");
    openBill("002", "B");
    addLine("A", "001", "V1包间", 30, 0, "停止计费");
    // This line is entered after the stopped one of bill A and so is the room's newest. Its item
    // name is the room number followed by 包间, and its amount is 2.5 times 60, or 150.
    const qint64 current = insert("顾客消费", {{"帐单号", "B"},
                                               {"手牌号", "002"},
                                               {"消费项目", "V1包间"},
                                               {"项目单价", 60},
                                               {"消费数量", 2.5},
                                               {"消费金额", 150},
                                               {"结帐标志", 0}});
    ASSERT_GT(current, 0);
    board()->N40Click();
    // A fatal check, because the lines below index the list up to 1.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].room, "V1");
    EXPECT_EQ(changes[0].roomType, "VIP厅");
    EXPECT_EQ(changes[0].bill, "");
    EXPECT_DOUBLE_EQ(changes[0].unitPrice, 0);
    EXPECT_EQ(changes[1].bill, "B");
    EXPECT_EQ(changes[1].tag, "002");
    EXPECT_DOUBLE_EQ(changes[1].quantity, 2.5);
    EXPECT_DOUBLE_EQ(changes[1].unitPrice, 60);
    // The handler refers to the local list, so it must not stay in the shared routes after the
    // test ends.
    reception::deskRoutes() = {};
}

TEST_F(LaunchersTest, MenusPopUpsAndToolButtonsStandWhereTheCashierLooks)
{
    TmainForm* f = board();
    QStringList menus;
    for (QAction* a : f->menuBar()->actions())
        menus << a->text();
    // Only the first three menus are fixed; others may follow them.
    EXPECT_EQ(menus.mid(0, 3), QStringList({"来宾登记", "收银结算", "系统维护"}));
    auto captions = [](QMenu* menu) {
        QStringList list;
        // Object name and caption are joined, so a handler tied to the wrong caption shows up as
        // well as a wrong order. Separators appear as a dash.
        for (QAction* a : menu->actions())
            list << (a->isSeparator() ? "-" : a->objectName() + " " + a->text());
        return list;
    };
    EXPECT_EQ(captions(f->GuestMenu),
              QStringList({"N16 顾客开单", "N17 更换房间", "N18 修改登记", "N19 手牌状态", "N20 预订管理"}));
    EXPECT_EQ(captions(f->CashierMenu), QStringList({"N21 宾客结帐", "N22 合并帐单", "N23 已挂帐单结帐", "N24 代金券管理"}));
    EXPECT_EQ(captions(f->PopupMenu1),
              QStringList({"N25 顾客开单", "N26 增加消费", "N27 宾客结帐", "-", "N28 宾客预订", "N30 修改登记",
                           "N31 更换手牌", "N32 手牌状态", "-", "N29 消费明细", "N33 合并帐单", "N34 分拆结帐"}));
    EXPECT_EQ(captions(f->PopupMenu2), QStringList({"N35 开房间", "N36 退房间", "N37 换房间", "N38 房内宾客", "-",
                                                    "N39 改变房态", "N40 换服务生", "N41 预订房间"}));
    QStringList tools;
    // The cast drops whatever is not a tool button, and the name list drops unrelated buttons. The
    // relative order of the five named ones is what counts.
    for (QAction* a : f->ToolBar1->actions())
        if (auto* b = qobject_cast<QToolButton*>(f->ToolBar1->widgetForAction(a)))
            if (QStringList{"ToolButton1", "ToolButton4", "ToolButton2", "ToolButton12", "ToolButton7"}.contains(
                    b->objectName()))
                tools << b->objectName() + " " + b->text(); // the front desk's buttons, whatever stands between
    EXPECT_EQ(tools, QStringList({"ToolButton1 顾客开单", "ToolButton4 增加消费", "ToolButton2 预订管理",
                                  "ToolButton12 技师管理", "ToolButton7 系统设置"}));
}

} // namespace

namespace {

TEST_F(LaunchersTest, TheRoomPanelShowsTheBillOfTheRoomsNewestLine)
{
    openBill("001", "A");
    openBill("002", "B");
    // The room line of A is older than that of B. Choosing the first match would bring up bill A
    // with two lines, 30 and 10, instead of the single line of 60 from bill B.
    addLine("A", "001", "V1包间", 30, 0, "停止计费"); // the guests before the room was let go
    addLine("A", "001", "啤酒", 10);
    addLine("B", "002", "V1包间", 60, 0, "按全天计费");
    showRooms();
    select("V1");
    data::Query& lines = dm().ADOQ_xfxm;
    // Must hold before the field is read, since the next line takes its value from the current
    // row.
    ASSERT_EQ(lines.recordCount(), 1);
    EXPECT_DOUBLE_EQ(lines.fieldByName("消费金额").toDouble(), 60);
}

} // namespace
