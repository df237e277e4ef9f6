/*
 * Fills the boxes of the goods category and goods item dialogs, runs their save through
 * BitBtn1Click() and checks the message, the dialog result and the stored rows. IsNew decides the
 * path: true adds a row and refuses a name or code that exists, false updates the row with that
 * name or code. The fixtures insert their own rows before they make the form, and the counts
 * expected below include two rows that each of the two tables holds from the start.
 */
#include "catalogue_support.h"

#include "admin/splbform.h"
#include "admin/spszform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

using cataloguetest::expectOnly;
using cataloguetest::expectStillOpen;

namespace {

class GoodsCategoryDialog : public cataloguetest::DialogTest<TsplbForm>
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [商品类别] values ('Drink','不需要')");
        form = std::make_unique<TsplbForm>();
    }
    void prepareAdd(const QString& name)
    {
        form->IsNew = true;
        form->Edit1->setText(name);
        form->RadioButton2->setChecked(true);
    }
};

// Names are compared trimmed and without regard to case: " 服务类 " meets a row that is there from
// the start, and "drink" meets the 'Drink' of SetUp. The count stays at 3, those two rows from the
// start plus 'Drink'.
TEST_F(GoodsCategoryDialog, RefusesEmptyAndExistingNamesWhenAdding)
{
    struct Case
    {
        const char* name;
        const char* message;
    };
    for (const Case& c : {Case{"   ", "商品类别名称不能为空！"}, Case{" 服务类 ", "该商品类别名称已存在！"},
                          Case{"drink", "该商品类别名称已存在！"}}) {
        SCOPED_TRACE(c.name);
        prepareAdd(QString::fromUtf8(c.name));
        form->BitBtn1Click();
        expectOnly(messages(), QString::fromUtf8(c.message), QMessageBox::Critical);
        expectStillOpen(*form);
        EXPECT_EQ(count("商品类别"), 3);
    }
}

TEST_F(GoodsCategoryDialog, AddsTheTrimmedNameWithTheAttendantFlag)
{
    prepareAdd("  足疗 ");
    form->RadioButton1->setChecked(true);
    form->BitBtn1Click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(scalar("select [是否需要服务生提供服务] from [商品类别] where [商品类别]='足疗'").toString(), "需要");
    EXPECT_TRUE(dm().ADODS_splb.isOpen());
    // Three rows before the save and one added give 4, so the open list already includes the new
    // row and needs no further refresh by the caller.
    EXPECT_EQ(dm().ADODS_splb.recordCount(), 4);
}

// With IsNew false the existing name is the key of the update and not a duplicate to refuse, so
// the count stays at 3.
TEST_F(GoodsCategoryDialog, ModifyingAnExistingNameChangesOnlyTheFlag)
{
    form->IsNew = false;
    form->Edit1->setText("服务类");
    form->RadioButton2->setChecked(true);
    form->BitBtn1Click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(count("商品类别"), 3);
    EXPECT_EQ(scalar("select [是否需要服务生提供服务] from [商品类别] where [商品类别]='服务类'").toString(), "不需要");
}

class GoodsItemDialog : public cataloguetest::DialogTest<TspszForm>
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [钟点计费] ([包厢计费类型],[计费单位(分钟)],[计费时间片(分钟)]) values ('包厢A',60,15)");
        form = std::make_unique<TspszForm>();
        // The choices are put in by hand, so index 0 and 1 in the tests below stand for these
        // entries in this order.
        form->ComboBox1->addItems({"预设单价", "包厢A"});
        form->ComboBox2->addItems({"基础类", "服务类"});
    }
    void prepareAdd(const QString& code, const QString& name)
    {
        form->IsNew = true;
        form->Edit1->setText(code);
        form->Edit2->setText(name);
        form->ComboBox1->setCurrentIndex(0);
        form->ComboBox2->setCurrentIndex(0);
    }
};

// The first case has everything wrong and shows the message for the code alone. The next ones put
// one field right at a time, which fixes the order: code, name, category, then the duplicate. "a1"
// clashes with the stored 'A1', so case does not count here either.
TEST_F(GoodsItemDialog, RefusesInTheFixedOrder)
{
    exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称]) values ('A1','基础类','可乐')");
    struct Case
    {
        const char* code;
        const char* name;
        int category;
        const char* message;
    };
    for (const Case& c : {Case{" ", "", -1, "项目编码不能为空！"}, Case{"X1", "  ", -1, "项目名称不能为空！"},
                          Case{"X1", "茶", -1, "项目类别不能为空！"}, Case{"a1", "茶", 0, "该项目编码已存在！"},
                          Case{"001", "茶", 0, "该项目编码已存在！"}}) {
        SCOPED_TRACE(c.message);
        prepareAdd(c.code, QString::fromUtf8(c.name));
        // This has to follow prepareAdd(), which selects the first category; -1 leaves the box
        // with nothing selected.
        form->ComboBox2->setCurrentIndex(c.category);
        form->BitBtn1Click();
        expectOnly(messages(), QString::fromUtf8(c.message), QMessageBox::Critical);
        expectStillOpen(*form);
    }
    EXPECT_EQ(count("商品信息"), 3);
}

TEST_F(GoodsItemDialog, AddsAllColumnsWithEmptyNumberBoxesAsZero)
{
    prepareAdd(" B7 ", " 红茶 ");
    form->Edit3->setText(" 杯 ");
    form->CurrencyEdit1->setValue(2.5);
    form->CurrencyEdit2->setValue(12);
    form->ComboBox1->setCurrentIndex(1);
    form->ComboBox2->setCurrentIndex(1);
    form->CheckBox1->setChecked(true);
    form->BitBtn1Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    data::Query q(dm().mainADOC, "select * from [商品信息] where [项目编码]='B7'");
    q.open();
    ASSERT_TRUE(q.hasRow());
    EXPECT_EQ(q.text("项目类别"), "服务类");
    EXPECT_EQ(q.text("项目名称"), "红茶");
    EXPECT_EQ(q.text("单位"), "杯");
    EXPECT_DOUBLE_EQ(q.real("单位成本"), 2.5);
    EXPECT_EQ(q.text("计费方式"), "包厢A");
    EXPECT_DOUBLE_EQ(q.real("预设单价"), 12);
    EXPECT_EQ(q.integer("进货标记"), 1);
    // CheckBox2, Edit4 and Edit5 were left untouched, and the redemption and alarm columns come
    // out as 0 rather than null or a refusal. Stock and sales total also start at 0 for a new
    // item.
    EXPECT_EQ(q.integer("允许兑换"), 0);
    EXPECT_EQ(q.integer("兑换积分"), 0);
    EXPECT_DOUBLE_EQ(q.real("报警库存"), 0);
    EXPECT_DOUBLE_EQ(q.real("当前库存"), 0);
    EXPECT_DOUBLE_EQ(q.real("销售总数"), 0);
    EXPECT_TRUE(dm().ADODS_spxx.isOpen());
}

TEST_F(GoodsItemDialog, ModifyingKeepsStockAndSalesTotals)
{
    // The totals are set to 5 and 3 straight in the table, so that an update which wrote the zeros
    // of a new item would be noticed.
    exec("update [商品信息] set [当前库存]=5, [销售总数]=3 where [项目编码]='001'");
    form->IsNew = false;
    form->Edit1->setText("001");
    form->Edit2->setText("男浴资");
    form->ComboBox2->setCurrentIndex(0);
    form->CurrencyEdit2->setValue(38);
    form->Edit4->setText("2.5");
    form->CheckBox2->setChecked(true);
    form->Edit5->setText("100");
    form->BitBtn1Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(count("商品信息"), 2);
    EXPECT_DOUBLE_EQ(scalar("select [预设单价] from [商品信息] where [项目编码]='001'").toDouble(), 38);
    EXPECT_DOUBLE_EQ(scalar("select [报警库存] from [商品信息] where [项目编码]='001'").toDouble(), 2.5);
    EXPECT_EQ(scalar("select [兑换积分] from [商品信息] where [项目编码]='001'").toInt(), 100);
    EXPECT_DOUBLE_EQ(scalar("select [当前库存] from [商品信息] where [项目编码]='001'").toDouble(), 5);
    EXPECT_DOUBLE_EQ(scalar("select [销售总数] from [商品信息] where [项目编码]='001'").toDouble(), 3);
}

// The user empties a money box by keyboard and leaves it.
void typeEmpty(QDoubleSpinBox* box)
{
    // setValue() cannot leave a spin box empty, so the keys are sent as a user would press them:
    // select all, then erase. sendEvent() delivers at once, which is why events on the stack will
    // do.
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(box, &selectAll);
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &erase);
    box->interpretText(); // what leaving the box does
}

// A plain Qt spin box goes back to its last valid value when it is left empty. The 3 and 9.5 set
// first would then be stored, so zero in both columns shows that the form's boxes treat empty as
// 0.
TEST_F(GoodsItemDialog, AnEmptiedMoneyBoxIsStoredAsZero)
{
    prepareAdd("M1", "毛巾");
    form->CurrencyEdit1->setValue(3);
    form->CurrencyEdit2->setValue(9.5);
    typeEmpty(form->CurrencyEdit1);
    typeEmpty(form->CurrencyEdit2);
    form->BitBtn1Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    // Joining with || gives null as soon as one part is null, so this one comparison also proves
    // that both columns hold a number.
    EXPECT_EQ(scalar("select [单位成本]||'|'||[预设单价] from [商品信息] where [项目编码]='M1'").toString(), "0.0|0.0");
}

TEST_F(GoodsItemDialog, ClearingRedemptionZeroesAndLocksThePoints)
{
    form->CheckBox2->setChecked(true);
    EXPECT_TRUE(form->Edit5->isEnabled());
    form->Edit5->setText("50");
    form->CheckBox2->setChecked(false);
    EXPECT_FALSE(form->Edit5->isEnabled());
    EXPECT_EQ(form->Edit5->text(), "0");
    // Ticking the box again must not bring the earlier 50 back.
    form->CheckBox2->setChecked(true);
    EXPECT_EQ(form->Edit5->text(), "0");
}

TEST_F(GoodsItemDialog, ANumberThatDoesNotConvertWritesNothing)
{
    prepareAdd("C1", "汤");
    // Text set from code is not checked by a line edit's validator, so this reaches the conversion
    // in the save. The failure has to come before the insert, or a row for C1 would be left
    // behind.
    form->Edit4->setText("1.2.3");
    form->BitBtn1Click();
    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(count("商品信息", "[项目编码]='C1'"), 0);
    expectStillOpen(*form);
}

// setValue() holds a number within the range of the box, so -3 and -9.5 become 0 before the save
// runs; the item is accepted with zero prices and not refused.
TEST_F(GoodsItemDialog, PricesAndCostsCannotGoBelowZero)
{
    prepareAdd("N1", "茶");
    form->CurrencyEdit1->setValue(-3);
    form->CurrencyEdit2->setValue(-9.5);
    form->BitBtn1Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(count("商品信息", "[项目编码]='N1' and [单位成本]=0 and [预设单价]=0"), 1);
}

} // namespace
