/*
 * Drives the board's timer tick and the after-login step by hand against a test database and
 * checks what the reminder and birthday windows show and what stays in the tables. The fixture
 * inserts its rows before the forms are created and destroys the forms before the base fixture
 * tears down. Reminder tests add rows, call Timer1Timer() directly and read the grid back through
 * listed(). Birthday tests move the clock to March 2026 and script the modal dialog, which would
 * otherwise wait for a user.
 */
#include "app/forms.h"
#include "board/mainform.h"
#include "board/mrtxform.h"
#include "board/txckform.h"
#include "data/clock.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "data/query.h"
#include "support/dbtest.h"
#include "ui/modal.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace {

// Runs a function the first time the watched window is shown.
class OnShow : public QObject
{
public:
    explicit OnShow(std::function<void()> action) : m_action(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_action) {
            // The action is moved out and the member cleared before the call, because a moved-from
            // std::function has an unspecified state and the action may cause another show event
            // while it runs. Clearing first keeps it to a single run.
            auto action = std::move(m_action);
            m_action = nullptr;
            action();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// Shared setup for the timer tests: one occupied, one reserved and one free tag, a busy technician
// and a leftover list row.
class ReminderWindows : public test::DbTest
{
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        // A hand-tag type with three tags for the board.
        exec("insert into [房间类型] ([项目名称],[项目性质]) values ('普通牌','男')");
        exec("insert into [手牌房间] ([编号],[名称],[性质],[状态]) values "
             "('A01','普通牌','男','占用'),('A02','普通牌','男','预订'),('A03','普通牌','男','可供')");
        exec("insert into [技师] ([编号],[姓名],[当前状态]) values ('T01','小李','忙')");
        exec("insert into [即时提醒] values (5,'07:00:00','上次运行')");
        // Creation itself clears 即时提醒, so the leftover row has to be in place by now for
        // CreationEmptiesTheReminderList to prove anything.
        app::forms().createAll();
        main = app::forms().mainForm;
        reminders = app::forms().txckForm;
    }
    void TearDown() override
    {
        app::forms().destroyAll();
        test::DbTest::TearDown();
    }
    QStringList listed()
    {
        // Joins columns 0 and 2 of the grid with a space, so a row numbered 1 reads as "1 第一条".
        QStringList rows;
        auto* model = reminders->DBGrid1->model();
        for (int r = 0; r < model->rowCount(); ++r)
            rows << model->index(r, 0).data().toString() + " " + model->index(r, 2).data().toString();
        return rows;
    }

    TmainForm* main = nullptr;
    TtxckForm* reminders = nullptr;
};

TEST_F(ReminderWindows, CreationEmptiesTheReminderList)
{
    EXPECT_EQ(count("即时提醒"), 0);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(reminders->isVisible());
}

TEST_F(ReminderWindows, TickShowsDueRemindersAndReloadsTheWholeBoard)
{
    // The hold on A02 ran out at 09:00, so this one tick has both a reservation to expire and a
    // reminder to show.
    exec("insert into [预订包间] ([预订状态],[房间编号],[保留时间]) values ('预订中','A02','2026-01-15 09:00:00')");
    addRoomReminder("2026-01-15 09:30:00", "101房间已计时:30分钟！");
    ASSERT_GE(main->BoardViewCount, 1);
    // Selecting an item first gives the later null check something to prove.
    main->SelectedBoardItem = main->BoardViews[0]->item(0);

    main->Timer1Timer();

    EXPECT_TRUE(reminders->isVisible());
    EXPECT_TRUE(reminders->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(listed(), QStringList{"1 101房间已计时:30分钟！"});
    EXPECT_EQ(reminders->DBGrid1->columnWidth(0), 30);
    EXPECT_EQ(reminders->DBGrid1->columnWidth(1), 60);
    EXPECT_EQ(reminders->DBGrid1->columnWidth(2), 250);
    // It ends at the bottom right of the main window, its outer bottom edge about 10 pixels up.
    const QRect frame = main->frameGeometry();
    const QRect outer = reminders->frameGeometry();
    EXPECT_EQ(outer.x(), frame.x() + frame.width() - outer.width() - 5);
    // With a main frame 800 high and a reminder frame 200 high, lowest is 590 and offsets 590 to
    // 594 pass.
    const int lowest = frame.height() - outer.height() - 10;
    EXPECT_GE(outer.y() - frame.y(), lowest);
    EXPECT_LT(outer.y() - frame.y(), lowest + 5);

    // The expired reservation freed A02; the board is reloaded and recounted, nothing selected.
    EXPECT_EQ(main->SelectedBoardItem, nullptr);
    // Three tags in total, A01 occupied, A02 and A03 free, none reserved.
    EXPECT_EQ(main->Label22->text(), "3");
    EXPECT_EQ(main->Label23->text(), "1");
    EXPECT_EQ(main->Label24->text(), "2");
    EXPECT_EQ(main->Label25->text(), "0");
}

TEST_F(ReminderWindows, ListNumbersOnWhileTheWindowIsOpenAndRestartsAfterClosing)
{
    addRoomReminder("2026-01-15 09:30:00", "第一条");
    main->Timer1Timer();
    addRoomReminder("2026-01-15 10:00:30", "第二条");
    core::advance(60);
    main->Timer1Timer();
    EXPECT_EQ(listed(), (QStringList{"1 第一条", "2 第二条"}));

    // Closing starts the list over, so the third reminder is numbered 1 and not 3.
    reminders->close();
    EXPECT_FALSE(reminders->isVisible());
    addRoomReminder("2026-01-15 10:01:30", "第三条");
    core::advance(60);
    main->Timer1Timer();
    EXPECT_EQ(listed(), QStringList{"1 第三条"});
}

TEST_F(ReminderWindows, ATickDoesNotStartWhileThePreviousOneRuns)
{
    addRoomReminder("2026-01-15 09:30:00", "第一条");
    // While the first tick shows its window, the timer fires again with another reminder due.
    OnShow nested([this] {
        addRoomReminder("2026-01-15 09:40:00", "第二条");
        // This call runs inside the outer Timer1Timer(), which is still on the stack, and has to
        // return without picking up the reminder just added.
        main->Timer1Timer();
    });
    reminders->installEventFilter(&nested);

    main->Timer1Timer();

    // The row still flagged 0 is the second reminder; it waits for the next ordinary tick instead
    // of being lost.
    EXPECT_EQ(count("开房提醒", "[提醒标志]=0"), 1);
    EXPECT_EQ(listed(), QStringList{"1 第一条"});
    reminders->removeEventFilter(&nested);

    main->Timer1Timer();
    EXPECT_EQ(listed(), (QStringList{"1 第一条", "2 第二条"}));
}

TEST_F(ReminderWindows, AFailingTickShowsTheErrorAndChangesNothing)
{
    addRoomReminder("2026-01-15 09:30:00", "第一条");
    // Handling this reminder would also set T01 to 闲, which makes a half-done tick visible in the
    // technician's row.
    exec("insert into [技师提醒] ([详细时间],[提醒时间],[提醒内容],[提醒技师],[包间编号],[消费编号],[提醒标志]) "
         "values ('2026-01-15 09:00:00','09:00:00','到时','T01','A01',0,0)");
    exec("drop table [预订包间]");

    main->Timer1Timer();

    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(reminders->isVisible());
    // Both reminders keep flag 0, so the next tick can pick them up again.
    EXPECT_EQ(count("开房提醒", "[提醒标志]=0"), 1);
    EXPECT_EQ(count("技师提醒", "[提醒标志]=0"), 1);
    EXPECT_EQ(scalar("select [当前状态] from [技师]").toString(), "忙");
    EXPECT_EQ(scalar("select [状态] from [手牌房间] where [编号]='A01'").toString(), "占用");
    EXPECT_EQ(count("即时提醒"), 0);

    // The next tick starts afresh.
    exec("create table [预订包间] ([编号] INTEGER PRIMARY KEY AUTOINCREMENT,[预订状态] TEXT,[房间编号] TEXT,"
         "[保留时间] TEXT)");
    main->Timer1Timer();
    EXPECT_TRUE(messages().take().isEmpty());
    EXPECT_EQ(listed(), (QStringList{"1 到时", "2 第一条"}));
    EXPECT_EQ(scalar("select [当前状态] from [技师]").toString(), "闲");
}

TEST_F(ReminderWindows, ATickWaitsWhileAUserActionHoldsItsTransaction)
{
    addRoomReminder("2026-01-15 09:30:00", "第一条");
    {
        // An action that shows a box while its writes are still open; the timer fires meanwhile.
        data::Transaction action(dm().mainADOC);
        // With the transaction open the tick backs off: the reminder keeps flag 0 and the window
        // stays hidden. The inner braces end the transaction before the second tick.
        main->Timer1Timer();
        EXPECT_EQ(count("开房提醒", "[提醒标志]=0"), 1);
        EXPECT_FALSE(reminders->isVisible());
    }
    main->Timer1Timer();
    EXPECT_EQ(count("开房提醒", "[提醒标志]=0"), 0);
    EXPECT_EQ(listed(), QStringList{"1 第一条"});
}

class BirthdayWindow : public ReminderWindows
{
protected:
    void SetUp() override
    {
        ReminderWindows::SetUp();
        // On 10 March with 7 days of notice, member 001 (12 March) is two days away and listed,
        // while 002 (1 May) is out of range.
        core::setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        exec("insert into [会员信息] ([会员编号],[会员姓名],[电话],[会员等级],[生日]) values "
             "('001','张三','139','金卡','1980-03-12 00:00:00'),('002','李四','138','银卡','1980-05-01 00:00:00')");
        exec("update [会员设置] set [启用提醒]=1,[生日提醒]=7");
    }
};

TEST_F(BirthdayWindow, ShownAfterLogInAndItsCloseButtonWritesTheSwitch)
{
    TmrtxForm* window = app::forms().mrtxForm;
    int rows = -1;
    bool ticked = false;
    ui::ModalScript user([&](QDialog* d) {
        EXPECT_EQ(d, window);
        // Row count and tick state are copied out here because the data set is closed again once
        // afterLogin() returns.
        rows = window->DBGrid1->model()->rowCount();
        ticked = window->CheckBox1->isChecked();
        EXPECT_EQ(window->DBGrid1->columnWidth(0), 70);
        EXPECT_EQ(window->DBGrid1->columnWidth(3), 80);
        // Unticking alone stores nothing, as the two tests below show; the click on BitBtn1 writes
        // the switch.
        window->CheckBox1->setChecked(false);
        window->BitBtn1->click();
        return int(QDialog::Rejected);
    });

    main->afterLogin();

    EXPECT_EQ(user.shown(), QStringList{"mrtxForm"});
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(scalar("select [启用提醒] from [会员设置]").toInt(), 0);
    EXPECT_FALSE(dm().ADODS_srtx.isOpen());
}

TEST_F(BirthdayWindow, ClosingByTheTitleBarLeavesTheSwitchAlone)
{
    TmrtxForm* window = app::forms().mrtxForm;
    ui::ModalScript user([&](QDialog*) {
        window->CheckBox1->setChecked(false);
        window->close();
        return int(QDialog::Rejected);
    });
    main->afterLogin();
    EXPECT_EQ(user.shown().size(), 1);
    EXPECT_EQ(scalar("select [启用提醒] from [会员设置]").toInt(), 1);
    EXPECT_FALSE(dm().ADODS_srtx.isOpen());
}

TEST_F(BirthdayWindow, EscClosesLikeTheTitleBar)
{
    TmrtxForm* window = app::forms().mrtxForm;
    ui::ModalScript user([&](QDialog*) {
        window->CheckBox1->setChecked(false);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key synchronously, so neither focus nor a running event loop is
        // needed.
        QCoreApplication::sendEvent(window, &esc);
        return int(QDialog::Rejected);
    });
    main->afterLogin();
    EXPECT_EQ(user.shown().size(), 1);
    EXPECT_EQ(scalar("select [启用提醒] from [会员设置]").toInt(), 1);
    EXPECT_FALSE(dm().ADODS_srtx.isOpen());
}

TEST_F(BirthdayWindow, NotShownWhenSwitchedOffOrNobodyIsListed)
{
    ui::ModalScript user([](QDialog*) { return int(QDialog::Rejected); });
    exec("update [会员设置] set [启用提醒]=0");
    main->afterLogin();
    // With the switch back on but one day of notice, the birthday two days ahead falls outside and
    // the window still has nobody to list.
    exec("update [会员设置] set [启用提醒]=1,[生日提醒]=1");
    main->afterLogin();
    EXPECT_TRUE(user.shown().isEmpty());
    EXPECT_EQ(count("生日提醒"), 0);
}

TEST_F(BirthdayWindow, ThePictureBlinks)
{
    TmrtxForm* window = app::forms().mrtxForm;
    EXPECT_EQ(window->Timer1->interval(), 600);
    // A child widget counts as visible only while its window is shown, so the window must be shown
    // before the picture's state is compared.
    window->show();
    const bool before = window->Image1->isVisible();
    window->Timer1Timer();
    EXPECT_NE(window->Image1->isVisible(), before);
    window->hide();
}

} // namespace
