#pragma once

// Measuring an action against the bare SQL it issues.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// While it records, every statement run on the connection is kept with its bound values written
// in (sqlite3_expanded_sql), and the time from its first step to its end is summed on a steady
// clock: SQLite's own profile counts whole milliseconds. Statements of triggers are left out.
class StatementRecorder
{
public:
    explicit StatementRecorder(sqlite3* db);
    ~StatementRecorder();
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;
    void stop();
    const std::vector<std::string>& statements() const { return m_statements; }
    // The statement texts as written, parameters unbound, each once in the order first run.
    const std::vector<std::string>& distinctTexts() const { return m_texts; }
    // For each statement, the index of its text in distinctTexts().
    const std::vector<size_t>& textOf() const { return m_textOf; }
    // From each statement's first step to its end, rows handed to the caller in between included.
    double statementNanoseconds() const { return m_nanoseconds; }

private:
    static int trace(unsigned type, void* context, void* p, void* x);
    sqlite3* m_db;
    bool m_recording = true;
    std::vector<std::string> m_statements;
    std::vector<std::string> m_texts;
    std::vector<size_t> m_textOf;
    std::unordered_map<std::string, size_t> m_textIndex;
    std::unordered_map<sqlite3_stmt*, std::chrono::steady_clock::time_point> m_started;
    double m_nanoseconds = 0;
};

// Runs recorded statements again with the C API alone: each is prepared outside the timing, then
// every row is stepped and every column read. Returns the nanoseconds spent stepping and reading.
double replayBare(sqlite3* db, const std::vector<std::string>& statements);

// The same, the nanoseconds of each statement apart.
std::vector<double> replayBareEach(sqlite3* db, const std::vector<std::string>& statements);

// Replays what recorder saw and prints the statement texts that took longest, bare, with their
// share of the whole.
void printBareSqlByText(sqlite3* db, const StatementRecorder& recorder, size_t top = 8);

// Benchmarks action on db and, in each iteration, the bare SQL it issues. The timed run is not
// traced; the action is then run again at the same moment under a recorder, and what it issued
// is replayed bare. Counters per iteration: action_ms, sql_ms (the bare replay), statements, and
// action_to_sql, the ratio of the two. next runs untimed after each iteration (say, to move the
// clock on).
void measureAgainstSql(benchmark::State& state, sqlite3* db, const std::function<void()>& action,
                       const std::function<void()>& next = {});

// The counters of those measurements, per iteration, from the totals of a run.
void setMeasureCounters(benchmark::State& state, double actionNs, double sqlNs, double statements);

} // namespace bench
