/*
 * Checks the settings window itself: how its boxes act on each other, what its save buttons accept
 * and write, and how it is opened, filtered and closed. The save tests fill boxes, call a button's
 * slot and compare the message, the focus and the stored row; a refusal has to leave that row as
 * it was. SettingsRowsTest loads and shows the window before each test, whereas SettingsLaunchTest
 * leaves it unloaded, because its tests check what opening and closing do to the datasets and
 * filters.
 */
#include "settings_fixture.h"

#include "app/loginform.h"
#include "board/mainform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using test::SettingsTest;

namespace {

// Success is reported with the warning icon as well, so the tests tell a save from a refusal by
// its text.
const QString kSaved = QStringLiteral("设置保存成功！");
const QString kRateRefusal = QStringLiteral("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！");

// Presses a box with the mouse, as the operator does.
void press(QCheckBox* box)
{
    // A check box reacts only on its indicator and label, so the click goes near the left edge at
    // half height; the middle of a wide box could miss both.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

class SettingsRowsTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        load(0);
        // The mouse clicks need a visible window. A test that uses press() also has to bring the
        // page of its boxes to the front first.
        w->show();
    }
};

TEST_F(SettingsRowsTest, ModesRoundingAndAudiencesAreExclusive)
{
    w->PageControl1->setCurrentIndex(4);
    // Set from code only to prepare the start; the press on CheckBox8 is what has to switch it
    // off. The edit boxes follow the modes, so only Edit4, which belongs to CheckBox8, stays
    // enabled.
    w->CheckBox9->setChecked(true);
    press(w->CheckBox8);
    EXPECT_TRUE(w->CheckBox8->isChecked());
    EXPECT_FALSE(w->CheckBox9->isChecked());
    EXPECT_TRUE(w->Edit4->isEnabled());
    EXPECT_FALSE(w->Edit5->isEnabled());
    EXPECT_FALSE(w->Edit6->isEnabled());

    press(w->CheckBox15);
    EXPECT_FALSE(w->CheckBox8->isChecked());
    EXPECT_FALSE(w->Edit4->isEnabled());
    EXPECT_TRUE(w->CheckBox15->isChecked());
    // Pressing the mode that is on leaves no mode on.
    press(w->CheckBox15);
    for (QCheckBox* mode : {w->CheckBox8, w->CheckBox9, w->CheckBox12, w->CheckBox15})
        EXPECT_FALSE(mode->isChecked()) << mode->objectName().toStdString();

    // Within each of these three pairs the box pressed last wins and the other goes off.
    press(w->CheckBox6);
    press(w->CheckBox7);
    EXPECT_FALSE(w->CheckBox6->isChecked());
    EXPECT_TRUE(w->CheckBox7->isChecked());

    press(w->CheckBox10);
    press(w->CheckBox11);
    EXPECT_FALSE(w->CheckBox10->isChecked());
    EXPECT_TRUE(w->CheckBox11->isChecked());
    press(w->CheckBox14);
    press(w->CheckBox13);
    EXPECT_TRUE(w->CheckBox13->isChecked());
    EXPECT_FALSE(w->CheckBox14->isChecked());

    // 任意打折 stands alone.
    w->CheckBox12->setChecked(true);
    press(w->CheckBox18);
    EXPECT_TRUE(w->CheckBox18->isChecked());
    EXPECT_TRUE(w->CheckBox12->isChecked());
}

TEST_F(SettingsRowsTest, TechnicianOptionsLockContinuousService)
{
    w->PageControl1->setCurrentIndex(2);
    // CheckBox16 depends on CheckBox1: it can be ticked only while that is on, and switching that
    // off both clears and locks it.
    EXPECT_FALSE(w->CheckBox16->isEnabled());
    press(w->CheckBox1);
    EXPECT_TRUE(w->CheckBox16->isEnabled());
    press(w->CheckBox16);
    EXPECT_TRUE(w->CheckBox16->isChecked());
    press(w->CheckBox1);
    EXPECT_FALSE(w->CheckBox16->isChecked());
    EXPECT_FALSE(w->CheckBox16->isEnabled());
}

// mode1 is CheckBox8 with its rate in Edit4, mode2 is CheckBox9 with its rate in Edit6. refusedAt
// names the box that has to get the focus.
struct RateCase
{
    bool mode1;
    QString edit4;
    bool mode2;
    QString edit6;
    QString refusedAt; // empty: saved
};

TEST_F(SettingsRowsTest, CheckoutRatesAreCheckedOnlyForTheModeThatIsOn)
{
    // The limit of 1 is inclusive: 1 is saved and 1.01 refused. A rate of 1.5 is refused only
    // while its mode is on; with the mode off it is stored as it stands. An empty Edit4 is saved
    // as 0.
    const QList<RateCase> cases = {
        {true, "1.01", false, "0", "Edit4"}, {true, "1", false, "0", ""},    {false, "1.5", false, "0", ""},
        {false, "0", true, "1.5", "Edit6"},  {false, "0", false, "1.5", ""}, {false, "", false, "0.8", ""},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.mode1).arg(c.edit4).arg(c.mode2).arg(c.edit6).toStdString());
        // None of the cases uses 0.5, so finding it after a refusal proves that nothing was
        // written.
        exec("update [消费设置] set [全场打折比率]=0.5, [消费打折]=0.5");
        w->CheckBox8->setChecked(c.mode1);
        w->CheckBox9->setChecked(c.mode2);
        w->Edit4->setText(c.edit4);
        w->Edit6->setText(c.edit6);
        w->BitBtn38Click();
        if (!c.refusedAt.isEmpty()) {
            expectMessage(kRateRefusal, "提示信息", QMessageBox::Warning);
            EXPECT_EQ(w->focusWidget()->objectName(), c.refusedAt);
            EXPECT_DOUBLE_EQ(scalar("select [全场打折比率] from [消费设置]").toDouble(), 0.5);
            continue;
        }
        expectMessage(kSaved, "提示信息", QMessageBox::Warning);
        const double stored4 = c.edit4.isEmpty() ? 0 : c.edit4.toDouble();
        EXPECT_DOUBLE_EQ(scalar("select [全场打折比率] from [消费设置]").toDouble(), stored4);
        EXPECT_DOUBLE_EQ(scalar("select [消费打折] from [消费设置]").toDouble(), c.edit6.toDouble());
        EXPECT_EQ(scalar("select [启用全场打折] from [消费设置]").toInt(), c.mode1 ? 1 : 0);
        if (c.edit4.isEmpty()) {
            EXPECT_EQ(w->Edit4->text(), "0");
        }
    }
}

TEST_F(SettingsRowsTest, CheckoutSaveWritesEveryColumnAndOneRowOnly)
{
    w->CheckBox6->setChecked(true);
    w->CheckBox12->setChecked(true);
    w->CheckBox14->setChecked(true);
    w->CheckBox18->setChecked(true);
    w->Edit7->setText("100");
    w->Edit8->setText("12.5");
    w->BitBtn38Click();
    expectMessage(kSaved, "提示信息", QMessageBox::Warning);
    // Saving updates the existing row; a second row would mean that it had inserted one.
    EXPECT_EQ(count("消费设置"), 1);
    EXPECT_EQ(count("消费设置", "[结帐取整]=1 and [结帐四舍五入]=0 and [启用消费优惠]=1 and [非会员优惠]=1 and "
                                "[会员优惠]=0 and [任意打折]=1 and [消费优惠金额]=100 and [优惠金额]=12.5"),
              1);
}

TEST_F(SettingsRowsTest, ANumberBoxThatIsNoNumberWritesNothing)
{
    w->Edit5->setText("1.2.3");
    w->CheckBox6->setChecked(true);
    w->BitBtn38Click();
    const auto shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    // The ticked CheckBox6 would have stored 1 here. That it did not shows that one unreadable
    // number stops the whole save, not just its own column.
    EXPECT_EQ(count("消费设置", "[结帐取整]=1"), 0);
}

TEST_F(SettingsRowsTest, MemberPointsNeedABase)
{
    // The entry 00 shows that the base is judged by its value and not by comparing the text with a
    // single 0.
    for (const QString& base : {QString(""), QString("0"), QString("00")}) {
        w->CheckBox3->setChecked(true);
        w->Edit2->setText(base);
        w->BitBtn28Click();
        expectMessage("如果启用会员积分制，则消费基数不能为空或零！", "提示信息", QMessageBox::Warning);
        EXPECT_EQ(w->focusWidget(), w->Edit2);
        EXPECT_EQ(count("会员设置", "[启用积分]=1"), 0);
    }
    // Points off: 0 is stored; the empty ratio and reminder boxes get their defaults.
    w->CheckBox3->setChecked(false);
    w->Edit2->setText("0");
    w->Edit3->setText("");
    w->Edit9->setText("");
    // The reminder is switched on with an empty box, and that is accepted and saved as 0, unlike
    // an empty points base while points are on.
    w->CheckBox5->setChecked(true);
    w->BitBtn28Click();
    expectMessage(kSaved, "提示信息", QMessageBox::Warning);
    EXPECT_EQ(w->Edit3->text(), "1");
    EXPECT_EQ(w->Edit9->text(), "0");
    EXPECT_EQ(count("会员设置", "[启用积分]=0 and [消费积分]=0 and [折对比例]=1 and [启用提醒]=1 and [生日提醒]=0"), 1);
}

TEST_F(SettingsRowsTest, TechnicianSaveWithoutStateTrackingFreesEveryone)
{
    exec("update [技师状态] set [启用状态]=1, [连续服务]=1");
    exec("insert into [技师] ([编号],[姓名],[当前状态],[当前服务对象]) values ('01','甲','忙','A01'),"
         "('02','乙','停工',''),('03','丙','闲','')");
    // SetUp() loaded the window before these rows were written, so it has to be loaded again to
    // show the continuous service flag.
    load(2);
    EXPECT_TRUE(w->CheckBox16->isChecked());
    w->CheckBox1->setChecked(false);
    w->BitBtn18Click();
    expectMessage(kSaved, "提示信息", QMessageBox::Warning);
    // Everyone is freed whatever their state was: 忙 and 停工 both become 闲, and the customer A01 is
    // cleared.
    EXPECT_EQ(count("技师", "[当前状态]='闲' and [当前服务对象]=''"), 3);
    EXPECT_EQ(count("技师状态", "[启用状态]=0 and [连续服务]=0"), 1);

    // With tracking on, the technicians keep their state.
    exec("update [技师] set [当前状态]='忙' where [编号]='01'");
    w->CheckBox1->setChecked(true);
    w->BitBtn18Click();
    expectMessage(kSaved, "提示信息", QMessageBox::Warning);
    EXPECT_EQ(count("技师", "[当前状态]='忙'"), 1);
}

TEST_F(SettingsRowsTest, AllDayBillingIsLoadedAndSaved)
{
    // These values come from the row that SetUp() loaded; the boxes left alone here have to be
    // written back unchanged.
    EXPECT_EQ(w->MaskEdit2->text(), "06:00:00");
    EXPECT_EQ(w->RxSpinEdit1->value(), 30);
    w->MaskEdit3->setText("13:30:00");
    w->MaskEdit5->clear(); // an untouched box reads 00:00:00
    w->RxSpinEdit2->setValue(5);
    w->CheckBox20->setChecked(true);
    w->BitBtn36Click();
    expectMessage(kSaved, "提示信息", QMessageBox::Warning);
    EXPECT_EQ(count("全天计费", "[全天计费]='06:00:00' and [半天计费]='13:30:00' and [时间转全天]='00:00:00' and "
                                "[小时转全天]=5 and [不足一天计费]=1 and [宽限时间]=30"),
              1);
}

TEST_F(SettingsRowsTest, AnImpossibleWholeDayTimeIsRefused)
{
    for (QLineEdit* box : {w->MaskEdit2, w->MaskEdit3, w->MaskEdit4, w->MaskEdit5}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Loading again restores the box spoiled in the round before. Otherwise that one would
        // still be invalid and could take the refusal and the focus meant for the current box.
        load(4);
        // Has the shape of a time but is none, since both the hour and the minutes are out of
        // range.
        box->setText("25:70:00");
        w->BitBtn36Click();
        expectMessage("请输入有效的服务时间！", "提示信息", QMessageBox::Warning);
        EXPECT_EQ(w->focusWidget(), box);
        EXPECT_EQ(count("全天计费", "[全天计费]='06:00:00' and [半天计费]='12:00:00' and [一天计费]='18:00:00' and "
                                    "[时间转全天]='00:00:00'"),
                  1);
    }
}

TEST_F(SettingsRowsTest, GraceAndHoursToWholeDayCannotGoBelowZero)
{
    w->RxSpinEdit1->setValue(-30);
    w->RxSpinEdit2->setValue(-1);
    w->BitBtn36Click();
    expectMessage(kSaved, "提示信息", QMessageBox::Warning);
    // Negative entries do not block the save; both end up as 0 in the table.
    EXPECT_EQ(count("全天计费", "[宽限时间]=0 and [小时转全天]=0"), 1);
}

TEST_F(SettingsRowsTest, AnEmptiedPointsBaseIsZeroWhilePointsAreOff)
{
    // Only with points off is an empty base accepted. It is then stored as 0 and the box shows
    // that 0 as well.
    w->CheckBox3->setChecked(false);
    w->Edit2->setText("");
    w->BitBtn28Click();
    expectMessage(kSaved, "提示信息", QMessageBox::Warning);
    EXPECT_EQ(w->Edit2->text(), "0");
    EXPECT_EQ(count("会员设置", "[启用积分]=0 and [消费积分]=0"), 1);
}

TEST_F(SettingsRowsTest, ANumberBoxThatIsNoNumberIsNamedInChinese)
{
    // The two boxes belong to different save buttons, which the loop picks by comparing the
    // pointer. The caption is the name that the message gives to the box.
    const QList<std::pair<QLineEdit*, QString>> boxes = {{w->Edit5, "打折消费金额"}, {w->Edit3, "折对比例"}};
    for (const auto& [box, caption] : boxes) {
        box->setText("1.2.3");
        (box == w->Edit5 ? w->BitBtn38Click() : w->BitBtn28Click());
        expectMessage("“" + caption + "”中的“1.2.3”不是有效的数值！", "提示信息", QMessageBox::Critical);
        box->setText("1");
    }
}

// A settings table and the slot that saves it; the test deletes the table's row and then calls the
// slot.
struct MissingRowCase
{
    QString table;
    void (TxtszForm::*save)();
};

TEST_F(SettingsRowsTest, ASaveWithoutItsRowSaysSoAndChangesNothing)
{
    exec("insert into [技师] ([编号],[当前状态],[当前服务对象]) values ('01','忙','A01')");
    const QList<MissingRowCase> cases = {{"消费设置", &TxtszForm::BitBtn38Click},
                                         {"会员设置", &TxtszForm::BitBtn28Click},
                                         {"技师状态", &TxtszForm::BitBtn18Click},
                                         {"全天计费", &TxtszForm::BitBtn36Click}};
    for (const MissingRowCase& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        exec("delete from [" + c.table + "]");
        w->CheckBox1->setChecked(false); // would free every technician
        w->Edit4->clear();               // would show 0
        w->Edit9->clear();
        (w->*c.save)();
        expectMessage("数据库中缺少“" + c.table + "”的记录，设置未能保存！", "提示信息", QMessageBox::Critical);
        // Side effects have to wait until the row is known to exist: the emptied boxes get no
        // default, the technician stays busy, and no new row is inserted.
        EXPECT_TRUE(w->Edit4->text().isEmpty());
        EXPECT_TRUE(w->Edit9->text().isEmpty());
        EXPECT_EQ(count("技师", "[当前状态]='忙' and [当前服务对象]='A01'"), 1);
        EXPECT_EQ(count(c.table), 0);
    }
}

class SettingsLaunchTest : public SettingsTest
{
};

TEST_F(SettingsLaunchTest, ToolButtonIsGatedAndOpensOnTheFirstPage)
{
    app::forms().LoginForm->CurrentOperator = "收银员";
    exec("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
         "values ('收银员','系统','系统设置',0)");
    {
        // This script lives in its own block so that it is gone before the second one takes over.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        app::forms().mainForm->ToolButton7Click();
        EXPECT_TRUE(script.shown().isEmpty());
    }
    expectMessage("对不起，您无权进行系统设置！", "提示信息", QMessageBox::Critical);
    // The refusal comes before loading, so the datasets are still closed.
    EXPECT_FALSE(dm().ADODS_fjlx.isOpen());

    exec("update [工作人员操作权限] set [操作权限]=1");
    // Leaves the window on other pages with the panel open. The script then checks, while the
    // dialog is up, that opening has put them back to the start.
    w->PageControl1->setCurrentIndex(3);
    w->PageControl3->setCurrentIndex(1);
    w->Panel21->show();
    ui::ModalScript script([&](QDialog*) {
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        EXPECT_EQ(w->PageControl3->currentIndex(), 0);
        EXPECT_TRUE(w->Panel21->isHidden());
        EXPECT_TRUE(dm().ADODS_spxx.isOpen());
        return int(QDialog::Rejected);
    });
    app::forms().mainForm->ToolButton7Click();
    EXPECT_EQ(script.shown(), QStringList{"xtszForm"});
}

TEST_F(SettingsLaunchTest, FiltersNarrowTheGridsAndClosingSwitchesThemOff)
{
    addType("男宾", "男");
    addType("VIP", "包间");
    addTag("1", "男宾", "男");
    // Has the type name of tag 1 but another nature. A filter on the name alone would find two
    // records at index 1 instead of one.
    addTag("2", "男宾", "女");
    addTag("A01", "VIP", "包间");
    load(0);
    // The first entry stands for no filter and is followed by one entry for each of the two types.
    ASSERT_EQ(w->ComboBox2->count(), 3);
    EXPECT_EQ(w->ComboBox2->itemText(1), "男宾(男)");
    w->ComboBox2->setCurrentIndex(1);
    ASSERT_EQ(dm().ADODS_spfj.recordCount(), 1);
    EXPECT_EQ(dm().ADODS_spfj.text("编号"), "1");
    // A reopen by a dialog keeps the filter.
    w->ReopenGrid(w->DBGrid2);
    EXPECT_EQ(dm().ADODS_spfj.recordCount(), 1);
    w->ComboBox2->setCurrentIndex(2);
    ASSERT_EQ(dm().ADODS_spfj.recordCount(), 1);
    EXPECT_EQ(dm().ADODS_spfj.text("编号"), "A01");
    w->ComboBox2->setCurrentIndex(0);
    EXPECT_EQ(dm().ADODS_spfj.recordCount(), 3);

    w->ComboBox3->setCurrentIndex(w->ComboBox3->findText("服务类"));
    // Neither of the two goods present is in this category. The count of 2 after closing and
    // loading again shows that the filter did not survive.
    EXPECT_EQ(dm().ADODS_spxx.recordCount(), 0);
    w->FormClose();
    EXPECT_FALSE(dm().ADODS_spxx.isOpen());
    load(1);
    EXPECT_EQ(dm().ADODS_spxx.recordCount(), 2);
    EXPECT_EQ(w->ComboBox3->currentIndex(), 0);
}

TEST_F(SettingsLaunchTest, EscapeClosesTheDatasetsAndSwitchesTheFiltersOff)
{
    addType("男宾", "男");
    addTag("1", "男宾", "男");
    addTag("2", "女宾", "女");
    load(0);
    w->ComboBox2->setCurrentIndex(1);
    ASSERT_EQ(dm().ADODS_spfj.recordCount(), 1);
    // Esc does not go through FormClose() called directly as above, but it has to leave the same
    // state: datasets closed and filters off.
    w->reject(); // what Esc does
    EXPECT_FALSE(dm().ADODS_spfj.isOpen());
    EXPECT_FALSE(dm().ADODS_fjlx.isOpen());
    load(0);
    EXPECT_EQ(w->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(dm().ADODS_spfj.recordCount(), 2);
}

TEST_F(SettingsLaunchTest, RowButtonsDoNothingOnEmptyGrids)
{
    load(0);
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    // These slots act on a current row. With none to act on they have to return without a dialog,
    // which the script would have recorded.
    for (auto slot : {&TxtszForm::BitBtn3Click, &TxtszForm::BitBtn4Click, &TxtszForm::BitBtn8Click,
                      &TxtszForm::BitBtn9Click, &TxtszForm::BitBtn21Click, &TxtszForm::BitBtn24Click,
                      &TxtszForm::BitBtn27Click, &TxtszForm::BitBtn31Click, &TxtszForm::BitBtn34Click})
        (w->*slot)();
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(SettingsLaunchTest, CommissionsOnlyForGoodsThatNeedAnAttendant)
{
    // Z1 names a category that does not exist. That is a third outcome besides opening and
    // refusing: the slot neither shows a dialog nor finds a flag to judge by.
    exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称]) values "
         "('S1','服务类','足疗'),('Z1','无此类','孤儿')");
    load(1);
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    select(dm().ADODS_spxx, "项目编码", "001");
    w->BitBtn17Click();
    expectMessage("当前的消费项目不能设置项目提成！", "提示信息", QMessageBox::Warning);
    select(dm().ADODS_spxx, "项目编码", "Z1"); // its category is missing: nothing at all
    w->BitBtn17Click();
    EXPECT_TRUE(script.shown().isEmpty());
    // A category's modify shows its service flag.
    select(dm().ADODS_splb, "商品类别", "服务类");
    w->BitBtn11Click();
    // The same script has watched the whole test, so this single entry also confirms that neither
    // commission attempt opened a dialog.
    EXPECT_EQ(script.shown(), QStringList{"splbForm"});
}

} // namespace
