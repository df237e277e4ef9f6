// The room-opening window: how it is prepared, the chosen tags, the questions asked before the
// confirmation writes, and what the board and the slip show after it.
#include "window_fixture.h"

#include "reception/kdxxreportform.h"
#include "reception/kfjform.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

// Drives the room-opening window from the board, with a modal script in the operator's place. The
// seed gives rooms in different states, and a double-click fills the window from the room and its
// type. Chosen hand tags are rows of 开房手牌区 and not just widget contents, so the tests read them
// back by query. After confirming, they compare consumption lines, room state, counters and the
// slip. An answer to a question has to be queued before the action that asks it.
class KfjFormTest : public test::ReceptionWindowTest
{
protected:
    void seed() override
    {
        addTariff("包厢计时", 60);
        // Holds two guests, so a third chosen tag brings up the capacity question and the
        // surcharge.
        addType("豪华包", "包间",
                {{"容纳人数", 2}, {"最低消费", 300}, {"全天房价", 888.5}, {"超员费", 50}, {"计费方式", "按全天计费"}});
        addType("小包", "包间", {{"容纳人数", 1}, {"计费方式", "已删除的计费"}});
        addType("男宾", "男");
        addTag("V1", "豪华包", "包间");
        addTag("V2", "豪华包", "包间", "预订");
        addTag("V3", "小包", "包间");
        addTag("V4", "旧包", "包间"); // its type is gone: no tab
        addTag("V9", "豪华包", "包间", "占用");
        exec("update [手牌房间] set [来宾手牌]='t9;',[人数]=1 where [编号]='V9'");
        // V3 is free but still carries its former guests, which the window must not take over.
        exec("update [手牌房间] set [来宾手牌]='old1;old2;',[人数]=2 where [编号]='V3'");
        // Stored out of order, so the list shows whether it sorts the tags.
        for (const char* t : {"t3", "t1", "t2"})
            addTag(t, "男宾", "男");
        // Occupied and with an open bill: choosing t3 asks no question, unlike t1 and t2.
        exec("update [手牌房间] set [状态]='占用' where [编号]='t3'");
        addOpenBill("t3", "KD202601140001", 20);
    }
    void SetUp() override
    {
        ReceptionWindowTest::SetUp();
        showRooms();
    }
    TkfjForm* window() { return app::forms().kfjForm; }
    QStringList listed()
    {
        QStringList out;
        for (int i = 0; i < window()->ListBox1->count(); ++i)
            out << window()->ListBox1->item(i)->text();
        return out;
    }
    // [序号]:[开房手牌] of the chosen tags.
    QStringList chosen()
    {
        // Rows are taken in the order they were inserted, so a wrong 序号 shows up instead of being
        // hidden by sorting on it.
        data::Query q(dm().mainADOC, "select [序号],[开房手牌] from [开房手牌区] order by rowid");
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.text("序号") + ":" + q.text("开房手牌");
        return out;
    }
    // Types the number and presses Return as the operator does. A tag without an open bill raises
    // a question, which stays in the message record until a test takes it.
    void add(const QString& tag)
    {
        window()->Edit2->setText(tag);
        QTest::keyClick(window()->Edit2, Qt::Key_Return);
    }
    // Opens the room's window from the board and leaves it filled.
    void open(const QString& room)
    {
        // Rejecting ends the dialog but does not destroy the window, so its widgets can still be
        // read and used.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        doubleClick(room);
        ASSERT_TRUE(script.shown().contains("kfjForm"));
    }
    void expectQuestion(const QString& text)
    {
        const QList<ui::ShownMessage> shown = messages().take();
        ASSERT_EQ(shown.size(), 1) << test::texts(shown).join(" | ").toStdString();
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].icon, QMessageBox::Question);
        EXPECT_EQ(shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
    const QString newTagQuestion = QStringLiteral("此手牌未开单，确定开房间时\n同时发手牌吗？");
};

TEST_F(KfjFormTest, TheWindowShowsTheRoomItsTypeAndEveryHandTag)
{
    // A row left from an earlier opening; the window must clear it before tags are chosen.
    exec("insert into [开房手牌区] values (1,'旧')");
    open("V1");
    TkfjForm* w = window();
    QStringList items;
    for (int i = 0; i < w->ComboBox1->count(); ++i)
        items << w->ComboBox1->itemText(i);
    // The stored tariff stands between two fixed entries, no charge first and the full-day charge
    // last.
    EXPECT_EQ(items, QStringList({"不计费", "包厢计时", "按全天计费"}));
    EXPECT_EQ(w->ComboBox1->currentText(), "按全天计费");
    EXPECT_EQ(w->Label11->text(), "V1");
    EXPECT_EQ(w->Label12->text(), "2");
    EXPECT_EQ(w->Label13->text(), "0");
    EXPECT_EQ(w->Label14->text(), "300");
    EXPECT_EQ(w->Label15->text(), "888.5");
    EXPECT_EQ(w->Label16->text(), "50");
    EXPECT_EQ(listed(), QStringList({"t1", "t2", "t3"}));
    EXPECT_TRUE(chosen().isEmpty());
    EXPECT_EQ(w->DBGrid1->columnWidth(0), 40);
    EXPECT_EQ(w->DBGrid1->columnWidth(1), 120);
    EXPECT_EQ(w->RoomState, "可供");
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 0);
    w->CurrencyEdit1->setValue(-50);
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 0) << "a deposit is never negative";
}

TEST_F(KfjFormTest, AFreeRoomStartsWithoutTheGuestsLeavingItKept)
{
    open("V3");
    EXPECT_EQ(window()->Label13->text(), "0");
    EXPECT_EQ(window()->RoomGuestTags, "");
    EXPECT_EQ(window()->RoomGuestCount, 0);
    // The billing stored with the type matches no entry of the box, so nothing is selected, rather
    // than the first entry by default.
    EXPECT_EQ(window()->ComboBox1->currentIndex(), -1) << "a billing that is no tariff any more";
}

TEST_F(KfjFormTest, ChosenTagsAreNumberedAndTheMainTagFollowsRemovals)
{
    open("V1");
    TkfjForm* w = window();
    // The answer serves one question only: the second attempt with t1 below gets the default and
    // goes through.
    messages().answer(QMessageBox::Cancel);
    add("t1");
    expectQuestion(newTagQuestion);
    EXPECT_EQ(w->Edit2->text(), "t1") << "cancel leaves the typed number";
    EXPECT_TRUE(chosen().isEmpty());

    add("t1");
    expectQuestion(newTagQuestion);
    add("t3"); // occupied: no question
    add("t2");
    expectQuestion(newTagQuestion);
    EXPECT_EQ(chosen(), QStringList({"1:t1", "2:t3", "3:t2"}));
    // The tag chosen first is the main one.
    EXPECT_EQ(w->Edit3->text(), "t1");
    EXPECT_EQ(w->Label13->text(), "3");
    EXPECT_TRUE(listed().isEmpty());

    // A chosen tag leaves the list, so entering t1 again is refused and cannot add it twice.
    add("t1");
    expectHint("手牌“t1”不在此列表中！");
    EXPECT_EQ(w->Edit2->text(), "t1");

    // Picks the first row, t1, for removal. The remaining tags move up and are numbered again from
    // 1, and t1 returns to the list.
    w->DBGrid1CellClick(w->DBGrid1->model()->index(0, 1));
    w->SpeedButton2Click();
    EXPECT_EQ(chosen(), QStringList({"1:t3", "2:t2"}));
    EXPECT_EQ(w->Edit3->text(), "t3") << "the first remaining tag becomes main";
    EXPECT_EQ(listed(), QStringList({"t1"}));
    EXPECT_EQ(w->Label13->text(), "2");

    // Clicking a row also makes its tag the main one, here t2 in place of t3.
    w->DBGrid1CellClick(w->DBGrid1->model()->index(1, 1));
    EXPECT_EQ(w->Edit3->text(), "t2");
}

TEST_F(KfjFormTest, ConfirmingAFreeRoomMovesTheRoomCountersAndPreviewsTheSlip)
{
    // Of the four rooms counted, V9 is occupied, V1 and V3 are free and V2 is reserved. V4 has no
    // tab and is not counted.
    EXPECT_EQ(counters(), QStringList({"4", "1", "2", "1", "0"}));
    ui::ModalScript script([&](QDialog* d) {
        add("t1");
        add("t2");
        window()->CurrencyEdit1->setValue(100);
        window()->BitBtn1Click();
        // Returns the result that the confirm button set, so a refused confirmation would not pass
        // as accepted.
        return d->result();
    });
    doubleClick("V1");
    EXPECT_EQ(test::texts(messages().take()), QStringList({newTagQuestion, newTagQuestion}));
    EXPECT_EQ(window()->Edit1->text(), "0");
    // The reminder box still holds 0, which must not store a reminder.
    EXPECT_EQ(count("开房提醒"), 0);
    // Both lines go to the main tag t1. The room line starts with quantity 0, so its amount is
    // 888.5 × 0 = 0, while the minimum charge is entered in full.
    EXPECT_EQ(linesOf("t1"), QStringList({"最低消费 300×1=300", "V1包间 888.5×0=0 按全天计费"}));
    EXPECT_EQ(stateOf("V1"), "占用");
    EXPECT_EQ(picture("V1"), 1);
    // One room moves from free (2 to 1) to occupied (1 to 2); the total and the reserved count
    // stay.
    EXPECT_EQ(counters(), QStringList({"4", "2", "1", "1", "0"}));
    EXPECT_FALSE(dm().ADODS_kfspq.isOpen());
    TkdxxreportForm* slip = app::forms().kdxxreportForm;
    EXPECT_EQ(slip->QRLabel2, "房间编号：V1");
    EXPECT_EQ(slip->QRLabel3, "开单手牌：t1;t2;");
    EXPECT_EQ(slip->QRLabel4, "押金金额：100.00");
    EXPECT_EQ(slip->QRLabel5, "进店时间：2026-01-15 10:00:00");
    EXPECT_EQ(previews().size(), 1);
}

TEST_F(KfjFormTest, TheCapacityQuestionIsAskedBeforeAnythingIsWritten)
{
    open("V1");
    TkfjForm* w = window();
    for (const char* t : {"t3", "t1", "t2"})
        add(t);
    // Drops the questions raised for t1 and t2, since expectQuestion accepts exactly one message.
    messages().take();
    w->Edit1->setText("30");
    messages().answer(QMessageBox::Cancel);
    w->BitBtn1Click();
    expectQuestion("追加手牌的数量超出了可容纳的人数，超出的\n人数将增加超员费！确定追加吗？");
    EXPECT_EQ(count("顾客消费"), 0);
    EXPECT_EQ(count("开房提醒"), 0);

    // Cancelling kept the tags and the reminder in the window, so a second press is enough to go
    // on.
    w->BitBtn1Click();
    expectQuestion("追加手牌的数量超出了可容纳的人数，超出的\n人数将增加超员费！确定追加吗？");
    EXPECT_EQ(count("顾客消费", "[消费项目]='超员费'"), 1);
    EXPECT_EQ(count("开房提醒"), 1);
    // The minimum charge and the room line of a newly opened room plus the surcharge make three.
    EXPECT_EQ(count("顾客消费", "[帐单号]='KD202601140001'"), 3) << "t3 is main and keeps its bill";
}

TEST_F(KfjFormTest, ARoomWithoutItsTypeCannotBeConfirmed)
{
    // A room of a type that is gone has no tab: it is opened from the status window's way in.
    {
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        board()->PrepareRoomOpeningWindow("V4", "旧包", "包间", "可供", "", 0);
    }
    // t3 raises no question, so the hint below is the only message. The capacity was never filled
    // in, and its empty text fails as a number before anything is written.
    add("t3");
    window()->BitBtn1Click();
    expectHint("“容纳人数”中的“”不是有效的整数！", QMessageBox::Critical);
    EXPECT_EQ(count("顾客消费"), 0);
    EXPECT_EQ(stateOf("V4"), "可供");
}

TEST_F(KfjFormTest, AReservedRoomIsOfferedItsBookingsAndMovesTheReservedCounter)
{
    ui::ModalScript script([&](QDialog* d) {
        // Two dialogs come in turn. The booking choice is just accepted; the tag is added only
        // once the room window itself is shown.
        if (d == window()) {
            add("t3");
            window()->BitBtn1Click();
        }
        return int(QDialog::Accepted);
    });
    doubleClick("V2");
    EXPECT_EQ(script.shown(), QStringList({"xzydbkForm", "kfjForm"}));
    // V2 leaves the reserved count (1 to 0) for the occupied one (1 to 2), and the free count does
    // not change.
    EXPECT_EQ(counters(), QStringList({"4", "2", "2", "0", "0"}));
}

TEST_F(KfjFormTest, AnOccupiedRoomTakesMoreGuestsWithoutMovingACounter)
{
    const QStringList before = counters();
    ui::ModalScript script([&](QDialog* d) {
        EXPECT_EQ(window()->RoomState, "占用");
        EXPECT_EQ(window()->RoomGuestTags, "t9;");
        EXPECT_EQ(window()->Label13->text(), "1");
        add("t3");
        window()->BitBtn1Click();
        return d->result();
    });
    doubleClick("V9");
    EXPECT_EQ(counters(), before);
    // The new tag is appended to the guests already there, each ended by a semicolon.
    EXPECT_EQ(scalar("select [来宾手牌] from [手牌房间] where [编号]='V9'").toString(), "t9;t3;");
    // One guest plus one stays within the capacity of two, so there is no surcharge, and the
    // charges for opening the room are not entered again.
    EXPECT_EQ(count("顾客消费"), 0);
}

TEST_F(KfjFormTest, TheReminderBoxTakesDigitsOnly)
{
    EXPECT_TRUE(TkfjForm::Edit1KeyPress(QLatin1Char('7')));
    // Backspace arrives as a character too; refusing it would make the box impossible to correct.
    EXPECT_TRUE(TkfjForm::Edit1KeyPress(QLatin1Char('\b')));
    EXPECT_FALSE(TkfjForm::Edit1KeyPress(QLatin1Char('-')));
    window()->Edit1->clear();
    QTest::keyClicks(window()->Edit1, "1a-2");
    EXPECT_EQ(window()->Edit1->text(), "12");
}

} // namespace
