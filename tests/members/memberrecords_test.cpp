// The member dialog, card passwords and the deletion of a member with his records.
#include "members_fixture.h"

#include "checkout/billbuilding.h"
#include "data/password.h"
#include "members/hyglform.h"
#include "members/hyxxform.h"
#include "members/xgmmform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using test::MembersWindowTest;

// Drives the member list's buttons and the dialogs they open, then reads the database back to see
// what was stored, refused or deleted. A test hands a lambda to add or editSelected; a
// ui::ModalScript runs it while the dialog is up, presses save and returns the dialog's result,
// which ends the click on the list. Checks then go through rowsOf, member and count, and through
// expectHint for messages. The levels must be seeded before the forms are created, and
// PrepareWindow must succeed before a button is pressed. MemberDeletionTest adds two members with
// records in further tables to the same set-up.
class MemberDialogTest : public MembersWindowTest
{
protected:
    // Called by MembersWindowTest::SetUp before the forms exist. The order counts: the level added
    // first, 银卡 with 100 points, is the one a new member's dialog is expected to offer.
    void seed() override
    {
        addLevel("银卡", 100);
        addLevel("金卡", 300);
    }
    // The base comes first because it creates the forms and sets f, from which both pointers are
    // taken. If PrepareWindow fails, the fatal assertion keeps the test body from running.
    void SetUp() override
    {
        MembersWindowTest::SetUp();
        g = f->hyglForm;
        d = f->hyxxForm;
        ASSERT_TRUE(g->PrepareWindow());
    }
    // Opens 添加会员 and lets fill set the dialog before 保存.
    void add(const std::function<void()>& fill)
    {
        // Set up before the click, since the click shows the dialog modally and comes back only
        // once the script has answered.
        ui::ModalScript script([&](QDialog*) {
            fill();
            d->BitBtn3Click();
            return d->result();
        });
        g->SpeedButton1Click();
    }
    // Takes the same path as add, but the edit button works on the current row of the member list.
    // A member inserted directly into the table therefore needs ReopenMembers first.
    void editSelected(const std::function<void()>& fill)
    {
        ui::ModalScript script([&](QDialog*) {
            fill();
            d->BitBtn3Click();
            return d->result();
        });
        g->SpeedButton2Click();
    }
    // Names the enabled widgets in the fixed order of the list below, so that one QStringList
    // comparison covers what is open and what is shut. Labels are included because they are greyed
    // together with their boxes.
    QStringList enabled()
    {
        QStringList out;
        for (QWidget* w : std::initializer_list<QWidget*>{d->Edit1, d->ComboBox4, d->Edit4, d->CheckBox1, d->Label11,
                                                          d->Edit5, d->Label12, d->Edit6, d->CheckBox2, d->Label13,
                                                          d->DateEdit2, d->CheckBox3})
            if (w->isEnabled())
                out << w->objectName();
        return out;
    }
    ThyglForm* g = nullptr;
    ThyxxForm* d = nullptr;
};

TEST_F(MemberDialogTest, ANewMemberIsAPermanentDiscountCardOfTheFirstLevelStoredTrimmed)
{
    add([&] {
        EXPECT_TRUE(d->IsNewMember);
        EXPECT_EQ(d->ComboBox4->currentText(), "银卡");
        EXPECT_EQ(d->Edit4->text(), "100");
        EXPECT_EQ(d->ComboBox1->currentText(), "男");
        EXPECT_EQ(d->ComboBox2->currentText(), "可用");
        EXPECT_EQ(d->ComboBox3->currentText(), "折扣卡");
        EXPECT_EQ(d->DateEdit1->text(), "1970-01-01");
        // One year after the registration date 2026-01-15 in the stored row below. The date is
        // saved although the card is permanent and this box is disabled.
        EXPECT_EQ(d->DateEdit2->text(), "2027-01-15");
        EXPECT_EQ(enabled(), QStringList({"Edit1", "ComboBox4", "Edit4", "CheckBox1", "CheckBox2"}));
        EXPECT_TRUE(d->MemberPhotoPath.isEmpty());
        d->Edit1->setText("  A001 ");
        d->Edit2->setText(" 张三 ");
        d->Edit3->setText(" 138 ");
        d->Memo1->setPlainText("  常客 ");
        d->DateEdit1->setDate(QDate(1988, 8, 8));
    });
    // The fields stand in the table's column order. The blanks typed around number, name, phone
    // and note are gone, and the empty field before the birthday is the password.
    EXPECT_EQ(rowsOf("会员信息"),
              QStringList({"A001|张三|男|折扣卡|0|0|银卡|100|0|0||1988-08-08 00:00:00|138|2026-01-15 00:00:00|可用|1|"
                           "2027-01-15 00:00:00|常客|"}));
    EXPECT_EQ(column(zorvexDMForm->ADODS_hyxx, "会员编号"), QStringList({"A001"})) << "the list is read again";
}

TEST_F(MemberDialogTest, WithoutLevelsTheLevelIsEmptyAndEmptyPointsAreZero)
{
    // The forms exist by now, so the empty combo box below shows that the levels are read when the
    // dialog opens, not once at creation.
    exec("delete from [会员等级]");
    add([&] {
        EXPECT_EQ(d->ComboBox4->count(), 0);
        d->Edit1->setText("B1");
        d->Edit4->clear();
    });
    EXPECT_EQ(member("B1", "会员等级").toString(), "");
    EXPECT_EQ(member("B1", "当前积分").toLongLong(), 0);
}

TEST_F(MemberDialogTest, RefusalsStopTheSave)
{
    addMember("VIP01", "老会员");
    struct Case
    {
        const char* number;
        const char* password;
        const char* confirmation;
        const char* message;
        QMessageBox::Icon icon;
        const char* focus;
    } cases[] = {
        {"  ", "", "", "会员编号不能为空！", QMessageBox::Critical, "Edit1"},
        {"N1", "12", "13", "两次输入的密码不一致，请重新输入！", QMessageBox::Warning, "Edit5"},
        // The number column ignores ASCII case: "vip01" is the member "VIP01".
        {" vip01 ", "", "", "该会员编号已存在！", QMessageBox::Warning, "Edit1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QString focused;
        // Answers Rejected whatever the save did, because a refused save is meant to leave the
        // dialog open. The focus is read in here, before closing the dialog can move it.
        ui::ModalScript script([&](QDialog*) {
            d->Edit1->setText(QString::fromUtf8(c.number));
            // setChecked does not emit clicked, so the click handler is called by hand.
            d->CheckBox1->setChecked(true);
            d->CheckBox1Click();
            d->Edit5->setText(QString::fromUtf8(c.password));
            d->Edit6->setText(QString::fromUtf8(c.confirmation));
            d->BitBtn3Click();
            focused = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            return int(QDialog::Rejected);
        });
        g->SpeedButton1Click();
        expectHint(QString::fromUtf8(c.message), c.icon);
        EXPECT_EQ(focused, QString::fromUtf8(c.focus));
        EXPECT_TRUE(d->Edit5->text().isEmpty() || QString::fromUtf8(c.password) == d->Edit5->text());
    }
    EXPECT_TRUE(d->Edit5->text().isEmpty()) << "the password boxes are emptied after a mismatch";
    // The one row is the member inserted at the start: none of the three attempts wrote anything.
    EXPECT_EQ(count("会员信息"), 1);
}

// Works on the dialog without showing it: PrepareNew fills it, and the handlers are called
// directly. The steps build on one another. The password and the tick entered for the stored-value
// card are there so that the switch back to a discount card has something to clear.
TEST_F(MemberDialogTest, TheCardKindLevelAndTicksMoveTheBoxes)
{
    ASSERT_TRUE(d->PrepareNew());
    d->ComboBox3->setCurrentText("储值卡");
    d->ComboBox3Change();
    EXPECT_TRUE(d->CheckBox1->isChecked());
    EXPECT_EQ(enabled(), QStringList({"Edit1", "ComboBox4", "Edit4", "CheckBox1", "Label11", "Edit5", "Label12",
                                      "Edit6", "CheckBox2", "CheckBox3"}));
    d->Edit5->setText("9");
    d->CheckBox3->setChecked(true);
    d->ComboBox3->setCurrentText("折扣卡");
    d->ComboBox3Change();
    EXPECT_FALSE(d->CheckBox1->isChecked());
    EXPECT_FALSE(d->CheckBox3->isChecked());
    EXPECT_TRUE(d->Edit5->text().isEmpty());
    EXPECT_EQ(enabled(), QStringList({"Edit1", "ComboBox4", "Edit4", "CheckBox1", "CheckBox2"}));
    // A discount card may still get a password.
    d->CheckBox1->setChecked(true);
    d->CheckBox1Click();
    EXPECT_TRUE(d->Edit5->isEnabled() && d->Edit6->isEnabled());
    d->CheckBox2->setChecked(true);
    d->CheckBox2Click();
    EXPECT_TRUE(d->DateEdit2->isEnabled());
    // Differs from the default of one year ahead, so the last check on it can tell a kept date
    // from a reset one.
    d->DateEdit2->setDate(QDate(2026, 6, 30));
    d->CheckBox2->setChecked(false);
    d->CheckBox2Click();
    EXPECT_FALSE(d->DateEdit2->isEnabled());
    EXPECT_EQ(d->DateEdit2->date(), QDate(2026, 6, 30)) << "the date is kept";
    d->ComboBox4->setCurrentText("金卡");
    d->ComboBox4Change();
    EXPECT_EQ(d->Edit4->text(), "300");
    // The combo box still shows 金卡 while its row is gone. The handler finds no initial points and
    // falls back to 0, which also shows that it asks the table at each change instead of
    // remembering 300.
    exec("delete from [会员等级] where [会员等级]='金卡'");
    d->ComboBox4Change();
    EXPECT_EQ(d->Edit4->text(), "0");
}

TEST_F(MemberDialogTest, AnEditLeavesLevelPointsPasswordBalanceAndRegistrationAlone)
{
    // The values an edit must leave alone differ from a new member's defaults, for instance 77
    // points against 100 and 金卡 against 银卡, so a default written over them would show in the final
    // row.
    addMember("M1", "李四",
              {{"会员卡类型", "折扣卡"},
               {"储值卡余额", 88.5},
               {"累计消费金额", 1200},
               {"当前积分", 77},
               {"密码", "plain"},
               {"永久会员", 0},
               {"有效日期", QDate(2026, 3, 1)},
               {"会员等级", "金卡"}});
    // The row was inserted past the list; until it is read again the edit button has no member to
    // work on.
    g->ReopenMembers();
    editSelected([&] {
        EXPECT_FALSE(d->IsNewMember);
        EXPECT_EQ(d->Edit1->text(), "M1");
        EXPECT_EQ(d->Edit4->text(), "77");
        EXPECT_EQ(d->ComboBox4->currentText(), "金卡");
        EXPECT_TRUE(d->CheckBox2->isChecked());
        EXPECT_EQ(d->DateEdit2->text(), "2026-03-01");
        EXPECT_EQ(enabled(), QStringList({"CheckBox2", "Label13", "DateEdit2"}));
        d->Edit2->setText("李四改");
        d->Edit4->setText("5000");            // shown, never saved by an edit
        d->ComboBox4->setCurrentText("银卡"); // likewise
        d->ComboBox2->setCurrentText("停用");
        d->ComboBox3->setCurrentText("储值卡");
        d->ComboBox3Change();
        EXPECT_FALSE(d->Edit5->isEnabled()) << "an edit does not touch the password";
        d->CheckBox3->setChecked(true);
        d->CheckBox2->setChecked(false);
    });
    // Name, state, card kind and the two ticks have changed. The 5000 points and 银卡 entered above
    // left 77 and 金卡 in place, the expiry date survives the change to a permanent card, and the
    // readable password is not hashed along the way.
    EXPECT_EQ(
        rowsOf("会员信息"),
        QStringList({"M1|李四改|男|储值卡|88.5|1|金卡|77|1|1200|plain|1980-05-01 00:00:00|139|2025-01-01 00:00:00|"
                     "停用|1|2026-03-01 00:00:00||"}));
}

TEST_F(MemberDialogTest, CardPasswordsAreStoredHashedAndCheckedTrimmed)
{
    add([&] {
        d->Edit1->setText("P1");
        d->ComboBox3->setCurrentText("储值卡");
        d->ComboBox3Change();
        // Blanks in one entry only: both are trimmed before they are compared, and the hash is
        // made from 6688.
        d->Edit5->setText(" 6688 ");
        d->Edit6->setText("6688");
    });
    const QString stored = member("P1", "密码").toString();
    EXPECT_TRUE(data::isPasswordHash(stored)) << stored.toStdString();
    // The checkout prompt takes the same card password, blanks around it ignored.
    EXPECT_TRUE(checkout::cardPasswordAccepted(stored, " 6688"));
    // A matching beginning is not enough; the whole password has to agree.
    EXPECT_FALSE(checkout::cardPasswordAccepted(stored, "668"));
    add([&] { d->Edit1->setText("P2"); });
    EXPECT_EQ(member("P2", "密码").toString(), "") << "no password stays empty";
    EXPECT_TRUE(checkout::cardPasswordAccepted("", " "));
}

TEST_F(MemberDialogTest, ChangingTheCardPasswordChecksTheOldOneAndTheRepeat)
{
    addMember("C1", "王五", {{"密码", "123"}}); // provisioned readable
    g->ReopenMembers();
    TxgmmForm* x = f->xgmmForm;
    // Plays one round of the password dialog and ends it whether the change was accepted or
    // refused. The card number is shown but locked, which each round checks again.
    auto change = [&](const QString& old, const QString& fresh, const QString& again) {
        ui::ModalScript script([&](QDialog*) {
            EXPECT_EQ(x->Edit1->text(), "C1");
            EXPECT_FALSE(x->Edit1->isEnabled());
            x->Edit2->setText(old);
            x->Edit3->setText(fresh);
            x->Edit4->setText(again);
            x->BitBtn1Click();
            return x->result();
        });
        g->SpeedButton7Click();
    };
    change("12", "9", "9");
    expectHint("您输入的旧密码不正确，请重新输入！");
    EXPECT_TRUE(x->Edit2->text().isEmpty());
    change(" 123 ", "9", "8");
    expectHint("两次输入的密码不一致，请重新输入！");
    EXPECT_TRUE(x->Edit3->text().isEmpty() && x->Edit4->text().isEmpty());
    // Neither refusal touched the stored value, which is still the readable one.
    EXPECT_EQ(member("C1", "密码").toString(), "123");
    // The readable 123 is accepted as the old password, and the new one is trimmed, so " 9 "
    // verifies as 9. The next round relies on this, as it gives 9 as the old password.
    change("123", " 9 ", "9");
    expectHint("密码修改成功！");
    EXPECT_TRUE(data::verifyPassword(member("C1", "密码").toString(), "9"));
    change("9", "", "");
    expectHint("密码修改成功！");
    EXPECT_EQ(member("C1", "密码").toString(), "") << "an empty new password leaves the card without one";
    // A member gone meanwhile: nothing happens, nothing is said.
    exec("delete from [会员信息]");
    // The list is not reopened after the delete, so the button still has C1 to work with. The
    // empty old password fits the card's last state and cannot be what stops the change.
    change("", "1", "1");
    EXPECT_TRUE(messages().take().isEmpty());
}

TEST_F(MemberDialogTest, GatesAndAnEmptyListStopTheButtons)
{
    logInRefused("前台", "添加会员");
    // One script stands for the whole test and records each dialog shown. Its empty list at the
    // end proves that neither the refused add nor the six other buttons opened one.
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    g->SpeedButton1Click();
    expectHint("对不起，您无权进行添加会员操作！", QMessageBox::Critical);
    // With no member listed the buttons that need one stop without a word.
    for (auto handler : {&ThyglForm::SpeedButton2Click, &ThyglForm::SpeedButton3Click, &ThyglForm::SpeedButton4Click,
                         &ThyglForm::SpeedButton5Click, &ThyglForm::SpeedButton6Click, &ThyglForm::SpeedButton7Click})
        (g->*handler)();
    EXPECT_TRUE(script.shown().isEmpty());
}

// Gives D1 and K2 the same set of records, so each check has its counterpart: what belongs to D1
// must go, what belongs to K2 must stay.
class MemberDeletionTest : public MemberDialogTest
{
protected:
    void SetUp() override
    {
        MemberDialogTest::SetUp();
        for (const char* no : {"D1", "K2"}) {
            const QString n = QString::fromLatin1(no);
            addMember(n, n);
            insert("会员充值", {{"会员编号", n}, {"会员姓名", n}, {"充值时间", at()}, {"本次充值金额", 10}});
            insert("兑换商品记录", {{"会员编号", n}, {"会员姓名", n}, {"兑换时间", at()}, {"兑换分数", 5}});
            insert("会员转帐", {{"会员编号", n}, {"会员姓名", n}, {"转帐类型", "转入"}, {"转帐金额", 3}});
            for (const char* state : {"已结帐", "充值卡充值"})
                insert("结帐单", {{"帐单号", QStringLiteral("ZD%1%2").arg(n).arg(QString::fromUtf8(state))},
                                  {"会员编号", n},
                                  {"结帐状态", state},
                                  {"收款时间", at()}});
            // Tied to a bill by its number alone, ZDD1已结帐 for D1; the row is given no member
            // number.
            insert("结帐清单", {{"帐单号", QStringLiteral("ZD%1已结帐").arg(n)}, {"消费项目", "可乐"}});
        }
        g->ReopenMembers();
        // Must follow the reopening, because the delete button acts on the row the query stands
        // on.
        select(zorvexDMForm->ADODS_hyxx, "会员编号", "D1");
    }
    // Joins the rows of six tables into one list, so a single comparison shows that nothing was
    // added, changed or removed. The fixed rowid order of rowsOf makes two snapshots comparable.
    QStringList everything()
    {
        QStringList all;
        for (const char* table : {"会员信息", "会员充值", "兑换商品记录", "会员转帐", "结帐单", "结帐清单"})
            all << rowsOf(QString::fromUtf8(table));
        return all;
    }
};

TEST_F(MemberDeletionTest, TheMemberGoesWithHisRecordsAndBillsButTheBillLinesStay)
{
    const QStringList before = everything();
    // Holds for the next question only. The second click below has no prepared answer, and the
    // test relies on that counting as consent.
    messages().answer(QMessageBox::Cancel);
    g->SpeedButton3Click();
    expectHint("删除后将不能恢复，真的要删除？", QMessageBox::Question);
    EXPECT_EQ(everything(), before);

    g->SpeedButton3Click();
    messages().take();
    for (const char* table : {"会员信息", "会员充值", "兑换商品记录", "会员转帐", "结帐单"}) {
        EXPECT_EQ(count(QString::fromUtf8(table), "[会员编号]='D1'"), 0) << table;
        EXPECT_GT(count(QString::fromUtf8(table), "[会员编号]='K2'"), 0) << table;
    }
    // One line for each member: D1's line outlives the bill it belonged to.
    EXPECT_EQ(count("结帐清单"), 2);
    EXPECT_EQ(column(zorvexDMForm->ADODS_hyxx, "会员编号"), QStringList({"K2"}));
}

TEST_F(MemberDeletionTest, AMemberNumberedAsTheNoMemberMarkTakesNoGuestsBills)
{
    // A bill without a member carries * as its number, so a delete by member number alone would
    // take this guest's bill along with the member called *.
    insert("结帐单", {{"帐单号", "ZD-guest"}, {"会员编号", "*"}, {"结帐状态", "已结帐"}});
    addMember("*", "星号");
    g->ReopenMembers();
    select(zorvexDMForm->ADODS_hyxx, "会员编号", "*");
    g->SpeedButton3Click();
    messages().take();
    EXPECT_EQ(count("会员信息", "[会员编号]='*'"), 0);
    EXPECT_EQ(count("结帐单", "[帐单号]='ZD-guest'"), 1);
}

TEST_F(MemberDeletionTest, AFailureHalfWayLeavesEveryTableAsItWas)
{
    const QStringList before = everything();
    // The trigger aborts the delete of the member's row. In SQLite that undoes only the one
    // statement, so rows already deleted from other tables come back only if the whole action is
    // one transaction that is rolled back.
    failBefore("delete", "会员信息");
    g->SpeedButton3Click();
    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 2) << test::texts(shown).join(" | ").toStdString(); // the question, the error
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    EXPECT_EQ(everything(), before);
}

} // namespace
