/*
 * Tests for maintaining operators: adding and deleting them, switching their permissions, and
 * changing a password. Most tests put rows into the test database, start a window through a
 * launcher of the main form, and play the user inside a ui::ModalScript callback, which has to
 * exist before the launcher is called. Changes are then read back with direct queries, so what the
 * grids show and what is stored can be told apart. Message boxes collect in messages() and are
 * drained with take(); a leftover one would spoil the next check.
 */
#include "support/dbtest.h"

#include "admin/changemmform.h"
#include "admin/czszform.h"
#include "admin/gzrysingleform.h"
#include "admin/operators.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "app/permission.h"
#include "board/mainform.h"
#include "data/password.h"
#include "print/paintgridcell.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

using test::DbTest;

namespace {

// Used here as the column that holds the yes/no. The same text is also the function name that
// decides who may open the permission window, see PermissionWindowIsGated.
const QString kRight = QStringLiteral("操作权限");

class OperatorsTest : public DbTest
{
protected:
    // The forms are created after the base fixture is up and destroyed before it goes down. The
    // pointers taken here are therefore good for one test only.
    void SetUp() override
    {
        DbTest::SetUp();
        app::forms().createAll();
        f = &app::forms();
        czsz = f->czszForm;
        single = f->gzrysingleForm;
    }
    void TearDown() override
    {
        app::forms().destroyAll();
        DbTest::TearDown();
    }
    // The default password serves tests that never check it. Callers rely on the insert also
    // writing the operator's permission rows, all refused: right() and granted() start from 0.
    void addOperator(const QString& name, const QString& password = QStringLiteral("pw"))
    {
        admin::insertOperator(dm().mainADOC, name, password);
    }
    // The stored yes/no of one permission row.
    qint64 right(const QString& op, const QString& function)
    {
        // Reads the table and not the grid, so a switch that is still held in the window shows up
        // here as the old value.
        data::Query q(dm().mainADOC,
                      "select [操作权限] from [工作人员操作权限] where [操作人员]=:czry and [系统功能名称]=:gnmc");
        q.bind("czry", op);
        q.bind("gnmc", function);
        q.open();
        return q.integer(kRight);
    }
    // Counts the granted rows of one operator. Together with right() it catches a switch that was
    // written to the wrong row or the wrong operator.
    qint64 granted(const QString& op)
    {
        data::Query q(dm().mainADOC,
                      "select count(*) from [工作人员操作权限] where [操作人员]=:czry and [操作权限]<>0");
        q.bind("czry", op);
        q.open();
        return q.field(0).toLongLong();
    }
    QString storedPassword(const QString& op)
    {
        data::Query q(dm().mainADOC, "select [操作密码] from [操作人员] where [操作人员]=:czry");
        q.bind("czry", op);
        q.open();
        return q.text("操作密码");
    }
    // Function names in catalogue order. Tests use names[i] for grid row i, which works because an
    // operator's permission rows are written in this same order.
    QStringList catalogue()
    {
        QStringList names;
        data::Query q(dm().mainADOC, "select [系统功能名称] from [操作权限集合表] order by rowid");
        for (q.open(); !q.eof(); q.next())
            names << q.text("系统功能名称");
        return names;
    }
    QAbstractItemModel* grid1() { return czsz->DBGrid1->model(); }
    QAbstractItemModel* grid2() { return czsz->DBGrid2->model(); }
    // Tells whose permissions are loaded by asking the permission query, not the operator list. It
    // gives an empty string while that query is closed.
    QString shownOperator() { return dm().ADOQ_czqx.isOpen() ? dm().ADOQ_czqx.text("操作人员") : QString(); }
    // Column 3 is the yes/no column; a click on another column must not switch anything. The
    // handler is called directly, without a mouse event. One test calls this on an empty grid, so
    // the handler must cope with an index that points at no row.
    void clickRight(int row) { czsz->DBGrid2CellClick(grid2()->index(row, 3)); }
    void clickOperator(int row) { czsz->DBGrid1CellClick(grid1()->index(row, 0)); }
    // Plays the add dialog with the given boxes and 确定.
    static int fillAndConfirm(QDialog* d, const QString& name, const QString& pw, const QString& again)
    {
        auto* dialog = static_cast<TgzrysingleForm*>(d);
        dialog->Edit1->setText(name);
        dialog->Edit2->setText(pw);
        dialog->Edit3->setText(again);
        dialog->BitBtn1Click();
        return dialog->result();
    }
    // Expects exactly one message and drains the queue. ASSERT_EQ leaves only this helper, not the
    // calling test, but it does keep shown[0] from being read when nothing was shown.
    void expectHint(const QString& text, QMessageBox::Icon icon = QMessageBox::Critical)
    {
        const auto shown = messages().take();
        ASSERT_EQ(shown.size(), 1) << text.toStdString();
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].caption, "提示信息");
        EXPECT_EQ(shown[0].icon, icon);
    }

    // Borrowed from app::forms() and set anew by SetUp; the fixture never deletes them itself.
    app::Forms* f = nullptr;
    TczszForm* czsz = nullptr;
    TgzrysingleForm* single = nullptr;
};

// ---- The add dialog ----

TEST_F(OperatorsTest, AddDialogRefusesAndWritesNothing)
{
    // Makes the fourth case a duplicate: " 小李 " has to be recognised as this operator in spite of
    // its blanks. 超级用户 needs no such line, as he is in the table from the start.
    addOperator("小李");
    struct Case
    {
        const char* name;
        const char* pw;
        const char* again;
        const char* text;
        const char* focus;
        const char* left[3]; // the boxes after the refusal
    };
    const Case cases[] = {
        {"  ", "a", "a", "操作人员不能为空！", "Edit1", {"  ", "a", "a"}},
        {"小王", "   ", "", "操作密码不能为空！", "Edit2", {"小王", "   ", ""}},
        {"超级用户", "a", "a", "请输入不同的操作人员！", "Edit1", {"", "", ""}},
        {" 小李 ", "a", "a", "请输入不同的操作人员！", "Edit1", {"", "", ""}},
        {"小王", "abc", "abd", "两次密码不同,请重新输入！", "Edit2", {"小王", "", ""}},
    };
    const qint64 operators = count("操作人员");
    const qint64 rights = count("工作人员操作权限");
    for (const Case& c : cases) {
        single->Edit1->setText(c.name);
        single->Edit2->setText(c.pw);
        single->Edit3->setText(c.again);
        // -1 is neither Rejected (0) nor Accepted (1), so closing the dialog either way would
        // change it and be noticed below.
        single->setResult(-1);
        single->BitBtn1Click();
        expectHint(c.text);
        // focusWidget() of the dialog names the child that would have the focus, so the dialog
        // need not be shown or active. It may be null, hence the fallback to an empty name.
        EXPECT_EQ(single->focusWidget() ? single->focusWidget()->objectName() : QString(), c.focus) << c.text;
        EXPECT_EQ(single->Edit1->text(), c.left[0]) << c.text;
        EXPECT_EQ(single->Edit2->text(), c.left[1]) << c.text;
        EXPECT_EQ(single->Edit3->text(), c.left[2]) << c.text;
        EXPECT_EQ(single->result(), -1) << "the dialog stays open: " << c.text;
    }
    EXPECT_EQ(count("操作人员"), operators);
    EXPECT_EQ(count("工作人员操作权限"), rights);
}

// Blanks are cut before the two passwords are compared and before the hash is made: " pw1 " and
// "pw1" match, and only "pw1" verifies afterwards. The name is trimmed too, since the row is found
// under 小王.
TEST_F(OperatorsTest, PasswordsWithBlanksAroundStillMatch)
{
    single->Edit1->setText(" 小王 ");
    single->Edit2->setText(" pw1 ");
    single->Edit3->setText("pw1");
    single->BitBtn1Click();
    EXPECT_TRUE(messages().take().isEmpty());
    const QString stored = storedPassword("小王");
    EXPECT_TRUE(data::isPasswordHash(stored));
    EXPECT_TRUE(data::verifyPassword(stored, "pw1"));
    EXPECT_FALSE(data::verifyPassword(stored, " pw1 ")) << "the password is stored without its blanks";
}

TEST_F(OperatorsTest, AddFromThePermissionWindowWritesTheOperatorAndRefusedRights)
{
    // The callback is entered twice, nested: first for the permission window, whose add button
    // opens the second dialog, and then for that dialog while BitBtn1Click() is still running.
    ui::ModalScript script([&](QDialog* d) {
        if (d == czsz) {
            czsz->BitBtn1Click();
            czsz->reject();
            return int(QDialog::Rejected);
        }
        EXPECT_EQ(d, single);
        EXPECT_TRUE(single->Edit1->text().isEmpty()) << "增加 empties the boxes";
        return fillAndConfirm(d, " 小王 ", "pw1", "pw1");
    });
    // Text from an earlier use, there to prove that the add button clears the boxes before the
    // dialog appears.
    single->Edit1->setText("left over");
    f->mainForm->N11Click();
    EXPECT_EQ(script.shown(), (QStringList{"czszForm", "gzrysingleForm"}));
    EXPECT_EQ(single->result(), QDialog::Accepted);

    EXPECT_EQ(count("操作人员", "[操作人员]='小王'"), 1);
    EXPECT_TRUE(data::verifyPassword(storedPassword("小王"), "pw1"));
    QStringList names;
    data::Query q(dm().mainADOC,
                  "select [系统功能名称],[操作权限] from [工作人员操作权限] where [操作人员]='小王' order by rowid");
    for (q.open(); !q.eof(); q.next()) {
        names << q.text("系统功能名称");
        EXPECT_EQ(q.integer(kRight), 0);
    }
    EXPECT_EQ(names, catalogue()) << "one refused row per catalogue row, in its order";
    EXPECT_EQ(names.size(), 43);
    EXPECT_FALSE(app::mayUse(dm(), "小王", "顾客开单"));
}

// The table is not empty here, as 超级用户 is in it, yet the list shows no rows: he is kept out of
// this window.
TEST_F(OperatorsTest, EmptyListOpensEmptyAndTheFirstAddShowsHim)
{
    ui::ModalScript script([&](QDialog* d) {
        if (d != czsz)
            return fillAndConfirm(d, "小王", "pw", "pw");
        EXPECT_EQ(grid1()->rowCount(), 0);
        EXPECT_EQ(grid2()->rowCount(), 0);
        EXPECT_FALSE(dm().ADOQ_czqx.isOpen()) << "no permission rows are loaded";
        czsz->BitBtn2Click(); // nothing to delete: no question asked
        // With no rows both clicks must pass without effect; the permission query stays closed
        // until somebody is added.
        clickOperator(0);
        clickRight(0);
        czsz->BitBtn1Click();
        // The add dialog has already finished when BitBtn1Click() returns, so the refilled grids
        // can be checked at once.
        EXPECT_EQ(grid1()->rowCount(), 1);
        EXPECT_EQ(grid1()->index(0, 0).data().toString(), "小王");
        EXPECT_EQ(grid2()->rowCount(), 43);
        EXPECT_EQ(shownOperator(), "小王");
        // The layout is checked only after the add, because the columns must be right once the
        // grid has been filled, not just when the window opens.
        EXPECT_TRUE(czsz->DBGrid2->isColumnHidden(0));
        EXPECT_EQ(czsz->DBGrid2->columnWidth(1), 100);
        EXPECT_EQ(czsz->DBGrid2->columnWidth(2), 150);
        EXPECT_EQ(czsz->DBGrid2->columnWidth(3), 80);
        EXPECT_EQ(czsz->DBGrid1->columnWidth(0), 80);
        czsz->reject();
        return int(QDialog::Rejected);
    });
    f->mainForm->N11Click();
    EXPECT_EQ(script.shown(), (QStringList{"czszForm", "gzrysingleForm"}));
}

// ---- Switching permissions ----

TEST_F(OperatorsTest, SwitchesAreWrittenOnlyWhenLeavingTheOperatorAddingOrClosing)
{
    addOperator("甲");
    addOperator("乙");
    const QStringList names = catalogue();
    ui::ModalScript script([&](QDialog* d) {
        if (d != czsz)
            return fillAndConfirm(d, "丙", "pw", "pw");
        EXPECT_EQ(shownOperator(), "甲") << "the window opens on the first operator";
        clickRight(0);
        czsz->DBGrid2CellClick(grid2()->index(1, 2)); // not the yes/no column
        EXPECT_TRUE(czsz->shownPermission(0));
        EXPECT_FALSE(czsz->shownPermission(1));
        EXPECT_EQ(right("甲", names[0]), 0) << "held until the operator is left";

        clickOperator(1);
        EXPECT_EQ(right("甲", names[0]), 1);
        EXPECT_EQ(right("甲", names[1]), 0);
        EXPECT_EQ(shownOperator(), "乙");
        EXPECT_FALSE(czsz->shownPermission(0)) << "乙's own rows are shown";
        EXPECT_TRUE(czsz->DBGrid2->isColumnHidden(0)) << "the layout is applied again";

        // This switch is still held when the add button is pressed. Without the write before the
        // add it would be lost, since the list is reloaded and moves back to 甲.
        clickRight(2);
        czsz->BitBtn1Click();
        EXPECT_EQ(right("乙", names[2]), 1) << "written before an operator is added";

        EXPECT_EQ(shownOperator(), "甲") << "after the add the list stands on the first operator";
        clickRight(3);
        EXPECT_EQ(right("甲", names[3]), 0);
        czsz->reject();
        return int(QDialog::Rejected);
    });
    f->mainForm->N11Click();
    // Can be checked only after the launcher has returned; just before reject() the same row still
    // read 0.
    EXPECT_EQ(right("甲", names[3]), 1) << "written when the window closes";
    EXPECT_FALSE(dm().ADOQ_czqx.isOpen());
    EXPECT_FALSE(dm().ADODS_gzry.isOpen());
    EXPECT_EQ(granted("甲"), 2);
    EXPECT_EQ(granted("乙"), 1);
    EXPECT_EQ(granted("丙"), 0);
    f->LoginForm->CurrentOperator = "甲";
    EXPECT_TRUE(app::mayUse(dm(), "甲", names[0])) << "a written grant takes effect at once";
}

// Two clicks on one cell cancel out, and nothing may stay pending. Row 0 starts granted and goes
// 1, 0, 1; row 1 starts refused and goes 0, 1, 0, so both directions are covered.
TEST_F(OperatorsTest, SwitchingTwiceWritesNothingDifferent)
{
    addOperator("甲");
    // Grants the operator's row with the lowest rowid, which is row 0 of the grid and names[0] of
    // the catalogue.
    exec("update [工作人员操作权限] set [操作权限]=1 where rowid in "
         "(select rowid from [工作人员操作权限] where [操作人员]='甲' order by rowid limit 1)");
    const QStringList names = catalogue();
    ui::ModalScript script([&](QDialog*) {
        clickRight(0);
        clickRight(0);
        clickRight(1);
        clickRight(1);
        EXPECT_FALSE(czsz->hasPendingToggles());
        EXPECT_TRUE(czsz->shownPermission(0));
        czsz->reject();
        return int(QDialog::Rejected);
    });
    f->mainForm->N11Click();
    EXPECT_EQ(right("甲", names[0]), 1);
    EXPECT_EQ(right("甲", names[1]), 0);
    EXPECT_EQ(granted("甲"), 1);
}

// ---- Deleting ----

TEST_F(OperatorsTest, DeleteAsksAndCancelChangesNothing)
{
    addOperator("甲");
    addOperator("乙");
    ui::ModalScript script([&](QDialog*) {
        // The answer has to be set before the click, because the question is asked and answered
        // inside BitBtn2Click().
        messages().answer(QMessageBox::Cancel);
        czsz->BitBtn2Click();
        const auto shown = messages().take();
        EXPECT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.value(0).text, "确定删除该操作人员吗？");
        EXPECT_EQ(shown.value(0).caption, "删除");
        EXPECT_EQ(shown.value(0).icon, QMessageBox::Question);
        EXPECT_EQ(shown.value(0).buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(grid1()->rowCount(), 2);
        czsz->reject();
        return int(QDialog::Rejected);
    });
    f->mainForm->N11Click();
    // Two added operators and 超级用户 make 3. The 86 rights are 2 times 43 catalogue rows, so 超级用户
    // has no permission rows of his own.
    EXPECT_EQ(count("操作人员"), 3);
    EXPECT_EQ(count("工作人员操作权限"), 86);
}

// A held switch must die with its operator. If it were kept by row number alone, the one set on
// row 0 for 甲 would be written to row 0 of 乙, who moves up into his place.
TEST_F(OperatorsTest, DeleteDropsTheOperatorHisRightsAndHisSwitches)
{
    addOperator("甲");
    addOperator("乙");
    addOperator("丙");
    const QStringList names = catalogue();
    ui::ModalScript script([&](QDialog*) {
        clickRight(0); // held for 甲, then 甲 goes
        // No answer is set beforehand here, and the deletion goes ahead: without one the question
        // counts as confirmed.
        czsz->BitBtn2Click();
        EXPECT_EQ(test::texts(messages().take()), QStringList{"确定删除该操作人员吗？"});
        EXPECT_EQ(grid1()->rowCount(), 2);
        EXPECT_EQ(shownOperator(), "乙") << "the list stands on the next operator";
        EXPECT_FALSE(czsz->shownPermission(0));

        // Row 1 is now 丙, the last in the list. With nobody after him, the list has to step back
        // to 乙.
        clickOperator(1);
        EXPECT_EQ(shownOperator(), "丙");
        czsz->BitBtn2Click();
        messages().take();
        EXPECT_EQ(shownOperator(), "乙") << "after the last one, on the one before";
        czsz->reject();
        return int(QDialog::Rejected);
    });
    f->mainForm->N11Click();
    EXPECT_EQ(count("操作人员", "[操作人员] in ('甲','丙')"), 0);
    EXPECT_EQ(count("工作人员操作权限", "[操作人员] in ('甲','丙')"), 0);
    EXPECT_EQ(granted("乙"), 0) << "甲's switch did not land on 乙's row";
    EXPECT_EQ(count("工作人员操作权限", "[操作人员]='乙'"), 43);
}

TEST_F(OperatorsTest, DeletingTheLastOperatorClosesTheWindow)
{
    addOperator("甲");
    // The spy must be connected before the window opens, as it closes itself while the callback is
    // still running.
    QSignalSpy finished(czsz, &QDialog::finished);
    int opened = 0;
    ui::ModalScript script([&](QDialog*) {
        ++opened;
        if (opened == 1) {
            czsz->BitBtn2Click();
            messages().take();
            EXPECT_EQ(finished.count(), 1) << "the window closes by itself";
            EXPECT_FALSE(dm().ADODS_gzry.isOpen());
            EXPECT_FALSE(dm().ADOQ_czqx.isOpen());
        } else {
            // The second opening shows that nothing of the deleted operator is left over in the
            // grids.
            EXPECT_EQ(grid1()->rowCount(), 0) << "the next opening is empty";
            EXPECT_EQ(grid2()->rowCount(), 0);
            czsz->reject();
        }
        return int(QDialog::Rejected);
    });
    f->mainForm->N11Click();
    f->mainForm->N11Click();
    EXPECT_EQ(opened, 2);
    // The one remaining operator is 超级用户, who is never listed. That is why the window counts as
    // empty although the table is not.
    EXPECT_EQ(count("操作人员"), 1);
    EXPECT_EQ(count("工作人员操作权限"), 0);
}

// ---- The launchers ----

TEST_F(OperatorsTest, PermissionWindowIsGated)
{
    addOperator("甲");
    // Grants everything except the one function that guards the window. The refusal below
    // therefore depends on that row alone, not on how many rights he has.
    exec("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='甲' and [系统功能名称]<>'操作权限'");
    // The launcher checks the logged-in operator, so he must be set before N11Click().
    f->LoginForm->CurrentOperator = "甲";
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    f->mainForm->N11Click();
    expectHint("对不起，您无权进行操作权限设置！");
    EXPECT_TRUE(script.shown().isEmpty());

    // Now the guarding row is granted as well. The same launcher opens the window without a new
    // login, so the right is looked up at each click.
    exec("update [工作人员操作权限] set [操作权限]=1 where [操作人员]='甲'");
    f->mainForm->N11Click();
    EXPECT_EQ(script.shown(), QStringList{"czszForm"});
}

TEST_F(OperatorsTest, PermissionGridDrawsCheckBoxesAndTakesNoTyping)
{
    addOperator("甲");
    ui::ModalScript script([&](QDialog*) {
        EXPECT_EQ(czsz->DBGrid2->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(czsz->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The cast gives null if another delegate is installed; testing look first turns that into
        // a failed check and not a crash. Column 3 is the one clickRight() uses.
        auto* look = qobject_cast<PaintGridCell*>(czsz->DBGrid2->itemDelegate());
        EXPECT_TRUE(look && look->checkBoxColumns().contains(3));
        EXPECT_EQ(czsz->DBGrid2->palette().color(QPalette::Text), QColor(Qt::blue));
        czsz->reject();
        return int(QDialog::Rejected);
    });
    f->mainForm->N11Click();
}

// The events are sent by hand, so no window has to be shown. Only FocusIn is sent, never FocusOut:
// Edit2 must get its normal colours back because Edit1 receives the focus.
TEST_F(OperatorsTest, AddDialogHighlightsTheFocusedBox)
{
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(single->Edit2, &in);
    EXPECT_EQ(single->Edit2->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(single->Edit2->palette().color(QPalette::Text), QColor(0, 0, 255));
    QApplication::sendEvent(single->Edit1, &in);
    EXPECT_EQ(single->Edit1->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(single->Edit2->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(single->Edit2->palette().color(QPalette::Text), QColor(Qt::black));
    // displayText() is what the box paints, so "ab" must come out as two asterisks; text() would
    // still return the letters.
    for (QLineEdit* box : {single->Edit2, single->Edit3}) {
        box->setText("ab");
        EXPECT_EQ(box->displayText(), "**") << box->objectName().toStdString();
    }
    EXPECT_EQ(single->Edit1->echoMode(), QLineEdit::Normal);
    for (QLineEdit* box : {f->changemmForm->Edit1, f->changemmForm->Edit2, f->changemmForm->Edit3}) {
        box->setText("ab");
        EXPECT_EQ(box->displayText(), "**") << box->objectName().toStdString();
    }
}

// ---- Changing the password ----

class ChangePasswordTest : public OperatorsTest
{
protected:
    TchangemmForm* change() { return f->changemmForm; }
    void type(const QString& old, const QString& pw, const QString& again)
    {
        change()->Edit1->setText(old);
        change()->Edit2->setText(pw);
        change()->Edit3->setText(again);
    }
    // Goes through the login form as a user would. The click handler is called by hand after the
    // index is set, since choosing an entry in code is no user click. The operator must already be
    // in the box, otherwise findText() gives -1 and nobody is selected.
    void logIn(const QString& op, const QString& pw)
    {
        TLoginForm* login = f->LoginForm;
        login->ComboBox1->setCurrentIndex(login->ComboBox1->findText(op));
        login->ComboBox1Click(login->ComboBox1->currentIndex());
        login->Edit1->setText(pw);
        login->BitBtn1Click();
    }
};

TEST_F(ChangePasswordTest, LauncherPresetsTheCurrentOperator)
{
    EXPECT_TRUE(change()->OperatorName.isEmpty());
    f->LoginForm->CurrentOperator = "超级用户";
    // Fills the boxes with leftovers, so that the empty boxes seen in the script prove the
    // launcher cleared them.
    type("x", "y", "z");
    ui::ModalScript script([&](QDialog* d) {
        EXPECT_EQ(d, change());
        EXPECT_EQ(change()->OperatorName, "超级用户");
        EXPECT_TRUE(change()->Edit1->text().isEmpty());
        EXPECT_TRUE(change()->Edit2->text().isEmpty());
        EXPECT_TRUE(change()->Edit3->text().isEmpty());
        return int(QDialog::Rejected);
    });
    f->mainForm->N44Click();
    EXPECT_EQ(script.shown(), QStringList{"changemmForm"});
}

// The old password is compared exactly, so a leading blank already makes it wrong, whereas a new
// password of blanks counts as empty. The two new entries are compared with case: "new" and "neW"
// differ. A wrong old password clears only its own box, unequal new ones clear both of theirs.
TEST_F(ChangePasswordTest, RefusalsLeaveThePasswordAlone)
{
    // Set directly because the dialog is not opened through its launcher here.
    change()->OperatorName = "超级用户";
    const QString before = storedPassword("超级用户");
    struct Case
    {
        const char* old;
        const char* pw;
        const char* again;
        const char* text;
        const char* focus;
        const char* left[3];
    };
    const Case cases[] = {
        {"8889", "new", "new", "原密码不正确，不能更改密码！", "Edit1", {"", "new", "new"}},
        {" 8888", "new", "new", "原密码不正确，不能更改密码！", "Edit1", {"", "new", "new"}},
        {"8888", "  ", "  ", "操作密码不能为空！", "Edit2", {"8888", "  ", "  "}},
        {"8888", "new", "neW", "两次密码不同,请重新输入！", "Edit2", {"8888", "", ""}},
    };
    for (const Case& c : cases) {
        type(c.old, c.pw, c.again);
        change()->setResult(-1);
        change()->BitBtn1Click();
        expectHint(c.text);
        EXPECT_EQ(change()->focusWidget() ? change()->focusWidget()->objectName() : QString(), c.focus) << c.text;
        EXPECT_EQ(change()->Edit1->text(), c.left[0]) << c.text;
        EXPECT_EQ(change()->Edit2->text(), c.left[1]) << c.text;
        EXPECT_EQ(change()->Edit3->text(), c.left[2]) << c.text;
        EXPECT_EQ(change()->result(), -1) << c.text;
    }
    // Compares the stored text itself, so even a fresh hash of the same password would be noticed.
    EXPECT_EQ(storedPassword("超级用户"), before);
}

TEST_F(ChangePasswordTest, NewPasswordIsStoredHashedAndLogsIn)
{
    change()->OperatorName = "超级用户";
    // The blanks around the first entry are dropped, so it matches the second, and the login
    // further down works without them.
    type("8888", " 新密码1 ", "新密码1");
    change()->BitBtn1Click();
    EXPECT_TRUE(messages().take().isEmpty());
    EXPECT_EQ(change()->result(), QDialog::Accepted);
    EXPECT_TRUE(data::isPasswordHash(storedPassword("超级用户")));

    // The old password is tried first and must be refused. expectHint() also drains that message,
    // so the empty check after the second login concerns the second login only.
    logIn("超级用户", "8888");
    expectHint("您输入的密码不对，不能登录！");
    logIn("超级用户", "新密码1");
    EXPECT_TRUE(messages().take().isEmpty());
    EXPECT_TRUE(f->mainForm->isVisible());
    EXPECT_EQ(f->LoginForm->CurrentOperator, "超级用户");
}

TEST_F(ChangePasswordTest, ReadableStoredPasswordIsComparedAsText)
{
    // Written by SQL and not through addOperator(), so that the password lies in the table as
    // readable text.
    exec("insert into [操作人员] ([操作人员],[操作密码]) values ('老王','plain1')");
    change()->OperatorName = "老王";
    // Differs from the stored text only in case and must be refused; a comparison that ignores
    // case would let it through.
    type("PLAIN1", "n", "n");
    change()->BitBtn1Click();
    expectHint("原密码不正确，不能更改密码！");
    type("plain1", "n", "n");
    change()->BitBtn1Click();
    EXPECT_TRUE(messages().take().isEmpty());
    EXPECT_TRUE(data::verifyPassword(storedPassword("老王"), "n"));
    EXPECT_EQ(storedPassword("超级用户").isEmpty(), false);
}

} // namespace
