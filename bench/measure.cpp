/*
 * Times an action inside a transaction, then repeats it off the clock to record its SQL and
 * replays that SQL bare, so a write can be set against the cost of its own statements. Each of the
 * three passes has its own transaction, which ends before the next pass begins. Plan printing uses
 * the same recorder and gathers scans over several calls until finish() lists them. The shared
 * main sets the order: application, data set, windows, plans, benchmarks, then teardown.
 */
#include "measure.h"

#include "dataset.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "data/clock.h"

#include "data/connection.h"
#include "data/query.h"
#include "ui/datasetmodel.h"

#include <QApplication>
#include <QTableView>

#include <cstdio>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

void measureRolledBackWrite(benchmark::State& state, data::Connection& connection, const std::function<void()>& action,
                            const std::function<void(const StatementRecorder&)>& seen)
{
    double actionNs = 0;
    double sqlNs = 0;
    double statements = 0;
    for (auto _ : state) {
        {
            data::Transaction outer(connection);
            const auto begin = std::chrono::steady_clock::now();
            action();
            // The clock is read before the block ends, so actionNs leaves out the rollback, while
            // the benchmark's own timer, paused only after the block, includes it.
            actionNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
        }
        state.PauseTiming();
        // The same statements again, recorded, and then replayed bare on the rows as they were.
        std::vector<std::string> issued;
        {
            data::Transaction outer(connection);
            StatementRecorder recorder(connection.handle());
            action();
            recorder.stop();
            issued = recorder.statements();
            // Called with recording stopped but the transaction still open, so seen can still read
            // the rows the action wrote.
            if (seen)
                seen(recorder);
        }
        {
            data::Transaction outer(connection);
            sqlNs += replayBare(connection.handle(), issued);
        }
        statements += double(issued.size());
        state.ResumeTiming();
    }
    setMeasureCounters(state, actionNs, sqlNs, statements);
}

void paintFirstScreen(data::Query& q)
{
    // Built on the first call, which needs a QApplication by then, and kept for later calls, so
    // only the first one pays for creating the widget.
    static QTableView* view = [] {
        auto* v = new QTableView;
        v->resize(1024, 768);
        return v;
    }();
    ui::bindGrid(view, &q);
    const int rows = qMin(q.knownRowCount(), 30);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < q.columnCount(); ++c)
            benchmark::DoNotOptimize(view->model()->data(view->model()->index(r, c)));
}

void PlanPrinter::planOf(const QString& title, const std::function<void()>& action)
{
    StatementRecorder recorder(m_connection.handle());
    action();
    recorder.stop();
    std::vector<std::string> texts;
    for (const std::string& text : recorder.distinctTexts()) {
        // insert() reports true only for a new text, so a statement shared by two actions is
        // printed under the first title alone.
        if (m_seen.insert(text).second)
            texts.push_back(text);
    }
    m_scans << printStatementPlans(title, texts);
}

void PlanPrinter::finish() const
{
    printGrowingScans(m_scans);
}

int runWindowBenchmarks(int argc, char** argv, std::unique_ptr<OpenDataSet>& db,
                        const std::function<void()>& printPlans)
{
    core::pinTimeZone();
    // Qt reads this variable while QApplication is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const auto& [table, rows] : dataSetCounts())
        std::printf("  %-40s %10lld\n", qPrintable(table), static_cast<long long>(rows));

    db = std::make_unique<OpenDataSet>();
    app::forms().createAll();
    app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
    benchmark::Initialize(&argc, argv);
    const std::string filter = benchmark::GetBenchmarkFilter();
    // "--benchmark_filter=plans" prints the plans alone.
    if (filter.empty() || filter == "." || filter == "all" || filter == "plans")
        printPlans();
    if (filter != "plans")
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The windows go before the data module, and both before app leaves scope; db belongs to the
    // caller and would otherwise outlive the application.
    app::forms().destroyAll();
    db.reset();
    return 0;
}

} // namespace bench
