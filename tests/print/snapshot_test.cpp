// A preview over a paged result keeps a snapshot of its statement: opening counts the rows and
// reads the first page only, turning to a page reads that page, printing reads the result once,
// and every page draws as the full copy of the rows drew it.
#include "data/query.h"
#include "print/queryrows.h"
#include "print/ruledtable.h"
#include "print/vornpreviewform.h"
#include "support/dbtest.h"

#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

using namespace print;

namespace {

constexpr int kBills = 5000;

// The statements a connection runs, as run (values in), with the rows each returned.
class StatementLog
{
public:
    struct Statement
    {
        QString text;
        int rows = 0;
    };
    explicit StatementLog(sqlite3* db) : m_db(db)
    {
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW,
            [](unsigned event, void* log, void* stmt, void*) {
                auto& statements = static_cast<StatementLog*>(log)->m_statements;
                if (event == SQLITE_TRACE_STMT) {
                    char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
                    statements.append({QString::fromUtf8(text), 0});
                    sqlite3_free(text);
                } else if (!statements.isEmpty()) {
                    ++statements.last().rows;
                }
                return 0;
            },
            this);
    }
    ~StatementLog() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    const QVector<Statement>& statements() const { return m_statements; }
    void clear() { m_statements.clear(); }
    // The statements that read rows of the result rather than count or sum them.
    QVector<Statement> reads() const
    {
        QVector<Statement> found;
        for (const Statement& s : m_statements) {
            if (!s.text.contains("count(*)") && !s.text.contains("TOTAL("))
                found.append(s);
        }
        return found;
    }

private:
    sqlite3* m_db;
    QVector<Statement> m_statements;
};

class SnapshotTest : public test::DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addRegistrations(kBills, true);

        // A grid's dataset: paged (more pages than it keeps), filtered, and aliased columns.
        m_bills = std::make_unique<data::Dataset>(dm().mainADOC,
                                                  "select [帐单号],[手牌号] as 手牌,[消费金额],[进店时间],[备注] "
                                                  "from [顾客开单] where [结帐标志]<>0 order by [帐单号] desc, rowid");
        m_bills->setPageSize(10);
        m_bills->setFilter({{"[手牌号]", data::Query::Condition::Contains, "12"}});
        m_bills->open();
    }
    void TearDown() override
    {
        closePreviews();
        m_bills.reset();
        DbTest::TearDown();
    }

    // The list as a report form builds it: totals from SQL, the rows of the dataset.
    std::shared_ptr<Report> listOver(std::shared_ptr<const RowSource> rows) const
    {
        RuledList list;
        list.title = "结帐单";
        list.leftLabel = "起始时间：2026-01-01";
        list.rightLabel = "打印时间：2026-01-15";
        list.columns = {textColumn("帐单号", 20),
                        textColumn("手牌号", 12, "手牌"),
                        moneyColumn("消费金额"),
                        {"进店时间", {}, 20, RuledColumn::Kind::Date},
                        textColumn("备注", 20)};
        return ruledTable(list, std::move(rows), {{"消费金额", m_bills->total("消费金额")}});
    }

    // The rows placed on each page.
    static QVector<std::pair<int, int>> rowsByPage(const Report& report)
    {
        QVector<std::pair<int, int>> pages(report.pageCount(), {-1, -1});
        for (const Placement& p : report.layout()) {
            if (p.kind != BandKind::Detail)
                continue;
            if (pages[p.page].first < 0)
                pages[p.page].first = p.row;
            pages[p.page].second = p.row;
        }
        return pages;
    }

    std::unique_ptr<data::Dataset> m_bills;
};

TEST_F(SnapshotTest, OpeningCountsAndReadsTheFirstPageOnly)
{
    const qint64 rows =
        scalar("select count(*) from [顾客开单] where [结帐标志]<>0 and [手牌号] like '%12%'").toLongLong();
    ASSERT_GT(rows, 150) << "several pages";
    auto report = listOver(std::make_shared<QueryRows>(*m_bills));

    StatementLog log(dm().mainADOC.handle());
    report->freezeRows();
    const int pages = report->pageCount();
    report->toImage(0);
    ASSERT_EQ(report->rowCount(), rows);
    const QVector<std::pair<int, int>> byPage = rowsByPage(*report);
    ASSERT_GE(pages, 4);
    EXPECT_LE(log.statements().size(), 2) << "the count and the first page";
    const QVector<StatementLog::Statement> reads = log.reads();
    ASSERT_EQ(reads.size(), 1);
    EXPECT_TRUE(reads[0].text.contains("limit " + QString::number(byPage[0].second + 1) + " offset 0"))
        << reads[0].text.toStdString();
    EXPECT_EQ(reads[0].rows, byPage[0].second + 1);

    // Another page reads that page; a page drawn before is drawn again without reading.
    for (const int page : {2, pages - 1, 1}) {
        SCOPED_TRACE(page);
        log.clear();
        report->toImage(page);
        ASSERT_EQ(log.statements().size(), 1);
        const StatementLog::Statement& read = log.statements().first();
        const int first = byPage[page].first;
        const int count = byPage[page].second - first + 1;
        EXPECT_TRUE(read.text.contains(QString("limit %1 offset %2").arg(count).arg(first))) << read.text.toStdString();
        EXPECT_EQ(read.rows, count);
    }
    log.clear();
    report->toImage(0);
    report->toImage(2);
    EXPECT_TRUE(log.statements().isEmpty());

    // Printing every page reads the result in one statement.
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("all.pdf"));
    log.clear();
    ASSERT_TRUE(report->render(writer));
    ASSERT_EQ(log.statements().size(), 1);
    EXPECT_EQ(log.statements().first().rows, rows);
}

TEST_F(SnapshotTest, PagesDrawAsTheFullCopyDrewThemAfterTheDatasetMovedOn)
{
    auto live = listOver(std::make_shared<QueryRows>(*m_bills));
    Report copied(*live);
    copied.setRows(QueryRows(*m_bills).copyAll()); // every row in memory, as the preview kept them before
    Report frozen(*live);
    frozen.freezeRows();
    ASSERT_EQ(frozen.pageCount(), copied.pageCount());
    const QVector<Placement> placed = frozen.layout();
    const QVector<Placement> before = copied.layout();
    ASSERT_EQ(placed.size(), before.size());
    for (int i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].kind, before[i].kind) << i;
        EXPECT_EQ(placed[i].page, before[i].page) << i;
        EXPECT_EQ(placed[i].topMm, before[i].topMm) << i;
        EXPECT_EQ(placed[i].row, before[i].row) << i;
    }

    // The window reopens its dataset under another filter, and then closes it.
    m_bills->setFilter({{"[手牌号]", data::Query::Condition::Equals, "001"}});
    m_bills->refresh();
    const int pages = frozen.pageCount();
    for (const int page : {0, 1, pages / 2, pages - 1}) {
        EXPECT_EQ(frozen.toImage(page), copied.toImage(page)) << "page " << page;
        if (page == 1)
            m_bills->close();
    }
    EXPECT_EQ(frozen.rows()->value(3, "手牌"), copied.rows()->value(3, "手牌"));
    EXPECT_EQ(frozen.rows()->value(0, "备注"), copied.rows()->value(0, "备注"));
    const int last = frozen.rowCount() - 1;
    EXPECT_DOUBLE_EQ((Context{frozen.rows(), -1, 0, last}.sum("消费金额")),
                     (Context{copied.rows(), -1, 0, last}.sum("消费金额")));
}

TEST_F(SnapshotTest, APreviewOpensOnItsFirstPageAndPrintsInOnePass)
{
    auto report = listOver(std::make_shared<QueryRows>(*m_bills));
    StatementLog log(dm().mainADOC.handle());
    TVornPreview* preview = ShowReportPreview(report);
    QCoreApplication::processEvents();
    ASSERT_GE(preview->pageCount(), 4);
    const QVector<std::pair<int, int>> byPage = rowsByPage(preview->report());
    int read = 0;
    for (const StatementLog::Statement& s : log.reads()) {
        EXPECT_TRUE(s.text.contains(" limit ")) << s.text.toStdString();
        read += s.rows;
    }
    EXPECT_EQ(read, byPage[0].second + 1) << "the first page's rows only";

    log.clear();
    preview->setPage(3);
    ASSERT_EQ(log.reads().size(), 1);
    EXPECT_EQ(log.reads().first().rows, byPage[2].second - byPage[2].first + 1);

    QTemporaryDir dir;
    preview->printer()->setOutputFormat(QPrinter::PdfFormat);
    preview->printer()->setOutputFileName(dir.filePath("all.pdf"));
    log.clear();
    preview->ToolButton11Click();
    ASSERT_EQ(log.statements().size(), 1) << "every page from one statement";
    EXPECT_EQ(log.statements().first().rows, preview->report().rowCount());
}

} // namespace
