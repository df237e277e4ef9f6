#pragma once

#include "sqlprofile.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace data {
class Connection;
class Query;
} // namespace data

namespace bench {

// Benchmarks a write inside a transaction that is rolled back, so each iteration finds the rows as
// they were. The statements it issues are recorded in a second rolled-back run and replayed bare
// in a third; seen gets the recorder of that second run. Counters as measureAgainstSql's.
void measureRolledBackWrite(benchmark::State& state, data::Connection& connection, const std::function<void()>& action,
                            const std::function<void(const StatementRecorder&)>& seen = {});

// Records what each action issues and prints the plans of the statements not seen before, under
// the action's title; finish() then lists every scan of a growing table.
class PlanPrinter
{
public:
    explicit PlanPrinter(data::Connection& connection) : m_connection(connection) {}
    void planOf(const QString& title, const std::function<void()>& action);
    void finish() const;

private:
    data::Connection& m_connection;
    QStringList m_scans;
    std::set<std::string> m_seen;
};

class OpenDataSet;

// The main of a benchmark over the windows: prints the data set's counts, opens it with every
// window created and the super user logged in, prints the plans on a full run only (not when one
// benchmark is picked out), then runs the benchmarks.
int runWindowBenchmarks(int argc, char** argv, std::unique_ptr<OpenDataSet>& db,
                        const std::function<void()>& printPlans);

// Reads the rows a 768-pixel grid shows, every column, as painting does.
void paintFirstScreen(data::Query& q);

} // namespace bench
