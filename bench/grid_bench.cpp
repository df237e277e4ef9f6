// The first screen of grids over tables that grow with the business, on three years of data:
// all registrations and all checkout bills, paged, against the bare SQL of one page and its
// count, with the memory the grid holds.
#include "dataset.h"

#include "data/datamodule.h"
#include "data/query.h"
#include "ui/datasetmodel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

long residentKb()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Grid
{
    const char* name;
    QString sql;
};

const QList<Grid>& grids()
{
    static const QList<Grid> all = {
        {"registrations", QStringLiteral("select [手牌号],[宾客姓名],[押金金额] as [押金],[消费金额],[进店时间],[离店时间],"
                                         "[当前状态],[结帐单号],[备注],[结帐标志] from [顾客开单] "
                                         "order by [进店时间], rowid")},
        {"checkout bills", QStringLiteral("select * from [结帐单] order by [收款时间], rowid")},
    };
    return all;
}

// Opens the grid as a window would and paints its first screen (the rows a 768-pixel grid shows).
void firstScreen(benchmark::State& state, int which)
{
    bench::OpenDataSet db;
    const Grid& grid = grids().at(which);
    data::Dataset ds(db.dm().mainADOC, grid.sql);
    ds.setPageSize(data::Query::kDefaultPageSize);
    QTableView view;
    view.resize(1024, 768);
    const long before = residentKb();
    double bareSeconds = 0;
    for (auto _ : state) {
        ds.open();
        ui::bindGrid(&view, &ds);
        const int rows = qMin(ds.recordCount(), 30);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < ds.columnCount(); ++c)
                benchmark::DoNotOptimize(view.model()->data(view.model()->index(r, c)));
        state.PauseTiming();
        // The bare SQL of the same screen: one page and the count.
        const auto start = std::chrono::steady_clock::now();
        data::Query page(db.dm().mainADOC, grid.sql + QStringLiteral(" limit 200"));
        page.open();
        data::Query count(db.dm().mainADOC,
                          QStringLiteral("select count(*) from (%1)").arg(grid.sql.section(QStringLiteral(" order by"), 0, 0)));
        count.open();
        bareSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ds.close();
        state.ResumeTiming();
    }
    ds.open();
    state.counters["rows"] = ds.recordCount();
    state.counters["grid_MB"] = double(residentKb() - before) / 1024.0;
    state.counters["bare_ms"] = 1000.0 * bareSeconds / double(state.iterations());
    state.SetLabel(grid.name);
    bench::printQueryPlans(QString::fromUtf8(grid.name), grid.sql);
}

void BM_FirstScreenOfAllRegistrations(benchmark::State& state)
{
    firstScreen(state, 0);
}
void BM_FirstScreenOfAllCheckoutBills(benchmark::State& state)
{
    firstScreen(state, 1);
}
BENCHMARK(BM_FirstScreenOfAllRegistrations)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstScreenOfAllCheckoutBills)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::dataSet();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
