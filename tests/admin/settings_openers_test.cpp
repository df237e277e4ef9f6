/*
 * Presses four buttons of the settings window and checks the state in which the dialog behind each
 * one opens, or that it stays shut. A test writes its rows by SQL, calls load() for a page of the
 * window, selects the current row, installs a ModalScript and then calls the button's slot. The
 * script has to stand before the click, because the slot returns only after the dialog has closed.
 * The forms come from app::forms() and outlive a showing, so their boxes can be read afterwards
 * and may hold leftovers from an earlier one.
 */
#include "settings_fixture.h"

#include "admin/spszform.h"
#include "admin/tcszform.h"
#include "admin/yhfaform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {

class SettingsOpenersTest : public test::SettingsTest
{
protected:
    void addRule(const QString& code, const QString& type, double rotation, double requested, int kind)
    {
        insert("提成设置", {{"项目类别", "服务类"},
                            {"项目编码", code},
                            {"技师类型", type},
                            {"轮单提成", rotation},
                            {"点单提成", requested},
                            {"提成类别", kind}});
    }
};

TEST_F(SettingsOpenersTest, CommissionRulesOpenOnTheItemsRulesCopiedToTheScratchList)
{
    exec("insert into [技师类型] ([类型编号],[技师类型]) values ('01','初级'),('02','高级')");
    exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[预设单价]) values ('101','服务类','足疗',68.5)");
    addRule("101", "初级", 10, 15, 2);
    addRule("101", "高级", 0.2, 0.3, 1);
    // Same technician type but another item: if the copy ignored the item code, the scratch list
    // would hold three rows.
    addRule("999", "初级", 1, 1, 1);
    // A leftover from an earlier opening; the count of 2 below holds only if the list is emptied
    // before the copy.
    exec("insert into [临时提成设置] values ('旧',1,1,1)");
    load(1);
    select(dm().ADODS_spxx, "项目编码", "101");

    TtcszForm* f = app::forms().tcszForm;
    int shown = 0;
    ui::ModalScript script([&](QDialog* d) {
        ++shown;
        EXPECT_EQ(d, f);
        return int(QDialog::Rejected);
    });
    w->BitBtn17Click();
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(f->ItemCode, "101");
    EXPECT_EQ(f->ItemCategory, "服务类");
    EXPECT_EQ(f->Label7->text(), "足疗");
    EXPECT_EQ(f->Label8->text(), "68.50元");
    EXPECT_EQ(f->ComboBox1->count(), 2);
    EXPECT_EQ(f->ComboBox1->currentText(), "初级");
    EXPECT_EQ(f->Edit1->text(), "0.00");
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_TRUE(f->RadioButton1->isChecked()) << "the last copied rule is by amount";
    EXPECT_EQ(count("临时提成设置"), 2);
    EXPECT_EQ(scalar("select group_concat([技师类型]) from [临时提成设置]").toString(), "初级,高级");
    EXPECT_TRUE(f->DBGrid1->isColumnHidden(3));
}

TEST_F(SettingsOpenersTest, CommissionRulesAreRefusedForItemsThatNeedNoAttendant)
{
    exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[预设单价]) values ('201','基础类','可乐',5)");
    exec("update [商品类别] set [是否需要服务生提供服务]='不需要' where [商品类别]='基础类'");
    load(1);
    select(dm().ADODS_spxx, "项目编码", "201");
    // The script is installed although no dialog is expected, so that one opening by mistake fails
    // the test and is closed instead of waiting for input.
    ui::ModalScript script([](QDialog*) {
        ADD_FAILURE() << "no dialog may open";
        return int(QDialog::Rejected);
    });
    w->BitBtn17Click();
    expectMessage("当前的消费项目不能设置项目提成！", "提示信息", QMessageBox::Warning);
}

TEST_F(SettingsOpenersTest, SchemeDialogOpensWithTheGoodsAndAnEmptyItemList)
{
    exec("insert into [临时优惠明细] values ('001','男浴资',0.8)");
    load(4);
    TyhfaForm* f = app::forms().yhfaForm;
    // Stale input left in the form; opening the dialog has to clear it along with the leftover row
    // in the scratch table.
    f->Edit2->setText("旧方案");
    f->CheckBox1->setChecked(true);
    int shown = 0;
    ui::ModalScript script([&](QDialog*) {
        ++shown;
        return int(QDialog::Rejected);
    });
    w->BitBtn5Click();
    ASSERT_EQ(shown, 1);
    EXPECT_TRUE(f->Edit2->text().isEmpty());
    EXPECT_FALSE(f->CheckBox1->isChecked());
    EXPECT_DOUBLE_EQ(f->CurrencyEdit1->value(), 0);
    EXPECT_EQ(count("临时优惠明细"), 0);
    EXPECT_TRUE(dm().ADODS_xfyhsp.isOpen());
    // The goods list is unfiltered: it has as many records as the whole table.
    EXPECT_EQ(dm().ADODS_xfyhsp.recordCount(), count("商品信息"));
    EXPECT_EQ(dm().ADODS_xfyhsp.columns().value(2), "单价");
}

TEST_F(SettingsOpenersTest, GoodsOpenersStartFromEmptyBoxesAfterARedeemableItem)
{
    exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[预设单价],[单位],[允许兑换],[兑换积分]) "
         "values ('301','基础类','毛巾',10,'条',1,50)");
    load(1);
    select(dm().ADODS_spxx, "项目编码", "301");
    TspszForm* f = app::forms().spszForm;
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    w->BitBtn14Click();
    EXPECT_TRUE(f->CheckBox2->isChecked());
    EXPECT_EQ(f->Edit5->text(), "50");
    EXPECT_TRUE(f->Edit5->isEnabled());

    // The same form is opened again straight after showing item 301, so its values, including the
    // ticked box and the 50 points, have to be cleared. Edit5 goes back to disabled because it
    // follows CheckBox2.
    w->BitBtn13Click();
    for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_FALSE(f->CheckBox2->isChecked());
    EXPECT_FALSE(f->Edit5->isEnabled());
    EXPECT_EQ(f->ComboBox1->currentText(), "预设单价");
    EXPECT_EQ(script.shown(), (QStringList{"spszForm", "spszForm"}));
}

} // namespace
