// Grids over tables that grow with the business: paged results, counts and sums from SQL, the
// binding contract of shared members, filters, and datasets over an aliased table.
#include "support/dbtest.h"

#include "data/provision.h"
#include "data/query.h"
#include "data/schemaupgrade.h"
#include "print/queryrows.h"
#include "print/report.h"
#include "ui/datasetmodel.h"

#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QTableView>

using test::DbTest;

namespace {

constexpr int kBills = 5000;

class PagingTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addRegistrations(kBills);
    }
    // Another connection deletes the registrations of tag 000 and commits.
    bool anotherWorkstationCommits()
    {
        sqlite3* other = nullptr;
        sqlite3_open_v2(databaseFile().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_key(other, test::kTestKey.constData(), test::kTestKey.size());
        const int rc = sqlite3_exec(other, "begin immediate; delete from [顾客开单] where [手牌号]='000'; commit",
                                    nullptr, nullptr, nullptr);
        sqlite3_close(other);
        return rc == SQLITE_OK;
    }
};

TEST_F(PagingTest, APagedGridReadsItsFirstPageAndTheRestOnScrolling)
{
    data::Query q(dm().mainADOC, "select [帐单号],[手牌号],[消费金额] from [顾客开单] where [结帐标志]<>0 "
                                 "order by [帐单号] desc, rowid");
    q.setPageSize(200);
    q.open();
    const qint64 settled = count("顾客开单", "[结帐标志]<>0");
    EXPECT_EQ(q.recordCount(), settled);
    EXPECT_EQ(q.text("帐单号"), "KD004999");
    // Scrolling to the end, row by row, reads every row in the statement's order.
    QStringList seen;
    for (q.first(); !q.eof(); q.next())
        seen << q.text("帐单号");
    ASSERT_EQ(seen.size(), settled);
    EXPECT_EQ(seen.last(), "KD000001");
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), seen.size()) << "no row read twice";
    // Jumping straight to the middle and back reads the page it lands on.
    EXPECT_EQ(q.value(settled - 1, 0).toString(), "KD000001");
    EXPECT_EQ(q.value(0, 0).toString(), "KD004999");
    EXPECT_FALSE(q.value(settled, 0).isValid()) << "past the end reads null";

    EXPECT_EQ(q.aggregate("count(*)").toLongLong(), settled);
    EXPECT_DOUBLE_EQ(q.total("消费金额"),
                     scalar("select TOTAL([消费金额]) from [顾客开单] where [结帐标志]<>0").toDouble());
}

// The statements a connection runs while it lives.
class StatementLog
{
public:
    explicit StatementLog(sqlite3* db) : m_db(db)
    {
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT,
            [](unsigned, void* log, void* stmt, void*) {
                static_cast<StatementLog*>(log)->m_texts
                    << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
                return 0;
            },
            this);
    }
    ~StatementLog() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int counts() const
    {
        return int(
            std::count_if(m_texts.begin(), m_texts.end(), [](const QString& t) { return t.contains("count(*)"); }));
    }
    int size() const { return m_texts.size(); }

private:
    sqlite3* m_db;
    QStringList m_texts;
};

TEST_F(PagingTest, AGridOverALongResultShowsItsRowsWithoutCountingThem)
{
    const QString sql = "select [帐单号],[消费金额] from [顾客开单] where [结帐标志]<>0 order by [帐单号] desc, rowid";
    const qint64 settled = count("顾客开单", "[结帐标志]<>0");
    QStringList expected;
    {
        data::Query all(dm().mainADOC, sql);
        all.open();
        for (; !all.eof(); all.next())
            expected << all.text("帐单号");
    }
    // 4,500 rows: 200 leaves a short last page, 500 ends on a full one (the next page is empty).
    for (const int pageSize : {200, 500}) {
        SCOPED_TRACE(pageSize);
        data::Query q(dm().mainADOC, sql);
        q.setPageSize(pageSize);
        QTableView view;
        view.resize(800, 600);
        StatementLog log(dm().mainADOC.handle());
        q.open();
        ui::DatasetModel* model = ui::bindGrid(&view, &q);
        view.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(model->rowCount(), pageSize) << "the first page, as the grid shows it";
        EXPECT_TRUE(model->canFetchMore({}));
        EXPECT_EQ(model->index(0, 0).data().toString(), "KD004999");

        // Scrolling to the end grows the grid by a page.
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        EXPECT_EQ(model->rowCount(), 2 * pageSize);
        while (model->canFetchMore({}))
            model->fetchMore({});
        ASSERT_EQ(model->rowCount(), settled);
        QStringList shown;
        for (int r = 0; r < model->rowCount(); ++r)
            shown << model->index(r, 0).data().toString();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(log.counts(), settled % pageSize == 0 ? 1 : 0) << "counted only where a full page was the last one";
        EXPECT_EQ(q.recordCount(), settled);
    }
}

TEST_F(PagingTest, AReportsSumsAndCountAreOnePass)
{
    data::Query q(dm().mainADOC, "select [帐单号],[押金金额],[消费金额] from [顾客开单] where [结帐标志]<>0 "
                                 "order by [帐单号], rowid");
    q.setPageSize(200);
    q.setFilter({{"[手牌号]", data::Query::Condition::Contains, "1"}});
    q.open();
    ASSERT_FALSE(q.isCountKnown());
    StatementLog log(dm().mainADOC.handle());
    const QVector<double> sums = q.totalsCounting({"消费金额", "押金金额"});
    EXPECT_TRUE(q.isCountKnown());
    const int counted = q.recordCount();
    EXPECT_EQ(log.size(), 1) << "the count came with the sums";
    ASSERT_EQ(sums.size(), 2);
    EXPECT_DOUBLE_EQ(sums[0], scalar("select TOTAL([消费金额]) from [顾客开单] where [结帐标志]<>0 and "
                                     "[手牌号] like '%1%'")
                                  .toDouble());
    EXPECT_DOUBLE_EQ(sums[1], 0.0);
    EXPECT_EQ(counted, count("顾客开单", "[结帐标志]<>0 and [手牌号] like '%1%'"));
}

TEST_F(PagingTest, WalkingALongResultNeedsNoCountAndAskingForOneGrowsTheGrid)
{
    data::Query q(dm().mainADOC, "select [帐单号] from [顾客开单] order by rowid");
    q.setPageSize(300); // the last page is short: the walk sees where the result ends
    QTableView view;
    ui::DatasetModel* model = ui::bindGrid(&view, &q);
    {
        StatementLog log(dm().mainADOC.handle());
        q.open();
        int rows = 0;
        for (; !q.eof(); q.next())
            ++rows;
        EXPECT_EQ(rows, kBills);
        EXPECT_EQ(log.counts(), 0);
        EXPECT_EQ(model->rowCount(), kBills) << "rows the walk learned reach the grid";
    }
    q.open();
    ASSERT_EQ(model->rowCount(), 300);
    EXPECT_FALSE(q.isEmpty());
    StatementLog log(dm().mainADOC.handle());
    EXPECT_EQ(q.recordCount(), kBills);
    EXPECT_EQ(log.counts(), 1);
    EXPECT_EQ(model->rowCount(), kBills);
    EXPECT_FALSE(model->canFetchMore({}));
    // Past the end of a result that is not counted yet: no row, null values.
    q.open();
    q.setRow(kBills + 50);
    EXPECT_FALSE(q.hasRow());
    EXPECT_TRUE(q.eof());
    EXPECT_FALSE(q.field(0).isValid());
    EXPECT_EQ(q.knownRowCount(), kBills);
}

TEST_F(PagingTest, PagesChosenByRowidHoldTheRowsOfPlainPages)
{
    // Bills sorted by amount, many ties: each page chosen by rowid first must hold the same rows in
    // the same order as the plain pages, with and without a filter, for a query and a dataset.
    const QString sql = "select [帐单号],[手牌号] as [牌号],[消费金额] from [顾客开单] where [结帐标志]<>0 "
                        "order by [消费金额] desc, rowid";
    using C = data::Query::Condition;
    const QList<QList<C>> filters = {{}, {{"[手牌号]", C::Contains, "1"}}, {{"+[手牌号]", C::Equals, "042"}}};
    for (const QList<C>& filter : filters) {
        SCOPED_TRACE(filter.size() ? filter.first().column.toStdString() : "no filter");
        auto rows = [&](data::Query& q, bool keyed) {
            q.setPageSize(70);
            q.setKeyedPages(keyed ? "[顾客开单]" : "");
            q.setFilter(filter);
            q.open();
            QStringList seen;
            for (; !q.eof(); q.next())
                seen << q.text("帐单号") + "|" + q.text("牌号") + "|" + q.text("消费金额");
            return seen;
        };
        data::Query plain(dm().mainADOC, sql);
        data::Query keyed(dm().mainADOC, sql);
        data::Dataset dataset(dm().mainADOC, sql);
        const QStringList expected = rows(plain, false);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(rows(keyed, true), expected);
        EXPECT_EQ(rows(dataset, true), expected);
        EXPECT_EQ(keyed.recordCount(), expected.size());
        dataset.setRow(5);
        const QString number = dataset.text("帐单号");
        dataset.edit();
        dataset.setField("消费金额", 0.5);
        dataset.post();
        EXPECT_EQ(
            scalar(QStringLiteral("select [消费金额] from [顾客开单] where [帐单号]='%1'").arg(number)).toDouble(), 0.5)
            << "a keyed dataset still writes by rowid";
    }
}

TEST_F(PagingTest, APrintedPagedResultIsReadWholeInOnePassWithItsFilter)
{
    // A paged, filtered dataset as a report's rows: frozen, it keeps the statement and reads
    // nothing yet (the walk has counted the rows); printing reads every row in the grid's order
    // with the grid's values by one statement rather than a statement per page.
    data::Dataset ds(dm().mainADOC, "select [帐单号],[手牌号],[消费金额],[备注] from [顾客开单] "
                                    "where [结帐标志]<>0 order by [帐单号] desc, rowid");
    ds.setPageSize(10); // more pages than a paged result keeps in memory
    ds.setFilter({{"[手牌号]", data::Query::Condition::Contains, "12"}});
    ds.open();
    QStringList expected;
    for (ds.first(); !ds.eof(); ds.next())
        expected << ds.text("帐单号") + "|" + ds.text("消费金额") + "|" + ds.text("备注");
    ASSERT_GT(expected.size(), 100) << "more pages than are kept";

    print::Report report;
    report.setRows(std::make_shared<print::QueryRows>(ds));
    int statements = 0;
    sqlite3_trace_v2(
        dm().mainADOC.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* counter, void*, void*) {
            ++*static_cast<int*>(counter);
            return 0;
        },
        &statements);
    report.freezeRows();
    EXPECT_EQ(statements, 0);
    const print::RowSource* frozen = report.rows();
    const auto held = frozen->keep(0, frozen->rowCount() - 1); // what printing every page does
    sqlite3_trace_v2(dm().mainADOC.handle(), 0, nullptr, nullptr);
    EXPECT_EQ(statements, 1);

    ds.close(); // the window may close or reopen its dataset while the preview shows
    ASSERT_EQ(frozen->rowCount(), expected.size());
    QStringList copied;
    for (int r = 0; r < frozen->rowCount(); ++r)
        copied << frozen->value(r, "帐单号") + "|" + frozen->value(r, "消费金额") + "|" + frozen->value(r, "备注");
    EXPECT_EQ(copied, expected);
    EXPECT_EQ(frozen->columns(), QStringList({"帐单号", "手牌号", "消费金额", "备注"})) << "no hidden rowid";
}

// What a preview keeps of a result: any range of it read again later by its own statement and
// values, whatever the dataset did since, and nothing left open between reads.
TEST_F(PagingTest, ASnapshotReadsRangesOfTheResultItWasTakenOf)
{
    data::Dataset ds(dm().mainADOC, "select [帐单号],[消费金额] from [顾客开单] where [结帐标志]<>0 "
                                    "and [手牌号]>=:from order by [帐单号] desc, rowid");
    ds.setPageSize(100);
    ds.bind("from", "100");
    ds.open();
    const data::QuerySnapshot snapshot = ds.snapshot();
    QStringList expected;
    for (ds.first(); !ds.eof(); ds.next())
        expected << ds.text("帐单号") + "|" + ds.text("消费金额");
    ASSERT_GT(expected.size(), 2000);
    EXPECT_EQ(snapshot.rowCount(), expected.size());
    EXPECT_EQ(snapshot.columns(), QStringList({"帐单号", "消费金额"})) << "no hidden rowid";

    ds.bind("from", "250");
    ds.open();
    auto read = [&](int first, int count) {
        QStringList rows;
        snapshot.forEachRow(first, count, [&](const QVector<QVariant>& values) {
            EXPECT_EQ(values.size(), 2);
            rows << values.value(0).toString() + "|" + values.value(1).toString();
        });
        return rows;
    };
    EXPECT_EQ(read(1000, 50), expected.mid(1000, 50));
    EXPECT_EQ(read(0, 3), expected.mid(0, 3));
    EXPECT_EQ(read(expected.size() - 3, 10), expected.mid(expected.size() - 3)) << "up to the end";
    EXPECT_EQ(read(0, expected.size()), expected) << "all in one pass";

    EXPECT_TRUE(anotherWorkstationCommits()) << "no read stays open";

    ds.close();
    EXPECT_EQ(ds.snapshot().rowCount(), 0) << "a closed dataset has nothing to keep";
}

TEST_F(PagingTest, NoStatementStaysOpenBetweenReads)
{
    data::Query q(dm().mainADOC, "select [帐单号] from [顾客开单] order by rowid");
    q.setPageSize(100);
    q.open();
    q.setRow(2500);
    EXPECT_EQ(q.text("帐单号"), "KD002500");
    // A pending read would hold a shared lock and keep another workstation from committing.
    EXPECT_TRUE(anotherWorkstationCommits());
    q.refresh();
    EXPECT_EQ(q.recordCount(), count("顾客开单"));
    EXPECT_EQ(q.row(), 2500) << "a refresh stays on the row number";
}

TEST_F(PagingTest, APagedDatasetWritesBackAndRemovesByRowid)
{
    data::Dataset ds(dm().mainADOC, "select [帐单号],[备注] from [顾客开单] order by rowid");
    ds.setPageSize(50);
    ds.open();
    ds.setRow(1234);
    ds.edit();
    ds.setField("备注", QStringLiteral("改过"));
    ds.post();
    EXPECT_EQ(scalar("select [备注] from [顾客开单] where [帐单号]='KD001234'").toString(), "改过");
    EXPECT_EQ(ds.text("备注"), "改过");
    ds.remove();
    EXPECT_EQ(count("顾客开单", "[帐单号]='KD001234'"), 0);
    EXPECT_EQ(ds.recordCount(), kBills - 1);
    EXPECT_EQ(ds.text("帐单号"), "KD001235");
}

TEST_F(PagingTest, FiltersAreBoundConditionsThatMatchTextLiterally)
{
    insert("顾客开单", {{"帐单号", "X%1"}, {"手牌号", "a_b"}, {"备注", "100%纯"}});
    insert("顾客开单", {{"帐单号", "X%2"}, {"手牌号", "axb"}, {"备注", "1000纯"}});
    insert("顾客开单", {{"帐单号", "X%3"}, {"手牌号", "A_B"}, {"备注", "o'clock"}});
    using C = data::Query::Condition;
    data::Dataset ds(dm().mainADOC, "select [帐单号],[手牌号],[备注] from [顾客开单] where [帐单号] like 'X%' "
                                    "order by rowid");
    struct Case
    {
        QList<C> filter;
        QStringList bills;
    };
    const QList<Case> cases = {
        {{{"[手牌号]", C::Contains, "_"}}, {"X%1", "X%3"}},
        {{{"[手牌号]", C::Contains, "a_b"}}, {"X%1", "X%3"}}, // ASCII case ignored
        {{{"[备注]", C::Contains, "0%"}}, {"X%1"}},
        {{{"[备注]", C::Contains, "'"}}, {"X%3"}},
        {{{"[手牌号]", C::Equals, "axb"}}, {"X%2"}},
        {{{"[手牌号]", C::Contains, "b"}, {"[备注]", C::Contains, "纯"}}, {"X%1", "X%2"}},
        {{{"[备注]", C::Contains, "%' or 1=1 --"}}, {}},
    };
    for (const Case& c : cases) {
        ds.setFilter(c.filter);
        ds.open();
        QStringList bills;
        for (; !ds.eof(); ds.next())
            bills << ds.text("帐单号");
        EXPECT_EQ(bills, c.bills) << c.filter.first().value.toString().toStdString();
    }
    // A filtered dataset still writes back, and a refresh keeps the filter.
    ds.setFilter({{"[手牌号]", C::Equals, "axb"}});
    ds.open();
    ds.setField("备注", QStringLiteral("新"));
    ds.post();
    ds.refresh();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.text("备注"), "新");
    ds.clearFilter();
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(PagingTest, ASharedMemberNeverCarriesAnotherCallersValue)
{
    data::Query& q = dm().ADOQ_gkkdsph;
    q.bind("sph", QStringLiteral("000"));
    q.open();
    EXPECT_GT(q.recordCount(), 0);
    q.close();
    // The next caller forgets the parameter: an error, not the first caller's tag.
    EXPECT_THROW(q.open(), data::Error);
    // refresh() is the one way to read again with the same values.
    q.bind("sph", QStringLiteral("010"));
    q.open();
    const int rows = q.recordCount();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(q.text("手牌号"), "010");
    q.refresh();
    EXPECT_EQ(q.recordCount(), rows);
    EXPECT_EQ(q.text("手牌号"), "010");
}

TEST_F(PagingTest, ADatasetOverAnAliasedTableEditsItsRows)
{
    addTag("A01", "普通", "男");
    data::Dataset ds(dm().mainADOC, "select k.[帐单号], k.[备注] as [说明], s.[状态] from [顾客开单] k "
                                    "left join [手牌房间] s on s.[编号]=k.[手牌号] where k.[帐单号]='KD000001'");
    ds.open();
    EXPECT_EQ(ds.table(), "顾客开单");
    ds.setField("说明", QStringLiteral("别名"));
    ds.post();
    EXPECT_EQ(scalar("select [备注] from [顾客开单] where [帐单号]='KD000001'").toString(), "别名");

    // setSQL through the base class is the same operation: the dataset follows the new table.
    data::Query& asQuery = ds;
    asQuery.setSQL("select [编号],[状态] from [手牌房间] where [编号]='A01'");
    ds.open();
    EXPECT_EQ(ds.table(), "手牌房间");
    ds.setField("状态", QStringLiteral("停用"));
    ds.post();
    EXPECT_EQ(scalar("select [状态] from [手牌房间] where [编号]='A01'").toString(), "停用");
}

// ---- schema versions ----

class UpgradeTest : public DbTest
{
protected:
    // A file as the first released version made it: the base schema, nothing after it.
    QString baseFile()
    {
        const QString file = folder() + "/base.vrd";
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_key(db, test::kTestKey.constData(), test::kTestKey.size());
        const QByteArray script = "begin;\n" + data::schemaSql().toUtf8() + "\ncommit;";
        EXPECT_EQ(sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return file;
    }
};

TEST_F(UpgradeTest, AFileOfTheBaseVersionIsUpgradedWhenOpenedAndOnlyOnce)
{
    const QString file = baseFile();
    TzorvexDMForm other;
    other.openDatabase(file, test::kTestKey);
    EXPECT_EQ(data::schemaVersion(other.mainADOC), data::latestSchemaVersion());
    EXPECT_EQ(data::upgradeSchema(other.mainADOC), 0) << "a second run has nothing to do";
    // Every step is idempotent: run them all again over a file that has them.
    other.mainADOC.exec(QStringLiteral("pragma user_version = %1").arg(data::kBaseSchemaVersion));
    EXPECT_EQ(data::upgradeSchema(other.mainADOC), int(data::schemaSteps().size()));
    EXPECT_EQ(data::schemaVersion(other.mainADOC), data::latestSchemaVersion());
    // The provisioned test file is at the latest version already.
    EXPECT_EQ(data::schemaVersion(dm().mainADOC), data::latestSchemaVersion());
}

TEST_F(UpgradeTest, StepsRunInOneTransactionAndAFailureLeavesTheVersion)
{
    const int v = data::latestSchemaVersion();
    const QList<data::SchemaStep> steps = {
        {v + 1, "CREATE INDEX IF NOT EXISTS idx_test_a ON [班次] ([班次]);"},
        {v + 2, "CREATE TABLE IF NOT EXISTS [测试表] (x); INSERT INTO [没有的表] VALUES (1);"},
    };
    EXPECT_THROW(data::upgradeSchema(dm().mainADOC, steps), data::Error);
    EXPECT_EQ(count("sqlite_master", "name in ('idx_test_a','测试表')"), 0);
    EXPECT_EQ(data::schemaVersion(dm().mainADOC), v);
    const QList<data::SchemaStep> good = {steps[0], {v + 2, "CREATE TABLE IF NOT EXISTS [测试表] (x);"}};
    EXPECT_EQ(data::upgradeSchema(dm().mainADOC, good), 2);
    EXPECT_EQ(data::upgradeSchema(dm().mainADOC, good), 0);
    EXPECT_EQ(data::schemaVersion(dm().mainADOC), v + 2);
    EXPECT_EQ(count("sqlite_master", "name in ('idx_test_a','测试表')"), 2);
}

TEST_F(UpgradeTest, AFileNewerThanTheProgramIsRefused)
{
    const QString newer = folder() + "/newer.vrd";
    ASSERT_TRUE(QFile::copy(databaseFile(), newer));
    TzorvexDMForm other;
    other.openDatabase(newer, test::kTestKey);
    other.mainADOC.exec(QStringLiteral("pragma user_version = %1").arg(data::latestSchemaVersion() + 1));
    other.closeDatabase();
    try {
        other.openDatabase(newer, test::kTestKey);
        ADD_FAILURE() << "opened";
    } catch (const data::Error& e) {
        EXPECT_TRUE(e.message().contains("新版本的程序"));
    }
    EXPECT_FALSE(other.mainADOC.isOpen());
}

} // namespace
