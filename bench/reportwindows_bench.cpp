// The query and finance windows on three years of a centre's business: the finance window's
// opening; each query window's first screen for today and for a year, through its own handler;
// each list report over a year, query, pagination and its first page drawn, as its preview opens;
// and a record save with its rebuild, rolled back. Each against the bare SQL it issues; the plans
// of every statement they issue are printed first, with the ones that scan a growing table.
#include "dataset.h"
#include "measure.h"
#include "sqlprofile.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/query.h"
#include "print/report.h"
#include "reports/bkxfmxform.h"
#include "reports/bkxfmxreportform.h"
#include "reports/cwzhglform.h"
#include "reports/fwstccxform.h"
#include "reports/fysrhzreportform.h"
#include "reports/fysrmxreportform.h"
#include "reports/fyszform.h"
#include "reports/jyqkreportform.h"
#include "reports/jzdcxform.h"
#include "reports/jzdcxreportform.h"
#include "reports/rebuilds.h"
#include "reports/reportsgui.h"
#include "reports/ryybbreportform.h"
#include "reports/skmxreportform.h"
#include "reports/spxfhzreportform.h"
#include "reports/spxfmxreportform.h"
#include "reports/spxftjform.h"
#include "reports/srszform.h"
#include "reports/symxcxform.h"
#include "reports/ygtcmxreportform.h"
#include "reports/ygtctjreportform.h"
#include "reports/ysyfhzreportform.h"
#include "reports/yybbform.h"
#include "reports/yyybbreportform.h"
#include "ui/modal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// Empty until runWindowBenchmarks, which main hands it to, has opened the data set. dm()
// dereferences it unchecked, so nothing may call dm() or forms() handlers during static
// initialisation; the tables below therefore hold lambdas, not datasets.
std::unique_ptr<bench::OpenDataSet> g_db;

TzorvexDMForm& dm()
{
    return g_db->dm();
}

app::Forms& forms()
{
    return app::forms();
}

// The added day makes the period exactly one year with both ends counted: if today is 2023-06-30,
// this gives 2022-07-01, which is 365 days up to and including today.
QDate yearAgo()
{
    return core::today().addYears(-1).addDays(1);
}

// A window's period boxes: today's whole day, or the year up to today's end.
void setPeriod(QDateEdit* d1, QLineEdit* t1, QDateEdit* d2, QLineEdit* t2, bool year)
{
    reports::setTodayPeriod(d1, t1, d2, t2);
    // Only the start date moves; the two times and the end date stay as setTodayPeriod left them.
    // As that call rewrites the boxes each time, a year's run leaves nothing behind for today's.
    if (year)
        d1->setDate(yearAgo());
}
// For windows whose period has dates but no time boxes. Both dates are written on each call, so
// the order of runs does not matter.
void setDays(QDateEdit* d1, QDateEdit* d2, bool year)
{
    d1->setDate(year ? yearAgo() : core::today());
    d2->setDate(core::today());
}

// ---- Query windows: a handler, then the first screen of each grid it filled

struct Screen
{
    // UTF-8 text, used both as the benchmark's label and, through fromUtf8, as the title of the
    // plans.
    const char* name;
    // Sets the boxes for today or the year and runs the handler; returns the grids' datasets.
    std::function<std::vector<data::Query*>(bool year)> show;
    // What the user did before, untimed (a click that narrows an open list needs the list).
    std::function<void(bool year)> before = {};
};

// The order is part of the contract: kReports below runs entries 0, 1, 3, 5, 6, 8, 9 and 10 by
// number. Append new screens at the end, or correct those numbers too, or a report will run
// another window's query. The benchmark's range follows the size by itself.
const Screen kScreens[] = {
    {"收银明细 查询",
     [](bool year) -> std::vector<data::Query*> {
         TsymxcxForm* w = forms().symxcxForm;
         setPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2, year);
         w->SpeedButton1Click();
         return {&dm().ADOQ_jzd};
     }},
    {"结帐单查询 查询",
     [](bool year) -> std::vector<data::Query*> {
         TjzdcxForm* w = forms().jzdcxForm;
         setPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2, year);
         w->Edit1->clear();
         w->SpeedButton1Click();
         return {&dm().ADOQ_jzdcx};
     }},
    {"结帐单查询 挂帐宾客",
     [](bool) -> std::vector<data::Query*> {
         // Works on the list that the entry's before step opened, so the period is set there and
         // the flag is ignored here.
         forms().jzdcxForm->N2Click();
         return {&dm().ADOQ_jzdcx};
     },
     [](bool year) {
         // The same boxes and the same click as the plain query above, so this entry starts from
         // that list whichever screen ran earlier.
         TjzdcxForm* w = forms().jzdcxForm;
         setPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2, year);
         w->Edit1->clear();
         w->SpeedButton1Click();
     }},
    {"宾客消费明细 离店宾客",
     [](bool year) -> std::vector<data::Query*> {
         TbkxfmxForm* w = forms().bkxfmxForm;
         setPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2, year);
         w->ComboBox2->setCurrentIndex(0);
         w->Edit2->clear();
         w->SpeedButton4Click();
         return {&dm().ADOQ_ldxf};
     }},
    {"宾客消费明细 挂帐宾客",
     [](bool year) -> std::vector<data::Query*> {
         TbkxfmxForm* w = forms().bkxfmxForm;
         setPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2, year);
         // This entry and the one before it use the same window, button and dataset; the index in
         // ComboBox2 alone tells them apart, so each must set it.
         w->ComboBox2->setCurrentIndex(2);
         w->Edit2->clear();
         w->SpeedButton4Click();
         return {&dm().ADOQ_ldxf};
     }},
    {"日营业报表 查询",
     [](bool year) -> std::vector<data::Query*> {
         TyybbForm* w = forms().yybbForm;
         setPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2, year);
         // The monthly report in kReports checks RadioButton5 on this same form, so the choice is
         // made afresh before the click.
         w->RadioButton1->setChecked(true);
         w->SpeedButton1Click();
         return {&dm().ADOQ_ryybb};
     }},
    {"商品消费明细 统计",
     [](bool year) -> std::vector<data::Query*> {
         TspxftjForm* w = forms().spxftjForm;
         setPeriod(w->DateEdit3, w->MaskEdit3, w->DateEdit4, w->MaskEdit4, year);
         // The next entry leaves an item name in this box. Without clearing it, a later run of
         // this screen, such as the one the 商品消费明细 report makes, would start with that item still
         // entered.
         w->Edit2->clear();
         w->SpeedButton4Click();
         return {&dm().ADOQ_spxfmx};
     }},
    {"商品消费明细 统计 一个商品",
     [](bool year) -> std::vector<data::Query*> {
         TspxftjForm* w = forms().spxftjForm;
         setPeriod(w->DateEdit3, w->MaskEdit3, w->DateEdit4, w->MaskEdit4, year);
         w->Edit2->setText(QStringLiteral("商品1"));
         w->SpeedButton4Click();
         return {&dm().ADOQ_spxfmx};
     }},
    {"服务生提成 查询",
     [](bool year) -> std::vector<data::Query*> {
         TfwstccxForm* w = forms().fwstccxForm;
         setPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2, year);
         w->Edit1->clear();
         w->SpeedButton1Click();
         // One click fills both the summary and the detail list, so both are painted and the shown
         // count may reach 60.
         return {&dm().ADODS_ygtchz, &dm().ADODS_ygtcmx};
     }},
    {"财务 费用及收入 查询",
     [](bool year) -> std::vector<data::Query*> {
         TcwzhglForm* w = forms().cwzhglForm;
         setDays(w->DateEdit1, w->DateEdit2, year);
         w->BitBtn5Click();
         return {&dm().ADODS_fysrhz, &dm().ADOQ_fysrmx};
     }},
    {"财务 应收应付 查询",
     [](bool year) -> std::vector<data::Query*> {
         TcwzhglForm* w = forms().cwzhglForm;
         // The finance window keeps a separate pair of date boxes for each query: 1 and 2 for
         // income and expenses, 3 and 4 for the 经营情况统计表 report, 5 and 6 here.
         setDays(w->DateEdit5, w->DateEdit6, year);
         w->SpeedButton10Click();
         return {&dm().ADOQ_ysyfhz, &dm().ADOQ_ysyfmx};
     }},
};

// The first argument picks the entry of kScreens, the second is 0 for today and 1 for a year. The
// timed action is the handler together with the painting of the lists it returns.
void BM_QueryWindowFirstScreen(benchmark::State& state)
{
    const Screen& screen = kScreens[state.range(0)];
    const bool year = state.range(1) != 0;
    state.SetLabel(std::string(screen.name) + (year ? " (a year)" : " (today)"));
    int rows = 0;
    // Runs once, ahead of the measuring loop, while show runs many times; an entry's show must
    // therefore be repeatable after a single before.
    if (screen.before)
        screen.before(year);
    bench::measureAgainstSql(state, dm().mainADOC.handle(), [&] {
        // measureAgainstSql calls this action twice per iteration, so the count starts from zero
        // each time and ends as that of one run.
        rows = 0;
        for (data::Query* q : screen.show(year)) {
            if (!q->isOpen()) {
                // A list that was never opened would otherwise pass for a very fast screen. The
                // return leaves only this lambda; the error set on the state is what marks the
                // benchmark as failed.
                state.SkipWithError("the handler left its list closed");
                return;
            }
            bench::paintFirstScreen(*q);
            // Counts at most one screenful per list: 12 known rows add 12, 5000 add 30.
            rows += qMin(q->knownRowCount(), 30);
        }
    });
    state.counters["shown"] = rows;
    // Setting the variable is enough, whatever its value. The extra run comes after the measuring
    // loop, so it does not touch the reported times.
    if (qEnvironmentVariableIsSet("LANYUE_BENCH_SQL")) {
        bench::StatementRecorder recorder(dm().mainADOC.handle());
        screen.show(year);
        // Must come before the printing, which replays the recorded statements on this same
        // connection; a live recorder would add the replays to the very list being read.
        recorder.stop();
        bench::printBareSqlByText(dm().mainADOC.handle(), recorder, 5);
    }
}
// Eleven screens times two periods gives 22 benchmarks. CreateDenseRange includes its upper end,
// hence the size less one.
BENCHMARK(BM_QueryWindowFirstScreen)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(kScreens)) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// ---- The finance window's opening, as the launcher does before it shows

void BM_FinanceWindowOpening(benchmark::State& state)
{
    QStringList shown;
    {
        // Answers the modal window with Rejected, so the opening returns instead of waiting for a
        // user. The list of shown windows is copied out before the script goes out of scope.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        bench::measureAgainstSql(state, dm().mainADOC.handle(), [] { forms().cwzhglForm->LoadFinanceWindow(); });
        shown = script.shown();
    }
    // An opening that gave up before showing its window would look quick, so it is reported as an
    // error instead.
    if (shown.isEmpty())
        state.SkipWithError("the finance window was not shown");
}
BENCHMARK(BM_FinanceWindowOpening)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- Reports over a year: the window's query, then the report as its preview keeps it

struct ListReport
{
    const char* name;
    // Runs the window's query for the year; returns the report form over its dataset.
    std::function<reports::ListReportForm*()> query;
};

// Entries whose query is also a screen call kScreens by its number and ignore the datasets
// returned; the others set their boxes and click for themselves. Each then attaches the dataset to
// the report form, because the measuring code goes straight to report().
const ListReport kReports[] = {
    {"收银员收款明细",
     [] {
         kScreens[0].show(true);
         reports::ListReportForm* r = forms().skmxreportForm;
         r->DataSet = &dm().ADOQ_jzd;
         return r;
     }},
    {"结帐单",
     [] {
         kScreens[1].show(true);
         reports::ListReportForm* r = forms().jzdcxreportForm;
         r->DataSet = &dm().ADOQ_jzdcx;
         return r;
     }},
    {"离店宾客消费明细",
     [] {
         kScreens[3].show(true);
         // What the page's print handler sets: the departed lines carry 应收金额 and 入帐时间.
         TbkxfmxreportForm* r = forms().bkxfmxreportForm;
         r->QRLabel1 = QStringLiteral("离店宾客消费明细");
         r->QRDBText5 = QStringLiteral("应收金额");
         r->QRDBText6 = QStringLiteral("入帐时间");
         r->QRExpr1 = QStringLiteral("应收金额");
         r->DataSet = &dm().ADOQ_ldxf;
         return r;
     }},
    {"日营业报表",
     [] {
         kScreens[5].show(true);
         reports::ListReportForm* r = forms().ryybbreportForm;
         r->DataSet = &dm().ADOQ_ryybb;
         return r;
     }},
    {"月营业报表",
     [] {
         TyybbForm* w = forms().yybbForm;
         setDays(w->DateEdit3, w->DateEdit4, true);
         // The monthly statement has its own date boxes, radio button and dataset on the window
         // that also serves the daily one.
         w->RadioButton5->setChecked(true);
         w->SpeedButton4Click();
         reports::ListReportForm* r = forms().yyybbreportForm;
         r->DataSet = &dm().ADODS_yyybb;
         return r;
     }},
    {"商品消费汇总",
     [] {
         TspxftjForm* w = forms().spxftjForm;
         // The summary page uses boxes 1 and 2 of this window; the detail screens above use 3 and
         // 4.
         setPeriod(w->DateEdit1, w->MaskEdit1, w->DateEdit2, w->MaskEdit2, true);
         w->Edit1->clear();
         w->SpeedButton1Click();
         reports::ListReportForm* r = forms().spxfhzreportForm;
         r->DataSet = &dm().ADODS_spxfhz;
         return r;
     }},
    {"商品消费明细",
     [] {
         kScreens[6].show(true);
         reports::ListReportForm* r = forms().spxfmxreportForm;
         r->DataSet = &dm().ADOQ_spxfmx;
         return r;
     }},
    {"员工提成统计",
     [] {
         kScreens[8].show(true);
         reports::ListReportForm* r = forms().ygtctjreportForm;
         r->DataSet = &dm().ADODS_ygtchz;
         return r;
     }},
    {"员工提成明细",
     [] {
         // The same click as for the previous report, since it fills both lists. It is repeated so
         // that each report is measured with its whole query and does not depend on the other
         // having run.
         kScreens[8].show(true);
         reports::ListReportForm* r = forms().ygtcmxreportForm;
         r->DataSet = &dm().ADODS_ygtcmx;
         return r;
     }},
    {"费用及收入统计表",
     [] {
         kScreens[9].show(true);
         reports::ListReportForm* r = forms().fysrhzreportForm;
         r->DataSet = &dm().ADODS_fysrhz;
         return r;
     }},
    {"费用及收入明细表",
     [] {
         kScreens[9].show(true);
         reports::ListReportForm* r = forms().fysrmxreportForm;
         r->DataSet = &dm().ADOQ_fysrmx;
         return r;
     }},
    {"经营情况统计表",
     [] {
         TcwzhglForm* w = forms().cwzhglForm;
         setDays(w->DateEdit3, w->DateEdit4, true);
         w->SpeedButton7Click();
         reports::ListReportForm* r = forms().jyqkreportForm;
         r->DataSet = &dm().ADODS_jyqk;
         return r;
     }},
    {"应收应付表",
     [] {
         kScreens[10].show(true);
         reports::ListReportForm* r = forms().ysyfhzreportForm;
         r->DataSet = &dm().ADOQ_ysyfhz;
         return r;
     }},
};

void BM_ReportOfAYear(benchmark::State& state)
{
    const ListReport& report = kReports[state.range(0)];
    state.SetLabel(report.name);
    int rows = 0;
    int pages = 0;
    bench::measureAgainstSql(state, dm().mainADOC.handle(), [&] {
        // The query runs inside the timed action, so every pass starts from the window's handler.
        // The shared pointer holds the report until its first page is drawn.
        const std::shared_ptr<print::Report> r = report.query()->report();
        r->freezeRows(); // what the preview keeps
        rows = r->rowCount();
        // Asking for the page count puts the pagination of the whole year into the measured time,
        // though only page 0 is drawn.
        pages = r->pageCount();
        benchmark::DoNotOptimize(r->toImage(0)); // the page the preview opens on
    });
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
}
// Two iterations already build each report four times, as each has a timed run and a recorded one.
BENCHMARK(BM_ReportOfAYear)->DenseRange(0, int(std::size(kReports)) - 1)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---- A record saved with its rebuild, rolled back

void BM_RecordSave(benchmark::State& state)
{
    // The argument changes only the period handed to the save for its rebuild; the record stays
    // the same.
    const bool year = state.range(0) != 0;
    state.SetLabel(year ? "the summary of a year" : "the summary of today");
    reports::IncomeExpenseRecord record;
    record.income = false;
    record.name = QStringLiteral("水电费");
    record.amount = 120.5;
    record.handler = QStringLiteral("超级用户");
    record.operatorName = QStringLiteral("超级用户");
    const QVariant start = year ? yearAgo() : core::today();
    const QVariant end = core::today();
    // Undoing each write keeps the expense from piling up, so later iterations meet the same
    // tables as the first.
    bench::measureRolledBackWrite(state, dm().mainADOC,
                                  [&] { reports::SaveIncomeExpenseRecord(dm(), record, start, end); });
}
BENCHMARK(BM_RecordSave)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The dialogs' 保存: the save, then the finance window's totals and records shown again.
void BM_RecordDialogSave(benchmark::State& state)
{
    const bool income = state.range(0) != 0;
    const bool year = state.range(1) != 0;
    // The two forms are different classes, and the conditional operator needs one common pointer
    // type; casting one branch to the base lets the other convert.
    reports::RecordDialog* dialog = income ? static_cast<reports::RecordDialog*>(forms().srszForm) : forms().fyszForm;
    state.SetLabel(std::string(income ? "增加收入" : "增加费用") + (year ? " (a year)" : " (today)"));
    const QString end = core::today().toString(QStringLiteral("yyyy-MM-dd"));
    const QString start = year ? yearAgo().toString(QStringLiteral("yyyy-MM-dd")) : end;
    // The dialog is prepared and given its amount once, outside the measurement; the iterations
    // only press its button again.
    dialog->prepare(start, end);
    dialog->CurrencyEdit1->setValue(88);
    bench::measureRolledBackWrite(state, dm().mainADOC, [&] {
        dialog->BitBtn2Click();
        // Painting both lists is part of the timed action, so the cost includes what the user
        // waits for after the save.
        bench::paintFirstScreen(dm().ADODS_fysrhz);
        bench::paintFirstScreen(dm().ADOQ_fysrmx);
    });
}
BENCHMARK(BM_RecordDialogSave)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- Plans

void printPlans()
{
    bench::PlanPrinter plans(dm().mainADOC);
    auto planOf = [&](const QString& title, const std::function<void()>& action) { plans.planOf(title, action); };
    // Lives until the function ends, so that any modal window opened by the actions below is
    // answered at once; the finance window's opening needs this.
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    planOf(QStringLiteral("finance window opening"), [] { forms().cwzhglForm->LoadFinanceWindow(); });
    for (const Screen& screen : kScreens) {
        for (const bool year : {false, true})
            planOf(QString::fromUtf8(screen.name) + (year ? QStringLiteral(" of a year") : QStringLiteral(" today")),
                   [&] {
                       // Unlike in the benchmark, the preparing step is inside the action here, so
                       // its statements are listed under this title as well.
                       if (screen.before)
                           screen.before(year);
                       screen.show(year);
                   });
    }
    // Only the query and the building of the report are run; no rows are frozen and no page is
    // drawn.
    for (const ListReport& report : kReports)
        planOf(QString::fromUtf8(report.name) + QStringLiteral(" report of a year"), [&] { report.query()->report(); });
    planOf(QStringLiteral("record save"), [] {
        // Never committed, so the record saved for its plan is rolled back when the lambda
        // returns.
        data::Transaction t(dm().mainADOC);
        reports::IncomeExpenseRecord record;
        record.name = QStringLiteral("水电费");
        record.amount = 1;
        reports::SaveIncomeExpenseRecord(dm(), record, core::today(), core::today());
    });
    plans.finish();
}

} // namespace

// The plans are passed as a callback because they need the open data set, which does not exist yet
// at this point.
int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv, g_db, printPlans);
}
