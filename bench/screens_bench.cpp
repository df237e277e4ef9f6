// The first screen of the query windows on three years of business (the shared data set): the
// window's dataset opened with the window's statement, bound values and page size, and the 30 rows
// a grid shows read through the grid's model, against the bare SQL the opening issues (the first
// page and the count). Guest query over all registrations, with no search and with one that
// matches nothing; the reservation list; stock documents and their lines of today and of a year;
// the stock alarm and the current stock. The plans of the statements are printed without
// statistics and after ANALYZE.
#include "dataset.h"
#include "sqlprofile.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "data/query.h"
#include "reception/guestquery.h"
#include "stock/documents.h"
#include "ui/datasetmodel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kScreenRows = 30;
// What no hand tag or guest name holds.
const QString kNoMatch = QStringLiteral("无此手牌");

TzorvexDMForm* g_dm = nullptr;
sqlite3* g_db = nullptr;
QTableView* g_view = nullptr;

struct Screen
{
    const char* name;
    std::function<data::Query&()> prepare; // the dataset as the window sets it up, closed, its values bound
    std::function<void()> open = {};       // the window's own opening, where it has one
};

QString day(const QDate& date, const char* time)
{
    return date.toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(time);
}

data::Query& guests(const QList<data::Query::Condition>& filter)
{
    data::Dataset& ds = g_dm->ADODS_lbxx;
    ds.close();
    ds.setPageSize(data::Query::kDefaultPageSize);
    ds.setFilter(filter);
    return ds;
}

// The headers of a period: the date boxes give dates, stored at midnight.
data::Query& documents(const QDate& from)
{
    data::Dataset& ds = g_dm->ADOQ_djhz;
    ds.close();
    ds.clearFilter();
    ds.setPageSize(data::Query::kDefaultPageSize);
    ds.bind(QStringLiteral("time1"), from);
    ds.bind(QStringLiteral("time2"), core::today());
    return ds;
}

// The lines of a period: date and time boxes, 00:00:00 to 23:59:59, opened as the window opens
// them (it chooses the statement for the period).
Screen documentLines(const char* name, int years)
{
    auto lines = []() -> data::Query& {
        data::Query& q = g_dm->ADOQ_djmx;
        q.close();
        q.setPageSize(data::Query::kDefaultPageSize);
        return q;
    };
    auto open = [years] {
        stock::OpenDocumentLines(*g_dm, day(core::today().addYears(-years), "00:00:00"), day(core::today(), "23:59:59"),
                                 {});
    };
    return {name, lines, open};
}

const QList<Screen>& screens()
{
    using Condition = data::Query::Condition;
    static const QList<Screen> all = {
        {"guest query: all registrations", []() -> data::Query& { return guests({}); }},
        {"guest query: tag number contains a text no tag has",
         []() -> data::Query& {
             return guests({{QStringLiteral("[手牌号]"), Condition::Contains, kNoMatch}});
         }},
        {"guest query: the window's search (tag or name) finding nothing",
         []() -> data::Query& { return guests(reception::guestsMatching(kNoMatch)); }},
        // Paged here as the other lists are; the window reads it whole, which stays small: the
        // minute tick deletes every reservation whose hold time has passed.
        {"reservation list",
         []() -> data::Query& {
             data::Dataset& ds = g_dm->ADODS_ydbj;
             ds.close();
             ds.clearFilter();
             ds.setPageSize(data::Query::kDefaultPageSize);
             return ds;
         }},
        {"stock documents of today", []() -> data::Query& { return documents(core::today()); }},
        {"stock documents of a year", []() -> data::Query& { return documents(core::today().addYears(-1)); }},
        documentLines("stock document lines of today", 0),
        documentLines("stock document lines of a year", 1),
        {"stock alarm: all stocked goods",
         []() -> data::Query& {
             data::Query& q = g_dm->ADODS_kcbj;
             q.close();
             q.setSQL(QString::fromUtf8(TzorvexDMForm::kKcbjAllGoods));
             q.setPageSize(data::Query::kDefaultPageSize);
             return q;
         }},
        {"stock alarm: goods at or below their alarm",
         []() -> data::Query& {
             data::Query& q = g_dm->ADODS_kcbj;
             q.close();
             q.setSQL(QString::fromUtf8(TzorvexDMForm::kKcbjAlarmOnly));
             q.setPageSize(data::Query::kDefaultPageSize);
             return q;
         }},
        {"current stock: all stores",
         []() -> data::Query& {
             data::Query& q = g_dm->ADODS_spkc;
             q.close();
             q.clearFilter();
             q.setPageSize(data::Query::kDefaultPageSize);
             return q;
         }},
        {"current stock: one store",
         []() -> data::Query& {
             data::Query& q = g_dm->ADOQ_spkcck;
             q.close();
             q.clearFilter();
             q.setPageSize(data::Query::kDefaultPageSize);
             q.bind(QStringLiteral("ckmc"), QStringLiteral("主仓库"));
             return q;
         }},
    };
    return all;
}

// Opens the screen's dataset and reads the rows the grid shows, every column, through the model.
int firstScreen(const Screen& screen)
{
    data::Query& q = screen.prepare();
    if (screen.open)
        screen.open();
    else
        q.open();
    QAbstractItemModel* model = g_view->model();
    const int rows = qMin(model->rowCount(), kScreenRows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            benchmark::DoNotOptimize(model->data(model->index(r, c)));
    return q.recordCount();
}

void BM_FirstScreen(benchmark::State& state)
{
    const Screen& screen = screens().at(int(state.range(0)));
    data::Query& q = screen.prepare();
    ui::bindGrid(g_view, &q);
    int rows = 0;
    bench::measureAgainstSql(state, g_db, [&] { rows = firstScreen(screen); });
    state.counters["rows"] = rows;
    state.SetLabel(screen.name);
    q.close();
}
BENCHMARK(BM_FirstScreen)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(10);

// The plans of what each screen issues; the statements are told apart by their text.
void printPlans()
{
    std::vector<std::string> texts;
    for (const Screen& screen : screens()) {
        data::Query& q = screen.prepare();
        ui::bindGrid(g_view, &q);
        bench::StatementRecorder recorder(g_db);
        firstScreen(screen);
        recorder.stop();
        q.close();
        for (const std::string& text : recorder.distinctTexts())
            if (std::find(texts.begin(), texts.end(), text) == texts.end())
                texts.push_back(text);
    }
    bench::printGrowingScans(bench::printStatementPlans(QStringLiteral("first screen"), texts));
}

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::OpenDataSet data;
    g_dm = &data.dm();
    g_db = g_dm->mainADOC.handle();
    QTableView view;
    view.resize(1024, 768);
    g_view = &view;
    printPlans();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
