// The checkout tag chooser and the charged-bill window on three years of business: the chooser's
// two trees over every open bill, and the charged list's first screen (one page, its count, the
// lines of its first bill), its search, its printed list and the reload of a bill for the cashier.
// Each is measured against the bare SQL it issues; the plans of those statements are printed first.
#include "dataset.h"
#include "sqlprofile.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "checkout/gzdjzform.h"
#include "checkout/gzdreportform.h"
#include "checkout/jzspform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "ui/modal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>

#include <cstdio>
#include <set>

namespace {

sqlite3* g_db = nullptr;

void openChooser()
{
    app::forms().mainForm->ToolButton3Click();
}

// The window as the menu opens it, and the rows a 560-pixel grid shows painted.
void openChargedList()
{
    checkout::OpenChargedBillsWindow();
    QAbstractItemModel* model = app::forms().gzdjzForm->DBGrid1->model();
    const int rows = qMin(model->rowCount(), 20);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            benchmark::DoNotOptimize(model->data(model->index(r, c)));
}

void searchChargedList()
{
    TgzdjzForm* w = app::forms().gzdjzForm;
    w->Edit1->setText(QStringLiteral("12"));
    w->SpeedButton1Click();
}

void BM_OpenChooser(benchmark::State& state)
{
    bench::measureAgainstSql(state, g_db, openChooser);
    state.counters["tags"] = app::forms().jzspForm->TreeView1->topLevelItem(0)->childCount();
}
BENCHMARK(BM_OpenChooser)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ChargedListFirstScreen(benchmark::State& state)
{
    bench::measureAgainstSql(state, g_db, openChargedList);
    state.counters["bills"] = zorvexDMForm->ADODS_gzd.recordCount();
}
BENCHMARK(BM_ChargedListFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ChargedListSearch(benchmark::State& state)
{
    openChargedList();
    bench::measureAgainstSql(state, g_db, searchChargedList);
    state.counters["bills"] = zorvexDMForm->ADODS_gzd.recordCount();
}
BENCHMARK(BM_ChargedListSearch)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ChargedListReport(benchmark::State& state)
{
    openChargedList();
    bench::measureAgainstSql(state, g_db,
                             [] { benchmark::DoNotOptimize(app::forms().gzdreportForm->BuildReport()->pageCount()); });
}
BENCHMARK(BM_ChargedListReport)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReloadChargedBill(benchmark::State& state)
{
    openChargedList();
    bench::measureAgainstSql(state, g_db, [] { app::forms().gzdjzForm->SpeedButton2Click(); });
}
BENCHMARK(BM_ReloadChargedBill)->Unit(benchmark::kMillisecond)->Iterations(10);

void printPlans()
{
    std::set<std::string> seen;
    for (const auto& [title, action] : {std::pair<const char*, void (*)()>{"chooser", openChooser},
                                        {"charged list", openChargedList},
                                        {"charged list search", searchChargedList},
                                        {"charged bill reload", [] { app::forms().gzdjzForm->SpeedButton2Click(); }}}) {
        bench::StatementRecorder recorder(g_db);
        action();
        recorder.stop();
        for (const std::string& text : recorder.distinctTexts()) {
            if (!seen.insert(text).second)
                continue;
            const QString sql = QString::fromStdString(text);
            const QString verb = sql.section(QLatin1Char(' '), 0, 0).toLower();
            if (verb == QLatin1String("select") || verb == QLatin1String("insert") || verb == QLatin1String("delete"))
                bench::printQueryPlans(QString::fromUtf8(title), sql);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const auto& [table, rows] : bench::dataSetCounts())
        std::printf("  %-40s %10lld\n", qPrintable(table), static_cast<long long>(rows));

    bench::OpenDataSet data;
    g_db = data.dm().mainADOC.handle();
    app::forms().createAll();
    app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
    // The windows are shown modally; here each returns at once, filled.
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    printPlans();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    app::forms().destroyAll();
    return 0;
}
