// Every entry of the main window's tool bar, main menu and pop-up menus: where it stands, what it
// is called, the gate it passes and the window it opens.
#include "support/dbtest.h"
#include "support/urlcatcher.h"

#include "admin/backupform.h"
#include "admin/czszform.h"
#include "admin/operators.h"
#include "admin/restoreform.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "app/settings.h"
#include "board/mainform.h"
#include "reception/linenames.h"
#include "ui/modal.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <ostream>

using test::DbTest;

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The main window over a small board: tag 001 and room V1 occupied by the open bill KD1 (the room
// booked on 001), tag 002 and room V2 free. The operator 小李 is refused every function.
class EntriesTest : public DbTest
{
protected:
    // Runs on top of the DbTest database. All rows go in before the forms are created, so whatever
    // a form reads at creation already finds this board, and a test that needs other rows has to
    // add them later.
    void SetUp() override
    {
        DbTest::SetUp();
        addType("男宾", "男");
        addType("VIP厅", "包间");
        addTag("001", "男宾", "男", "占用");
        addTag("002", "男宾", "男", "可供");
        // The states are written by hand and nothing here derives them from the bill. 001 and V1
        // must therefore stay 占用 for as long as the rows below put them on KD1.
        addTag("V1", "VIP厅", "包间", "占用");
        addTag("V2", "VIP厅", "包间", "可供");
        insert("顾客开单", {{"手牌号", "001"},
                            {"押金金额", 0},
                            {"消费金额", 0},
                            {"帐单号", "KD1"},
                            {"进店日期", "2026-01-15 00:00:00"},
                            {"进店时间", "2026-01-15 08:55:00"},
                            {"备注", ""},
                            {"结帐标志", 0},
                            {"宾客姓名", "*"},
                            {"当前状态", "正在消费"},
                            {"结帐单号", "*"}});
        // This line is what ties room V1 to bill KD1 and tag 001. Its item text comes from
        // reception::roomLine, so the test follows the program's own spelling of a room charge
        // instead of repeating it.
        insert("顾客消费", {{"帐单号", "KD1"},
                            {"手牌号", "001"},
                            {"消费项目", reception::roomLine("V1")},
                            {"项目单价", 100},
                            {"打折比例", 1},
                            {"消费数量", 1},
                            {"消费金额", 100},
                            {"消费时间", "2026-01-15 09:00:00"},
                            {"服务生", "*"},
                            {"记帐人", "超级用户"},
                            {"计费方式", ""},
                            {"结帐标志", 0}});
        // The forms exist only from here on, so main and the current operator can be set only
        // after this call.
        app::forms().createAll();
        main = app::forms().mainForm;
        app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
    }
    // Undoes SetUp in reverse: the forms go first, while the database they work on is still there.
    // After this main no longer points to a live window.
    void TearDown() override
    {
        app::forms().destroyAll();
        DbTest::TearDown();
    }
    void addType(const QString& name, const QString& nature)
    {
        insert("房间类型", {{"项目名称", name}, {"项目性质", nature}, {"计费方式", ""}, {"消费浴资", "无"}});
    }
    // Creates 小李 and makes him the current operator directly, without passing through the login
    // window. Call it before setRight, which changes only rows that already exist for him.
    void logInRefusedEverything()
    {
        admin::insertOperator(dm().mainADOC, "小李", "x");
        app::forms().LoginForm->CurrentOperator = "小李";
    }
    // An update, not an insert: if 小李 has no row for the function, nothing changes and no error is
    // raised. A misspelled gate would then show up as an entry that stays refused after the grant.
    void setRight(const QString& function, bool allowed)
    {
        data::Query q(dm().mainADOC, "update [工作人员操作权限] set [操作权限]=:qx "
                                     "where [操作人员]='小李' and [系统功能名称]=:gnmc");
        q.bind("qx", allowed);
        q.bind("gnmc", function);
        q.execSQL();
    }
    // The board in the mode asked, with the item selected as a click selects it.
    void showBoard(bool rooms, const char* selected)
    {
        // The argument picks the board: 400 brings up the rooms, 10 the hand tags.
        main->Image1MouseDown(rooms ? 400 : 10);
        // Without a name only the mode is set; a selection made earlier is not cleared here.
        if (!selected)
            return;
        // The item may stand in any of the board's views, so each is searched for the exact text.
        // Making it current from code is not a mouse click, so the click handler is called by hand
        // afterwards.
        for (QListWidget* view : main->BoardViews) {
            const auto found = view->findItems(selected, Qt::MatchExactly);
            if (found.isEmpty())
                continue;
            view->setCurrentItem(found.first());
            main->NewListViewClick(view);
        }
        // In a helper, ASSERT leaves only the helper. The calling test carries on, so a missing
        // item is reported here and may be followed by further failures from the entry itself.
        ASSERT_NE(main->SelectedBoardItem, nullptr) << selected;
    }
    // Object names of the entries in order, "-" for a separator.
    static QStringList names(const QList<QAction*>& actions)
    {
        QStringList list;
        for (QAction* a : actions)
            list << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return list;
    }
    // Borrowed from app::forms(); valid from the end of SetUp until TearDown.
    TmainForm* main = nullptr;
};

// One row of the table below. gate and refusal are both set or both null, and exactly one of opens
// and asks is set; the test relies on this when it chooses what to expect.
struct Entry
{
    const char* name; // objectName of the button or menu item
    const char* caption;
    // Looked up by name at run time, so it must be known to Qt's meta-object system. Renaming a
    // handler still compiles and fails only in the test.
    const char* handler;
    // Not necessarily the caption: N34 is called 分拆结帐 but passes the gate 宾客结帐, and N31 更换手牌
    // passes 更换房间.
    const char* gate; // function name, or nullptr for an entry open to everyone
    const char* refusal;
    bool rooms;           // the board shows rooms
    const char* selected; // board item selected first, or nullptr
    const char* opens;    // objectName of the window it opens, or nullptr
    const char* asks;     // otherwise the question it asks first (answered Cancel)
};

// Refusals shared by entries that pass the same gate from different menus. They are kept whole
// because the wording is not uniform: most end in 操作！, while kBooking ends in 预订管理！.
const char* const kOpenBill = "对不起，您无权进行顾客开单操作！";
const char* const kCheckout = "对不起，您无权进行宾客结帐操作！";
const char* const kBooking = "对不起，您无权进行预订管理！";
const char* const kSwap = "对不起，您无权进行更换房间操作！";
const char* const kChange = "对不起，您无权进行修改登记操作！";
const char* const kState = "对不起，您无权进行手牌状态操作！";
const char* const kMerge = "对不起，您无权进行合并帐单操作！";

// N25 and N35 start something new and select the free 002 and V2; the other rows with a selection
// use the occupied 001 or V1. The same gate can lead to different windows: N21 opens jzspForm with
// nothing selected, N27 opens syjzForm for tag 001. N6 is not listed because it opens a document,
// not a window, and has its own test.
const Entry kEntries[] = {
    // ToolBar1
    {"ToolButton1", "顾客开单", "ToolButton1Click", "顾客开单", kOpenBill, false, nullptr, "lbdjForm", nullptr},
    {"ToolButton4", "增加消费", "ToolButton4Click", nullptr, nullptr, false, "001", "zjxfForm", nullptr},
    {"ToolButton3", "宾客结帐", "ToolButton3Click", "宾客结帐", kCheckout, false, nullptr, "jzspForm", nullptr},
    {"ToolButton2", "预订管理", "ToolButton2Click", "预订管理", kBooking, false, nullptr, "ydglForm", nullptr},
    {"ToolButton5", "会员管理", "ToolButton5Click", nullptr, nullptr, false, nullptr, "hyglForm", nullptr},
    {"ToolButton6", "营业查询", "ToolButton6Click", nullptr, nullptr, false, nullptr, "yycxForm", nullptr},
    {"ToolButton9", "商品管理", "ToolButton9Click", nullptr, nullptr, false, nullptr, "spglForm", nullptr},
    {"ToolButton12", "技师管理", "ToolButton12Click", "技师管理", "对不起，您无权进行技师管理！", false, nullptr,
     "jsglForm", nullptr},
    {"ToolButton10", "财务管理", "ToolButton10Click", "财务管理", "对不起，您无权进行财务管理操作！", false, nullptr,
     "cwzhglForm", nullptr},
    {"ToolButton7", "系统设置", "ToolButton7Click", "系统设置", "对不起，您无权进行系统设置！", false, nullptr,
     "xtszForm", nullptr},
    {"ToolButton11", "换班登录", "ToolButton11Click", nullptr, nullptr, false, nullptr, "hbdlForm", nullptr},
    // 来宾登记
    {"N16", "顾客开单", "N16Click", "顾客开单", kOpenBill, false, nullptr, "lbdjForm", nullptr},
    {"N17", "更换房间", "N17Click", "更换房间", kSwap, false, "001", "thspForm", nullptr},
    {"N18", "修改登记", "N18Click", "修改登记", kChange, false, "001", "xgdjForm", nullptr},
    {"N19", "手牌状态", "N19Click", "手牌状态", kState, false, "001", "spztForm", nullptr},
    {"N20", "预订管理", "N20Click", "预订管理", kBooking, false, nullptr, "ydglForm", nullptr},
    // 收银结算
    {"N21", "宾客结帐", "N21Click", "宾客结帐", kCheckout, false, nullptr, "jzspForm", nullptr},
    {"N22", "合并帐单", "N22Click", "合并帐单", kMerge, false, nullptr, "btjsForm", nullptr},
    {"N23", "已挂帐单结帐", "N23Click", "已挂帐单结帐", "对不起，您无权进行已挂帐单结帐操作！", false, nullptr,
     "gzdjzForm", nullptr},
    {"N24", "代金券管理", "N24Click", "代金券管理", "对不起，您无权进行代金券管理！", false, nullptr, "djqglForm",
     nullptr},
    // 系统维护
    {"N11", "操作权限", "N11Click", "操作权限", "对不起，您无权进行操作权限设置！", false, nullptr, "czszForm",
     nullptr},
    {"N12", "数据备份", "N12Click", "数据备份", "对不起，您无权进行数据备份操作！", false, nullptr, "backupForm",
     nullptr},
    {"N13", "数据恢复", "N13Click", "数据恢复", "对不起，您无权进行数据恢复操作！", false, nullptr, "restoreForm",
     nullptr},
    {"N14", "数据压缩", "N14Click", "数据压缩", "对不起，您无权进行数据压缩操作！", false, nullptr, "sjysForm",
     nullptr},
    {"N15", "数据清理", "N15Click", "数据清理", "对不起，您无权进行数据清理操作！", false, nullptr, "sjqlForm",
     nullptr},
    {"N43", "您的公司名称、地址、电话设置", "N43Click", nullptr, nullptr, false, nullptr, "userinfoForm", nullptr},
    {"N44", "更改当前用户操作密码", "N44Click", nullptr, nullptr, false, nullptr, "changemmForm", nullptr},
    // The fourth menu and the top-level items
    {"N8", "版权信息", "N8Click", nullptr, nullptr, false, nullptr, "bqxxForm", nullptr},
    {"N10", "系统介绍", "N10Click", nullptr, nullptr, false, nullptr, "xtjsForm", nullptr},
    {"N5", "设置输入法", "N5Click", nullptr, nullptr, false, nullptr, "srfForm", nullptr},
    {"N7", "退出系统", "N7Click", nullptr, nullptr, false, nullptr, nullptr, "您确定退出本系统吗？"},
    // PopupMenu1, on the hand tags
    {"N25", "顾客开单", "N25Click", "顾客开单", kOpenBill, false, "002", "lbdjForm", nullptr},
    {"N26", "增加消费", "N26Click", nullptr, nullptr, false, "001", "zjxfForm", nullptr},
    {"N27", "宾客结帐", "N27Click", "宾客结帐", kCheckout, false, "001", "syjzForm", nullptr},
    {"N28", "宾客预订", "N28Click", "预订管理", kBooking, false, "001", "yddjlrForm", nullptr},
    {"N30", "修改登记", "N30Click", "修改登记", kChange, false, "001", "xgdjForm", nullptr},
    {"N31", "更换手牌", "N31Click", "更换房间", kSwap, false, "001", "thspForm", nullptr},
    {"N32", "手牌状态", "N32Click", "手牌状态", kState, false, "001", "spztForm", nullptr},
    {"N29", "消费明细", "N29Click", nullptr, nullptr, false, "001", "xfmxForm", nullptr},
    {"N33", "合并帐单", "N33Click", "合并帐单", kMerge, false, nullptr, "btjsForm", nullptr},
    {"N34", "分拆结帐", "N34Click", "宾客结帐", kCheckout, false, "001", "syjzForm", nullptr},
    // PopupMenu2, on the rooms
    {"N35", "开房间", "N35Click", "顾客开单", kOpenBill, true, "V2", "kfjForm", nullptr},
    {"N36", "退房间", "N36Click", nullptr, nullptr, true, "V1", nullptr, "真的要停止此项目的消费吗？"},
    {"N37", "换房间", "N37Click", "更换房间", kSwap, true, "V1", "thspForm", nullptr},
    {"N38", "房内宾客", "N38Click", nullptr, nullptr, true, "V1", "xfmxForm", nullptr},
    {"N39", "改变房态", "N39Click", "手牌状态", kState, true, "V1", "spztForm", nullptr},
    {"N40", "换服务生", "N40Click", nullptr, nullptr, true, "V1", "xzjsForm", nullptr},
    {"N41", "预订房间", "N41Click", "预订管理", kBooking, true, "V1", "yddjlrForm", nullptr},
};

// An entry with a gate runs three times: once refused, then by control and by handler with the
// right granted. An entry without a gate runs only the last two, and since 小李 has no rights, its
// opening shows that it asks for none.
TEST_F(EntriesTest, EveryEntryPassesItsGateAndOpensItsWindow)
{
    logInRefusedEverything();
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.name);
        // Found by object name at any depth below the main window. A missing control ends the
        // whole test, because it is used right away.
        QObject* control = main->findChild<QObject*>(e.name);
        ASSERT_NE(control, nullptr);
        // QAction and QToolButton both have a text property, so the caption can be read before it
        // is known which of the two this is.
        EXPECT_EQ(control->property("text").toString(), e.caption);
        // Through the control as the cashier uses it, or by the handler's name as callers find it.
        auto run = [&](bool byHandler) {
            // Mode and selection are set again for each run, so no run depends on what the one
            // before left on the board.
            showBoard(e.rooms, e.selected);
            // The answer has to be waiting before the entry is started, since the question comes
            // up inside that call. Cancel keeps N7 from ending the program and N36 from stopping
            // the room charge, so the second run meets the same board.
            if (e.asks)
                messages().answer(QMessageBox::Cancel);
            // Closes each window as rejected, so the entry returns and nothing is confirmed that
            // would change the board for later rows. The script must outlive the call below.
            ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
            // The direct call finishes before it returns, while the script is still in place. The
            // result is false when no method of that name can be called without arguments.
            if (byHandler)
                EXPECT_TRUE(QMetaObject::invokeMethod(main, e.handler, Qt::DirectConnection));
            else if (auto* action = qobject_cast<QAction*>(control))
                action->trigger();
            else
                qobject_cast<QToolButton*>(control)->click();
            return script.shown();
        };
        // The refusal is tried through the control only. Taking the messages also empties the
        // list, so the granted runs start with none.
        if (e.gate) {
            EXPECT_TRUE(run(false).isEmpty()) << "nothing opens when refused";
            const QList<ui::ShownMessage> shown = messages().take();
            ASSERT_EQ(shown.size(), 1) << test::texts(shown).join(" | ").toStdString();
            EXPECT_EQ(shown[0].text, e.refusal);
            EXPECT_EQ(shown[0].caption, "提示信息");
            EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
            // Granting that one function alone opens the entry.
            setRight(e.gate, true);
        }
        // The right stays granted for both passes, so the control and the handler have to behave
        // alike.
        for (bool byHandler : {false, true}) {
            SCOPED_TRACE(byHandler ? "by handler" : "by control");
            const QStringList opened = run(byHandler);
            const QStringList asked = test::texts(messages().take());
            // Either one window and no message, or one question and no window. Comparing whole
            // lists also catches a second window or an extra message.
            if (e.opens) {
                EXPECT_EQ(opened, QStringList{e.opens});
                EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();
            } else {
                EXPECT_TRUE(opened.isEmpty());
                EXPECT_EQ(asked, QStringList{e.asks});
            }
        }
        // Rows share gates: ToolButton1 and N16 both pass 顾客开单. If the right stayed granted, the
        // refused run of N16 would open its window.
        if (e.gate)
            setRight(e.gate, false);
    }
}

TEST_F(EntriesTest, TheBarAndTheMenusHoldTheirEntriesInOrder)
{
    QStringList bar;
    // The object names are on the buttons, not on the actions that carry them in the bar, so each
    // action is asked for its widget. A separator would appear as "-", and none is expected.
    for (QAction* a : main->ToolBar1->actions())
        bar << (a->isSeparator() ? QStringLiteral("-") : main->ToolBar1->widgetForAction(a)->objectName());
    EXPECT_EQ(bar,
              QStringList({"ToolButton1", "ToolButton4", "ToolButton3", "ToolButton2", "ToolButton5", "ToolButton6",
                           "ToolButton9", "ToolButton12", "ToolButton10", "ToolButton7", "ToolButton11"}));

    QStringList menus;
    // An item with a submenu becomes "title: names", one without becomes its object name. The help
    // menu thus reads "帮助: N8 N10", while N5 stands alone.
    for (QAction* a : main->menuBar()->actions())
        menus << (a->menu() ? a->text() + ": " + names(a->menu()->actions()).join(' ') : a->objectName());
    EXPECT_EQ(menus, QStringList({"来宾登记: N16 N17 N18 N19 N20", "收银结算: N21 N22 N23 N24",
                                  "系统维护: N11 N12 N13 N14 N15 - N43 N44", "帮助: N8 N10", "N5", "N6", "N7"}));
    // N6 is not in kEntries, so its caption is checked here.
    EXPECT_EQ(main->N6->text(), "操作手册");

    EXPECT_EQ(names(main->PopupMenu1->actions()),
              QStringList({"N25", "N26", "N27", "-", "N28", "N30", "N31", "N32", "-", "N29", "N33", "N34"}));
    EXPECT_EQ(names(main->PopupMenu2->actions()), QStringList({"N35", "N36", "N37", "N38", "-", "N39", "N40", "N41"}));
}

TEST_F(EntriesTest, TheManualOpensBesideTheProgramOrIsMissing)
{
    const QString manual = app::programFolder() + "/readme.htm";
    // A manual left in the program folder would hide the missing case. Failing to remove a file
    // that does not exist does no harm.
    QFile::remove(manual);
    test::UrlCatcher catcher({"file"});
    logInRefusedEverything(); // open to everyone
    main->N6->trigger();
    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "操作手册不存在！");
    EXPECT_EQ(shown[0].caption, "提示信息");
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(catcher.opened.isEmpty());

    {
        // The inner block closes the file, so it is complete on disk before the entry is used.
        QFile file(manual);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
    }
    // The same window that reported the manual missing now opens it, so the file is looked for at
    // each use and not once at creation.
    main->N6->trigger();
    QFile::remove(manual);
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
}

TEST_F(EntriesTest, AdministrationWindowsStartFromTheirPresets)
{
    // Only the super user: the permission window opens without loading anyone's rows.
    TczszForm* permissions = app::forms().czszForm;
    {
        // The grids and the query are checked from inside the script, because only there is the
        // window open.
        ui::ModalScript script([&](QDialog*) {
            EXPECT_EQ(permissions->DBGrid1->model()->rowCount(), 0);
            EXPECT_EQ(permissions->DBGrid2->model()->rowCount(), 0);
            EXPECT_FALSE(dm().ADOQ_czqx.isOpen());
            return int(QDialog::Rejected);
        });
        main->N11Click();
        // Also proves that the script ran; if no window had opened, the checks inside it would
        // have been skipped in silence.
        EXPECT_EQ(script.shown(), QStringList{"czszForm"});
    }

    // Backup and restore start in the "backup" folder beside the program, whatever was chosen last.
    const QString preset = app::programFolder() + "/backup";
    // Pairs a menu handler with the path field of the window it opens, so both windows go through
    // the same steps.
    struct Window
    {
        void (TmainForm::*handler)();
        QLineEdit* edit;
    };
    const Window windows[] = {{&TmainForm::N12Click, app::forms().backupForm->Edit1},
                              {&TmainForm::N13Click, app::forms().restoreForm->Edit1}};
    for (const Window& w : windows) {
        // The first opening leaves another path in the field. The second sees the preset again
        // only if the handler sets it at each opening.
        for (int time = 0; time < 2; ++time) {
            // Stays empty if no window opens, so that case fails the comparison as well.
            QString seen;
            ui::ModalScript script([&](QDialog*) {
                seen = w.edit->text();
                w.edit->setText(folder() + "/elsewhere/qz.vrb");
                return int(QDialog::Rejected);
            });
            (main->*w.handler)();
            EXPECT_EQ(seen, preset) << "opening " << time + 1;
        }
    }
}

} // namespace
