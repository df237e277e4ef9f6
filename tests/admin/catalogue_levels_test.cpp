/*
 * Covers the dialogs for member levels and hourly tariffs, from the boxes through BitBtn1Click()
 * to the stored row. Each fixture inserts one row to clash with or to modify and starts the form
 * with IsNew true; a test that modifies sets it to false and names the row in the name box.
 * Several tests save more than once with the same form, so a box that is not filled again carries
 * its content into the next save. Rows are read back as one joined string, where a null in any
 * column would make the whole result null.
 */
#include "catalogue_support.h"

#include "admin/hydjform.h"
#include "admin/jflxform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

using cataloguetest::expectOnly;
using cataloguetest::expectStillOpen;

namespace {

class MemberLevelDialog : public cataloguetest::DialogTest<ThydjForm>
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [会员等级] values ('Gold',100,0.8,0.9,1,2)");
        form = std::make_unique<ThydjForm>();
        form->IsNew = true;
    }
    // Order of the parts: starting points, factor for goods, factor for rooms, limit flag, limit
    // count. "50|1.2|0.5|0|3" is 50 points, factors 1.2 and 0.5, no limit in force and a count of
    // 3.
    QString row(const QString& level)
    {
        return scalar("select [初始积分]||'|'||[商品打折]||'|'||[房间费打折]||'|'||[限制使用]||'|'||[限制次数] "
                      "from [会员等级] where [会员等级]='" +
                      level + "'")
            .toString();
    }
};

TEST_F(MemberLevelDialog, RefusesAnEmptyOrExistingLevel)
{
    form->Edit1->setText("  ");
    form->BitBtn1Click();
    expectOnly(messages(), "会员等级不能为空！", QMessageBox::Critical);
    form->Edit1->setText(" gold ");
    form->BitBtn1Click();
    expectOnly(messages(), "该会员等级已存在！", QMessageBox::Critical);
    expectStillOpen(*form);
    EXPECT_EQ(count("会员等级"), 1);
}

// An empty factor becomes 1.0, which leaves the price as it is, while empty points become 0. A
// ticked limit with a count of 0 is stored as no limit, and the save also unticks the box, so that
// form and row agree.
TEST_F(MemberLevelDialog, EmptyBoxesTakeNoDiscountAndAZeroCountMeansNoLimit)
{
    form->Edit1->setText("Silver");
    form->CheckBox1->setChecked(true);
    form->RxSpinEdit1->setValue(0);
    form->BitBtn1Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(row("Silver"), "0|1.0|1.0|0|0");
    EXPECT_FALSE(form->CheckBox1->isChecked());
}

TEST_F(MemberLevelDialog, ACountWithoutTheBoxIsKeptAndFactorsAboveOneAreStoredAsTyped)
{
    form->Edit1->setText("VIP");
    form->Edit2->setText("50");
    form->Edit3->setText("1.2");
    form->Edit4->setText("0.5");
    // The limit box was not ticked in this test, so nothing zeroes the 3: it is stored beside a
    // flag of 0.
    form->RxSpinEdit1->setValue(3);
    form->BitBtn1Click();
    EXPECT_EQ(row("VIP"), "50|1.2|0.5|0|3");

    // The same form now updates Gold. Edit3 and Edit4 are not filled again, so the 1.2 and 0.5
    // typed for VIP replace Gold's own 0.8 and 0.9.
    form->IsNew = false;
    form->Edit1->setText("Gold");
    form->Edit2->setText("10");
    form->CheckBox1->setChecked(true);
    form->RxSpinEdit1->setValue(5);
    form->BitBtn1Click();
    EXPECT_EQ(row("Gold"), "10|1.2|0.5|1|5");
    EXPECT_EQ(count("会员等级"), 2);
}

// Emptied by keyboard, a plain Qt spin box would return to the 3 set before; here it has to count
// as 0, and the save then drops the limit just as it does for a typed 0.
TEST_F(MemberLevelDialog, AnEmptiedCountMeansNoLimit)
{
    form->Edit1->setText("Bronze");
    form->CheckBox1->setChecked(true);
    form->RxSpinEdit1->setValue(3);
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(form->RxSpinEdit1, &selectAll);
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(form->RxSpinEdit1, &erase);
    form->RxSpinEdit1->interpretText(); // what leaving the box does
    form->BitBtn1Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(row("Bronze"), "0|1.0|1.0|0|0");
}

TEST_F(MemberLevelDialog, ClearingTheLimitLocksAndZeroesTheCount)
{
    form->CheckBox1->setChecked(true);
    form->RxSpinEdit1->setValue(4);
    form->CheckBox1->setChecked(false);
    EXPECT_FALSE(form->RxSpinEdit1->isEnabled());
    EXPECT_EQ(form->RxSpinEdit1->value(), 0);
}

class TariffDialog : public cataloguetest::DialogTest<TjflxForm>
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [钟点计费] values ('VIP',60,30,15,30,0,'按一个计费单位计费',10,10,5)");
        form = std::make_unique<TjflxForm>();
        form->IsNew = true;
        form->Edit3->setText("小包");
    }
    // Sets both opening windows, each as minutes and the fee that belongs to them; stored() reads
    // the same four values back in the same order.
    void windows(const QString& m1, double fee1, const QString& m2, double fee2)
    {
        form->Edit1->setText(m1);
        form->CurrencyEdit1->setValue(fee1);
        form->Edit2->setText(m2);
        form->CurrencyEdit2->setValue(fee2);
    }
    QString stored(const QString& name)
    {
        return scalar("select [进店后多久开始计费(分钟)]||'|'||[费用1]||'|'||[开单时间2]||'|'||[费用2] from [钟点计费] "
                      "where [包厢计费类型]='" +
                      name + "'")
            .toString();
    }
};

// "00" is used because a box set to "0" turns into "1" by itself, as the next test shows, and the
// zero would not reach the save. A slice of 61 is refused for a unit of 60, but 60 for 60 is
// allowed: the last case gets past that check and stops at the name, where "vip" meets 'VIP'
// whatever the case.
TEST_F(TariffDialog, RefusesEntriesThatCannotMeter)
{
    struct Case
    {
        const char* name;
        const char* unit;
        const char* slice;
        const char* message;
        QMessageBox::Icon icon;
    };
    for (const Case& c : {Case{" ", "60", "15", "计费类型名称不能为空！", QMessageBox::Critical},
                          Case{"小包", "00", "1", "计费单位不能为0！", QMessageBox::Warning},
                          Case{"小包", "60", "00", "计费时间片不能为0！", QMessageBox::Warning},
                          Case{"小包", "60", "61", "最小计费单位不能大于基本计费单位！", QMessageBox::Warning},
                          Case{"vip", "60", "60", "该计费类型名称已存在！", QMessageBox::Critical}}) {
        SCOPED_TRACE(c.message);
        form->Edit3->setText(QString::fromUtf8(c.name));
        form->Edit4->setText(c.unit);
        form->Edit5->setText(c.slice);
        form->BitBtn1Click();
        expectOnly(messages(), QString::fromUtf8(c.message), c.icon);
        expectStillOpen(*form);
    }
    EXPECT_EQ(count("钟点计费"), 1);
}

// The boxes correct themselves as soon as their text changes, without a save. The second step
// starts from the "1" that the first one left.
TEST_F(TariffDialog, ABoxEmptiedOrSetToZeroTurnsIntoOne)
{
    for (QLineEdit* box : {form->Edit1, form->Edit2, form->Edit4, form->Edit5}) {
        box->setText("0");
        EXPECT_EQ(box->text(), "1");
        box->setText("");
        EXPECT_EQ(box->text(), "1");
    }
    // The group title takes up the 45 of the first window, not the 20 of the second.
    windows("45", 0, "20", 0);
    EXPECT_EQ(form->GroupBox1->title(), "开单点单45分钟后的计费方式");
}

// A fee moves together with its window: 10 minutes for 5 and 30 minutes for 10 are stored as 30,
// 10, 10, 5. With two windows of 20 minutes the one typed second, at 12, is stored first.
TEST_F(TariffDialog, StoresTheLongerOpeningWindowFirstWhicheverWayItIsTyped)
{
    struct Case
    {
        const char* name;
        const char* m1;
        double fee1;
        const char* m2;
        double fee2;
        const char* expected;
    };
    for (const Case& c :
         {Case{"甲", "30", 10, "10", 5, "30|10.0|10|5.0"}, Case{"乙", "10", 5, "30", 10, "30|10.0|10|5.0"},
          Case{"丙", "20", 8, "20", 12, "20|12.0|20|8.0"}}) {
        SCOPED_TRACE(c.name);
        // IsNew stays true through the loop, so each pass needs a name of its own; a repeated one
        // would be refused as a duplicate.
        form->Edit3->setText(QString::fromUtf8(c.name));
        windows(c.m1, c.fee1, c.m2, c.fee2);
        form->BitBtn1Click();
        EXPECT_EQ(stored(QString::fromUtf8(c.name)), c.expected);
    }
}

TEST_F(TariffDialog, WritesTheMeteringAndModifiesByName)
{
    form->Edit4->setText("60");
    form->Edit5->setText("60");
    form->CurrencyEdit3->setValue(30);
    form->CurrencyEdit4->setValue(200);
    form->RadioButton1->setChecked(true);
    form->BitBtn1Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(scalar("select [计费单位(分钟)]||'|'||[单位价格(元)]||'|'||[计费时间片(分钟)]||'|'||[最高消费]||'|'||"
                     "[不足计费单位的计费方法] from [钟点计费] where [包厢计费类型]='小包'")
                  .toString(),
              "60|30.0|60|200.0|按最小计费单位计费");

    // The second save finds its row by the name in Edit3 and changes VIP, leaving two rows. The
    // second radio button stores the other rule for a part of a unit, charging the full unit.
    form->IsNew = false;
    form->Edit3->setText("VIP");
    form->Edit4->setText("30");
    form->Edit5->setText("10");
    form->RadioButton2->setChecked(true);
    windows("40", 15, "5", 2);
    form->BitBtn1Click();
    EXPECT_EQ(count("钟点计费"), 2);
    EXPECT_EQ(scalar("select [计费单位(分钟)]||'|'||[计费时间片(分钟)]||'|'||[不足计费单位的计费方法] from [钟点计费] "
                     "where [包厢计费类型]='VIP'")
                  .toString(),
              "30|10|按一个计费单位计费");
    EXPECT_EQ(stored("VIP"), "40|15.0|5|2.0");
}

} // namespace
