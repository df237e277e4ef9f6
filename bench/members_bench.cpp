// The members on three years of a centre's business (20,000 members, 500,000 checkout bills,
// 33,000 top-ups, their transfers and redemptions): the member list's first screen, a name
// search and a day of each record tab; a member save, a deletion, a top-up, a transfer and a
// redemption of ten lines, each written and rolled back so every run starts alike; and each
// member report over a year, query and pagination. Every step against the bare SQL it issues, and
// the plans of the statements that read the grown tables.
#include "dataset.h"
#include "measure.h"
#include "sqlprofile.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "data/query.h"
#include "members/dhspjlreportform.h"
#include "members/hyczhzreportform.h"
#include "members/hyxfqkreportform.h"
#include "members/hyxxreportform.h"
#include "members/hyzzhzreportform.h"
#include "members/memberrecords.h"
#include "members/redemption.h"
#include "members/storedvalue.h"
#include "print/report.h"
#include "reports/grxfmxreportform.h"
#include "ui/datasetmodel.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QTableView>

#include <chrono>
#include <memory>

namespace {

// Opened by the first dm() call and shared by the benchmarks after it, so settings left on its
// queries carry over from one to the next. main() releases it.
std::unique_ptr<bench::OpenDataSet> g_db;

TzorvexDMForm& dm()
{
    if (!g_db)
        g_db = std::make_unique<bench::OpenDataSet>();
    return g_db->dm();
}

// Opens the data set if need be. As an argument of measureAgainstSql it is evaluated before the
// call, so that opening is not measured.
sqlite3* handle()
{
    return dm().mainADOC.handle();
}

// Midnight of the data set's day rather than the real one: core::today() follows the clock that
// opening the data set fixes, so dm() has to have run before this.
QDateTime dayStart()
{
    return QDateTime(core::today(), QTime(0, 0, 0));
}
QDateTime dayEnd()
{
    return QDateTime(core::today(), QTime(23, 59, 59));
}

// Reruns a query for another period. It must have the parameters time1 and time2; they and the
// page size are set between close() and open(), so the new run starts with them.
void openPeriod(data::Query& q, const QDateTime& from, const QDateTime& to)
{
    q.close();
    q.setPageSize(data::Query::kDefaultPageSize);
    q.bind(QStringLiteral("time1"), from);
    q.bind(QStringLiteral("time2"), to);
    q.open();
}

// ---- Reads ----

void BM_MemberListFirstScreen(benchmark::State& state)
{
    data::Dataset& list = dm().ADODS_hyxx;
    list.setPageSize(data::Query::kDefaultPageSize);
    // The list belongs to the shared data module, so a filter set elsewhere could still be on it
    // and would shrink the result.
    list.clearFilter();
    bench::measureAgainstSql(state, handle(), [&] {
        // Closing inside the action makes each run issue the query again instead of painting rows
        // that are already loaded.
        list.close();
        list.open();
        bench::paintFirstScreen(list);
    });
    state.counters["rows"] = list.recordCount();
    bench::printQueryPlans("member list", list.sql());
}

void BM_MemberNameSearch(benchmark::State& state)
{
    data::Dataset& list = dm().ADODS_hyxx;
    list.setPageSize(data::Query::kDefaultPageSize);
    bench::measureAgainstSql(state, handle(), [&] {
        // Contains matches the text anywhere in the name: 会员12345 is found, 会员00123 is not,
        // because its zeros break up the text.
        list.setFilter({{QStringLiteral("[会员姓名]"), data::Query::Condition::Contains, QStringLiteral("会员123")}});
        list.close();
        list.open();
        bench::paintFirstScreen(list);
    });
    state.counters["rows"] = list.recordCount();
    // Comes after the row count is taken, so the counter shows the filtered number, and leaves the
    // shared list unfiltered for whatever uses it next.
    list.clearFilter();
}

void BM_RecordTabsForADay(benchmark::State& state)
{
    TzorvexDMForm& d = dm();
    int rows = 0;
    bench::measureAgainstSql(state, handle(), [&] {
        // The action runs many times; starting from zero makes the counter the total of the four
        // tabs in the last run, not a sum over all runs.
        rows = 0;
        for (data::Query* q : {&d.ADOQ_hyxf, &d.ADOQ_hyzz, &d.ADOQ_hycz, &d.ADOQ_dhspjl}) {
            openPeriod(*q, dayStart(), dayEnd());
            bench::paintFirstScreen(*q);
            rows += q->recordCount();
        }
    });
    state.counters["rows"] = rows;
    const QVariantMap day{{"time1", data::dateTimeText(dayStart())}, {"time2", data::dateTimeText(dayEnd())}};
    // Each plan is titled with the first six space-separated pieces of its own SQL, and the day's
    // bounds are passed as text.
    for (data::Query* q : {&d.ADOQ_hyxf, &d.ADOQ_hyzz, &d.ADOQ_hycz, &d.ADOQ_dhspjl})
        bench::printQueryPlans(q->sql().section(QLatin1Char(' '), 0, 5), q->sql(), day);
}

// ---- Writes: each run inside a transaction that is rolled back ----

void measureWrite(benchmark::State& state, const std::function<void()>& action)
{
    bench::measureRolledBackWrite(state, dm().mainADOC, action);
}

void BM_MemberSave(benchmark::State& state)
{
    members::MemberEntry entry;
    entry.number = QStringLiteral("NEW0001");
    entry.name = QStringLiteral("新会员");
    entry.kind = members::kStoredValueCard;
    entry.level = QStringLiteral("金卡会员");
    entry.state = members::kMemberInUse;
    entry.birthday = QDate(1980, 1, 1);
    entry.expiry = QDate(2027, 1, 1);
    // The rollback also removes the inserted member, so the existence check does not find a row
    // left by an earlier run and the action covers both the insert and the update.
    measureWrite(state, [&] {
        if (!members::MemberExists(dm(), entry.number))
            members::AddMember(dm(), entry, core::today());
        entry.name = QStringLiteral("改名");
        members::UpdateMember(dm(), entry);
    });
}

void BM_MemberDeletion(benchmark::State& state)
{
    // A member with a long history: the one with the most bills.
    data::Query busiest(dm().mainADOC,
                        QStringLiteral("select [会员编号], count(*) as n from [结帐单] where [会员编号]<>'*' "
                                       "group by [会员编号] order by n desc limit 1"));
    // Bills are grouped by member with the largest group first, so the one row kept names the
    // member with the most: with 3 bills for A and 5 for B, it is B with n = 5. Bills under '*'
    // are left out of the grouping. This runs before the measurement, so its cost is not part of
    // the deletion's.
    busiest.open();
    const QString number = busiest.text(QStringLiteral("会员编号"));
    state.counters["bills"] = double(busiest.integer(QStringLiteral("n")));
    measureWrite(state, [&] { members::DeleteMember(dm(), number); });
    // EXPLAIN QUERY PLAN only describes the delete and does not run it, so the member's bills stay
    // in place.
    bench::printQueryPlans("member's bills", QStringLiteral("delete from [结帐单] where [会员编号]=:hybh"),
                           {{"hybh", number}});
}

void BM_TopUp(benchmark::State& state)
{
    members::TopUp topUp;
    topUp.memberNumber = QStringLiteral("000002");
    topUp.memberName = QStringLiteral("会员00002");
    topUp.balanceShown = 100;
    topUp.paid = 500;
    topUp.credited = 600;
    topUp.cashier = QStringLiteral("收银员1");
    topUp.at = core::now();
    // The top-up is filled in once, outside the action, so the timed, recorded and replayed passes
    // deal with the same record.
    measureWrite(state, [&] { members::WriteTopUp(dm(), topUp); });
}

void BM_Transfer(benchmark::State& state)
{
    members::Transfer t;
    t.giverNumber = QStringLiteral("000002");
    t.giverName = QStringLiteral("会员00002");
    t.giverBalanceShown = 1000;
    t.receiverNumber = QStringLiteral("000003");
    t.receiverName = QStringLiteral("会员00003");
    t.receiverBalance = 10;
    t.amount = 100;
    t.handler = QStringLiteral("收银员1");
    t.at = core::now();
    // Both cards are read before the write and the results dropped; the reads are there so that
    // their statements count in the measured time and in the bare replay.
    measureWrite(state, [&] {
        members::ReadCard(dm(), t.giverNumber);
        members::ReadCard(dm(), t.receiverNumber);
        members::WriteTransfer(dm(), t);
    });
}

void BM_RedemptionOfTenLines(benchmark::State& state)
{
    QList<std::pair<QString, QString>> goods;
    data::Query q(dm().mainADOC,
                  QStringLiteral("select [项目编码],[项目名称] from [商品信息] order by [项目编码] limit 10"));
    // The goods are read once, ahead of the measurement, and ordered by code so that the same ten
    // come back each time; a shorter table gives fewer.
    q.open();
    for (; !q.eof(); q.next())
        goods.append({q.text(QStringLiteral("项目编码")), q.text(QStringLiteral("项目名称"))});
    measureWrite(state, [&] {
        // Lines already in the pick list would be redeemed along with these, so it is emptied
        // first, inside the transaction that is rolled back.
        members::ClearPickList(dm());
        // A name already picked is skipped, so ten goods of which two share a name give nine
        // lines.
        for (const auto& [code, name] : goods) {
            if (!members::PickListHasName(dm(), name))
                members::AddToPickList(dm(), code, name, 1, 10);
        }
        members::Redeem(dm(), QStringLiteral("000002"), QStringLiteral("会员00002"), 1000000, core::now());
    });
}

// ---- Reports over a year ----

void report(benchmark::State& state, members::MemberListForm& form, data::Query* period)
{
    // The year includes both end days: for 2026-01-15 it runs from 2025-01-15 00:00:00 to
    // 2026-01-15 23:59:59, which is 366 days.
    const QDateTime to = dayEnd();
    const QDateTime from = QDateTime(core::today().addYears(-1), QTime(0, 0, 0));
    int pages = 0;
    int rows = 0;
    bench::measureAgainstSql(state, handle(), [&] {
        if (period) {
            openPeriod(*period, from, to);
        } else {
            data::Query& list = form.rows();
            list.close();
            list.open();
        }
        const std::shared_ptr<print::Report> r = form.report();
        r->freezeRows(); // what the preview keeps
        pages = r->pageCount();
        rows = r->rowCount();
    });
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
    // Where the bare time goes, statement by statement.
    bench::StatementRecorder recorder(handle());
    // One more pass outside the measurement, for the recorder. Without a period the list is not
    // reopened here, so only the statements form.report() issues are recorded.
    if (period)
        openPeriod(*period, from, to);
    form.report();
    recorder.stop();
    bench::printBareSqlByText(handle(), recorder, 5);
}

void BM_ReportMemberList(benchmark::State& state)
{
    ThyxxreportForm form;
    // report() sets a page size only through openPeriod, which a null period bypasses, so it is
    // set here.
    dm().ADODS_hyxx.setPageSize(data::Query::kDefaultPageSize);
    report(state, form, nullptr);
}
void BM_ReportMemberBills(benchmark::State& state)
{
    ThyxfqkreportForm form;
    report(state, form, &dm().ADOQ_hyxf);
    // The bounds are literals, equal to those report() computes when today is 2026-01-15; a data
    // set with another moment would need them changed to match.
    bench::printQueryPlans("member bills over a year", dm().ADOQ_hyxf.sql(),
                           {{"time1", "2025-01-15 00:00:00"}, {"time2", "2026-01-15 23:59:59"}});
}
void BM_ReportTransfers(benchmark::State& state)
{
    ThyzzhzreportForm form;
    report(state, form, &dm().ADOQ_hyzz);
}
void BM_ReportTopUps(benchmark::State& state)
{
    ThyczhzreportForm form;
    report(state, form, &dm().ADOQ_hycz);
}
void BM_ReportRedemptions(benchmark::State& state)
{
    TdhspjlreportForm form;
    report(state, form, &dm().ADOQ_dhspjl);
}
void BM_ReportBillLines(benchmark::State& state)
{
    TgrxfmxreportForm form;
    data::Query& bills = dm().ADOQ_hyxf;
    // Opened once, outside the action, to supply a bill number. Each run then reads the lines of
    // the bill this query currently stands on.
    openPeriod(bills, dayStart(), dayEnd());
    bench::measureAgainstSql(state, handle(), [&] {
        data::Query& lines = dm().ADOQ_grxfmx;
        lines.close();
        lines.bind(QStringLiteral("zdh"), bills.text(QStringLiteral("帐单号")));
        lines.open();
        const std::shared_ptr<print::Report> r = form.report();
        r->freezeRows();
        benchmark::DoNotOptimize(r->pageCount());
    });
}

BENCHMARK(BM_MemberListFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MemberNameSearch)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RecordTabsForADay)->Unit(benchmark::kMillisecond)->Iterations(10);
// Each write iteration runs its action twice, timed and then recorded, and replays the SQL once,
// so 20 iterations mean 40 actions and 20 replays.
BENCHMARK(BM_MemberSave)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MemberDeletion)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TopUp)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Transfer)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RedemptionOfTenLines)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ReportMemberList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportMemberBills)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportTransfers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportTopUps)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportRedemptions)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportBillLines)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Generates the cached file now if it is missing or outdated, so that the work does not fall
    // into the first benchmark.
    bench::dataSet();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // As a global, g_db would otherwise be destroyed after main() returns, when app is already
    // gone.
    g_db.reset();
    return 0;
}
