#include "measure.h"

#include "data/connection.h"
#include "data/query.h"
#include "ui/datasetmodel.h"

#include <QTableView>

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
    static QTableView* view = [] {
        auto* v = new QTableView;
        v->resize(1024, 768);
        return v;
    }();
    ui::bindGrid(view, &q);
    const int rows = qMin(q.recordCount(), 30);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < q.columnCount(); ++c)
            benchmark::DoNotOptimize(view->model()->data(view->model()->index(r, c)));
}

} // namespace bench
