/*
 * Times a write against the bare SQL it issues and leaves the database as it was. Each iteration
 * goes through three transactions in turn, none of them committed: the action timed, the action
 * again under a recorder, and the recorded statements replayed bare. The totals become counters
 * per iteration at the end.
 */
#include "writes.h"

#include "data/connection.h"

#include <algorithm>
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
            // Taken before the transaction ends, so action_ms leaves out the rollback. The
            // benchmark's own time includes it, since PauseTiming comes later.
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
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["action_ms"] = actionNs / 1e6 / n;
    state.counters["sql_ms"] = sqlNs / 1e6 / n;
    state.counters["statements"] = statements / n;
    // For example, 30 ms of action over 20 ms of SQL gives 1.5.
    state.counters["action_to_sql"] = sqlNs > 0 ? actionNs / sqlNs : 0;
}

} // namespace bench
