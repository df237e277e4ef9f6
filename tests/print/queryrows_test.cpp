/*
 * Checks a report source that reads from a database query: it has no rows while the query is
 * closed, and gives null values, unknown columns and rows past the end as empty text. Freezing
 * must come before the query closes, as the rows are gone afterwards.
 */
#include "print/queryrows.h"
#include "support/dbtest.h"

using namespace print;

namespace {

class QueryRowsTest : public test::DbTest
{
};

TEST_F(QueryRowsTest, ReadsTheStoredTextsOfEveryRow)
{
    data::Query query(dm().mainADOC, "select 'A01' as 手牌号, 2.5 as 押金, null as 备注, 3 as 人数 "
                                     "union all select 'A02', 100, 'VIP', 1");
    QueryRows rows(query);
    EXPECT_EQ(rows.rowCount(), 0) << "a closed query has no rows";
    query.open();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.columns(), QStringList({"手牌号", "押金", "备注", "人数"}));
    EXPECT_EQ(rows.value(0, "手牌号"), "A01");
    EXPECT_EQ(rows.value(0, "押金"), "2.5");
    EXPECT_EQ(rows.value(0, "备注"), "");
    EXPECT_EQ(rows.value(1, "备注"), "VIP");
    EXPECT_EQ(rows.value(1, "人数"), "1");
    EXPECT_EQ(rows.value(2, "手牌号"), "");
    EXPECT_EQ(rows.value(0, "没有"), "");

    // A report over it sums the column and, frozen, keeps the rows after the query closes.
    Report report;
    report.setRows(std::make_shared<QueryRows>(query));
    // The outer parentheses keep the macro from splitting at the commas in the braces. Rows 0 to 1
    // give 2.5 + 100.
    EXPECT_DOUBLE_EQ((Context{report.rows(), -1, 0, 1}.sum("押金")), 102.5);
    report.freezeRows();
    query.close();
    EXPECT_EQ(report.rowCount(), 2);
    EXPECT_EQ(report.rows()->value(1, "手牌号"), "A02");
}

} // namespace
