/*
 * Tests the dialogs for shifts, technicians and technician types: what they refuse, what a new row
 * contains and what a change leaves alone. Each form starts with IsNew true, and the tests that
 * modify switch it off and name an existing row by its key. Adding a technician writes to two
 * tables, the technician and the assignment row, and these have to succeed together, while
 * modifying touches the technician alone. The refusals repeat the pattern of comparing keys
 * trimmed or without regard to case.
 */
#include "catalogue_support.h"

#include "admin/fwbcform.h"
#include "admin/fwsdjform.h"
#include "admin/jsszform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using cataloguetest::expectOnly;
using cataloguetest::expectStillOpen;

namespace {

class ShiftDialog : public cataloguetest::DialogTest<TfwbcForm>
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [班次] values ('Early','08:00:00','16:00:00',0)");
        form = std::make_unique<TfwbcForm>();
        form->IsNew = true;
    }
};

// The first two cases have a valid start time, so the name alone is at fault. The last two use a
// free name to get as far as the time: hour 25 with minute 70 does not exist, and the other is the
// mask left blank.
TEST_F(ShiftDialog, RefusesEmptyDuplicateAndImpossibleEntries)
{
    struct Case
    {
        const char* name;
        const char* start;
        const char* message;
        QMessageBox::Icon icon;
    };
    for (const Case& c : {Case{"  ", "00:00:00", "班次名称不能为空！", QMessageBox::Critical},
                          Case{"early", "00:00:00", "该班次名称已存在！", QMessageBox::Critical},
                          Case{"夜班", "25:70:00", "请输入有效的服务时间！", QMessageBox::Warning},
                          Case{"夜班", "  :  :  ", "请输入有效的服务时间！", QMessageBox::Warning}}) {
        SCOPED_TRACE(c.message);
        form->Edit1->setText(QString::fromUtf8(c.name));
        form->MaskEdit1->setText(c.start);
        form->BitBtn1Click();
        expectOnly(messages(), QString::fromUtf8(c.message), c.icon);
        expectStillOpen(*form);
    }
    EXPECT_EQ(count("班次"), 1);
}

// An end earlier than the start is not refused: 22:00 to 06:00 runs past midnight and is stored
// exactly as typed.
TEST_F(ShiftDialog, StoresAnOvernightShiftAsTypedAndModifiesByName)
{
    form->Edit1->setText(" 夜班 ");
    form->MaskEdit1->setText("22:00:00");
    form->MaskEdit2->setText("06:00:00");
    form->CheckBox1->setChecked(true);
    form->BitBtn1Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(
        scalar("select [上班时间]||'-'||[下班时间]||'-'||[不自动轮班] from [班次] where [班次]='夜班'").toString(),
        "22:00:00-06:00:00-1");

    // The same form goes on to change Early by its name, so the table holds two shifts afterwards
    // and not three.
    form->IsNew = false;
    form->Edit1->setText("Early");
    form->MaskEdit1->setText("07:30:00");
    form->CheckBox1->setChecked(false);
    form->BitBtn1Click();
    EXPECT_EQ(count("班次"), 2);
    EXPECT_EQ(scalar("select [上班时间] from [班次] where [班次]='Early'").toString(), "07:30:00");
    EXPECT_TRUE(dm().ADODS_bc.isOpen());
}

class TechnicianDialog : public cataloguetest::DialogTest<TjsszForm>
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // This technician is busy, has a shift and has no row in the assignment table; the tests
        // below depend on all three.
        exec("insert into [技师] ([编号],[姓名],[当前状态],[服务班次]) values ('T1','老李','忙','Early')");
        form = std::make_unique<TjsszForm>();
        form->ComboBox2->addItems({"初级", "高级"});
        form->IsNew = true;
    }
};

TEST_F(TechnicianDialog, RefusesAnEmptyOrExistingNumber)
{
    form->Edit1->setText(" ");
    form->BitBtn1Click();
    expectOnly(messages(), "技师编号不能为空！", QMessageBox::Critical);
    form->Edit1->setText("t1");
    form->BitBtn1Click();
    expectOnly(messages(), "该技师编号已存在！", QMessageBox::Critical);
    EXPECT_EQ(count("技师"), 1);
    // A refused save must not leave an assignment row behind either.
    EXPECT_EQ(count("技师排班"), 0);
}

// The number is text: " 08 " loses its spaces but keeps its leading zero. In the description the
// trailing space goes and the line break inside stays. State, shift and hours have no box filled
// here; a new technician is free, without a shift and available from 00:00:00 to 23:59:59.
TEST_F(TechnicianDialog, AddsAFreeTechnicianAvailableAllDayWithItsAssignmentRow)
{
    form->Edit1->setText(" 08 ");
    form->ComboBox1->setCurrentIndex(1);
    form->ComboBox2->setCurrentIndex(1);
    form->Memo1->setPlainText("擅长足疗\n夜班 ");
    form->BitBtn1Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    data::Query q(dm().mainADOC, "select * from [技师] where [编号]='08'");
    q.open();
    ASSERT_TRUE(q.hasRow());
    EXPECT_EQ(q.text("姓名"), "");
    EXPECT_EQ(q.text("性别"), "女");
    EXPECT_EQ(q.text("技师类型"), "高级");
    EXPECT_EQ(q.text("描述"), "擅长足疗\n夜班");
    EXPECT_EQ(q.text("当前状态"), "闲");
    EXPECT_EQ(q.text("服务班次"), "");
    EXPECT_EQ(q.text("起始时间"), "00:00:00");
    EXPECT_EQ(q.text("终止时间"), "23:59:59");
    EXPECT_EQ(q.text("当前服务对象"), "");
    // The nothing between the two bars is the empty shift, stored as empty text, since a null
    // would make the whole string null. The day is a literal, so this holds only with the
    // program's clock fixed.
    EXPECT_EQ(scalar("select [排班时间]||'|'||[服务班次]||'|'||[起始时间]||'|'||[终止时间] from [技师排班] "
                     "where [技师编号]='08'")
                  .toString(),
              "2026-01-15 00:00:00||00:00:00|23:59:59");
}

TEST_F(TechnicianDialog, AFailedAssignmentRowTakesTheTechnicianBackOut)
{
    // The trigger lets the technician's own table work and fails the insert into the assignment
    // table, so a technician already written has to be taken back. As a temp trigger it belongs to
    // this connection and goes when that closes.
    exec("create temp trigger fail_jspb before insert on [技师排班] begin select raise(abort, 'disk full'); end");
    form->Edit1->setText("09");
    form->BitBtn1Click();
    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    // The user is told the cause in words; the database's own text stays out of the box.
    EXPECT_EQ(shown[0].text, "要保存的数据与数据库的规则不符，没有保存！");
    EXPECT_EQ(count("技师", "[编号]='09'"), 0);
    expectStillOpen(*form);
}

// The name changes, while the busy state and the shift set up in the table stay as they were. No
// assignment row is created on this path, so the count remains 0.
TEST_F(TechnicianDialog, ModifyingLeavesStateShiftAndHours)
{
    form->IsNew = false;
    form->Edit1->setText("T1");
    form->Edit2->setText("李四");
    form->BitBtn1Click();
    EXPECT_EQ(scalar("select [姓名]||[当前状态]||[服务班次] from [技师] where [编号]='T1'").toString(), "李四忙Early");
    EXPECT_EQ(count("技师排班"), 0);
}

class TechnicianTypeDialog : public cataloguetest::DialogTest<TfwsdjForm>
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [技师类型] values ('A1','高级')");
        form = std::make_unique<TfwsdjForm>();
        form->IsNew = true;
    }
};

// With number and name both empty the number is reported first. The number has to be unique, "a1"
// clashing with 'A1', but the name need not be: B1 is stored with the name A1 already has, which
// gives two rows.
TEST_F(TechnicianTypeDialog, RefusesInOrderAndAllowsADuplicateName)
{
    struct Case
    {
        const char* number;
        const char* name;
        const char* message;
    };
    for (const Case& c : {Case{" ", "", "类型编号不能为空！"}, Case{"B1", " ", "技师类型不能为空！"},
                          Case{"a1", "初级", "重复的类型编号！"}}) {
        SCOPED_TRACE(c.message);
        form->Edit1->setText(c.number);
        form->Edit2->setText(QString::fromUtf8(c.name));
        form->BitBtn1Click();
        expectOnly(messages(), QString::fromUtf8(c.message), QMessageBox::Critical);
    }
    form->Edit1->setText("B1");
    form->Edit2->setText("高级");
    form->BitBtn1Click();
    EXPECT_EQ(count("技师类型", "[技师类型]='高级'"), 2);
}

TEST_F(TechnicianTypeDialog, RenamesByNumberAndIgnoresEscape)
{
    form->IsNew = false;
    form->Edit1->setText("A1");
    form->Edit2->setText("特级");
    // A dialog that was not shown is not visible anyway, so without this the check after Escape
    // would fail for the wrong reason.
    form->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // QDialog rejects and hides itself on Escape by default; the form has to swallow the key, and
    // the save afterwards still works.
    QCoreApplication::sendEvent(form.get(), &escape);
    EXPECT_TRUE(form->isVisible());
    form->BitBtn1Click();
    EXPECT_EQ(scalar("select [技师类型] from [技师类型] where [类型编号]='A1'").toString(), "特级");
    EXPECT_EQ(count("技师类型"), 1);
}

} // namespace
