// The business reports over a year of the three-year data set: each rebuild inside a transaction
// that is rolled back, against the bare SQL it issues.
#include "dataset.h"
#include "sqlprofile.h"

#include "data/datamodule.h"
#include "reports/rebuilds.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

std::unique_ptr<bench::OpenDataSet> g_db;

QDate lastDay()
{
    return bench::dataSet().now.date();
}
QDate firstDay()
{
    return lastDay().addYears(-1).addDays(1);
}
QDateTime yearStart()
{
    return firstDay().startOfDay();
}
QDateTime yearEnd()
{
    return QDateTime(lastDay(), QTime(23, 59, 59));
}

void rolledBack(benchmark::State& state, const std::function<void()>& rebuild)
{
    TzorvexDMForm& dm = g_db->dm();
    bench::measureAgainstSql(state, dm.mainADOC.handle(), [&] {
        data::Transaction t(dm.mainADOC);
        rebuild();
        // Left without commit: the work tables stay as they were for the next run.
    });
}

void BM_DailySummaryOfAYear(benchmark::State& state)
{
    rolledBack(state, [] { reports::RebuildDailySummary(g_db->dm(), firstDay(), lastDay()); });
}
void BM_GoodsSummaryOfAYear(benchmark::State& state)
{
    rolledBack(state, [] { reports::RebuildGoodsConsumptionSummary(g_db->dm(), yearStart(), yearEnd()); });
}
void BM_IncomeExpenseSummaryOfAYear(benchmark::State& state)
{
    rolledBack(state, [] { reports::RebuildIncomeExpenseSummary(g_db->dm(), firstDay(), lastDay()); });
}
void BM_BusinessStatementOfAYear(benchmark::State& state)
{
    rolledBack(state, [] { reports::RebuildBusinessSituation(g_db->dm(), firstDay(), lastDay()); });
}
void BM_CommissionSummaryOfAYear(benchmark::State& state)
{
    rolledBack(state, [] { reports::RebuildCommissionSummary(g_db->dm(), yearStart(), yearEnd()); });
}
BENCHMARK(BM_DailySummaryOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GoodsSummaryOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IncomeExpenseSummaryOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BusinessStatementOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CommissionSummaryOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_db = std::make_unique<bench::OpenDataSet>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_db.reset();
    return 0;
}
