/*
 * Exercises the data layer through DbTest: ready-made queries of the module behind dm(), and
 * queries, datasets and transactions built here on dm().mainADOC. A query gets its named values by
 * bind, then runs with open or execSQL, and is read from its current row. A dataset adds edit or
 * append, setField and post, which write back to the table. The tests check such writes with exec,
 * scalar and count, apart from the object under test.
 */
#include "support/dbtest.h"

#include "data/query.h"

using test::DbTest;

namespace {

class QueryTest : public DbTest
{
protected:
    // Rows differ only in number and state, since the other three values are fixed. The base call
    // must stay qualified: this overload hides the five-argument one.
    void addTag(const QString& number, const QString& state) { DbTest::addTag(number, "普通", "男", state, "一楼"); }
};

TEST_F(QueryTest, NamedParametersSelectTheRows)
{
    addTag("A01", "可供");
    addTag("A02", "占用");
    data::Query& q = dm().ADOQ_spfjxzzt;
    // Both rows are 男, so the state alone decides, and only A02 is 占用.
    q.bind("xz", QStringLiteral("男"));
    q.bind("zt", QStringLiteral("占用"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.text("编号"), "A02");
    EXPECT_EQ(q.integer("人数"), 0);
}

TEST_F(QueryTest, PlaceholderGivesAnEmptyResultWithItsColumns)
{
    data::Query& q = dm().ADOQ_xfxm;
    q.bind("zdh", QStringLiteral("XXXYYYZZZ"));
    q.bind("sph", QStringLiteral("XXXYYYZZZ"));
    q.open();
    EXPECT_TRUE(q.isOpen());
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.columns(), QStringList({"消费项目", "项目单价", "打折比例", "消费数量", "消费金额", "消费时间",
                                        "服务生", "记帐人", "计费方式"}));
}

TEST_F(QueryTest, MissingRowIsNotAnError)
{
    data::Query& q = dm().ADOQ_spfjbhxx;
    q.bind("bh", QStringLiteral("不存在"));
    ASSERT_NO_THROW(q.open());
    EXPECT_FALSE(q.hasRow());
    EXPECT_TRUE(q.text("状态").isEmpty());
}

TEST_F(QueryTest, YesNoFromAnEmptyResultCountsAsNotFalse)
{
    data::Query& q = dm().ADOQ_findgzqx;
    q.bind("czry", QStringLiteral("nobody"));
    q.bind("gnmc", QStringLiteral("顾客开单"));
    q.open();
    // isFalse needs a row that really holds 0, so no row at all gives false here, and the stored 0
    // below gives true.
    EXPECT_FALSE(q.isFalse("操作权限"));

    exec("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) values "
         "('甲','前台','顾客开单',0)");
    q.close();
    q.bind("czry", QStringLiteral("甲"));
    q.bind("gnmc", QStringLiteral("顾客开单"));
    q.open();
    EXPECT_TRUE(q.isFalse("操作权限"));
}

TEST_F(QueryTest, MissingParameterAndBadSqlAreErrors)
{
    data::Query q(dm().mainADOC, "select * from [手牌房间] where [编号]=:bh");
    EXPECT_THROW(q.open(), data::Error);
    data::Query bad(dm().mainADOC, "select [没有的列] from [手牌房间]");
    EXPECT_THROW(bad.open(), data::Error);
    // The failed open above leaves q usable: once bh is bound it opens. The table is empty, yet an
    // unknown column name still throws.
    q.bind("bh", QStringLiteral("x"));
    q.open();
    EXPECT_THROW(q.fieldByName("没有的列"), data::Error);
}

TEST_F(QueryTest, DatesAreBoundAsPlainText)
{
    data::Query insert(dm().mainADOC,
                       "insert into [顾客开单] ([手牌号],[帐单号],[进店时间],[结帐标志]) values ('A01','KD1',:t,0)");
    insert.bind("t", QDateTime(QDate(2026, 1, 15), QTime(9, 5, 7)));
    insert.execSQL();
    EXPECT_EQ(scalar("select [进店时间] from [顾客开单]").toString(), "2026-01-15 09:05:07");

    // Whole-day ranges compare as text.
    data::Query range(dm().mainADOC, "select count(*) from [顾客开单] where [进店时间]>=:time1 and [进店时间]<=:time2");
    // Zero-padded text of fixed width sorts in time order, so 09:05:07 falls between 00:00:00 and
    // 23:59:59.
    range.bind("time1", QStringLiteral("2026-01-15 00:00:00"));
    range.bind("time2", QStringLiteral("2026-01-15 23:59:59"));
    range.open();
    EXPECT_EQ(range.field(0).toInt(), 1);

    EXPECT_EQ(data::dateText(QDate(2026, 2, 3)), "2026-02-03 00:00:00");
    EXPECT_EQ(data::timeText(QTime(7, 8, 9)), "07:08:09");
    EXPECT_EQ(data::parseDateTime(QStringLiteral("2026-01-15 09:05:07")),
              QDateTime(QDate(2026, 1, 15), QTime(9, 5, 7)));
}

TEST_F(QueryTest, TransactionRollsBackEverythingOnError)
{
    addTag("A01", "可供");
    try {
        data::Transaction outer(dm().mainADOC);
        exec("update [手牌房间] set [状态]='占用'");
        {
            // The inner commit is not final. The bad insert below throws, outer is destroyed
            // uncommitted before the handler runs, and A02 goes together with the update. A01
            // stays because it was added before outer began.
            data::Transaction inner(dm().mainADOC);
            addTag("A02", "可供");
            inner.commit();
        }
        exec("insert into [没有的表] values (1)");
        outer.commit();
        FAIL() << "the bad statement should have thrown";
    } catch (const data::Error&) {
    }
    EXPECT_EQ(count("手牌房间"), 1);
    EXPECT_EQ(scalar("select [状态] from [手牌房间]").toString(), "可供");
}

TEST_F(QueryTest, InnerFailureAbortsTheOuterCommit)
{
    data::Transaction outer(dm().mainADOC);
    addTag("A01", "可供");
    try {
        // The throw destroys inner uncommitted, and that alone must make the later outer commit
        // fail.
        data::Transaction inner(dm().mainADOC);
        throw data::Error("x");
    } catch (const data::Error&) {
    }
    EXPECT_THROW(outer.commit(), data::Error);
    // outer is still in scope here, so the failed commit itself has already undone the insert.
    EXPECT_EQ(count("手牌房间"), 0);
}

TEST_F(QueryTest, DatasetWritesOnlyChangedColumnsByRowid)
{
    addTag("A01", "可供");
    addTag("A02", "可供");
    data::Dataset& ds = dm().ADODS_spfj;
    ds.open();
    ASSERT_EQ(ds.recordCount(), 2);
    ds.next();
    // Another writer changes a column the dataset does not touch; the post must keep it.
    exec("update [手牌房间] set [所在区域]='二楼' where [编号]='A02'");
    ds.edit();
    ds.setField("状态", QStringLiteral("停用"));
    ds.post();
    EXPECT_EQ(ds.text("状态"), "停用");
    EXPECT_EQ(ds.text("所在区域"), "二楼");
    EXPECT_EQ(scalar("select [状态] from [手牌房间] where [编号]='A01'").toString(), "可供");

    ds.append();
    ds.setField("编号", QStringLiteral("A03"));
    ds.setField("名称", QStringLiteral("普通"));
    ds.setField("性质", QStringLiteral("男"));
    ds.post();
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.text("状态"), "可供") << "the table's default shows after the insert";

    // Removing A01 leaves the cursor on the row that takes its place, A02, and three rows become
    // two in both dataset and table.
    ds.first();
    ds.remove();
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.text("编号"), "A02");
    EXPECT_EQ(count("手牌房间"), 2);
}

TEST_F(QueryTest, AliasedColumnsWriteBackToTheirSource)
{
    exec("insert into [顾客开单] ([手牌号],[押金金额],[帐单号],[结帐标志]) values ('A01',100,'KD1',0)");
    data::Dataset ds(dm().mainADOC, "select [手牌号],[押金金额] as [押金] from [顾客开单]");
    ds.open();
    ds.edit();
    // The alias 押金 is the name to set, while the value must land in 押金金额: 100 becomes 50 there.
    ds.setField("押金", 50.0);
    ds.post();
    EXPECT_DOUBLE_EQ(scalar("select [押金金额] from [顾客开单]").toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(ds.real("押金"), 50.0);
}

TEST_F(QueryTest, TextComparesWithoutAsciiCaseInTheDatabase)
{
    addTag("a01", "可供");
    data::Query& q = dm().ADOQ_spfjbhxx;
    q.bind("bh", QStringLiteral("A01"));
    q.open();
    EXPECT_TRUE(q.hasRow());
}

} // namespace
