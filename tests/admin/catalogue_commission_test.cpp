/*
 * Tests the commission dialog against a database: which entries it refuses, how it gathers rules
 * in a scratch list, and what confirming or cancelling writes. The fixture seeds items and rules,
 * then each test adds entries through the dialog's own controls and checks the tables and recorded
 * messages. Rules of a second item and of a second category show how far a change reaches.
 */
#include "catalogue_support.h"

#include "admin/tcszform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using cataloguetest::expectOnly;

namespace {

const QString kRatioRefusal = QStringLiteral("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！");

// The item S1 of "服务类" opened in the dialog, its category also holding S2 (with a rule of its
// own) and another category's S9 with a rule that must survive.
class CommissionDialog : public cataloguetest::DialogTest<TtcszForm>
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the statements below need its database.
        DbTest::SetUp();
        exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[预设单价]) values "
             "('S1','服务类','足疗',88),('S2','服务类','按摩',128),('S9','足浴类','泡脚',30)");
        // Values are category, item, technician type, rotation and requested commission, and kind.
        exec("insert into [提成设置] values ('服务类','S2','高级',9,9,1),('足浴类','S9','高级',3,4,1)");
        exec("insert into [临时提成设置] values ('stale',1,1,1)");
        form = std::make_unique<TtcszForm>();
        form->ComboBox1->addItems({"初级", "高级"});
        form->ItemCode = "S1";
        form->ItemCategory = "服务类";
        // As the opener leaves the scratch list: emptied and open.
        exec("delete from [临时提成设置]");
        dm().ADODS_tmptcsz.open();
    }
    // Fills the controls and presses the add button as a user would. A ratio is stored as kind 2,
    // a fixed amount as kind 1.
    void add(const QString& type, const QString& rotation, const QString& requested, bool ratio)
    {
        form->ComboBox1->setCurrentIndex(form->ComboBox1->findText(type));
        form->Edit1->setText(rotation);
        form->Edit2->setText(requested);
        (ratio ? form->RadioButton2 : form->RadioButton1)->setChecked(true);
        form->SpeedButton1Click();
    }
};

TEST_F(CommissionDialog, RefusesRatiosAboveOneAndAMissingType)
{
    struct Case
    {
        const char* rotation;
        const char* requested;
    };
    // One case breaks the limit in the first box, the other in the second, so both checks are
    // exercised.
    for (const Case& c : {Case{"1.01", "0.5"}, Case{"0.5", "1.5"}}) {
        SCOPED_TRACE(c.rotation);
        add("初级", c.rotation, c.requested, true);
        expectOnly(messages(), kRatioRefusal, QMessageBox::Warning);
    }
    // The first box is refused before the second is read.
    add("初级", "2", "1..2", true);
    // "1..2" is no number; getting the ratio refusal instead shows that the 2 in the first box
    // stopped the entry.
    expectOnly(messages(), kRatioRefusal, QMessageBox::Warning);
    form->ComboBox1->setCurrentIndex(-1);
    form->SpeedButton1Click();
    expectOnly(messages(), "技师类型不能为空！", QMessageBox::Critical);
    // None of the four refused entries may have reached the scratch list.
    EXPECT_EQ(count("临时提成设置"), 0);
}

TEST_F(CommissionDialog, AcceptsARatioOfOneAndAnyFixedAmountAndOverwritesAListedType)
{
    // 1 is the highest ratio allowed. The fixed amounts below are far above it, so the limit must
    // apply to ratios only.
    add("初级", "1", "", true);
    add("高级", "50", "80", false);
    add("高级", "60", "90", false);
    data::Query q(dm().mainADOC,
                  "select [技师类型],[轮单提成],[点单提成],[提成类别] from [临时提成设置] order by rowid");
    q.open();
    // Three additions leave two rows, because the second "高级" entry replaces the first.
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.text("技师类型"), "初级");
    EXPECT_DOUBLE_EQ(q.real("点单提成"), 0); // an empty box counts as 0
    EXPECT_EQ(q.integer("提成类别"), 2);
    q.next();
    // 60 and 90 come from the later entry; 50 and 80 are gone.
    EXPECT_DOUBLE_EQ(q.real("轮单提成"), 60);
    EXPECT_DOUBLE_EQ(q.real("点单提成"), 90);
    EXPECT_EQ(q.integer("提成类别"), 1);
}

TEST_F(CommissionDialog, ConfirmingForTheWholeCategoryReplacesEveryItemsRules)
{
    add("初级", "10", "20", false);
    add("高级", "0.1", "0.2", true);
    form->CheckBox1->setChecked(true);
    form->BitBtn1Click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // Two listed types for each of the two items S1 and S2 make four rows.
    EXPECT_EQ(count("提成设置", "[项目类别]='服务类'"), 4);
    // S2 had 9 here, so 0.1 proves its old rule was replaced, not kept beside the new one.
    EXPECT_DOUBLE_EQ(scalar("select [轮单提成] from [提成设置] where [项目编码]='S2' and [技师类型]='高级'").toDouble(),
                     0.1);
    EXPECT_EQ(count("提成设置", "[项目编码]='S9'"), 1);
    EXPECT_FALSE(dm().ADODS_tmptcsz.isOpen());
}

TEST_F(CommissionDialog, ConfirmingForOneItemLeavesItsCategoryAlone)
{
    add("初级", "10", "20", false);
    form->CheckBox1->setChecked(false);
    form->BitBtn1Click();
    EXPECT_EQ(count("提成设置", "[项目编码]='S1'"), 1);
    // S2 keeps its single seeded rule, and the 9 below shows that it is unchanged.
    EXPECT_EQ(count("提成设置", "[项目编码]='S2'"), 1);
    EXPECT_DOUBLE_EQ(scalar("select [轮单提成] from [提成设置] where [项目编码]='S2'").toDouble(), 9);
}

TEST_F(CommissionDialog, AnEmptyListDeletesTheRulesAndCancelWritesNothing)
{
    form->CheckBox1->setChecked(true);
    form->BitBtn1Click();
    // The seeded rule of S2 was the only one in this category, so an empty list must have removed
    // it.
    EXPECT_EQ(count("提成设置", "[项目类别]='服务类'"), 0);

    exec("insert into [提成设置] values ('服务类','S1','初级',1,1,1)");
    // Confirming closed the scratch list, so it is opened again before the next entry.
    dm().ADODS_tmptcsz.open();
    add("高级", "5", "5", false);
    form->BitBtn2Click();
    // The one row is the rule inserted above; the "高级" entry was dropped by the cancel.
    EXPECT_EQ(count("提成设置", "[项目类别]='服务类'"), 1);
    EXPECT_FALSE(dm().ADODS_tmptcsz.isOpen());
}

TEST_F(CommissionDialog, DeleteRemovesTheCurrentScratchRow)
{
    add("初级", "1", "1", false);
    add("高级", "2", "2", false);
    // Selects the "初级" row explicitly, so the test does not depend on which row is current after
    // adding.
    dm().ADODS_tmptcsz.setRow(0);
    form->SpeedButton2Click();
    EXPECT_EQ(count("临时提成设置"), 1);
    EXPECT_EQ(scalar("select [技师类型] from [临时提成设置]").toString(), "高级");
}

} // namespace
