/*
 * Records the SQL that an action issues on a SQLite connection and runs it again without the
 * application's layers, to show how much of the action's time the database itself accounts for. A
 * recorder hooks the connection's trace callback and keeps each statement with its values filled
 * in, plus an index of its text without them. measureAgainstSql times the action, runs it again
 * under a recorder, then replays the recorded list and reports both times. Recording must have
 * stopped before a replay, which uses the same connection.
 */
#include "sqlprofile.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bench {

StatementRecorder::StatementRecorder(sqlite3* db) : m_db(db)
{
    // A connection has a single trace callback, so this replaces any earlier one and two recorders
    // cannot overlap on it. SQLite keeps the this pointer, so the object must stay in place until
    // stop().
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &StatementRecorder::trace, this);
}

StatementRecorder::~StatementRecorder()
{
    stop();
}

void StatementRecorder::stop()
{
    // Makes a second call harmless: the destructor calls stop() again after an explicit one and
    // must not remove a trace set since.
    if (!m_recording)
        return;
    sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    m_recording = false;
}

int StatementRecorder::trace(unsigned type, void* context, void* p, void* x)
{
    auto* self = static_cast<StatementRecorder*>(context);
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    const auto now = std::chrono::steady_clock::now();
    if (type == SQLITE_TRACE_STMT) {
        const char* text = static_cast<const char*>(x);
        // Skipped because replaying the outer statement fires its triggers again; recording them
        // too would count their work twice.
        if (text && std::strncmp(text, "--", 2) == 0)
            return 0; // a trigger's statement
        char* expanded = sqlite3_expanded_sql(stmt);
        // The expanded text carries the bound values, so a replay needs no binding. SQLite returns
        // null when it runs out of memory or the text grows too long; the plain text then stands
        // in.
        self->m_statements.emplace_back(expanded ? expanded : sqlite3_sql(stmt));
        sqlite3_free(expanded);
        const char* sql = sqlite3_sql(stmt);
        // Keyed by the text before expansion: one query run with the values 1 and 2 adds two
        // statements but one text, and m_textOf gets the same index twice.
        const auto [it, added] = self->m_textIndex.emplace(sql ? sql : "", self->m_texts.size());
        if (added)
            self->m_texts.push_back(it->first);
        self->m_textOf.push_back(it->second);
        // Read again, not taken from now, so the copying above is left out of the statement's
        // time.
        self->m_started[stmt] = std::chrono::steady_clock::now();
    } else if (type == SQLITE_TRACE_PROFILE) {
        const auto it = self->m_started.find(stmt);
        if (it != self->m_started.end()) {
            self->m_nanoseconds += std::chrono::duration<double, std::nano>(now - it->second).count();
            self->m_started.erase(it);
        }
    }
    return 0;
}

std::vector<double> replayBareEach(sqlite3* db, const std::vector<std::string>& statements)
{
    std::vector<double> each;
    each.reserve(statements.size());
    for (const std::string& sql : statements) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK || !stmt) {
            sqlite3_finalize(stmt);
            // A statement that does not prepare still gets an entry, since callers match times to
            // statements by position.
            each.push_back(0);
            continue;
        }
        // Starts after the prepare, so compiling is not counted. Stepping really executes the
        // statement, so a replayed write is written again.
        const auto begin = std::chrono::steady_clock::now();
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(stmt, c));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_NULL:
                    break;
                default:
                    benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                    benchmark::DoNotOptimize(sqlite3_column_bytes(stmt, c));
                }
            }
        }
        each.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count());
        sqlite3_finalize(stmt);
    }
    return each;
}

double replayBare(sqlite3* db, const std::vector<std::string>& statements)
{
    double nanoseconds = 0;
    for (double ns : replayBareEach(db, statements))
        nanoseconds += ns;
    return nanoseconds;
}

void printBareSqlByText(sqlite3* db, const StatementRecorder& recorder, size_t top)
{
    const std::vector<double> each = replayBareEach(db, recorder.statements());
    std::vector<double> byText(recorder.distinctTexts().size(), 0);
    std::vector<int> runs(byText.size(), 0);
    double total = 0;
    for (size_t i = 0; i < each.size(); ++i) {
        byText[recorder.textOf()[i]] += each[i];
        ++runs[recorder.textOf()[i]];
        total += each[i];
    }
    std::vector<size_t> order(byText.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts indices, not times, so the totals, run counts and texts still match.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return byText[a] > byText[b]; });
    std::printf("Bare SQL %.2f ms in %zu statements; the longest:\n", total / 1e6, each.size());
    for (size_t k = 0; k < std::min(top, order.size()); ++k) {
        const size_t i = order[k];
        std::printf("  %8.2f ms %5.1f%% %6dx  %s\n", byText[i] / 1e6, total > 0 ? 100 * byText[i] / total : 0, runs[i],
                    recorder.distinctTexts()[i].c_str());
    }
    std::fflush(stdout);
}

void measureAgainstSql(benchmark::State& state, sqlite3* db, const std::function<void()>& action,
                       const std::function<void()>& next)
{
    double actionNs = 0;
    double sqlNs = 0;
    double statements = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        action();
        actionNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        {
            // A separate, untimed run, because tracing would slow the measured one. The action
            // therefore runs twice per iteration and must be repeatable.
            StatementRecorder recorder(db);
            action();
            recorder.stop();
            statements += double(recorder.statements().size());
            sqlNs += replayBare(db, recorder.statements());
        }
        if (next)
            next();
        state.ResumeTiming();
    }
    setMeasureCounters(state, actionNs, sqlNs, statements);
}

void setMeasureCounters(benchmark::State& state, double actionNs, double sqlNs, double statements)
{
    // At least 1, so a skipped benchmark with no iterations does not divide by zero. Sixty million
    // nanoseconds over 3 iterations give 20 ms.
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["action_ms"] = actionNs / 1e6 / n;
    state.counters["sql_ms"] = sqlNs / 1e6 / n;
    state.counters["statements"] = statements / n;
    state.counters["action_to_sql"] = sqlNs > 0 ? actionNs / sqlNs : 0;
}

} // namespace bench
