// The stock windows on three years of business (200,000 documents, 400,000 document lines, 4.4
// million settled lines): a 30-line purchase saved through the save driver, a payment, a click's
// movement sums, and the cost analysis of a year, each written and rolled back so every run starts
// alike; the first screens of the document query (headers and lines of today and of a year, with
// the window's filters), of the current stock (all stores and one, with filters), of the stock
// alarm and of a supplier's documents. Every step against the bare SQL it issues, and the plans of
// the statements, without statistics and after ANALYZE.
#include "dataset.h"
#include "measure.h"
#include "sqlprofile.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "data/query.h"
#include "stock/costanalysis.h"
#include "stock/documents.h"
#include "stock/movements.h"
#include "ui/datasetmodel.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using Condition = data::Query::Condition;

// The one open data set that the benchmarks share. It is opened by the first dm() call and reset
// at the end of main, while the QApplication still exists, instead of being left to static
// destruction after it.
std::unique_ptr<bench::OpenDataSet> g_db;
std::vector<std::string> g_texts; // every statement text the benchmarks issued, for the plans

// Opens the data set on first use and hands out the same data module from then on. The reference
// is good until main resets g_db.
TzorvexDMForm& dm()
{
    if (!g_db)
        g_db = std::make_unique<bench::OpenDataSet>();
    return g_db->dm();
}

// The raw SQLite handle of the main connection. Recording and bare replay use the very connection
// the action runs on, so a replay inside a transaction sees that transaction's rows.
sqlite3* handle()
{
    return dm().mainADOC.handle();
}

// Bounds of a day as text, in the form 2024-03-05 00:00:00. Year, month and day are padded and
// stand in that order, so comparing such strings as text also compares them in time.
QString dayStart(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}
// The last whole second of the day, so a range from dayStart(d) to dayEnd(d) with both ends
// included covers the day d.
QString dayEnd(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59");
}
// Counted by calendar, not by 365 days. From 29 February it lands on 28 February, as QDate picks
// the nearest day that exists.
QDate yearAgo()
{
    return core::today().addYears(-1);
}

// Reads the first column of the first row. Callers write their SQL so that this row is the one
// wanted, with an order, a limit or a lone aggregate. The value is returned as a QVariant, so it
// outlives the query.
QVariant scalar(const QString& sql)
{
    data::Query q(dm().mainADOC, sql);
    q.open();
    return q.field(0);
}

// The most common category of the stocked goods and a part of a stocked item's name: what a
// user picks and types into the filters.
QString category()
{
    // The static runs the lookup once per process. Callers pass the result as an argument, so it
    // is worked out before screen() starts, and the lookup appears neither in the timing nor among
    // the recorded texts.
    static const QString c = scalar(QStringLiteral("select [项目类别] from [商品信息] where [进货标记]<>0 "
                                                   "group by [项目类别] order by count(*) desc limit 1"))
                                 .toString();
    return c;
}
QString namePart()
{
    // substr counts characters, not bytes, so a name such as 毛巾套装 gives 毛巾. This text goes into a
    // Contains condition and matches at least the item it was taken from.
    static const QString n =
        scalar(QStringLiteral("select substr([项目名称], 1, 2) from [商品信息] where [进货标记]<>0 limit 1"))
            .toString();
    return n;
}

void remember(const std::vector<std::string>& texts)
{
    // Each text is copied because it is rewritten before it is stored. A call
    // lanyue_round_money(x) becomes round(x). The search goes on from the same position, which is
    // fine because the replacement does not contain the name sought, so the loop ends. Duplicates
    // are looked for after the rewriting.
    for (std::string text : texts) {
        // Only the program's connection knows its rounding function; the plan does not depend on it.
        for (size_t at = text.find("lanyue_round_money("); at != std::string::npos;
             at = text.find("lanyue_round_money(", at))
            text.replace(at, std::strlen("lanyue_round_money("), "round(");
        if (std::find(g_texts.begin(), g_texts.end(), text) == g_texts.end())
            g_texts.push_back(text);
    }
}

// Runs the action once more under a recorder to keep the texts of what it issued.
void recordTexts(const std::function<void()>& action)
{
    // This transaction is never committed, so an action that writes leaves nothing behind. It is
    // declared before the recorder and therefore ends after it.
    data::Transaction outer(dm().mainADOC);
    bench::StatementRecorder recorder(handle());
    action();
    recorder.stop();
    remember(recorder.distinctTexts());
}

// ---- Reads: a window's first screen ----

void screen(benchmark::State& state, data::Query& q, const std::function<void()>& open)
{
    // Measures opening a query together with painting its first screen. The open callback must set
    // up the query afresh, because the action runs many times: timed, under a recorder in each
    // iteration, and once more in recordTexts(). The page size is set once, ahead of all those
    // runs.
    q.setPageSize(data::Query::kDefaultPageSize);
    auto action = [&] {
        open();
        bench::paintFirstScreen(q);
    };
    bench::measureAgainstSql(state, handle(), action);
    // Read after the measured loop and before recordTexts() attaches its recorder, so whatever the
    // count costs is in neither.
    state.counters["rows"] = q.recordCount();
    recordTexts(action);
    // The query belongs to the shared data module, so it is closed here and not left open for the
    // benchmarks that follow.
    q.close();
}

// Documents from the given day up to today. The query is closed first in each run, so that opening
// it executes the statement again with the bounds and the filter in place.
void documents(benchmark::State& state, const QDate& from, const QList<Condition>& filter)
{
    data::Dataset& q = dm().ADOQ_djhz;
    screen(state, q, [&] {
        q.close();
        q.bind(QStringLiteral("time1"), from);
        q.bind(QStringLiteral("time2"), core::today());
        q.setFilter(filter);
        q.open();
    });
}

// Document lines from the start of one day to the end of today, opened through the program's own
// routine, which may settle on different SQL for different spans and filters.
void lines(benchmark::State& state, const QDate& from, const QList<Condition>& filter, const std::string& label = {})
{
    screen(state, dm().ADOQ_djmx,
           [&] { stock::OpenDocumentLines(dm(), dayStart(from), dayEnd(core::today()), filter); });
    // Tells which SQL was used by comparing the query's text with the in-order one, and puts that
    // in the label. screen() has closed the query by now, so this relies on sql() keeping its text
    // after close().
    const bool walked = dm().ADOQ_djmx.sql() == QString::fromUtf8(TzorvexDMForm::kDjmxInOrder);
    state.SetLabel(label + (walked ? "walked in order" : "read by time, sorted"));
}

void BM_DocumentsOfToday(benchmark::State& state)
{
    documents(state, core::today(), {});
}
void BM_DocumentsOfAYear(benchmark::State& state)
{
    documents(state, yearAgo(), {});
}
void BM_DocumentsOfAYearOneKindAndANumber(benchmark::State& state)
{
    documents(state, yearAgo(),
              {{QStringLiteral("[类型]"), Condition::Equals, QStringLiteral("退货")},
               {QStringLiteral("[单号]"), Condition::Contains, QStringLiteral("0001")}});
}
void BM_LinesOfToday(benchmark::State& state)
{
    lines(state, core::today(), {});
}
void BM_LinesOfAMonth(benchmark::State& state)
{
    lines(state, core::today().addMonths(-1), {});
}
void BM_LinesOfAQuarter(benchmark::State& state)
{
    lines(state, core::today().addMonths(-3), {});
}
void BM_LinesOfAYear(benchmark::State& state)
{
    lines(state, yearAgo(), {});
}
// The benchmark argument is the number of a movement kind. The kind's name filters the lines and
// also leads the label, as in "进货, walked in order" if that is the name.
void BM_LinesOfAYearOfEachKind(benchmark::State& state)
{
    const QString kind = stock::movementType(int(state.range(0)));
    lines(state, yearAgo(), {{QStringLiteral("[单据类型]"), Condition::Equals, kind}}, kind.toStdString() + ", ");
}
void BM_LinesOfAYearWithAName(benchmark::State& state)
{
    lines(state, yearAgo(), {{QStringLiteral("[项目名称]"), Condition::Contains, namePart()}});
}

// The flag and the query must agree: the one-store query takes the parameter ckmc, and the
// all-stores query is opened without it.
void stockView(benchmark::State& state, data::Query& q, bool oneStore, const QList<Condition>& filter)
{
    screen(state, q, [&] {
        q.close();
        q.setFilter(filter);
        if (oneStore)
            q.bind(QStringLiteral("ckmc"), QStringLiteral("主仓库"));
        q.open();
    });
}

void BM_CurrentStockAllStores(benchmark::State& state)
{
    stockView(state, dm().ADODS_spkc, false, {});
}
void BM_CurrentStockAllStoresFiltered(benchmark::State& state)
{
    stockView(state, dm().ADODS_spkc, false,
              {{QStringLiteral("[项目类别]"), Condition::Equals, category()},
               {QStringLiteral("[项目名称]"), Condition::Contains, namePart()}});
}
void BM_CurrentStockOneStore(benchmark::State& state)
{
    stockView(state, dm().ADOQ_spkcck, true, {});
}
// The filter columns carry the qualifier g. here, whereas the all-stores filter names them bare. A
// filter list written for one query is therefore not simply interchangeable with the other's.
void BM_CurrentStockOneStoreFiltered(benchmark::State& state)
{
    stockView(state, dm().ADOQ_spkcck, true,
              {{QStringLiteral("g.[项目类别]"), Condition::Equals, category()},
               {QStringLiteral("g.[项目名称]"), Condition::Contains, namePart()}});
}

// Both alarm variants share one query object, so the SQL text is set in each run, ahead of the
// filter, and does not depend on which benchmark ran before.
void alarm(benchmark::State& state, const char* sql, const QList<Condition>& filter)
{
    data::Query& q = dm().ADODS_kcbj;
    screen(state, q, [&] {
        q.setSQL(QString::fromUtf8(sql));
        q.setFilter(filter);
        q.open();
    });
}

void BM_StockAlarmAllGoods(benchmark::State& state)
{
    alarm(state, TzorvexDMForm::kKcbjAllGoods, {});
}
void BM_StockAlarmAtOrBelow(benchmark::State& state)
{
    alarm(state, TzorvexDMForm::kKcbjAlarmOnly, {});
}
void BM_StockAlarmFiltered(benchmark::State& state)
{
    alarm(state, TzorvexDMForm::kKcbjAllGoods,
          {{QStringLiteral("[项目类别]"), Condition::Equals, category()},
           {QStringLiteral("[项目名称]"), Condition::Contains, namePart()}});
}

// Takes the supplier of the purchase with the highest rowid, so there is at least one document to
// show. The lookup is done once, outside the measured action.
void BM_SupplierDocuments(benchmark::State& state)
{
    const QString supplier = scalar(QStringLiteral("select [单位名称] from [单据汇总] where [类型]='进货' "
                                                   "order by rowid desc limit 1"))
                                 .toString();
    data::Query& q = dm().ADOQ_djhzxx;
    screen(state, q, [&] {
        q.close();
        q.bind(QStringLiteral("dwmc"), supplier);
        q.open();
    });
}

// Picks the item with the most document lines, the heaviest case for these sums. DoNotOptimize
// keeps the compiler from dropping a result nobody reads.
void BM_ItemMovementSumsOfAYear(benchmark::State& state)
{
    const QString item = scalar(QStringLiteral("select [项目编码] from [单据明细] group by [项目编码] "
                                               "order by count(*) desc limit 1"))
                             .toString();
    auto action = [&] {
        benchmark::DoNotOptimize(stock::ItemMovementSums(dm(), item, dayStart(yearAgo()), dayEnd(core::today())));
    };
    bench::measureAgainstSql(state, handle(), action);
    recordTexts(action);
}

// ---- Writes: each run inside a transaction that is rolled back ----

void measureWrite(benchmark::State& state, const std::function<void()>& action)
{
    // The callback is handed the recorder of each iteration. Repeated texts cost little, since
    // remember() keeps one of each.
    bench::measureRolledBackWrite(state, dm().mainADOC, action,
                                  [](const bench::StatementRecorder& recorder) { remember(recorder.distinctTexts()); });
}

void BM_SaveThirtyLinePurchase(benchmark::State& state)
{
    // The document's 30 lines stand on the scratch table, as the picker leaves them.
    {
        // Committed, unlike the measured writes, so the lines are there for each later run. Old
        // lines are deleted first. The amount is three times the unit cost rounded to cents: 12.35
        // gives 37.05.
        data::Transaction t(dm().mainADOC);
        dm().mainADOC.exec(QStringLiteral("delete from [临时货单]"));
        data::Query fill(dm().mainADOC,
                         QStringLiteral("insert into [临时货单] ([项目编码],[项目名称],[单位],[单价],[数量],[金额],"
                                        "[当前时间]) select [项目编码],[项目名称],[单位],[单位成本],3,"
                                        "round([单位成本]*3, 2),:now from [商品信息] where [进货标记]<>0 "
                                        "order by [项目编码] limit 30"));
        fill.bind(QStringLiteral("now"), core::now());
        fill.execSQL();
        t.commit();
    }
    stock::DocumentHeader header;
    header.kind = stock::DocumentKind::Purchase;
    header.date = core::today();
    header.supplier = scalar(QStringLiteral("select [单位名称] from [供货商] order by rowid limit 1")).toString();
    header.handler = QStringLiteral("超级用户");
    // Must follow the fill above, as the total is taken from the scratch table. Setting settled to
    // the same figure makes it a purchase paid in full.
    header.total = stock::scratchTotal(dm());
    header.settled = header.total;
    header.store = QStringLiteral("主仓库");
    header.recorder = QStringLiteral("超级用户");
    measureWrite(state, [&] { benchmark::DoNotOptimize(stock::SaveDocument(dm(), header)); });
    // The saves were rolled back, so the scratch table still holds what was filled in. Fewer than
    // 30 stocked goods would show here as a smaller count.
    state.counters["lines"] = double(scalar(QStringLiteral("select count(*) from [临时货单]")).toLongLong());
}

void BM_Payment(benchmark::State& state)
{
    const qint64 id = scalar(QStringLiteral("select rowid from [单据汇总] where [类型]='进货' order by rowid desc "
                                            "limit 1"))
                          .toLongLong();
    // Pays 10 on the same purchase in each run. The rollback in between keeps the payments from
    // adding up.
    measureWrite(state, [&] { stock::AddPayment(dm(), id, stock::kPayMode, 10); });
}

void BM_RebuildCostAnalysisOfAYear(benchmark::State& state)
{
    // Overwritten by each run, so the counter shows the rows of the last one and not a sum.
    int rows = 0;
    measureWrite(state, [&] { rows = stock::RebuildCostAnalysis(dm(), dayStart(yearAgo()), dayEnd(core::today())); });
    state.counters["rows"] = rows;
}

BENCHMARK(BM_SaveThirtyLinePurchase)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Payment)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ItemMovementSumsOfAYear)->Unit(benchmark::kMillisecond)->Iterations(20);
// Three iterations already mean six rebuilds, a timed and a recorded one each, plus three bare
// replays.
BENCHMARK(BM_RebuildCostAnalysisOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DocumentsOfToday)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DocumentsOfAYear)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DocumentsOfAYearOneKindAndANumber)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LinesOfToday)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LinesOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LinesOfAQuarter)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LinesOfAYear)->Unit(benchmark::kMillisecond)->Iterations(10);
// DenseRange includes both ends, hence the minus one: each kind from 0 up gets its own run of ten
// iterations.
BENCHMARK(BM_LinesOfAYearOfEachKind)
    ->DenseRange(0, stock::kMovementKinds - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_LinesOfAYearWithAName)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CurrentStockAllStores)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CurrentStockAllStoresFiltered)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CurrentStockOneStore)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CurrentStockOneStoreFiltered)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StockAlarmAllGoods)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StockAlarmAtOrBelow)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StockAlarmFiltered)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SupplierDocuments)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    // Has to be set before the QApplication is made, which is when Qt chooses its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Called ahead of the benchmarks, so that the work of its first call is not counted in any of
    // them.
    bench::dataSet();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The plans of everything the steps issued; the statements are told apart by their text.
    bench::printGrowingScans(bench::printStatementPlans(QStringLiteral("stock"), g_texts));
    g_db.reset();
    return 0;
}
