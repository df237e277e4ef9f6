// The board and the minute tick on three years of business: 2,000 hand tags in 91 types, 1,000
// open time-billed lines (whole-day ones among them) and a year of fired reminders. Each action is
// also measured against the bare SQL it issues, so that the cost of the layers above SQLite shows
// as a ratio; the plans of the tick's statements are printed first.
#include "dataset.h"
#include "sqlprofile.h"

#include "app/forms.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/datamodule.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>

namespace {

TmainForm* g_form = nullptr;
sqlite3* g_db = nullptr;

void BM_RebuildBoard(benchmark::State& state)
{
    bench::measureAgainstSql(state, g_db, [] { g_form->RebuildBoard(); });
    state.counters["tabs"] = g_form->BoardViewCount;
}
BENCHMARK(BM_RebuildBoard)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ReloadBoardItems(benchmark::State& state)
{
    bench::measureAgainstSql(state, g_db, [] { g_form->ReloadBoardItems(); });
}
BENCHMARK(BM_ReloadBoardItems)->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole tick as the timer runs it: repricing, reminders, reservations, the board's reload.
// Each tick prices against a minute later than the one before.
void BM_MinuteTick(benchmark::State& state)
{
    bench::measureAgainstSql(
        state, g_db, [] { g_form->Timer1Timer(); }, [] { core::advance(60); });
}
BENCHMARK(BM_MinuteTick)->Unit(benchmark::kMillisecond)->Iterations(10);

// The plans of every statement one tick issues, and where its bare SQL time goes.
void printTickPlans()
{
    std::vector<std::string> texts;
    {
        bench::StatementRecorder recorder(g_db);
        g_form->Timer1Timer();
        recorder.stop();
        texts = recorder.distinctTexts();
        bench::printBareSqlByText(g_db, recorder);
    }
    for (const std::string& text : texts) {
        const QString sql = QString::fromStdString(text);
        const QString verb = sql.section(QLatin1Char(' '), 0, 0).toLower();
        if (verb != QLatin1String("select") && verb != QLatin1String("update") && verb != QLatin1String("delete") &&
            verb != QLatin1String("insert"))
            continue;
        bench::printQueryPlans(QStringLiteral("minute tick"), sql);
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
    // The program's windows, as start-up makes them: the main window builds the board and prices
    // the open lines once.
    app::forms().createAll();
    g_form = app::forms().mainForm;
    printTickPlans();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    app::forms().destroyAll();
    return 0;
}
