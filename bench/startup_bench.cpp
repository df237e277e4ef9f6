// Start-up up to the painted log-in window: splash, data module and connection, every window of
// the system, the log-in window shown and painted once. On a new database and on three years of
// business, each against a bare Qt window shown and painted in the same iteration: the floor that
// any start-up stands on. Measured twice: inside this process (the application object exists
// already), and from launching a process to its painted window, which adds loading Qt and making
// the application object to both sides.
#include "dataset.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "app/startup.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/provision.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Notes the first paint of the widget it watches.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows the window and runs the event loop until it has painted.
void showAndPaint(QWidget* window)
{
    PaintWatch watch;
    window->installEventFilter(&watch);
    window->show();
    for (int i = 0; i < 1000 && !watch.painted; ++i)
        QApplication::processEvents();
    window->removeEventFilter(&watch);
}

double bareWindowNanoseconds()
{
    const auto begin = std::chrono::steady_clock::now();
    auto window = std::make_unique<QWidget>();
    window->resize(360, 190);
    showAndPaint(window.get());
    const auto end = std::chrono::steady_clock::now();
    window.reset();
    QApplication::processEvents();
    return std::chrono::duration<double, std::nano>(end - begin).count();
}

void BM_BareWindow(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(bareWindowNanoseconds() / 1e9);
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void startUpToLogIn(benchmark::State& state, const QString& database, const QByteArray& key)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("lanyue.INI"));
    {
        QSettings s(settings, QSettings::IniFormat);
        s.setValue(QStringLiteral("qzms/DbPassword"), QString::fromLatin1(key));
    }
    double startUpNs = 0;
    double floorNs = 0;
    for (auto _ : state) {
        floorNs += bareWindowNanoseconds();
        const auto begin = std::chrono::steady_clock::now();
        if (!app::startUp(database, settings, true)) {
            state.SkipWithError("start-up failed");
            break;
        }
        showAndPaint(app::forms().LoginForm);
        const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
        startUpNs += ns;
        state.SetIterationTime(ns / 1e9);
        // The splash belongs to the log-in, which frees it only after a successful log-in.
        delete app::forms().LoginForm->splash;
        app::forms().LoginForm->splash = nullptr;
        app::shutDown();
        QApplication::processEvents();
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["floor_ms"] = floorNs / 1e6 / n;
    state.counters["to_floor"] = floorNs > 0 ? startUpNs / floorNs : 0;
}

void BM_StartUpToLogIn_NewDatabase(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("qz.vrd"));
    data::provisionDatabase(database, "bench-key", QStringLiteral("8888"));
    core::setNow({});
    startUpToLogIn(state, database, "bench-key");
}
BENCHMARK(BM_StartUpToLogIn_NewDatabase)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The main window builds the board of 2,000 tags and prices the 1,000 open lines while it is made.
void BM_StartUpToLogIn_ThreeYears(benchmark::State& state)
{
    bench::DataSetCopy copy;
    core::setNow(bench::dataSet().now);
    startUpToLogIn(state, copy.file(), bench::dataSet().key);
    core::setNow({});
}
BENCHMARK(BM_StartUpToLogIn_ThreeYears)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// ---- From launch to the painted window, in a process of its own ----

qint64 monotonicNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The child: argv = --child bare|startup <launch ns> [<database> <settings>]. Prints the
// nanoseconds from its launch to its painted window and ends at once.
int child(int argc, char** argv)
{
    const bool startUp = std::strcmp(argv[2], "startup") == 0;
    const qint64 launched = std::atoll(argv[3]);
    core::pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (startUp) {
        core::setNow(bench::dataSetMoment());
        if (argc < 6 || !app::startUp(QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]), true))
            return 1;
        showAndPaint(app::forms().LoginForm);
    } else {
        QWidget window;
        window.resize(360, 190);
        showAndPaint(&window);
    }
    std::printf("%lld\n", static_cast<long long>(monotonicNow() - launched));
    std::fflush(stdout);
    std::_Exit(0);
}

double launchNanoseconds(const QStringList& arguments)
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    QStringList args = arguments;
    args.insert(2, QString::number(monotonicNow()));
    process.setArguments(args);
    process.start();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return process.readAllStandardOutput().trimmed().toDouble();
}

void BM_LaunchToPaintedLogIn_ThreeYears(benchmark::State& state)
{
    bench::DataSetCopy copy;
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("lanyue.INI"));
    {
        QSettings s(settings, QSettings::IniFormat);
        s.setValue(QStringLiteral("qzms/DbPassword"), QString::fromLatin1(bench::dataSet().key));
    }
    double startUpNs = 0;
    double floorNs = 0;
    for (auto _ : state) {
        const double bare = launchNanoseconds({QStringLiteral("--child"), QStringLiteral("bare")});
        const double full =
            launchNanoseconds({QStringLiteral("--child"), QStringLiteral("startup"), copy.file(), settings});
        if (bare < 0 || full < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        floorNs += bare;
        startUpNs += full;
        state.SetIterationTime(full / 1e9);
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["floor_ms"] = floorNs / 1e6 / n;
    state.counters["to_floor"] = floorNs > 0 ? startUpNs / floorNs : 0;
}
BENCHMARK(BM_LaunchToPaintedLogIn_ThreeYears)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    core::pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::dataSet();
    // The first window of a process pays for fonts and the platform; every measurement after
    // this one starts warm.
    bareWindowNanoseconds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
