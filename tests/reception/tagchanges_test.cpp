// Hand-tag status by hand, tag and room swaps, registration changes and letting a room go.
#include "desk_fixture.h"

#include "reception/deskroutes.h"
#include "reception/spztform.h"
#include "reception/tagchanges.h"
#include "reception/thspform.h"
#include "reception/xgdjform.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QToolButton>

using test::DeskTest;

namespace {

// Changes tags and rooms through the status, swap and registration windows, the board, or the
// functions behind them, then compares the stored rows with the pictures and counters on the
// board. SetUp creates an occupied and a free item of both kinds, tag and room, and rebuilds the
// board from them. Windows are filled by hand through their labels and type fields before a button
// is clicked, so a label has to agree with the state a test means. A dialog result of -1 is set
// beforehand to tell a window that stayed open from one that closed.
class TagChangesTest : public DeskTest
{
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        addTag("001", "男宾", "男", "占用");
        addTag("002", "男宾", "男", "可供");
        addTag("201", "女宾", "女", "可供");
        addTag("V1", "VIP厅", "包间", "占用");
        addTag("V2", "VIP厅", "包间", "可供");
        rebuild();
    }
    qint64 rows(const QString& table, const QString& where) { return count(table, where); }
};

// ---- Status window ----

struct StatusCase
{
    const char* state;
    int button; // 1 变为可供, 4 变为停用
    const char* stored;
    bool refused;
};

TEST_F(TagChangesTest, StatusWindowFreesAndStopsOnlyBetweenOutOfServiceAndFree)
{
    // Both buttons accept an item that is free or out of service, even if it already has the
    // wanted state. An occupied or reserved item is refused and keeps its state.
    const StatusCase cases[] = {
        {"停用", 1, "可供", false}, {"可供", 1, "可供", false}, {"占用", 1, "占用", true}, {"预订", 1, "预订", true},
        {"可供", 4, "停用", false}, {"停用", 4, "停用", false}, {"占用", 4, "占用", true}, {"预订", 4, "预订", true},
    };
    TspztForm* w = app::forms().spztForm;
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " button " + std::to_string(c.button));
        // The row is made anew for each case and the board rebuilt, so the picture checked below
        // can't be left from the case before.
        exec("delete from [手牌房间] where [编号]='050'");
        addTag("050", "男宾", "男", c.state);
        rebuild();
        w->Label3->setText("050");
        w->Label4->setText(c.state);
        w->TypeName = "男宾";
        w->TypeNature = "男";
        // Qt closes a dialog with 0 for rejected or 1 for accepted, so -1 survives only if the
        // window didn't close.
        w->setResult(-1);
        c.button == 1 ? w->SpeedButton1Click() : w->SpeedButton4Click();
        if (c.refused) {
            expectMessage("没有可寄托的主单，不能改变其状态！");
            EXPECT_EQ(w->result(), -1) << "a refusal keeps the window open";
        } else {
            expectNoMessage();
            EXPECT_NE(w->result(), -1);
        }
        EXPECT_EQ(state("050"), c.stored);
        EXPECT_EQ(picture("050"), TmainForm::statePicture(c.stored));
    }
}

TEST_F(TagChangesTest, StatusChangesMoveTheFreeAndOutOfServiceCounters)
{
    // 001 占用, 002 可供, 201 可供 on the hand-tag board.
    ASSERT_EQ(counters(), QStringList({"3", "1", "2", "0", "0"}));
    TspztForm* w = app::forms().spztForm;
    w->Label3->setText("002");
    w->Label4->setText("可供");
    w->SpeedButton4Click();
    EXPECT_EQ(counters(), QStringList({"3", "1", "1", "0", "1"}));
    EXPECT_EQ(picture("002"), 3);
    // The window is not opened anew between the clicks, so its label is brought up to date by
    // hand.
    w->Label4->setText("停用");
    w->SpeedButton1Click();
    EXPECT_EQ(counters(), QStringList({"3", "1", "2", "0", "0"}));
    EXPECT_EQ(picture("002"), 0);
}

TEST_F(TagChangesTest, OccupyingLeadsToRegistrationOrRoomOpeningAfterTheBookingChoice)
{
    QStringList calls;
    // The routes are replaced by recorders that write into one list, so the order of the calls is
    // checked along with their arguments.
    reception::deskRoutes().offerBookings = [&](const QString& n) { calls << "bookings " + n; };
    reception::deskRoutes().registration = [&](const QString& tag, const QString& name, const QString& nature) {
        calls << "registration " + tag + " " + name + "(" + nature + ")";
    };
    reception::deskRoutes().roomOpening = [&](const reception::RoomOpening& r) {
        calls << "room " + r.room + " " + r.state + " " + r.guestTags + " " + QString::number(r.guestCount);
    };
    // The guests and their number are not given to the window, so their presence in the recorded
    // call shows that they were read from the room's row.
    exec("update [手牌房间] set [来宾手牌]='001,002',[人数]=2 where [编号]='V2'");
    struct Case
    {
        const char* number;
        const char* state;
        const char* nature;
        QStringList calls;
        bool refused;
    };
    // A reserved item first offers its bookings and then goes on to registration or room opening,
    // depending on its nature. The stored state of 002 and V2 stays free throughout, so the
    // booking step follows the label. An item out of service is refused with a message, while an
    // occupied one closes the window without a message or a call.
    const Case cases[] = {
        {"002", "可供", "男", {"registration 002 男宾(男)"}, false},
        {"002", "预订", "男", {"bookings 002", "registration 002 男宾(男)"}, false},
        {"V2", "可供", "包间", {"room V2 可供 001,002 2"}, false},
        {"V2", "预订", "包间", {"bookings V2", "room V2 可供 001,002 2"}, false},
        {"002", "停用", "男", {}, true},
        {"001", "占用", "男", {}, false},
    };
    TspztForm* w = app::forms().spztForm;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.state);
        calls.clear();
        w->Label3->setText(c.number);
        w->Label4->setText(c.state);
        w->TypeName = QString(c.nature) == "包间" ? "VIP厅" : "男宾";
        w->TypeNature = c.nature;
        w->setResult(-1);
        w->SpeedButton2Click();
        EXPECT_EQ(calls, c.calls);
        if (c.refused) {
            expectMessage("没有可寄托的主单，不能改变其状态！");
            EXPECT_EQ(w->result(), -1);
        } else {
            expectNoMessage();
            EXPECT_NE(w->result(), -1);
        }
    }
    // The recorders hold references to the local list of calls, so they must be gone before this
    // function ends.
    reception::deskRoutes() = {};
}

TEST_F(TagChangesTest, ReservingAFreeItemOpensTheEntryWithThatItem)
{
    TspztForm* w = app::forms().spztForm;
    w->Label3->setText("V2");
    w->Label4->setText("可供");
    w->TypeName = "VIP厅";
    w->TypeNature = "包间";
    QStringList shown;
    {
        // The temporary table is read while the entry is open, which shows that the item was added
        // before the window appeared. Returning Rejected then leaves without saving.
        ui::ModalScript script([&](QDialog* d) {
            shown << d->objectName();
            EXPECT_EQ(scalar("select [预订类型]||'/'||[预订房间] from [临时预订单]").toString(), "VIP厅/V2");
            return int(QDialog::Rejected);
        });
        w->SpeedButton3Click();
    }
    EXPECT_EQ(shown, QStringList{"yddjlrForm"});
    EXPECT_EQ(state("V2"), "可供") << "only a saved reservation reserves the item";

    for (const char* s : {"占用", "停用"}) {
        w->Label4->setText(s);
        w->SpeedButton3Click();
        expectMessage("没有可寄托的主单，不能改变其状态！");
    }
    refuse({"预订管理", "顾客开单"});
    // The label still says 停用 from the loop, which alone would be refused. The message about the
    // missing right appears instead, so the right is checked before the state.
    w->SpeedButton3Click();
    expectMessage("对不起，您无权进行预订管理！", QMessageBox::Critical);
    w->SpeedButton2Click();
    expectMessage("对不起，您无权进行顾客开单操作！", QMessageBox::Critical);
}

// ---- Swaps ----

TEST_F(TagChangesTest, TagSwapMovesTheOpenBillItsLinesAndCommissionsButNotTheHistory)
{
    // The tag has a settled bill from yesterday and an open one, each with lines and a commission.
    // A swap that looked only at the tag number would rewrite both.
    openBill("001", "KD202601140001", 50, "2026-01-14 20:00:00", 1); // settled yesterday
    addLine("KD202601140001", "001", "啤酒", 10, 1);
    addCommission("J1", "足疗", "001", "KD202601140001", 1);
    openBill("001", "KD202601150001", 100);
    // The number of this line is handed to the commission of J2, which ties the commission to the
    // open bill's line.
    const qint64 open = addLine("KD202601150001", "001", "足疗", 88);
    addLine("KD202601150001", "001", "可乐", 5);
    addCommission("J2", "足疗", "001", "KD202601150001", open);

    TthspForm* w = app::forms().thspForm;
    w->Label3->setText("001");
    w->TypeNature = "男";
    w->ComboBox1->addItem("201");
    w->ComboBox1->setCurrentIndex(w->ComboBox1->count() - 1);
    w->BitBtn1Click();
    expectNoMessage();

    EXPECT_EQ(count("顾客开单", "[手牌号]='201' and [结帐标志]=0 and [押金金额]=100"), 1);
    EXPECT_EQ(count("顾客开单", "[手牌号]='001' and [结帐标志]<>0"), 1) << "the settled bill keeps the old tag";
    // Both open lines move to the new tag; the settled beer line stays with the old one, so past
    // bills still show the tag that was really used.
    EXPECT_EQ(count("顾客消费", "[手牌号]='201'"), 2);
    EXPECT_EQ(count("顾客消费", "[手牌号]='001' and [结帐标志]<>0"), 1);
    EXPECT_EQ(count("员工提成", "[手牌号]='201' and [技师编号]='J2'"), 1);
    EXPECT_EQ(count("员工提成", "[手牌号]='001' and [技师编号]='J1'"), 1);
    EXPECT_EQ(state("001"), "可供");
    EXPECT_EQ(state("201"), "占用");
    EXPECT_EQ(picture("001"), 0);
    EXPECT_EQ(picture("201"), 1);
    EXPECT_EQ(counters(), QStringList({"3", "1", "2", "0", "0"})) << "one freed, one taken: no counter moves";
}

TEST_F(TagChangesTest, SwapRefusalsAndSwapsWithNothingToMoveLeaveEverythingAsItWas)
{
    TthspForm* w = app::forms().thspForm;
    w->Label3->setText("001");
    w->TypeNature = "男";
    w->ComboBox1->clear();
    // Set once for the whole test: the two refusals and both swaps without anything to move must
    // leave it untouched.
    w->setResult(-1);
    w->BitBtn1Click();
    expectMessage("调整手牌不能为空！", QMessageBox::Critical);
    w->ComboBox1->addItem("001");
    w->ComboBox1->setCurrentIndex(0);
    w->BitBtn1Click();
    expectMessage("调整手牌不能和原来手牌相同！");

    // An occupied tag without an open bill, and an occupied room without an open room line.
    struct Case
    {
        const char* old;
        const char* nature;
        const char* target;
    };
    for (const Case& c : {Case{"001", "男", "002"}, Case{"V1", "包间", "V2"}}) {
        SCOPED_TRACE(c.old);
        w->Label3->setText(c.old);
        w->TypeNature = c.nature;
        w->ComboBox1->clear();
        w->ComboBox1->addItem(c.target);
        w->ComboBox1->setCurrentIndex(0);
        w->BitBtn1Click();
        expectNoMessage();
        // With nothing to move, neither state changes. Freeing the old item or occupying the new
        // one alone would leave the board at odds with the bills.
        EXPECT_EQ(state(c.old), "占用");
        EXPECT_EQ(state(c.target), "可供");
        EXPECT_EQ(w->result(), -1) << "the window stays open";
    }
}

TEST_F(TagChangesTest, RoomSwapMovesTheNewestRoomLineItsCommissionAndItsGuests)
{
    // V1 was let go (its first line stopped) and opened again for new guests.
    openBill("001", "KD202601150001");
    openBill("002", "KD202601150002");
    // Both lines carry the same item name and are unsettled, so name and settlement flag can't
    // tell them apart. The current one is the newer, with the higher number.
    const qint64 old = addLine("KD202601150001", "001", "V1包间", 120, 0, "停止计费");
    const qint64 current = addLine("KD202601150002", "002", "V1包间", 60, 0, "按全天计费");
    addCommission("J1", "V1包间", "001", "KD202601150001", old);
    addCommission("J2", "V1包间", "002", "KD202601150002", current);
    exec("update [手牌房间] set [来宾手牌]='002',[人数]=3 where [编号]='V1'");

    // The inner check looks at the result of SwapRoom, the outer one at whether runAction
    // completed the action.
    ASSERT_TRUE(ui::runAction(dm().mainADOC, [&] { EXPECT_TRUE(reception::SwapRoom(dm(), "V1", "V2")); }));
    EXPECT_EQ(scalar(QString("select [消费项目] from [顾客消费] where [编号]=%1").arg(current)).toString(), "V2包间");
    // The stopped line belongs to guests who really used V1, so it and the commission of J1 keep
    // the old room name.
    EXPECT_EQ(scalar(QString("select [消费项目] from [顾客消费] where [编号]=%1").arg(old)).toString(), "V1包间");
    EXPECT_EQ(scalar("select [服务项目] from [员工提成] where [技师编号]='J2'").toString(), "V2包间");
    EXPECT_EQ(scalar("select [服务项目] from [员工提成] where [技师编号]='J1'").toString(), "V1包间");
    // The guests and their number move with the state: V2 takes over 002 and 3, and V1 is left
    // free with an empty guest list and 0.
    EXPECT_EQ(scalar("select [状态]||'/'||[来宾手牌]||'/'||[人数] from [手牌房间] where [编号]='V2'").toString(),
              "占用/002/3");
    EXPECT_EQ(scalar("select [状态]||'/'||[来宾手牌]||'/'||[人数] from [手牌房间] where [编号]='V1'").toString(),
              "可供//0");
    EXPECT_EQ(count("顾客开单", "[手牌号] in ('001','002') and [结帐标志]=0"), 2) << "the guests' bills stay";
}

// ---- Registration change ----

TEST_F(TagChangesTest, RegistrationChangeAddsTheFurtherDepositAndStoresTheRemark)
{
    openBill("001", "KD202601150001", 100);
    TxgdjForm* w = app::forms().xgdjForm;
    w->Label1->setText("001");
    // The first box holds the deposit already paid and the second what is added, so 100 + 50 is
    // stored as 150. Adding both boxes to the stored amount would give 250.
    w->CurrencyEdit1->setValue(100);
    w->CurrencyEdit2->setValue(50);
    w->Edit1->setText("  ");
    w->BitBtn1Click();
    expectMessage("修改信息成功！");
    // The remark of two spaces is stored as empty text. A null would make the whole joined text
    // null, since || gives null if either side is null. The ".0" is how SQLite writes a real
    // number as text.
    EXPECT_EQ(scalar("select [押金金额]||'/'||[备注] from [顾客开单] where [手牌号]='001'").toString(), "150.0/");

    // The further deposit takes no negative amount.
    w->CurrencyEdit2->setValue(-30);
    // The box limits a value to its range, so -30 ends up at its lower bound of 0.
    EXPECT_DOUBLE_EQ(w->CurrencyEdit2->value(), 0);
}

TEST_F(TagChangesTest, RegistrationChangeWithoutAnOpenBillSaysSo)
{
    // The only bill is settled. It must not be taken for an open one, so its deposit stays at 100
    // instead of growing to 150.
    openBill("001", "KD202601140001", 100, "2026-01-14 20:00:00", 1);
    TxgdjForm* w = app::forms().xgdjForm;
    w->Label1->setText("001");
    w->CurrencyEdit1->setValue(0);
    w->CurrencyEdit2->setValue(50);
    w->setResult(-1);
    w->BitBtn1Click();
    expectMessage("此手牌未开单！");
    EXPECT_EQ(w->result(), -1);
    EXPECT_DOUBLE_EQ(scalar("select [押金金额] from [顾客开单]").toDouble(), 100);
}

// ---- Letting a room go ----

TEST_F(TagChangesTest, LettingARoomGoTwiceAfterReopeningStopsTheNewGuestsLine)
{
    // The last value is whom the technician is serving. It is filled here so that clearing it can
    // be seen later.
    addTechnician("J1", "小红", "忙", "old");
    addTechnician("J2", "小兰", "忙", "new");
    openBill("001", "KD202601150001");
    openBill("002", "KD202601150002");
    const qint64 old = addLine("KD202601150001", "001", "V1包间", 120, 0, "按全天计费");
    addCommission("J1", "V1包间", "001", "KD202601150001", old);
    exec("update [手牌房间] set [来宾手牌]='001',[人数]=2 where [编号]='V1'");

    // Letting the room go stops the billing of its line and frees the technician whose commission
    // belongs to that line.
    ASSERT_TRUE(ui::runAction(dm().mainADOC, [&] { reception::LetRoomGo(dm(), "V1"); }));
    EXPECT_EQ(scalar(QString("select [计费方式] from [顾客消费] where [编号]=%1").arg(old)).toString(), "停止计费");
    // State and served guest are joined, so a bare 闲 shows that "old" was cleared to empty text as
    // well.
    EXPECT_EQ(scalar("select [当前状态]||[当前服务对象] from [技师] where [编号]='J1'").toString(), "闲");
    EXPECT_EQ(scalar("select [状态]||'/'||[来宾手牌]||'/'||[人数] from [手牌房间] where [编号]='V1'").toString(),
              "可供/001/2")
        << "the guests stay in the room's row";

    // Opened again for other guests, then let go again.
    exec("update [手牌房间] set [状态]='占用' where [编号]='V1'");
    const qint64 current = addLine("KD202601150002", "002", "V1包间", 60, 0, "按全天计费");
    addCommission("J2", "V1包间", "002", "KD202601150002", current);
    ASSERT_TRUE(ui::runAction(dm().mainADOC, [&] { reception::LetRoomGo(dm(), "V1"); }));
    // Picking the oldest line of the room would stop the first one a second time and leave the new
    // guests' line running and J2 busy.
    EXPECT_EQ(scalar(QString("select [计费方式] from [顾客消费] where [编号]=%1").arg(current)).toString(), "停止计费");
    EXPECT_EQ(scalar("select [当前状态] from [技师] where [编号]='J2'").toString(), "闲");
    EXPECT_EQ(count("顾客消费", "[消费项目]='V1包间' and [计费方式]<>'停止计费'"), 0);
}

TEST_F(TagChangesTest, LeaveRoomFromTheBoardMovesCountersAndPicture)
{
    openBill("001", "KD202601150001");
    addLine("KD202601150001", "001", "V1包间", 120, 0, "按全天计费");
    showRooms();
    // The board now shows the two private rooms, one occupied and one free, so the hand tags no
    // longer count.
    ASSERT_EQ(counters(), QStringList({"2", "1", "1", "0", "0"}));
    select("V1");
    // Declines the first question, which must leave the room occupied. The second click has no
    // answer set and counts as confirmed.
    messages().answer(QMessageBox::Cancel);
    board()->N36Click();
    expectMessage("真的要停止此项目的消费吗？", QMessageBox::Question);
    EXPECT_EQ(state("V1"), "占用");
    board()->N36Click();
    expectMessage("真的要停止此项目的消费吗？", QMessageBox::Question);
    EXPECT_EQ(state("V1"), "可供");
    // Unlike saving a reservation, leaving the room moves the counters at once: one occupied less,
    // one free more, with the total unchanged.
    EXPECT_EQ(counters(), QStringList({"2", "0", "2", "0", "0"}));
    EXPECT_EQ(picture("V1"), 0);
    EXPECT_EQ(count("顾客开单", "[结帐标志]=0"), 1) << "the guests' bill stays open";
}

} // namespace
