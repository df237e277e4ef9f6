#pragma once

#include "sqlprofile.h"

#include <benchmark/benchmark.h>

#include <functional>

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

// Reads the rows a 768-pixel grid shows, every column, as painting does.
void paintFirstScreen(data::Query& q);

} // namespace bench
