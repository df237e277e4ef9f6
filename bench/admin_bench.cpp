// The administration's work on three years of business: the shift handover's figures as its
// window opens (against the bare SQL they issue, with the history as generated and with no
// handover recorded, when every bill counts), then the cleanup and the compaction, each once on
// a copy of its own, against the bare statements of the cleanup and a bare VACUUM of the same
// file. The plans of the handover's statements are printed first.
#include "dataset.h"
#include "sqlprofile.h"

#include "admin/handover.h"
#include "admin/maintenance.h"
#include "data/clock.h"
#include "data/datamodule.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>
#include <cstdio>

namespace {

// Both globals are set only inside the block in main that owns the opened data set, and go back to
// null before it closes. The benchmarks are registered as plain functions and can be handed
// nothing else. g_db is the raw handle of the connection in g_dm, so both see the same uncommitted
// changes.
TzorvexDMForm* g_dm = nullptr;
sqlite3* g_db = nullptr;

void BM_ShiftFigures(benchmark::State& state)
{
    // Kept outside the lambda so that the takings of the last run are still there for the counter.
    admin::ShiftFigures figures;
    bench::measureAgainstSql(state, g_db, [&] { figures = admin::readShiftFigures(*g_dm); });
    state.counters["takings"] = figures.takings();
}
BENCHMARK(BM_ShiftFigures)->Unit(benchmark::kMillisecond)->Iterations(20);

// Before the first handover every bill of the three years counts.
void BM_ShiftFiguresWithoutHistory(benchmark::State& state)
{
    // The delete stays uncommitted and is rolled back after the measurement, so the copy keeps its
    // handovers. The figures are read over this same connection, which is why they see the emptied
    // table. Begin, delete and rollback stay outside the measured action.
    g_dm->mainADOC.exec(QStringLiteral("begin"));
    g_dm->mainADOC.exec(QStringLiteral("delete from [交班信息]"));
    admin::ShiftFigures figures;
    bench::measureAgainstSql(state, g_db, [&] { figures = admin::readShiftFigures(*g_dm); });
    g_dm->mainADOC.exec(QStringLiteral("rollback"));
    state.counters["takings"] = figures.takings();
}
BENCHMARK(BM_ShiftFiguresWithoutHistory)->Unit(benchmark::kMillisecond)->Iterations(5);

// Wall time of one run in seconds, on a clock that adjustments of the system time do not move.
double secondsOf(const std::function<void()>& work)
{
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The caller closes the handle. The key has to be set before the first statement that touches the
// file, since SQLCipher needs it to read the first page.
sqlite3* openRaw(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray& key = bench::dataSet().key;
    sqlite3_key(db, key.constData(), key.size());
    return db;
}

// A failing statement is reported on stderr and the run goes on. The message belongs to SQLite and
// is freed here; freeing null does nothing.
void execRaw(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, error ? error : "?");
    sqlite3_free(error);
}

void measureCleanup()
{
    double program = 0;
    {
        bench::OpenDataSet copy;
        program = secondsOf([&] { admin::cleanUpBusinessRecords(copy.dm().mainADOC); });
    }
    double bare = 0;
    {
        bench::DataSetCopy copy;
        sqlite3* db = openRaw(copy.file());
        // SQLCipher puts off deriving the key until the first read. This query forces that, and
        // the loading of the schema, before the clock starts.
        execRaw(db, "select count(*) from sqlite_master");
        bare = secondsOf([&] {
            // One transaction around all the statements: without it each would commit, and wait
            // for the disk, on its own.
            execRaw(db, "begin immediate");
            // The table list comes from the program itself, so both sides empty the same tables.
            for (const QString& table : admin::cleanupTables())
                execRaw(db, QStringLiteral("delete from [%1]").arg(table).toUtf8().constData());
            execRaw(db, "update [手牌房间] set [状态]='可供',[来宾手牌]='',[人数]=0");
            execRaw(db, "update [技师] set [当前状态]='闲',[当前服务对象]=''");
            execRaw(db, "delete from [即时提醒]");
            execRaw(db, "commit");
        });
        sqlite3_close(db);
    }
    // 3.0 s against 2.5 s prints a ratio of 1.20; a bare time of zero prints 0 instead of
    // dividing.
    std::printf("cleanup: %.2f s, bare statements %.2f s, ratio %.2f\n", program, bare, bare > 0 ? program / bare : 0);
}

void measureCompaction()
{
    double program = 0;
    qint64 before = 0;
    qint64 after = 0;
    {
        bench::OpenDataSet copy;
        before = QFileInfo(copy.file()).size();
        program = secondsOf([&] { admin::compactDatabase(copy.dm()); });
        // A new QFileInfo, because an existing one may answer with the size it cached before the
        // compaction.
        after = QFileInfo(copy.file()).size();
    }
    double bare = 0;
    {
        bench::DataSetCopy copy;
        sqlite3* db = openRaw(copy.file());
        execRaw(db, "select count(*) from sqlite_master");
        // VACUUM fails inside a transaction, so none is opened here.
        bare = secondsOf([&] { execRaw(db, "vacuum"); });
        sqlite3_close(db);
    }
    std::printf("compaction: %.2f s (%.0f MB to %.0f MB), bare VACUUM %.2f s, ratio %.2f\n", program,
                before / 1048576.0, after / 1048576.0, bare, bare > 0 ? program / bare : 0);
}

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    QCoreApplication app(argc, argv);
    for (const auto& [table, rows] : bench::dataSetCounts())
        std::printf("  %-40s %10lld\n", qPrintable(table), static_cast<long long>(rows));

    bench::printQueryPlans(QStringLiteral("handover: newest handover"),
                           QStringLiteral("select [交班时间],[接班员工],[交接金额] from [交班信息] "
                                          "order by [交班时间] desc, rowid desc limit 1"));
    bench::printQueryPlans(QStringLiteral("handover: sums since the shift's start"),
                           QStringLiteral("select sum([现金]),sum([储值卡]),sum([代金券]),sum([信用卡]),"
                                          "sum([签单/抹零]) from [结帐单] where [收款时间]>:sksj"),
                           {{QStringLiteral("sksj"), bench::dataSet().now.addDays(-1)}});
    bench::printQueryPlans(QStringLiteral("handover: deposits of the open bills"),
                           QStringLiteral("select TOTAL([押金金额]) from [顾客开单] where [结帐标志]=0"));

    {
        bench::OpenDataSet data;
        g_dm = &data.dm();
        g_db = data.dm().mainADOC.handle();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_dm = nullptr;
        g_db = nullptr;
    }
    // These two run after the block above has closed its copy, and outside the benchmark library,
    // so its filter flags do not skip them.
    measureCleanup();
    measureCompaction();
    return 0;
}
