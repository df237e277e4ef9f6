// Start-up on a freshly provisioned database: data module, connection and every window, up to the
// moment the log-in window could show.
#include "app/forms.h"
#include "app/startup.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/provision.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

static void BM_StartUpToLogIn(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("data");
    const QString database = dir.filePath("data/qz.vrd");
    const QString settings = dir.filePath("lanyue.INI");
    data::provisionDatabase(database, "bench-key", "8888");
    {
        QSettings s(settings, QSettings::IniFormat);
        s.setValue("qzms/DbPassword", "bench-key");
    }
    for (auto _ : state) {
        if (!app::startUp(database, settings, true))
            state.SkipWithError("start-up failed");
        QApplication::processEvents();
        state.PauseTiming();
        app::shutDown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToLogIn)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    core::pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
