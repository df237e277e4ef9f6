// The technician chooser, driven through its controls and handlers.
#include "reception/consumption_fixture.h"

#include "app/forms.h"
#include "data/clock.h"
#include "reception/xzjsform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {

// The technicians cover the cases the list must tell apart: J01 and J02 share the character 王,
// J02's name also holds an underscore, which SQL's LIKE would take as a wildcard, and K07 is
// stopped.
class ChooserWindow : public test::ConsumptionTest
{
protected:
    void SetUp() override
    {
        ConsumptionTest::SetUp();
        addTechnician("J01", "小王", "高级");
        addTechnician("J02", "王_小", "初级");
        addTechnician("K07", "阿芳", "初级", "停工");
        addTechnician("N01", "夜班", "初级", "闲", "", "22:00:00", "06:00:00");
        app::forms().createAll();
        w = app::forms().xzjsForm;
    }
    void TearDown() override
    {
        app::forms().destroyAll();
        ConsumptionTest::TearDown();
    }
    // Prepared as the room pop-up's 换服务生 prepares it.
    void prepareReassign(const QString& room)
    {
        w->ResetControls(room + "包间");
        w->OpenOnDutyList();
        w->Confirmed = false;
        // With ReassignMode set, BitBtn1Click itself writes the technician to the tag's room line.
        // Without it the click only records the choice and the caller does the booking.
        w->ReassignMode = true;
        w->HandTagNo = "001";
        w->BillNo = kBill;
        w->ItemCode = room;
        w->ItemCategory = "VIP";
        w->Quantity = 1;
        w->UnitPrice = 120;
        w->show();
    }
    void select(const QString& number)
    {
        // Moves the dataset's current row, which is the one BitBtn1Click takes; the grid is not
        // touched. An unlisted number is reported as a failure and leaves the last row current.
        data::Query& list = dm().ADOQ_xzfws;
        for (int r = 0; r < list.recordCount(); ++r) {
            list.setRow(r);
            if (list.text("编号") == number)
                return;
        }
        ADD_FAILURE() << "not listed: " << number.toStdString();
    }
    QStringList listed()
    {
        QStringList numbers;
        data::Query& list = dm().ADOQ_xzfws;
        for (int r = 0; r < list.recordCount(); ++r)
            numbers << list.value(r, 0).toString();
        return numbers;
    }
    void expectMessage(const QString& text, QMessageBox::Icon icon)
    {
        // take() also empties the record, so each call must find exactly the one message shown
        // since the call before. The size is asserted first because m[0] does not exist in an
        // empty list.
        const QList<ui::ShownMessage> m = messages().take();
        ASSERT_EQ(m.size(), 1) << test::texts(m).join(" | ").toStdString();
        EXPECT_EQ(m[0].text, text);
        EXPECT_EQ(m[0].caption, "提示信息");
        EXPECT_EQ(m[0].icon, icon);
    }
    TxzjsForm* w = nullptr;
};

TEST_F(ChooserWindow, ListsWhoIsOnDutyAndSearchesNumberOrNameLiterally)
{
    w->ResetControls("足疗");
    w->OpenOnDutyList();
    EXPECT_EQ(listed(), (QStringList{"J01", "J02", "K07"})) << "the night shift runs past midnight";
    EXPECT_EQ(w->DBGrid1->columnWidth(0), 80);
    EXPECT_EQ(w->DBGrid1->columnWidth(2), 60);
    struct Case
    {
        const char* text;
        QStringList numbers;
    };
    // The wildcards count as plain characters: "_" finds only 王_小 and "%" finds nobody, where an
    // unescaped LIKE pattern would match everyone. Letter case is ignored, blanks around the text
    // are dropped, and an empty box brings the whole list back.
    const Case cases[] = {
        {"王", {"J01", "J02"}}, {"j0", {"J01", "J02"}},      {"_", {"J02"}}, {"%", {}},
        {" 芳 ", {"K07"}},      {"", {"J01", "J02", "K07"}},
    };
    for (const Case& c : cases) {
        w->Edit1->setText(c.text);
        EXPECT_EQ(listed(), c.numbers) << c.text;
        // The widths have to hold after each search too, not just after the first opening.
        EXPECT_EQ(w->DBGrid1->columnWidth(4), 100) << c.text;
    }
    core::setNow(QDateTime(QDate(2026, 1, 15), QTime(23, 0)));
    w->OpenOnDutyList();
    EXPECT_EQ(listed(), (QStringList{"J01", "J02", "K07"}));
}

TEST_F(ChooserWindow, ATechnicianWhoCannotServeIsRefusedAndTheWindowStays)
{
    setTechnicianSwitches(true, false);
    addRoom("V01", "VIP", 0, false);
    addLine("001", "V01包间", 120, 1);
    prepareReassign("V01");
    for (const char* number : {"K07", "J01"}) {
        // J01 is already serving tag 001 here, but with continuous service switched off that does
        // not help him: busy is refused just like stopped.
        if (QString(number) == "J01")
            exec("update [技师] set [当前状态]='忙',[当前服务对象]='正在为001:做足疗服务' where [编号]='J01'");
        select(number);
        w->BitBtn1Click();
        expectMessage("此技师处于非服务状态，不能选择此技师！", QMessageBox::Warning);
        EXPECT_TRUE(w->isVisible()) << number;
        EXPECT_FALSE(w->Confirmed);
    }
    EXPECT_EQ(count("员工提成"), 0);
    // A line without a technician carries "*", so this shows that the refused attempts left it
    // alone.
    EXPECT_EQ(scalar("select [服务生] from [顾客消费]"), "*");

    // Serving this very tag, under continuous service, he may take the room too.
    setTechnicianSwitches(true, true);
    // The text is the same as in the loop above, so the switch alone decides that J01 is accepted
    // now.
    exec("update [技师] set [当前服务对象]='正在为001:做足疗服务' where [编号]='J01'");
    select("J01");
    w->BitBtn1Click();
    EXPECT_TRUE(w->Confirmed);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(scalar("select [服务生] from [顾客消费]"), "小王");
}

TEST_F(ChooserWindow, ReassigningARoomLineWritesAtConfirmation)
{
    setTechnicianSwitches(true, false);
    addRoom("V01", "VIP", 0, false);
    // The rule gives the level 初级, which is J02's, two rates. RadioButton2 makes the choice a 点单,
    // which takes the second one, so 20 is stored and not 12.
    addRule("VIP", "V01", "初级", 12, 20, 1);
    // The line's quantity is 3 while prepareReassign() hands over 1. The commission row must take
    // the 3 from the line, and its 标记编号 must be the number returned here.
    const qint64 line = addLine("001", "V01包间", 120, 3);
    prepareReassign("V01");
    select("J02");
    w->RadioButton2->setChecked(true);
    w->CheckBox1->setChecked(true);
    w->Edit2->setText("60");
    w->BitBtn1Click();
    EXPECT_TRUE(w->Confirmed);
    EXPECT_EQ(row("select [技师编号],[提成类型],[提成比例],[数量],[标记编号] from [员工提成]"),
              (QVariantMap{
                  {"技师编号", "J02"}, {"提成类型", "点单"}, {"提成比例", 20.0}, {"数量", 3.0}, {"标记编号", line}}));
    EXPECT_EQ(scalar("select [提醒内容] from [技师提醒]"), "001:V01包间 已计时60分钟！服务生:J02");
    EXPECT_EQ(scalar("select [当前服务对象] from [技师] where [编号]='J02'"), "正在为001:做V01包间服务");
    EXPECT_FALSE(dm().ADOQ_xzfws.isOpen());
    EXPECT_FALSE(dm().ADOQ_xzfws.isFiltered());
}

TEST_F(ChooserWindow, AReassignmentWithoutAnOpenRoomLineAssignsNothing)
{
    // No line is added for the room, so there is nothing to reassign. Unlike a refused technician,
    // this closes the window, yet Confirmed stays false and J01 stays free.
    setTechnicianSwitches(true, false);
    addRoom("V01", "VIP", 0, false);
    prepareReassign("V01");
    select("J01");
    w->BitBtn1Click();
    EXPECT_FALSE(w->Confirmed);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(count("员工提成"), 0);
    EXPECT_EQ(scalar("select [当前状态] from [技师] where [编号]='J01'"), "闲");
}

TEST_F(ChooserWindow, MinutesAreCheckedBeforeAnythingIsWritten)
{
    addRoom("V01", "VIP", 0, false);
    addLine("001", "V01包间", 120, 1);
    prepareReassign("V01");
    select("J01");
    w->CheckBox1->setChecked(true);
    // Only digits, but beyond the 2147483647 that a 32-bit integer can hold, so the conversion
    // fails on size and not on a stray character.
    w->Edit2->setText("99999999999");
    w->BitBtn1Click();
    expectMessage("“计时提醒”中的“99999999999”不是有效的整数！", QMessageBox::Critical);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(count("员工提成"), 0);
    EXPECT_EQ(scalar("select [服务生] from [顾客消费]"), "*");

    // Unticked, the minutes are not read at all; an empty box reads as 0.
    w->CheckBox1->setChecked(false);
    w->BitBtn1Click();
    EXPECT_TRUE(w->Confirmed);
    EXPECT_EQ(count("技师提醒"), 0);
    // Confirming closed the list, so the window has to be prepared again before select() can find
    // J02.
    prepareReassign("V01");
    w->Edit2->clear();
    w->CheckBox1->setChecked(true);
    select("J02");
    w->BitBtn1Click();
    EXPECT_EQ(w->Edit2->text(), "0");
    EXPECT_TRUE(w->Confirmed);
    // A ticked box with 0 minutes confirms normally but leaves no reminder row.
    EXPECT_EQ(count("技师提醒"), 0);
}

TEST_F(ChooserWindow, CancelWritesNothingAndLetsTheListGo)
{
    w->ResetControls("足疗");
    w->OpenOnDutyList();
    w->Edit1->setText("王");
    // Set beforehand so that the check below sees BitBtn2Click clear it; starting from false would
    // prove nothing.
    w->Confirmed = true;
    w->show();
    w->BitBtn2Click();
    EXPECT_FALSE(w->Confirmed);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(dm().ADOQ_xzfws.isOpen());
    EXPECT_FALSE(dm().ADOQ_xzfws.isFiltered());
    // Confirming on an empty or closed list does nothing.
    w->BitBtn1Click();
    EXPECT_FALSE(w->Confirmed);
    EXPECT_EQ(count("员工提成"), 0);
}

} // namespace
