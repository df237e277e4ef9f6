/*
 * Presses the buttons of the hub window through their click handlers and checks who may pass,
 * which window opens and what that window was preset to. One table ties a button's caption to its
 * handler and its window, and the tests loop over it. A ModalScript stands in for the person at
 * the dialog: its callback runs when a dialog is shown and returns the answer. Rows seeded into
 * three summary tables reveal whether a click rebuilt them.
 */
#include "windows_fixture.h"

#include "board/mainform.h"
#include "reports/bkxfmxform.h"
#include "reports/cwzhglform.h"
#include "reports/fwstccxform.h"
#include "reports/jzdcxform.h"
#include "reports/spxftjform.h"
#include "reports/symxcxform.h"
#include "reports/yybbform.h"
#include "reports/yycxform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using test::WindowsTest;

// The caption is also the name of the permission: the tests withhold it by that text and expect
// the same text in the refusal, so a caption must match the permission exactly.
struct HubButton
{
    const char* caption;
    void (TyycxForm::*click)();
    const char* target; // empty: the window of another subsystem, not opened yet
};

const HubButton kButtons[] = {
    {"收银明细查询", &TyycxForm::fcShapeBtn1Click, "symxcxForm"},
    {"宾客消费明细", &TyycxForm::fcShapeBtn2Click, "bkxfmxForm"},
    {"结帐单查询", &TyycxForm::fcShapeBtn3Click, "jzdcxForm"},
    {"服务生提成查询", &TyycxForm::fcShapeBtn4Click, "fwstccxForm"},
    {"商品消费统计", &TyycxForm::fcShapeBtn5Click, "spxftjForm"},
    {"来宾信息查询", &TyycxForm::fcShapeBtn6Click, "lbxxcxForm"},
    {"营业报表", &TyycxForm::fcShapeBtn7Click, "yybbForm"},
    {"挂帐单查询", &TyycxForm::fcShapeBtn8Click, "gzdjzForm"},
};

class HubTest : public WindowsTest
{
protected:
    TyycxForm* hub() { return app::forms().yycxForm; }
    // With no bills, lines or commissions in the database a rebuild would leave these tables
    // empty, so a row that survives shows that no rebuild ran.
    void seedWorkTables()
    {
        exec("insert into [员工提成汇总] values ('01','旧',1)");
        exec("insert into [商品消费汇总] values ('旧',1,1,1)");
        exec("insert into [月营业报表] values ('2000-01-01 00:00:00',1,1,1,1,1,1,1,1)");
    }
    // Three counts in one row, which rows() joins with '|': "1|1|1" means the seeded rows are
    // still there.
    QStringList workTables()
    {
        return rows("select (select count(*) from [员工提成汇总]),(select count(*) from [商品消费汇总]),"
                    "(select count(*) from [月营业报表])");
    }
};

TEST_F(HubTest, EachButtonRefusesWithoutItsPermissionAndTouchesNothing)
{
    seedWorkTables();
    for (const HubButton& b : kButtons) {
        logInWithout(QString::fromUtf8(b.caption));
        // Any dialog here is a failure, yet it still gets an answer, so the loop can go on to the
        // remaining buttons.
        ui::ModalScript script([&](QDialog* d) {
            ADD_FAILURE() << "opened " << d->objectName().toStdString();
            return int(QDialog::Rejected);
        });
        (hub()->*b.click)();
        expectMessage(QStringLiteral("对不起，您无权进行%1操作！").arg(QString::fromUtf8(b.caption)),
                      QMessageBox::Critical);
        EXPECT_EQ(workTables(), QStringList{"1|1|1"}) << b.caption;
        // Clears the operator and the permission row of this pass, so the next pass can log 甲 in
        // again with a different permission missing.
        exec("delete from [操作人员] where [操作人员]='甲'");
        exec("delete from [工作人员操作权限] where [操作人员]='甲'");
    }
}

TEST_F(HubTest, TheSuperUserAndAnOperatorWithoutARowPassEveryButton)
{
    // The operator is set directly, without a login. 乙 has no row in the permission table, and a
    // missing row does not count as a refusal.
    for (const char* who : {"超级用户", "乙"}) {
        app::forms().LoginForm->CurrentOperator = QString::fromUtf8(who);
        for (const HubButton& b : kButtons) {
            ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
            (hub()->*b.click)();
            // An entry with an empty target expects no dialog at all. The script is created anew
            // for each click, so shown() holds what this button opened and nothing earlier.
            const QStringList expected = *b.target ? QStringList{QString::fromUtf8(b.target)} : QStringList{};
            EXPECT_EQ(script.shown(), expected) << who << " " << b.caption;
        }
    }
}

TEST_F(HubTest, ButtonsPresetTheirWindowsForToday)
{
    insert("操作人员", {{"操作人员", "甲"}, {"操作密码", ""}});
    addBill({.number = "ZD202601150001", .received = 30, .cashier = "甲"});
    // The last second of the day must still count. The bill of the 14th, with 99 received, must
    // not: the day's takings are 30 + 20 = 50, and a leak would show as 149.
    addBill({.number = "ZD202601150002", .time = "23:59:59", .received = 20});
    addBill({.number = "ZD202601140001", .day = "2026-01-14", .received = 99});
    addLine("ZD202601150001", "可乐", 2, 10, "2026-01-15 09:00:00");
    addLine("ZD202601140001", "雪碧", 1, 4, "2026-01-14 09:00:00");
    // A line not yet settled (结帐标志 0) belongs to the guests still in the house, the first page of
    // bkxfmxForm. The lines added above belong to the page of departed guests.
    insert("顾客消费", {{"帐单号", "KD1"},
                        {"手牌号", "A01"},
                        {"消费项目", "桑拿"},
                        {"消费数量", 1},
                        {"消费金额", 68},
                        {"结帐标志", 0}});
    seedWorkTables();

    TzorvexDMForm& d = dm();
    int shown = 0;
    // The checks run inside the callback, at the moment the window is shown, so they see what the
    // button handler prepared beforehand.
    ui::ModalScript script([&](QDialog* dialog) {
        ++shown;
        const QString name = dialog->objectName();
        if (name == "symxcxForm") {
            auto* w = app::forms().symxcxForm;
            EXPECT_EQ(w->DateEdit1->date(), QDate(2026, 1, 15));
            EXPECT_EQ(w->DateEdit2->date(), QDate(2026, 1, 15));
            EXPECT_EQ(w->MaskEdit1->text(), "00:00:00");
            EXPECT_EQ(w->MaskEdit2->text(), "23:59:59");
            QStringList cashiers;
            for (int i = 0; i < w->ComboBox1->count(); ++i)
                cashiers << w->ComboBox1->itemText(i);
            EXPECT_EQ(cashiers, QStringList({"所有收银员", "超级用户", "甲"}));
            EXPECT_EQ(w->ComboBox2->currentText(), "所有方式");
            EXPECT_EQ(column(d.ADOQ_jzd, "帐单号"), QStringList({"ZD202601150001", "ZD202601150002"}));
        } else if (name == "bkxfmxForm") {
            auto* w = app::forms().bkxfmxForm;
            EXPECT_EQ(w->PageControl1->currentIndex(), 0);
            EXPECT_EQ(w->ComboBox2->currentText(), "离店宾客");
            EXPECT_EQ(column(d.ADODS_zdxf, "消费项目"), QStringList{"桑拿"});
            EXPECT_EQ(column(d.ADOQ_ldxf, "消费项目"), QStringList{"可乐"});
        } else if (name == "jzdcxForm") {
            EXPECT_EQ(column(d.ADOQ_jzdcx, "帐单号"), QStringList({"ZD202601150001", "ZD202601150002"}));
        } else if (name == "fwstccxForm") {
            EXPECT_TRUE(d.ADODS_ygtchz.isOpen());
            EXPECT_EQ(d.ADODS_ygtchz.recordCount(), 0);
            EXPECT_EQ(d.ADODS_ygtchz.columnCount(), 3) << "the empty grid still shows its columns";
            EXPECT_EQ(d.ADODS_ygtcmx.recordCount(), 0);
            // The seeded row is gone: the rebuild emptied the table although there was no
            // commission to put in.
            EXPECT_EQ(count("员工提成汇总"), 0);
        } else if (name == "spxftjForm") {
            // The one line of today is 2 pieces for 10, hence a price of 5. Yesterday's 雪碧 and the
            // seeded row are both absent.
            EXPECT_EQ(rows("select * from [商品消费汇总]"), QStringList{"可乐|2|5|10"});
            EXPECT_EQ(column(d.ADOQ_spxfmx, "消费项目"), QStringList{"可乐"});
            EXPECT_EQ(app::forms().spxftjForm->MaskEdit4->text(), "23:59:59");
        } else if (name == "yybbForm") {
            auto* w = app::forms().yybbForm;
            EXPECT_TRUE(w->RadioButton1->isChecked());
            EXPECT_TRUE(w->RadioButton5->isChecked());
            EXPECT_EQ(w->DateEdit3->date(), QDate(2026, 1, 15));
            EXPECT_EQ(column(d.ADOQ_ryybb, "帐单号"), QStringList({"ZD202601150001", "ZD202601150002"}));
            EXPECT_EQ(column(d.ADODS_yyybb, "实收金额"), QStringList{"50"});
        }
        return int(QDialog::Rejected);
    });
    // The windows keep what a previous use left: the hub resets it.
    app::forms().yybbForm->RadioButton3->setChecked(true);
    app::forms().bkxfmxForm->ComboBox2->setCurrentIndex(2);
    app::forms().bkxfmxForm->PageControl1->setCurrentIndex(1);
    app::forms().symxcxForm->ComboBox2->setCurrentIndex(3);
    for (const HubButton& b : kButtons)
        (hub()->*b.click)();
    // Without this count a window that failed to open would skip its checks unnoticed. It also
    // covers lbxxcxForm and gzdjzForm, which have no checks of their own above.
    EXPECT_EQ(shown, 8);
}

TEST_F(HubTest, AFailedRebuildShowsTheErrorAndNotTheWindow)
{
    // Two item names are needed, because the break below lets one insert pass and fails the
    // second, after the old row has already been deleted.
    addLine("ZD1", "可乐", 1, 5, "2026-01-15 09:00:00");
    addLine("ZD1", "雪碧", 1, 5, "2026-01-15 09:00:00");
    seedWorkTables();
    breakInsertsAfter("商品消费汇总", 1);
    ui::ModalScript script([](QDialog* d) {
        ADD_FAILURE() << "opened " << d->objectName().toStdString();
        return int(QDialog::Rejected);
    });
    hub()->fcShapeBtn5Click();
    const QList<ui::ShownMessage> shown = messages().take();
    // Must stop the test on a mismatch, since shown[0] is read next.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    // The old row is back, so the deletion was undone together with the insert that had succeeded.
    EXPECT_EQ(rows("select * from [商品消费汇总]"), QStringList{"旧|1|1|1"});
}

TEST_F(HubTest, TheMainWindowOpensTheHubWithoutAGate)
{
    // Lacking this permission does not keep the operator out of the hub; the refusals come from
    // the hub's own buttons.
    logInWithout("营业查询");
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    app::forms().mainForm->ToolButton6Click();
    EXPECT_EQ(script.shown(), QStringList{"yycxForm"});
}

// Pictures for a person to look at: the hub and the finance window.
TEST_F(HubTest, WritesPicturesOfTheHubAndTheFinanceWindow)
{
    // The macro has to expand to a string literal, or QStringLiteral will not compile.
    const QString folder = QStringLiteral(LANYUE_PICTURE_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(hub()->grab().save(folder + "/reports_hub.png"));
    addRecord("2026-01-15", "工资", "费用", -300);
    addRecord("2026-01-15", "租金", "收入", 80);
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    app::forms().mainForm->ToolButton10Click();
    // The dialog has already been answered here. grab() renders a widget even when it is not on
    // the screen, so the picture shows the window as the click prepared it.
    EXPECT_TRUE(app::forms().cwzhglForm->grab().save(folder + "/reports_finance.png"));
}

} // namespace
