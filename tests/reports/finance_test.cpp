/*
 * Checks the finance window and the dialogs behind it: period totals, the income statement,
 * supplier documents and the type lists. Each test puts rows into the tables, opens the window
 * through openFinance(), calls the handlers behind its controls and compares the columns of the
 * datasets in dm() with what is expected. Those datasets, the record kind filter and the windows
 * are shared, so a handler's effect is read from there and not from a return value. Opening resets
 * the filter and the window's controls, so a test makes its choices after openFinance().
 */
#include "windows_fixture.h"

#include "board/mainform.h"
#include "reports/cwzhglform.h"
#include "reports/fysrmxreportform.h"
#include "reports/fyszform.h"
#include "reports/fyxmform.h"
#include "reports/rebuilds.h"
#include "reports/srszform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using test::WindowsTest;

class FinanceTest : public WindowsTest
{
protected:
    TcwzhglForm* w() { return app::forms().cwzhglForm; }
    // The finance window as the main window's tool button opens it.
    QStringList openFinance()
    {
        // Ending the modal run from the script does not go through the window's reject(), which
        // closes the datasets. They stay open, so the tests can go on using the window after this
        // returns.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        app::forms().mainForm->ToolButton10Click();
        return script.shown();
    }
};

TEST_F(FinanceTest, TheGateStopsTheOpeningBeforeAnythingChanges)
{
    // Opening the window rebuilds the first table and empties the second. The old rows are still
    // there afterwards only if the permission is checked before either happens.
    exec("insert into [费用收入汇总] values ('旧',1,'收入','')");
    exec("insert into [经营情况] values ('旧','1','1')");
    logInWithout("财务管理");
    EXPECT_TRUE(openFinance().isEmpty());
    expectMessage("对不起，您无权进行财务管理操作！", QMessageBox::Critical);
    EXPECT_EQ(count("费用收入汇总"), 1);
    EXPECT_EQ(count("经营情况"), 1);
}

TEST_F(FinanceTest, OpeningShowsTodaysTotalsWithoutRecordFilterAndEmptiesTheRest)
{
    // The fixture's today is 2026-01-15. The 70 of the day before must stay out, so 租金 totals 50
    // and not 120.
    addRecord("2026-01-15", "工资", "费用", -100);
    addRecord("2026-01-15", "租金", "收入", 50);
    addRecord("2026-01-14", "租金", "收入", 70);
    exec("insert into [经营情况] values ('旧','1','1')");
    insert("单据汇总", {{"日期", "2000-01-01 00:00:00"}, {"单号", "JH1"}, {"应付帐款", 5}, {"已付帐款", 0}});
    // The filter, the combo box and the date are moved off their defaults to show that opening
    // resets them. With 费用 still in force, 租金 would be missing from the totals.
    reports::setRecordKindFilter(dm(), "费用");
    w()->ComboBox1->setCurrentIndex(1);
    w()->DateEdit3->setDate(QDate(2020, 1, 1));

    EXPECT_EQ(openFinance(), QStringList{"cwzhglForm"});
    TzorvexDMForm& d = dm();
    EXPECT_EQ(w()->ComboBox1->currentText(), "全部项目");
    EXPECT_EQ(w()->DateEdit3->date(), QDate(2026, 1, 15));
    EXPECT_EQ(column(d.ADODS_fysrhz, "项目名称"), QStringList({"租金", "工资"}));
    EXPECT_EQ(column(d.ADODS_fysrhz, "总金额"), QStringList({"50", "-100"}));
    EXPECT_TRUE(w()->Panel3->text().isEmpty());
    EXPECT_EQ(d.ADOQ_fysrmx.recordCount(), 0);
    EXPECT_EQ(d.ADODS_jyqk.recordCount(), 0);
    EXPECT_EQ(count("经营情况"), 0);
    EXPECT_EQ(w()->DS_jyqkmx, &d.ADOQ_jyqkxssr);
    EXPECT_EQ(d.ADOQ_jyqkxssr.columnCount(), 4);
    // The day the empty lists stand on is one a real document may have.
    EXPECT_EQ(d.ADOQ_ysyfhz.recordCount(), 1);
    EXPECT_EQ(d.ADOQ_ysyfmx.recordCount(), 0);
}

TEST_F(FinanceTest, QueryByKindAndTheSavesRebuildUnderTheChosenKind)
{
    // Gives the expense dialog one type to offer. 收入项目 stays empty, which is why the income saved
    // below goes in without a name.
    addType("费用项目", "工资", "员工工资");
    addRecord("2026-01-15", "工资", "费用", -100);
    addRecord("2026-01-15", "租金", "收入", 50);
    openFinance();
    w()->ComboBox1->setCurrentIndex(1); // 费用: runs 查询 at once
    TzorvexDMForm& d = dm();
    EXPECT_EQ(column(d.ADODS_fysrhz, "项目名称"), QStringList{"工资"});
    EXPECT_EQ(w()->Panel3->text(), "[工资]明细");
    EXPECT_EQ(column(d.ADOQ_fysrmx, "金额"), QStringList{"-100"});

    // An income saved now is not listed: the rebuild keeps the filter.
    TsrszForm* income = app::forms().srszForm;
    // One script serves both dialogs opened below. It closes each at once, and the test then fills
    // in the fields and calls the save handler on the closed dialog, whose state is kept.
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    w()->SpeedButton2Click();
    EXPECT_EQ(income->StatStartDate, "2026-01-15");
    income->CurrencyEdit1->setValue(0);
    income->BitBtn2Click();
    expectMessage("金额不能为零！", QMessageBox::Critical);
    EXPECT_EQ(count("费用收入"), 2);
    income->CurrencyEdit1->setValue(30);
    income->Edit1->setText(" 房租 ");
    income->BitBtn2Click();
    EXPECT_EQ(count("费用收入"), 3);
    EXPECT_EQ(column(d.ADODS_fysrhz, "项目名称"), QStringList{"工资"});

    TfyszForm* expense = app::forms().fyszForm;
    w()->SpeedButton1Click();
    EXPECT_EQ(expense->ComboBox1->currentText(), "工资");
    EXPECT_EQ(expense->ComboBox2->currentText(), "超级用户");
    expense->CurrencyEdit1->setValue(-20);
    expense->BitBtn2Click();
    EXPECT_EQ(scalar("select [金额] from [费用收入] order by rowid desc limit 1").toDouble(), 20)
        << "an expense entered negative is stored positive";
    // The expense of -20 was stored as 20, so the total moves from -100 to -80. The list is up to
    // date without another query because saving rebuilds it.
    EXPECT_EQ(column(d.ADODS_fysrhz, "总金额"), QStringList{"-80"});

    // The income went in under an empty name: its catalogue is empty.
    w()->ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(column(d.ADODS_fysrhz, "项目名称"), QStringList({"工资", "", "租金"})) << "latest record first";
}

TEST_F(FinanceTest, TheRecordsReportNamesTheItemWhoseRecordsItPrints)
{
    addRecord("2026-01-15", "工资", "费用", -100);
    addRecord("2026-01-15", "租金", "收入", 50);
    openFinance();
    w()->N2Click();
    EXPECT_EQ(app::forms().fysrmxreportForm->QRLabel1, "费用及收入明细表") << "no item shown yet";
    // Removes the preview of the first print, so that the count of 1 below belongs to the second.
    qDeleteAll(previews());
    clickRow(w()->DBGrid1, 1, w(), &TcwzhglForm::DBGrid1CellClick);
    EXPECT_EQ(w()->Panel3->text(), "[工资]明细");
    // Moves the grid's current row to 租金 without the click handler, so the records on display
    // still belong to 工资. The title must follow those records and not the current row.
    w()->DBGrid1->setCurrentIndex(w()->DBGrid1->model()->index(0, 0));
    w()->N2Click();
    EXPECT_EQ(app::forms().fysrmxreportForm->QRLabel1, "费用及收入明细表（工资）");
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->report().rowCount(), 1);
}

TEST_F(FinanceTest, StatementLinesListWhatMakesThemUp)
{
    addBill({.number = "ZD1", .received = 88});
    // The same name is both an income and an expense type, so the statement has two lines with the
    // same label.
    addType("收入项目", "杂项");
    addType("费用项目", "杂项");
    addRecord("2026-01-15", "杂项", "收入", 10);
    addRecord("2026-01-15", "杂项", "费用", -4);
    openFinance();
    w()->SpeedButton7Click();
    TzorvexDMForm& d = dm();
    EXPECT_EQ(column(d.ADODS_jyqk, "项目名称").first(), "[收入类]");
    EXPECT_EQ(d.ADOQ_jyqkxssr.recordCount(), 0);
    // Labels are compared whole, leading blanks included, since the blanks indent a line under its
    // heading. Of two lines with the same label the first is clicked.
    auto clickLine = [&](const QString& label) {
        for (int r = 0; r < d.ADODS_jyqk.recordCount(); ++r) {
            if (d.ADODS_jyqk.value(r, 0).toString() == label) {
                clickRow(w()->DBGrid3, r, w(), &TcwzhglForm::DBGrid3CellClick);
                return;
            }
        }
        ADD_FAILURE() << "no line " << label.toStdString();
    };
    struct Case
    {
        const char* line;
        data::Query* shown;
        QStringList amounts;
    };
    // Each kind of line switches DS_jyqkmx to a query of its own. 其它支出 lists the record of -4 as
    // 4, while the lines named 杂项 keep the sign. [总利润] has no records of its own and shows the
    // sales query without rows.
    for (const Case& c : {Case{"  销售收入", &d.ADOQ_jyqkxssr, {"88"}}, Case{"  其它收入", &d.ADOQ_jyqkqtsr, {"10"}},
                          Case{"  其它支出", &d.ADOQ_jyqkqtzc, {"4"}},
                          // Both lines of the shared name list the records with their signs.
                          Case{"    杂项", &d.ADOQ_jyqkdxsr, {"10", "-4"}}, Case{"[总利润]", &d.ADOQ_jyqkxssr, {}}}) {
        clickLine(QString::fromUtf8(c.line));
        EXPECT_EQ(w()->DS_jyqkmx, c.shown) << c.line;
        EXPECT_EQ(column(*w()->DS_jyqkmx, "金额"), c.amounts) << c.line;
    }
}

TEST_F(FinanceTest, DocumentsOfTheRangeWithTheLinesOfTheChosenOne)
{
    insert("单据汇总", {{"日期", "2026-01-14 00:00:00"},
                        {"单号", "JH1"},
                        {"类型", "进货"},
                        {"应付帐款", 100.1},
                        {"已付帐款", 100.1},
                        {"应收帐款", 0},
                        {"已收帐款", 0}});
    insert("单据汇总", {{"日期", "2026-01-15 00:00:00"},
                        {"单号", "TH1"},
                        {"类型", "退货"},
                        {"应付帐款", 0},
                        {"已付帐款", 0},
                        {"应收帐款", 30},
                        {"已收帐款", 29.99}});
    insert("单据汇总", {{"日期", "2026-01-16 00:00:00"}, {"单号", "JH2"}, {"类型", "进货"}});
    insert("单据明细", {{"货单编号", "JH1"}, {"项目编码", "2"}, {"项目名称", "可乐"}});
    insert("单据明细", {{"货单编号", "JH1"}, {"项目编码", "1"}, {"项目名称", "雪碧"}});
    insert("单据明细", {{"货单编号", "TH1"}, {"项目编码", "3"}, {"项目名称", "橙汁"}});
    openFinance();
    // Only the start of the range is moved. The end stays on today, 2026-01-15, so JH2 of the 16th
    // is left out.
    w()->DateEdit5->setDate(QDate(2026, 1, 14));
    w()->SpeedButton10Click();
    TzorvexDMForm& d = dm();
    EXPECT_EQ(column(d.ADOQ_ysyfhz, "单号"), QStringList({"TH1", "JH1"})) << "latest first, the end day counts";
    // The first document is current right after the query, so its lines are listed without a
    // click.
    EXPECT_EQ(column(d.ADOQ_ysyfmx, "项目名称"), QStringList{"橙汁"});
    EXPECT_TRUE(w()->DBGrid5->isColumnHidden(0));
    clickRow(w()->DBGrid5, 1, w(), &TcwzhglForm::DBGrid5CellClick);
    // The lines come in the order of the item code, 1 before 2, although 2 was inserted first.
    EXPECT_EQ(column(d.ADOQ_ysyfmx, "项目名称"), QStringList({"雪碧", "可乐"}));

    struct Case
    {
        double payable, paid, receivable, received;
        bool unsettled;
    };
    // In binary floating point 0.1 + 0.2 comes out slightly above 0.3, so an exact comparison
    // would call the second case unsettled. The tolerance must still be smaller than a cent,
    // because 30 against 29.99 counts as open.
    for (const Case& c : {Case{100.1, 100.1, 0, 0, false}, Case{0.1 + 0.2, 0.3, 0, 0, false},
                          Case{0, 0, 30, 29.99, true}, Case{5, 0, 0, 0, true}})
        EXPECT_EQ(TcwzhglForm::isUnsettled(c.payable, c.paid, c.receivable, c.received), c.unsettled)
            << c.payable << " " << c.paid << " " << c.receivable << " " << c.received;

    w()->reject();
    EXPECT_FALSE(d.ADOQ_ysyfhz.isOpen());
    EXPECT_FALSE(d.ADODS_fysrhz.isOpen());
}

TEST_F(FinanceTest, TypeListAddsDeletesAndRefillsTheDialogOnLeaving)
{
    // The same name exists as an income type. It must neither appear in the expense dialog nor
    // count as a duplicate when 租金 is added to the expense types.
    addType("收入项目", "租金");
    openFinance();
    TfyszForm* expense = app::forms().fyszForm;
    {
        // The braces end this script before the next one is set up, so the type window opened
        // later is handled by that one alone.
        ui::ModalScript opened([](QDialog*) { return int(QDialog::Rejected); });
        w()->SpeedButton1Click();
    }
    EXPECT_EQ(expense->ComboBox1->count(), 0) << "no expense types yet";
    TfyxmForm* types = app::forms().fyxmForm;
    ui::ModalScript script([&](QDialog* dialog) {
        EXPECT_EQ(dialog, types);
        EXPECT_EQ(types->ItemKind, 1);
        struct Case
        {
            const char* name;
            const char* message; // empty: added
        };
        // Blanks alone count as empty. The name " 租金 " is trimmed before it is stored, which is
        // why the plain 租金 after it is a duplicate.
        for (const Case& c : {Case{"  ", "类型名称不能为空！"}, Case{" 租金 ", ""}, Case{"租金", "该类型名称已存在！"},
                              Case{"工资", ""}}) {
            types->Edit1->setText(QString::fromUtf8(c.name));
            types->Edit2->setText(" 备注 ");
            types->SpeedButton1Click();
            if (*c.message)
                expectMessage(QString::fromUtf8(c.message), QMessageBox::Critical);
            else
                EXPECT_TRUE(types->Edit1->text().isEmpty()) << c.name;
        }
        EXPECT_EQ(rows("select [类型名称],[附加说明] from [费用项目] order by rowid"),
                  QStringList({"租金|备注", "工资|备注"}));
        EXPECT_EQ(dm().ADODS_fyxm.recordCount(), 2);
        types->DBGrid1->setCurrentIndex(types->DBGrid1->model()->index(0, 1));
        // The answer holds for the next question only. The first press is therefore cancelled and
        // keeps both rows, while the second is confirmed and deletes the current one.
        messages().answer(QMessageBox::Cancel);
        types->SpeedButton2Click();
        expectMessage("是否要删除该类型信息？", QMessageBox::Question);
        EXPECT_EQ(count("费用项目"), 2);
        types->SpeedButton2Click();
        expectMessage("是否要删除该类型信息？", QMessageBox::Question);
        EXPECT_EQ(rows("select [类型名称] from [费用项目]"), QStringList{"工资"});
        types->SpeedButton3Click();
        return int(QDialog::Rejected);
    });
    expense->SpeedButton1Click();
    // The dialog refills its list once the type window is left, even though that window returned
    // Rejected.
    EXPECT_EQ(expense->ComboBox1->count(), 1);
    EXPECT_EQ(expense->ComboBox1->currentText(), "工资");
    EXPECT_FALSE(dm().ADODS_fyxm.isOpen());
}

} // namespace
