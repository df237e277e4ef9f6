// The shift handover: the running shift's figures, the two amounts and their checks, the
// incoming operator's log-in that records the handover, the history and the two printouts.
#include "support/dbtest.h"

#include "admin/handover.h"
#include "admin/hbdlform.h"
#include "admin/jbxxhzreportform.h"
#include "admin/jbxxreportform.h"
#include "admin/operators.h"
#include "admin/reloginform.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "print/report.h"
#include "print/vornpreviewform.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <functional>
#include <set>

using test::DbTest;

namespace {

// Drives the handover window on a database from DbTest, with the forms made afresh for each test.
// Bills, open bills and earlier handovers are written as rows first. The window then loads its
// figures from them, checks the two amounts, asks for confirmation and opens the log-in, whose
// success writes the new handover row and changes the current operator. The window is either
// opened through its tool button under a modal script, or loaded with LoadHandover and worked by
// calling its handlers; in the second case FormClose or a cancelling call must follow to release
// the history.
class HandoverTest : public DbTest
{
protected:
    // The base set-up comes first because the forms work on its database. No log-in runs here, so
    // the current operator and the status panel are set by hand to the same name;
    // expectNothingHandedOver later compares both with these exact values.
    void SetUp() override
    {
        DbTest::SetUp();
        app::forms().createAll();
        main = app::forms().mainForm;
        w = app::forms().hbdlForm;
        relogin = app::forms().reloginForm;
        app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
        main->setStatusPanel(0, QStringLiteral(" 操作人员：超级用户"));
    }
    // A test that stops at a failed ASSERT can leave a preview open, so previews are looked for
    // among the top-level windows and closed before the forms are destroyed. The base goes last,
    // in the reverse order of SetUp, and main, w and relogin dangle from destroyAll on.
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TVornPreview*>(top))
                preview->close();
        app::forms().destroyAll();
        DbTest::TearDown();
    }
    // Amounts follow the order cash, stored value, voucher, credit card, signed off, so a lone
    // credit card sum needs zeros before it. The bill number is built from the day alone: two
    // bills of 2026-01-15 both get ZD2026-01-15, so rows are to be told apart by their time of
    // payment.
    void bill(const QString& paid, double cash, double stored = 0, double voucher = 0, double credit = 0,
              double signedOff = 0, const QString& state = QStringLiteral("已结帐"))
    {
        insert("结帐单", {{"帐单号", "ZD" + paid.left(10)},
                          {"收款时间", paid},
                          {"收款日期", paid.left(10) + " 00:00:00"},
                          {"现金", cash},
                          {"储值卡", stored},
                          {"代金券", voucher},
                          {"信用卡", credit},
                          {"签单/抹零", signedOff},
                          {"结帐状态", state}});
    }
    // The deposit counts towards the shift while 结帐标志 is 0. A settled bill is written with 1, to
    // show that its deposit is left out.
    void openBill(const QString& tag, double deposit, bool settled = false)
    {
        insert("顾客开单", {{"手牌号", tag}, {"押金金额", deposit}, {"结帐标志", settled ? 1 : 0}});
    }
    // Writes a past handover directly, bypassing the window. What matters to the next shift is the
    // time, which becomes its start, the incoming operator, who becomes its outgoing one, and
    // 交接金额, which becomes the carried balance. The other amounts are filler.
    void handover(const QString& time, const QString& outgoing, const QString& incoming, double carried)
    {
        insert("交班信息", {{"交班时间", time},
                            {"交班员工", outgoing},
                            {"接班员工", incoming},
                            {"交接金额", carried},
                            {"本班收款金额", carried},
                            {"上交营业款", 0},
                            {"下放营业款", 0},
                            {"签单金额", 0}});
    }
    // B 100, C 500, V 80, Q 20, K 30, D 40, P 200 over bills of every state; what lies at or
    // before the shift's start does not count.
    void workedExample()
    {
        // This handover fixes the start at 06:00:00 with 100 carried. Cash is 300 + 100 + 100 =
        // 500. The takings are 100 + 500 + 20 + 30 = 650: the stored value of 80 and the
        // signed-off 40 are shown but not added. Deposits are 150 + 50 = 200, without the settled
        // 999, which gives 850 to hand over.
        handover("2026-01-15 06:00:00", "甲", "乙", 100);
        bill("2026-01-15 06:00:00", 999);
        bill("2026-01-15 05:59:59", 999);
        bill("2026-01-15 07:00:00", 300, 0, 0, 30);
        bill("2026-01-15 07:10:00", 0, 0, 20, 0, 0, "免费");
        bill("2026-01-15 07:20:00", 100, 0, 0, 0, 0, "退单");
        bill("2026-01-15 07:30:00", 100, 0, 0, 0, 0, "充值卡充值");
        bill("2026-01-15 07:40:00", 0, 80, 0, 0, 40, "挂帐");
        openBill("1", 150);
        openBill("2", 50);
        openBill("3", 999, true);
    }
    // 前班结余 to 交班员工, as the window shows them.
    QStringList figures() const
    {
        // Collected as text, so the two decimals the window displays are part of what is compared.
        QStringList shown;
        for (QLabel* l : {w->Label17, w->Label18, w->Label19, w->Label20, w->Label21, w->Label22, w->Label23,
                          w->Label24, w->Label25, w->Label26})
            shown << l->text();
        return shown;
    }
    // Goes through the program's own insertion rather than a bare row, so the operator is set up
    // as the program would do it.
    void addOperator(const QString& name, const QString& password)
    {
        admin::insertOperator(dm().mainADOC, name, password);
    }
    // Opens the window through its tool button; play acts in it (and in the log-in it opens).
    void openWindow(const std::function<int(QDialog*)>& play)
    {
        ui::ModalScript script(play);
        main->ToolButton11Click();
    }
    // The handover window: enters the amounts, leaves both boxes, confirms.
    int confirmWith(double up, double down)
    {
        w->CurrencyEdit1->setValue(up);
        w->CurrencyEdit2->setValue(down);
        EXPECT_TRUE(w->CurrencyEdit1Exit());
        EXPECT_TRUE(w->CurrencyEdit2Exit());
        w->BitBtn1Click();
        return w->result();
    }
    // Needs the log-in's operator list to be filled already, since the name is picked by its
    // position. A name that is not listed gives index -1 and leaves the box without a choice.
    int logIn(const QString& name, const QString& password)
    {
        relogin->ComboBox1->setCurrentIndex(relogin->ComboBox1->findText(name));
        relogin->Edit1->setText(password);
        relogin->BitBtn1Click();
        return relogin->result();
    }
    // Counts the whole table, so the caller has to remove the handovers of workedExample
    // beforehand.
    void expectNothingHandedOver()
    {
        EXPECT_EQ(count("交班信息"), 0);
        EXPECT_EQ(app::forms().LoginForm->CurrentOperator, "超级用户");
        EXPECT_EQ(main->statusPanel(0), " 操作人员：超级用户");
    }

    TmainForm* main = nullptr;
    ThbdlForm* w = nullptr;
    TreloginForm* relogin = nullptr;
};

TEST_F(HandoverTest, TheShiftsFiguresComeFromTheNewestHandoverAndTheBillsPaidSince)
{
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        QString period;
        QStringList figures;
    };
    // The expectations take the clock to stand at 2026-01-15 10:00:00, which ends each period. In
    // the first case 10.1 + 5.2 gives 15.30 and 0.1 + 0.2 gives 0.30, sums that binary fractions
    // do not hold exactly, so rounding for display is covered too. With 2.00 by credit card the
    // takings are 17.30, and 17.60 with the deposits.
    const QList<Case> cases = {
        {"no handover yet: every bill counts, from the first shift's start",
         [&] {
             bill("2001-05-01 12:00:00", 10.1);
             bill("2026-01-15 09:00:00", 5.2, 0, 0, 2);
             openBill("1", 0.1);
             openBill("2", 0.2);
         },
         "2000-01-01 00:00:00 至 2026-01-15 10:00:00",
         {"0.00", "15.30", "0.00", "0.00", "2.00", "17.30", "0.00", "0.30", "17.60", "超级用户"}},
        {"a shift with every payment kind and every bill state",
         [&] { workedExample(); },
         "2026-01-15 06:00:00 至 2026-01-15 10:00:00",
         {"100.00", "500.00", "80.00", "20.00", "30.00", "650.00", "40.00", "200.00", "850.00", "乙"}},
        {"the newest handover by its time, not by when it was written",
         [&] {
             // The later handover is written first, so taking the last inserted row would start
             // the shift at 20:00 the day before and count the bill of 40. Starting at 08:00, the
             // takings are 7.50 + 12.25 = 19.75.
             handover("2026-01-15 08:00:00", "乙", "丙", 7.5);
             handover("2026-01-14 20:00:00", "甲", "乙", 60);
             bill("2026-01-15 07:00:00", 40);
             bill("2026-01-15 09:00:00", 12.25);
         },
         "2026-01-15 08:00:00 至 2026-01-15 10:00:00",
         {"7.50", "12.25", "0.00", "0.00", "0.00", "19.75", "0.00", "0.00", "19.75", "丙"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each starts from empty tables.
        exec("delete from [交班信息]; delete from [结帐单]; delete from [顾客开单];");
        c.setUp();
        // The checks sit inside the callback. Without this flag a window that never opened would
        // let the case pass unchecked.
        bool shown = false;
        openWindow([&](QDialog* d) {
            EXPECT_EQ(d, w);
            shown = true;
            EXPECT_EQ(w->Label16->text(), c.period);
            EXPECT_EQ(figures(), c.figures);
            EXPECT_EQ(w->CurrencyEdit1->value(), 0);
            EXPECT_EQ(w->CurrencyEdit2->value(), 0);
            EXPECT_EQ(w->PageControl1->currentIndex(), 0);
            // The history lists every handover, newest first.
            EXPECT_EQ(dm().ADODS_jbxx.recordCount(), count("交班信息"));
            // The dataset stands on its first row after loading, so this reads the newest
            // handover's outgoing operator: 乙 handed over to 丙 in the last case, 甲 to 乙 in the one
            // before.
            if (!dm().ADODS_jbxx.isEmpty())
                EXPECT_EQ(dm().ADODS_jbxx.text("交班员工"), QString(c.figures.last() == "丙" ? "乙" : "甲"));
            // Closing from inside the callback ends the window and gives the result that the
            // script hands back.
            w->reject();
            return w->result();
        });
        EXPECT_TRUE(shown);
    }

    // The history page's choices: every operator after "所有收银员", today's date.
    addOperator("小王", "w");
    openWindow([&](QDialog*) {
        QStringList items;
        for (int i = 0; i < w->ComboBox1->count(); ++i)
            items << w->ComboBox1->itemText(i);
        EXPECT_EQ(items, (QStringList{"所有收银员", "超级用户", "小王"}));
        EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(w->DateEdit1->text(), "2026-01-15");
        w->reject(); // the close box
        return w->result();
    });
    EXPECT_FALSE(dm().ADODS_jbxx.isOpen()) << "closing the window closes the history";
}

// The handover amount is takings + deposits - handed up + handed down, here 650 + 200 = 850 before
// anything is entered. A refused amount must stop the user when leaving the box and once more at
// the confirm button, because the button can be reached with a bad value still in the box.
TEST_F(HandoverTest, TheAmountsHandedUpAndDownAreCheckedOnLeavingTheirBoxesAndAgainOnConfirming)
{
    workedExample();
    struct Case
    {
        const char* name;
        double up;
        double down;
        QString refusal; // of the box that was left
        QString handover;
    };
    // Handing up exactly 650 is accepted and 650.01 refused, which pins the limit to the cent; the
    // deposits do not raise it. Handing down has no upper limit: 850 + 100000 = 100850. A refusal
    // in the first box leaves the amount at 850.00, as it was loaded.
    const QList<Case> cases = {
        {"all the takings handed up", 650, 0, "", "200.00"},
        {"one cent above the takings", 650.01, 0, "上交营业款不能大于营业款总额！", "850.00"},
        {"a negative amount handed up", -0.01, 0, "上交营业款不能为负数！", "850.00"},
        // Leaving the first box shows H with whatever the second holds.
        {"a negative amount handed down", 0, -1, "下放营业款不能为负数！", "849.00"},
        {"any amount handed down", 0, 100000, "", "100850.00"},
        {"some up, some down", 600, 50, "", "300.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading sets both boxes back to zero and recomputes the figures, so no case sees the
        // amounts of the one before.
        w->LoadHandover();
        w->CurrencyEdit1->setValue(c.up);
        w->CurrencyEdit2->setValue(c.down);
        const bool upAccepted = w->CurrencyEdit1Exit();
        // The second box is left only if the first one let go, as with real focus. A bad first
        // amount therefore yields a single message.
        const bool downAccepted = upAccepted && w->CurrencyEdit2Exit();
        const QList<ui::ShownMessage> shown = messages().take();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(downAccepted);
            EXPECT_TRUE(shown.isEmpty());
        } else {
            // ASSERT rather than EXPECT, because the next lines index into the list.
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].text, c.refusal);
            EXPECT_EQ(shown[0].caption, "提示信息");
            EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
            // Confirming checks again and goes no further.
            ui::ModalScript script([](QDialog* d) {
                ADD_FAILURE() << "shown: " << d->objectName().toStdString();
                return int(QDialog::Rejected);
            });
            // Confirming must repeat the same refusal and stop there. The script above turns any
            // dialog that opens into a failure, and a confirmation question would show up as a
            // second message.
            w->BitBtn1Click();
            EXPECT_EQ(test::texts(messages().take()), QStringList{c.refusal});
        }
        EXPECT_EQ(w->Label25->text(), c.handover);
        // The window was not opened in this loop, so its closing work is called directly before
        // the next load.
        w->FormClose();
    }
    EXPECT_EQ(count("交班信息"), 1) << "nothing was recorded";

    // Typing and moving on: the box is checked with what was typed, and keeps the focus.
    w->LoadHandover();
    // This part needs real focus events, which Qt delivers to the active window, so the window is
    // shown and activated. The value must come from typed keys, since the earlier cases already
    // covered values set from code.
    w->show();
    QApplication::setActiveWindow(w);
    w->CurrencyEdit1->setFocus();
    // Selecting first makes the typed digits replace the old amount instead of being inserted into
    // it.
    w->CurrencyEdit1->selectAll();
    QTest::keyClicks(w->CurrencyEdit1, "700");
    w->CurrencyEdit2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(test::texts(messages().take()), QStringList{"上交营业款不能大于营业款总额！"});
    EXPECT_TRUE(w->CurrencyEdit1->hasFocus());
    w->CurrencyEdit1->selectAll();
    QTest::keyClicks(w->CurrencyEdit1, "600");
    w->CurrencyEdit2->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(messages().take().isEmpty());
    // 850 - 600 + 0 = 250. The last case above left 50 in the second box, so this also shows that
    // loading cleared it.
    EXPECT_EQ(w->Label25->text(), "250.00");
    w->reject();
}

// Covers two handovers in a row, since what the first one writes is what the second one starts
// from. The carried amount has to run through the database and come back as the next shift's
// opening balance.
TEST_F(HandoverTest, AGoodLogInRecordsTheHandoverAndHandsTheProgramOver)
{
    workedExample();
    addOperator("小王", "wang1");
    QStringList listed;
    // First called with the handover window. confirmWith then opens the log-in, which calls this
    // again before the first call returns, and the second call gives the password.
    openWindow([&](QDialog* d) {
        if (d == w)
            return confirmWith(600, 50);
        EXPECT_EQ(d, relogin);
        for (int i = 0; i < relogin->ComboBox1->count(); ++i)
            listed << relogin->ComboBox1->itemText(i);
        EXPECT_EQ(relogin->ComboBox1->currentIndex(), 0);
        EXPECT_TRUE(relogin->Edit1->text().isEmpty());
        return logIn("小王", "wang1");
    });
    EXPECT_EQ(listed, (QStringList{"超级用户", "小王"}));
    const QList<ui::ShownMessage> shown = messages().take();
    // The confirmation is the one message of a successful handover; the log-in adds none of its
    // own.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "确定交班吗？");
    EXPECT_EQ(shown[0].icon, QMessageBox::Question);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);

    // The table holds two rows by now, the one from workedExample and the new one, so the newest
    // is picked by time.
    data::Query row(dm().mainADOC, "select * from [交班信息] order by [交班时间] desc limit 1");
    row.open();
    EXPECT_EQ(row.text("交班时间"), "2026-01-15 10:00:00");
    EXPECT_EQ(row.text("交班员工"), "乙") << "the outgoing operator shown, not the one logged in";
    EXPECT_EQ(row.text("接班员工"), "小王");
    EXPECT_DOUBLE_EQ(row.real("交接金额"), 100) << "T − U + F, without the deposits";
    // The takings are stored whole, with the carried 100 in them. The carried amount above is 650
    // - 600 + 50 = 100; the deposits of 200 are left out because the next shift reads them again
    // from the open bills.
    EXPECT_DOUBLE_EQ(row.real("本班收款金额"), 650);
    EXPECT_DOUBLE_EQ(row.real("上交营业款"), 600);
    EXPECT_DOUBLE_EQ(row.real("下放营业款"), 50);
    EXPECT_DOUBLE_EQ(row.real("签单金额"), 40);
    EXPECT_EQ(app::forms().LoginForm->CurrentOperator, "小王");
    EXPECT_EQ(main->statusPanel(0), " 操作人员：小王");
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // An accepted handover closes the history as well, not just a cancelled one.
    EXPECT_FALSE(dm().ADODS_jbxx.isOpen());

    // The next shift starts at the recorded moment; a bill paid in that very second belongs to
    // the shift before. The incoming operator may hand over to himself.
    bill("2026-01-15 10:00:00", 70);
    // One hour on, so the second period ends at 11:00:00 and the second row gets a time of its
    // own.
    core::advance(3600);
    bill("2026-01-15 10:30:00", 8);
    openWindow([&](QDialog* d) {
        if (d == w) {
            EXPECT_EQ(w->Label16->text(), "2026-01-15 10:00:00 至 2026-01-15 11:00:00");
            // Carried 100 plus cash 8 gives 108. The 70 paid at exactly 10:00:00 is missing
            // because a bill must be later than the start. The two open bills still stand, so
            // their 200 is added again for 308.
            EXPECT_EQ(figures(), (QStringList{"100.00", "8.00", "0.00", "0.00", "0.00", "108.00", "0.00", "200.00",
                                              "308.00", "小王"}));
            return confirmWith(0, 0);
        }
        return logIn("小王", "wang1");
    });
    // Empties the recorded confirmation, which was checked above for the first handover.
    messages().take();
    // With nothing handed up or down, the full 108 is carried on.
    EXPECT_EQ(count("交班信息", "[交班员工]='小王' and [接班员工]='小王' and [交接金额]=108"), 1);
}

TEST_F(HandoverTest, ARefusedOrCancelledStepWritesNothing)
{
    workedExample();
    // Leaves the table empty, so that a single new row is enough to fail expectNothingHandedOver.
    exec("delete from [交班信息]");
    addOperator("小王", "wang1");
    // Each case runs from a freshly loaded window to the confirm button and names the point where
    // it stops. Messages are listed without the confirmation question, which comes first in every
    // case.
    struct Case
    {
        const char* name;
        std::function<int()> inLogIn; // what happens in the log-in; null: it must not open
        bool cancelConfirmation;
        QStringList messages; // after the confirmation
        bool windowStaysOpen;
    };
    const QList<Case> cases = {
        {"the confirmation cancelled", nullptr, true, {}, true},
        {"the log-in cancelled",
         [&] {
             relogin->BitBtn2Click();
             return relogin->result();
         },
         false,
         {},
         true},
        {"a wrong password", [&] { return logIn("小王", "wang2"); }, false, {"您输入的密码不对，不能换班登录！"}, true},
        {"the password in other letter case",
         [&] { return logIn("小王", "WANG1"); },
         false,
         {"您输入的密码不对，不能换班登录！"},
         true},
        {"an operator removed after the list was filled",
         [&] {
             // The log-in list was filled when the dialog opened, so the name can still be chosen
             // although its row is gone. The log-in has to look the operator up again and drop the
             // choice, which the index of -1 shows.
             exec("delete from [操作人员] where [操作人员]='小王'");
             const int result = logIn("小王", "wang1");
             EXPECT_EQ(relogin->ComboBox1->currentIndex(), -1);
             // Put back so the operator exists again after this case.
             insert("操作人员", {{"操作人员", "小王"}, {"操作密码", "wang1"}});
             return result;
         },
         false,
         {"查无此人！"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool loggedIn = false;
        w->LoadHandover();
        // Without a prepared answer the question counts as accepted, which is how the other cases
        // reach the log-in.
        if (c.cancelConfirmation)
            messages().answer(QMessageBox::Cancel);
        ui::ModalScript script([&](QDialog* d) {
            EXPECT_EQ(d, relogin);
            loggedIn = true;
            // An empty inLogIn means the log-in should not have opened. Rejecting keeps the test
            // from calling an empty function, and the comparison of loggedIn below then reports
            // the failure.
            const int result = c.inLogIn ? c.inLogIn() : int(QDialog::Rejected);
            // value(0) gives an empty string when no message is expected, so the check is skipped
            // for a cancelled log-in.
            if (c.messages.value(0).contains("密码"))
                EXPECT_TRUE(relogin->Edit1->text().isEmpty()) << "a refused password is emptied";
            return result;
        });
        w->BitBtn1Click();
        EXPECT_EQ(loggedIn, bool(c.inLogIn));
        QList<ui::ShownMessage> shown = messages().take();
        ASSERT_FALSE(shown.isEmpty());
        // The question is taken off the front, so what remains can be compared with the case's own
        // messages and must be errors.
        EXPECT_EQ(shown.takeFirst().text, "确定交班吗？");
        EXPECT_EQ(test::texts(shown), c.messages);
        for (const ui::ShownMessage& m : shown)
            EXPECT_EQ(m.icon, QMessageBox::Critical);
        EXPECT_EQ(dm().ADODS_jbxx.isOpen(), c.windowStaysOpen) << "the handover window stays open beneath";
        expectNothingHandedOver();
        w->FormClose();
    }

    // Leaving the window by either of its cancel buttons writes nothing and closes the history.
    for (auto cancel : {&ThbdlForm::BitBtn3Click, &ThbdlForm::BitBtn6Click}) {
        w->LoadHandover();
        // A filter is set on purpose: cancelling has to clear it along with closing the dataset,
        // or the next opening could start with a shortened history.
        dm().ADODS_jbxx.setFilter({{"[交班员工]", data::Query::Condition::Equals, "甲"}});
        (w->*cancel)();
        EXPECT_EQ(w->result(), QDialog::Rejected);
        EXPECT_FALSE(dm().ADODS_jbxx.isOpen());
        EXPECT_FALSE(dm().ADODS_jbxx.isFiltered());
        expectNothingHandedOver();
    }
}

// The three handovers differ in day, outgoing operator and amounts, so each filter leaves a
// distinct set. The printed list must follow the filtered history and not the whole table.
TEST_F(HandoverTest, TheHistoryIsFilteredByDayAndCashierAndPrintedAsShown)
{
    // The cashier box is filled from the operators, so both names have to exist before the window
    // loads.
    addOperator("甲", "a");
    addOperator("乙", "b");
    insert("交班信息", {{"交班时间", "2026-01-14 08:00:00"},
                        {"交班员工", "甲"},
                        {"接班员工", "乙"},
                        {"交接金额", 10},
                        {"本班收款金额", 100},
                        {"上交营业款", 90},
                        {"下放营业款", 0},
                        {"签单金额", 1.5}});
    insert("交班信息", {{"交班时间", "2026-01-14 20:00:00"},
                        {"交班员工", "乙"},
                        {"接班员工", "甲"},
                        {"交接金额", 20},
                        {"本班收款金额", 200},
                        {"上交营业款", 190},
                        {"下放营业款", 10},
                        {"签单金额", 2.25}});
    insert("交班信息", {{"交班时间", "2026-01-15 08:00:00"},
                        {"交班员工", "甲"},
                        {"接班员工", "乙"},
                        {"交接金额", 30},
                        {"本班收款金额", 300},
                        {"上交营业款", 270},
                        {"下放营业款", 0},
                        {"签单金额", 0}});
    w->LoadHandover();
    data::Dataset& history = dm().ADODS_jbxx;
    // Reads the dataset row by row in its current order, so one comparison covers both the filter
    // and the sorting.
    auto listed = [&] {
        QStringList times;
        for (int r = 0; r < history.recordCount(); ++r)
            times << history.value(r, history.columnIndex("交班时间")).toString();
        return times;
    };
    EXPECT_EQ(listed(), (QStringList{"2026-01-15 08:00:00", "2026-01-14 20:00:00", "2026-01-14 08:00:00"}));

    // Changing the date does not filter by itself here; the button applies the date and the
    // cashier together. The cashier box still stands on its first entry, which lets both operators
    // through.
    w->DateEdit1->setDate(QDate(2026, 1, 14));
    w->BitBtn5Click();
    EXPECT_EQ(listed(), (QStringList{"2026-01-14 20:00:00", "2026-01-14 08:00:00"}));
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);

    w->BitBtn7Click();
    // The preview is not returned by the click, so it is searched for among the open windows.
    TVornPreview* preview = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TVornPreview*>(top))
            preview = p;
    ASSERT_NE(preview, nullptr);
    print::Report& list = preview->report();
    EXPECT_EQ(list.rowCount(), 2) << "the list prints what the grid shows";
    print::Context all{list.rows(), -1, 0, 1};
    // 10 + 20 = 30 and 1.5 + 2.25 = 3.75. With the row of the 15th included the first sum would be
    // 60.
    EXPECT_DOUBLE_EQ(all.sum("交接金额"), 30);
    EXPECT_DOUBLE_EQ(all.sum("签单金额"), 3.75);
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(list.toImage(0, 100).save(LANYUE_PICTURE_DIR "/handover_list.png"));
    preview->close();

    // The cashier filter looks at who handed over. 乙 also appears in the 08:00 row of that day,
    // but as the incoming operator, so that row drops out.
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("乙"));
    w->BitBtn5Click();
    EXPECT_EQ(listed(), QStringList{"2026-01-14 20:00:00"});

    // A day without handovers: an empty grid, and a list of its title, header and summary alone.
    w->DateEdit1->setDate(QDate(2026, 1, 13));
    w->BitBtn5Click();
    EXPECT_TRUE(listed().isEmpty());
    auto empty = app::forms().jbxxhzreportForm->report();
    EXPECT_EQ(empty->rowCount(), 0);
    EXPECT_EQ(empty->pageCount(), 1);
    // A set is enough here, since the question is which kinds of band appear, not how many. A
    // detail band would add a fourth kind.
    std::set<print::BandKind> kinds;
    for (const print::Placement& p : empty->layout())
        kinds.insert(p.kind);
    EXPECT_EQ(kinds, (std::set<print::BandKind>{print::BandKind::Title, print::BandKind::ColumnHeader,
                                                print::BandKind::Summary}));
    w->FormClose();
}

// The slip can be printed before confirming, so it must copy the window's present figures and
// leave the shift open.
TEST_F(HandoverTest, TheSlipCarriesTheFiguresAsTheWindowShowsThemAndWritesNothing)
{
    workedExample();
    w->LoadHandover();
    w->CurrencyEdit1->setValue(600);
    w->CurrencyEdit1Exit();
    w->CurrencyEdit2->setValue(50);
    w->CurrencyEdit2Exit();
    // Moves the clock from 10:00:00 to 10:01:30 after loading. The shift's end on the slip stays
    // at 10:00 as the window shows it, while the printing time reads 10:01.
    core::advance(90);
    w->BitBtn2Click();
    TjbxxreportForm* slip = app::forms().jbxxreportForm;
    // The handover amount is 850 - 600 + 50 = 300, taken with both entered amounts already
    // applied.
    EXPECT_EQ((QStringList{slip->StartTime, slip->EndTime, slip->Carried, slip->Cash, slip->StoredValue, slip->Voucher,
                           slip->CreditCard, slip->Takings, slip->SignedOff, slip->HandedUp, slip->HandedDown,
                           slip->Deposits, slip->Handover, slip->Outgoing, slip->PrintedAt}),
              (QStringList{"26-01-15 06:00", "26-01-15 10:00", "100.00", "500.00", "80.00", "20.00", "30.00", "650.00",
                           "40.00", "600.00", "50.00", "200.00", "300.00", "乙", "26-01-15 10:01"}));
    const auto report = slip->report();
    EXPECT_EQ(report->pageSize(), QSizeF(58, 95.25));
    EXPECT_EQ(report->margins(), QMarginsF(5, 5, 8, 5));
    EXPECT_EQ(report->pageCount(), 1);
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(report->toImage(0, 300).save(LANYUE_PICTURE_DIR "/handover_slip.png"));
    EXPECT_TRUE(w->grab().save(LANYUE_PICTURE_DIR "/handover_window.png"));
    // The one row is the earlier handover from workedExample.
    EXPECT_EQ(count("交班信息"), 1);
    EXPECT_TRUE(dm().ADODS_jbxx.isOpen()) << "the handover can still be confirmed or cancelled";
    w->FormClose();
}

} // namespace
