/*
 * Checks how a discount scheme is put together: goods are searched, picked with a ratio and
 * collected in the scratch table, and the final save writes the scheme with its items.
 * BitBtn1Click() adds the selected item and BitBtn2Click() saves the scheme. Both goods list and
 * scratch list have to be open before either is used, which is why SetUp opens them after making
 * the form.
 */
#include "catalogue_support.h"

#include "admin/yhfaform.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>

using cataloguetest::expectOnly;
using cataloguetest::expectStillOpen;

namespace {

const QString kRatioRefusal = QStringLiteral("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！");

class SchemeDialog : public cataloguetest::DialogTest<TyhfaForm>
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [商品信息] ([项目编码],[项目名称],[预设单价]) values ('K1','Cola',5),('K2','红茶',8)");
        exec("insert into [优惠方案] values ('Old',100,0,0)");
        exec("insert into [临时优惠明细] values ('stale','x',1)");
        form = std::make_unique<TyhfaForm>();
        // As the opener leaves it: goods list open, scratch list open and emptied.
        dm().ADODS_xfyhsp.open();
        // The row 'stale' has to be gone before the list is opened; otherwise a scheme without
        // picked items would not count as empty.
        exec("delete from [临时优惠明细]");
        dm().ADODS_tmpyhmx.open();
    }
    // The search must leave the wanted item on top, since the first row of the filtered list is
    // the one selected. With no match the index is invalid and nothing is selected.
    void pick(const QString& search, const QString& ratio)
    {
        form->Edit1->setText(search);
        form->DBGrid1->setCurrentIndex(form->goodsFilter()->index(0, 0));
        form->Edit3->setText(ratio);
        form->BitBtn1Click();
    }
};

TEST_F(SchemeDialog, SearchNarrowsTheGoodsListByCodeOrName)
{
    form->Edit1->setText("cola");
    EXPECT_EQ(form->goodsFilter()->rowCount(), 1);
    form->Edit1->setText("k");
    EXPECT_EQ(form->goodsFilter()->rowCount(), 2);
    form->Edit1->setText("  ");
    // Spaces alone do not narrow the list: K1 and K2 appear together with two goods that are there
    // from the start.
    EXPECT_EQ(form->goodsFilter()->rowCount(), 4);
}

TEST_F(SchemeDialog, AddsTheSelectedItemOnceWithItsRatio)
{
    // An empty ratio is stored as 0, and 1 is the highest ratio accepted.
    pick("红茶", "");
    pick("K1", "1");
    EXPECT_EQ(scalar("select group_concat([项目编码]||'='||[打折比例], ',') from [临时优惠明细]").toString(),
              "K2=0.0,K1=1.0");
    pick("Cola", "0.5");
    expectOnly(messages(), "此商品项目已添加！", QMessageBox::Warning);
    // Cola is already in the list, yet the ratio is what gets refused: 1.01 is checked before the
    // duplicate.
    pick("Cola", "1.01");
    expectOnly(messages(), kRatioRefusal, QMessageBox::Warning);
    EXPECT_EQ(count("临时优惠明细"), 2);
}

// The scratch list is empty in all three steps, so the first two messages show that the name is
// checked before the items. "old" is a duplicate of 'Old' despite the case.
TEST_F(SchemeDialog, RefusesANamelessDuplicateOrEmptyScheme)
{
    form->Edit2->setText(" ");
    form->BitBtn2Click();
    expectOnly(messages(), "方案名称不能为空！", QMessageBox::Critical);
    form->Edit2->setText("old");
    form->BitBtn2Click();
    expectOnly(messages(), "此方案名称已存在！", QMessageBox::Critical);
    form->Edit2->setText("New");
    form->BitBtn2Click();
    expectOnly(messages(), "请添加相应优惠项目！", QMessageBox::Warning);
    expectStillOpen(*form);
    EXPECT_EQ(count("优惠方案"), 1);
}

TEST_F(SchemeDialog, SavesTheSchemeWithItsItemsAndClosesTheLists)
{
    pick("K1", "0.8");
    pick("K2", "0");
    form->Edit2->setText(" 满百 ");
    form->CurrencyEdit1->setValue(100);
    form->CheckBox1->setChecked(true);
    form->BitBtn2Click();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(scalar("select [消费金额]||'|'||[会员方案]||'|'||[非会员方案] from [优惠方案] where [方案名称]='满百'")
                  .toString(),
              "100.0|1|0");
    EXPECT_EQ(scalar("select group_concat([项目编码]||'/'||[项目名称]||'='||[打折比例], ',') from [优惠明细] "
                     "where [方案名称]='满百'")
                  .toString(),
              "K1/Cola=0.8,K2/红茶=0.0");
    EXPECT_FALSE(dm().ADODS_xfyhsp.isOpen());
    EXPECT_FALSE(dm().ADODS_tmpyhmx.isOpen());
    EXPECT_TRUE(form->Edit1->text().isEmpty() || form->goodsFilter()->rowCount() == 0);
    ASSERT_TRUE(dm().ADOQ_yhmx.isOpen());
    EXPECT_EQ(dm().ADOQ_yhmx.recordCount(), 0); // the first scheme, "Old", has no items
}

// click() acts like a press and emits clicked(), which setChecked() does not, so handlers tied to
// either signal run.
TEST_F(SchemeDialog, PressingOneAudienceBoxClearsTheOther)
{
    form->CheckBox1->click();
    form->CheckBox2->click();
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_TRUE(form->CheckBox2->isChecked());
    form->CheckBox1->click();
    EXPECT_FALSE(form->CheckBox2->isChecked());
}

} // namespace
