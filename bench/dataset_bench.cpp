// The data set itself: how big it is, how long it took to build when it was built in this run, and
// what a private copy of it costs (every benchmark takes one).
#include "dataset.h"

#include "data/clock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void BM_CopyDataSet(benchmark::State& state)
{
    for (auto _ : state) {
        bench::DataSetCopy copy;
        benchmark::DoNotOptimize(copy.file());
    }
    state.counters["MB"] = double(QFileInfo(bench::dataSet().file).size()) / 1e6;
}
BENCHMARK(BM_CopyDataSet)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    QCoreApplication app(argc, argv);
    const bench::DataSet& set = bench::dataSet();
    std::printf("Data set: %s (%.0f MB)\n", qPrintable(set.file), double(QFileInfo(set.file).size()) / 1e6);
    if (set.buildSeconds > 0)
        std::printf("  generated in this run: %.1f s\n", set.buildSeconds);
    for (const auto& [table, rows] : bench::dataSetCounts())
        std::printf("  %-40s %10lld\n", qPrintable(table), static_cast<long long>(rows));
    std::fflush(stdout);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
