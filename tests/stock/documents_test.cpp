// Document numbers, stock moves, line amounts and the save of the five kinds, without windows.
#include "stock_fixture.h"

#include "data/clock.h"
#include "data/schemaupgrade.h"
#include "stock/documents.h"
#include "stock/stockadjust.h"
#include "ui/message.h"

#include <algorithm>

using stock::DocumentKind;

namespace {

// Calls the stock functions directly on a database to check numbering, stock moves, rounding,
// saving, reading back and payments. Lines wait on 临时货单, put there by the tests or by the
// hand-over. SaveDocument takes them with a header, draws a number from the registry of the kind,
// writes header and lines and moves the stock. Registering a number needs an open transaction, and
// a failed save must leave no trace in the tables, which is what the snapshots compare.
class DocumentsTest : public stocktest::StockTest
{
protected:
    QString draw(DocumentKind kind, const QDate& day)
    {
        // Registering outside a transaction throws, so one is opened here; the commit keeps the
        // registry row for the count that follows.
        data::Transaction t(dm().mainADOC);
        const QString number = stock::NextDocumentNumber(dm(), kind, day, true);
        t.commit();
        return number;
    }
    void registerNumber(const QString& registry, const QString& number, const QDate& day)
    {
        insert(registry, {{"开单日期", day}, {"单据号", number}});
    }
    // The texts carry blanks on purpose, so the saved header shows whether they were trimmed. The
    // total of 100 does not come from the lines, and the source store matters for a transfer.
    stock::DocumentHeader header(DocumentKind kind)
    {
        stock::DocumentHeader h;
        h.kind = kind;
        h.date = QDate(2026, 1, 15);
        h.supplier = "  鲜果行 ";
        h.handler = " 张三 ";
        h.total = 100;
        h.settled = 80;
        h.remark = " 月初 ";
        h.store = " 主仓库 ";
        h.sourceStore = "二号库";
        h.recorder = "超级用户";
        return h;
    }
};

TEST_F(DocumentsTest, NumbersFollowTheDaysHighestSequenceOfTheirRegistry)
{
    const QDate day(2026, 1, 15);
    struct Case
    {
        const char* name;
        QList<std::tuple<QString, QString, QDate>> issued; // registry, number, day
        DocumentKind kind;
        QDate day;
        QString expected;
    };
    // In the last case the order by text would mislead: SY202601159999 sorts after
    // SY2026011510000, because 9 is compared with 1. By value 10000 is the highest, so the next
    // number is SY2026011510001. In the case of another day, the 0009 of January 15 must not
    // influence January 10, which goes on from 0002 to 0003.
    const QList<Case> cases = {
        {"first of a day",
         {{"进货单号", "JH202601140005", day.addDays(-1)}},
         DocumentKind::Purchase,
         day,
         "JH202601150001"},
        {"registries count apart",
         {{"进货单号", "JH202601150003", day}, {"调拨单号", "DB202601150007", day}},
         DocumentKind::Return,
         day,
         "TH202601150001"},
        {"loss and gain share SY", {{"损溢单号", "SY202601150001", day}}, DocumentKind::Gain, day, "SY202601150002"},
        {"another day's date continues that day",
         {{"进货单号", "JH202601100002", QDate(2026, 1, 10)}, {"进货单号", "JH202601150009", day}},
         DocumentKind::Purchase,
         QDate(2026, 1, 10),
         "JH202601100003"},
        {"the highest by value, past 9,999",
         {{"损溢单号", "SY202601159999", day},
          {"损溢单号", "SY2026011510000", day},
          {"损溢单号", "SY202601150500", day}},
         DocumentKind::Loss,
         day,
         "SY2026011510001"},
    };
    for (const Case& c : cases) {
        // Empties the four registries, so numbers from the previous case do not raise the sequence
        // of this one.
        for (const char* r : {"进货单号", "退货单号", "调拨单号", "损溢单号"})
            exec(QStringLiteral("delete from [%1]").arg(QString::fromUtf8(r)));
        for (const auto& [registry, number, date] : c.issued)
            registerNumber(registry, number, date);
        // The preview comes first and must store nothing; otherwise the draw after it would return
        // the next number instead of the same one.
        EXPECT_EQ(stock::NextDocumentNumber(dm(), c.kind, c.day, false), c.expected) << c.name << " (preview)";
        EXPECT_EQ(draw(c.kind, c.day), c.expected) << c.name;
        // Exactly one registry row, dated at midnight of the document's day rather than at the
        // time of the draw.
        EXPECT_EQ(count(stock::registryOf(c.kind), QStringLiteral("[单据号]='%1' and [开单日期]='%2 00:00:00'")
                                                       .arg(c.expected, c.day.toString("yyyy-MM-dd"))),
                  1)
            << c.name;
    }
    // The 10,000th number is not the first one again, and a registry holds a number once.
    EXPECT_THROW(registerNumber("损溢单号", "SY2026011510001", day), data::Error);
}

// A file from before numbers were unique may hold one twice; the upgrade makes them unique and
// the file still opens.
TEST_F(DocumentsTest, TheUpgradeMakesNumbersAFileHoldsTwiceUnique)
{
    // Looks the version up by the SQL of the step that creates the unique index, so the test does
    // not depend on a fixed version number. It stays 0 if no step matches, which the assertion
    // catches.
    int before = 0;
    for (const data::SchemaStep& step : data::schemaSteps()) {
        if (step.sql.contains("idx_djhz_dh_unique"))
            before = step.version - 1;
    }
    ASSERT_GT(before, 0);
    // Both indexes have to go before duplicates can be inserted. Lowering user_version makes the
    // upgrade run the steps after that version again.
    exec(
        QStringLiteral("drop index idx_jhdh_djh; drop index idx_djhz_dh_unique; pragma user_version = %1").arg(before));
    insert("进货单号", {{"开单日期", QDate(2026, 1, 15)}, {"单据号", "JH202601150001"}});
    insert("进货单号", {{"开单日期", QDate(2026, 1, 15)}, {"单据号", "JH202601150001"}});
    addHeader("JH202601150001", "进货", "鲜果行", 10, 0);
    addHeader("JH202601150001", "进货", "酒水行", 20, 0);
    addHeader("DB202601150001", "调拨", "本单位");
    EXPECT_GT(data::upgradeSchema(dm().mainADOC), 0);
    // Two equal registry rows say the same thing, so they become one.
    EXPECT_EQ(count("进货单号"), 1);
    // Headers are real documents, so none is dropped: the first by rowid keeps its number and the
    // second gets the suffix -2.
    EXPECT_EQ(
        scalar("select group_concat([单号]||':'||[单位名称], ',') from (select * from [单据汇总] order by rowid)"),
        "JH202601150001:鲜果行,JH202601150001-2:酒水行,DB202601150001:本单位");
    // A repeated number is refused again, which shows that the upgrade put the unique index back.
    EXPECT_THROW(addHeader("DB202601150001", "调拨", "本单位"), data::Error);
}

TEST_F(DocumentsTest, ANumberIsRegisteredOnlyInsideTheSavesTransaction)
{
    // No transaction is open here, so the call must throw before it leaves a row in the registry.
    EXPECT_THROW(stock::NextDocumentNumber(dm(), DocumentKind::Purchase, QDate(2026, 1, 15), true), data::Error);
    EXPECT_EQ(count("进货单号"), 0);
    EXPECT_EQ(stock::NextDocumentNumber(dm(), DocumentKind::Purchase, QDate(2026, 1, 15), false), "JH202601150001");
    EXPECT_EQ(count("进货单号"), 0) << "a preview registers nothing";
}

TEST_F(DocumentsTest, AStockMoveAddsToTheStoreRowOrStartsItAndMovesTheTotalWhenAsked)
{
    // The last argument is the item's total, 10, which matches the 10 pieces set in the store
    // below.
    addGoods("101", "可乐", 2, true, 10);
    setStock("101", "主仓库", 10);
    struct Case
    {
        const char* name;
        QString code;
        QString store;
        double change;
        bool totalMoves;
        QVariant storeAfter;
        double totalAfter;
    };
    // Each case starts from the state the previous one left.
    const QList<Case> cases = {
        {"existing row gains", "101", "主仓库", 5, true, 15.0, 15},
        {"negative quantity lowers both", "101", "主仓库", -2.5, true, 12.5, 12.5},
        {"a store without a row starts below zero", "101", "二号库", -3, true, -3.0, 9.5},
        {"a transfer leaves the total", "101", "二号库", 4, false, 1.0, 9.5},
        {"an item no longer in the catalogue moves only its store row", "999", "主仓库", 7, true, 7.0, 0},
    };
    // Traced for 101: 10 + 5 = 15 and 15 - 2.5 = 12.5, in store and total alike. 二号库 has no row
    // and starts at -3, taking the total to 9.5. The transfer's +4 brings that store to 1 and
    // leaves the total at 9.5.
    for (const Case& c : cases) {
        stock::AdjustStoreStock(dm(), c.code, c.store, c.change, c.totalMoves);
        EXPECT_EQ(stockOf(c.code, c.store), c.storeAfter) << c.name;
        EXPECT_DOUBLE_EQ(totalOf(c.code), c.totalAfter) << c.name;
    }
    // The move for the unknown item must not create a catalogue row, although it does create its
    // store row.
    EXPECT_EQ(count("商品信息", "[项目编码]='999'"), 0);
    // 101 in two stores and 999 in one. 二号库 was moved twice and still has one row.
    EXPECT_EQ(count("商品库存"), 3);
}

TEST_F(DocumentsTest, LineAmountsAreRoundedToTheCentWithTiesToEven)
{
    struct Case
    {
        double price;
        double quantity;
        double amount;
    };
    // 0.25 x 0.5 = 0.125 goes down to the even 0.12, and 0.375 goes up to the even 0.38. 1.005 and
    // 2.675 lie slightly below the tie in binary, yet 2.675 must give 2.68, so the tie is judged
    // on the decimal value.
    for (const Case& c : {Case{2.5, 3, 7.5}, Case{0.25, 0.5, 0.12}, Case{0.75, 0.5, 0.38}, Case{1.005, 1, 1.0},
                          Case{0.135, 1, 0.14}, Case{3.3, -2, -6.6}, Case{9.99, 0, 0}, Case{2.675, 1, 2.68}})
        EXPECT_DOUBLE_EQ(stock::lineAmount(c.price, c.quantity), c.amount) << c.price << " x " << c.quantity;
}

TEST_F(DocumentsTest, EachKindWritesItsHeaderLinesAndStockMoves)
{
    addGoods("101", "可乐", 2, true, 10);
    addGoods("102", "啤酒", 3, true, 0);
    struct Case
    {
        DocumentKind kind;
        QString number;
        QString partner;
        double payable, paid, receivable, received;
        QString remark;
        // after the document: 101 in 主仓库, 101 in 二号库, 101's total, 102 in 主仓库
        QVariant main101, second101;
        double total101;
        QVariant main102;
    };
    // The states add up from case to case. 101 in the main store goes 10, 15, 10, 15, 10, 15; its
    // total follows except at the transfer, which takes 5 from 二号库 instead. The line of -1 for 102
    // moves the opposite way, so a purchase lowers it to -1 and a return brings it back to 0. An
    // empty second101 means that the store has no row yet.
    const QList<Case> cases = {
        {DocumentKind::Purchase, "JH202601150001", "鲜果行", 100, 80, 0, 0, "月初;进货仓库:主仓库", 15.0, {}, 15, -1.0},
        {DocumentKind::Return, "TH202601150001", "鲜果行", 0, 0, 100, 80, "月初;退货仓库:主仓库", 10.0, {}, 10, 0.0},
        {DocumentKind::Transfer, "DB202601150001", "本单位", 0, 0, 0, 0, "月初;从二号库调入主仓库", 15.0, -5.0, 10,
         -1.0},
        {DocumentKind::Loss, "SY202601150001", "本单位", 0, 0, 0, 0, "月初;报损仓库:主仓库", 10.0, -5.0, 5, 0.0},
        {DocumentKind::Gain, "SY202601150002", "本单位", 0, 0, 0, 0, "月初;报溢仓库:主仓库", 15.0, -5.0, 10, -1.0},
    };
    setStock("101", "主仓库", 10);
    for (const Case& c : cases) {
        // A save leaves its lines on the scratch table, so without this the second document would
        // hold four lines.
        exec("delete from [临时货单]");
        addLine("101", "可乐", 2, 5, 10, "2026-01-15 08:00:00");
        addLine("102", "啤酒", 3, -1, -3, "2026-01-15 08:05:00");
        const QString number = stock::SaveDocument(dm(), header(c.kind));
        EXPECT_EQ(number, c.number);
        data::Query h(dm().mainADOC, "select * from [单据汇总] where [单号]=:dh");
        h.bind("dh", number);
        h.open();
        ASSERT_TRUE(h.hasRow()) << number.toStdString();
        EXPECT_EQ(h.text("日期"), "2026-01-15 00:00:00");
        EXPECT_EQ(h.text("类型"), stock::typeOf(c.kind));
        EXPECT_EQ(h.text("单位名称"), c.partner) << number.toStdString();
        EXPECT_EQ(h.text("经手员工"), "张三");
        // The 100 and 80 of the header land in the payable pair for a purchase and in the
        // receivable pair for a return. The other three kinds owe nothing and store zeros.
        EXPECT_DOUBLE_EQ(h.real("应付帐款"), c.payable) << number.toStdString();
        EXPECT_DOUBLE_EQ(h.real("已付帐款"), c.paid) << number.toStdString();
        EXPECT_DOUBLE_EQ(h.real("应收帐款"), c.receivable) << number.toStdString();
        EXPECT_DOUBLE_EQ(h.real("已收帐款"), c.received) << number.toStdString();
        EXPECT_EQ(h.text("记录人"), "超级用户");
        // The header carries a date without a time and the lines say 08:00 and 08:05, so the save
        // stamps this time itself.
        EXPECT_EQ(h.text("登记时间"), "2026-01-15 10:00:00");
        EXPECT_EQ(h.text("备注"), c.remark);
        EXPECT_EQ(stockOf("101", "主仓库"), c.main101) << number.toStdString();
        EXPECT_EQ(stockOf("101", "二号库"), c.second101) << number.toStdString();
        EXPECT_DOUBLE_EQ(totalOf("101"), c.total101) << number.toStdString();
        EXPECT_EQ(stockOf("102", "主仓库"), c.main102) << number.toStdString();
        // The snapshot puts a line break between rows, so one break means two rows.
        EXPECT_EQ(snapshot("临时货单").count('\n'), 1) << "the lines stay on the scratch table";
        data::Query lines(dm().mainADOC, "select * from [单据明细] where [货单编号]=:dh order by rowid");
        lines.bind("dh", number);
        lines.open();
        ASSERT_EQ(lines.recordCount(), 2);
        EXPECT_EQ(lines.text("单据类型"), stock::typeOf(c.kind));
        EXPECT_EQ(lines.text("项目编码"), "101");
        EXPECT_EQ(lines.text("时间"), "2026-01-15 08:00:00") << "the time the line was picked";
        EXPECT_EQ(lines.text("单位名称"), c.partner);
        lines.next();
        EXPECT_DOUBLE_EQ(lines.real("金额"), -3);
    }
}

TEST_F(DocumentsTest, ATransferWithinOneStoreLeavesItsQuantityAndIsRecorded)
{
    addGoods("101", "可乐", 2, true, 10);
    setStock("101", "主仓库", 10);
    addLine("101", "可乐", 2, 3, 6);
    // Source and target are the same row, so 3 is taken and 3 is added and the quantity ends at
    // 10. The line is still written to the document.
    auto h = header(DocumentKind::Transfer);
    h.sourceStore = "主仓库";
    EXPECT_EQ(stock::SaveDocument(dm(), h), "DB202601150001");
    EXPECT_EQ(stockOf("101", "主仓库"), 10.0);
    EXPECT_DOUBLE_EQ(totalOf("101"), 10);
    EXPECT_EQ(count("单据明细", "[货单编号]='DB202601150001'"), 1);
}

TEST_F(DocumentsTest, AnEmptyDocumentIsRefusedAndUsesNoNumber)
{
    // Nothing was put on the scratch table. The refusal must leave the registry empty too, or the
    // day's sequence would have a gap.
    EXPECT_THROW(stock::SaveDocument(dm(), header(DocumentKind::Purchase)), data::Error);
    EXPECT_EQ(count("进货单号"), 0);
    EXPECT_EQ(count("单据汇总"), 0);
}

// A save that fails at any step leaves every table as it was, the lines on the scratch table
// for another try, and its number unused.
TEST_F(DocumentsTest, ASaveFailingAtAnyStepLeavesEveryTableAsItWas)
{
    addGoods("101", "可乐", 2, true, 10);
    // 102 has a total but no store row, so one save has to update a store row for 101 and insert
    // one for 102. Both stock triggers below depend on that.
    addGoods("102", "啤酒", 3, true, 4);
    setStock("101", "主仓库", 10);
    addLine("101", "可乐", 2, 5, 10);
    addLine("102", "啤酒", 3, 1, 3);
    struct Case
    {
        const char* step;
        QString trigger;
    };
    // One trigger for each table write, in different places of the save. The last one lets the
    // first line in and fails on the second, when a header, a number and a line are already
    // written.
    const QList<Case> cases = {
        {"registry", "before insert on [进货单号]"},
        {"header", "before insert on [单据汇总]"},
        {"item total", "before update on [商品信息]"},
        {"store row", "before update on [商品库存]"},
        {"new store row", "before insert on [商品库存]"},
        {"second line", "before insert on [单据明细] when (select count(*) from [单据明细])>=1"},
    };
    const QString before = snapshotAll();
    for (const Case& c : cases) {
        // In SQLite raise(abort) undoes the failing statement and keeps the earlier ones of the
        // transaction, so the unchanged snapshot depends on the rollback of the whole save.
        exec(QStringLiteral("create trigger fail_save %1 begin select raise(abort, 'fails'); end").arg(c.trigger));
        // runAction turns the exception into a false result and one message, as the two
        // expectations below check.
        const bool saved =
            ui::runAction(dm().mainADOC, [&] { stock::SaveDocument(dm(), header(DocumentKind::Purchase)); });
        EXPECT_FALSE(saved) << c.step;
        EXPECT_EQ(messages().take().size(), 1) << c.step;
        EXPECT_EQ(snapshotAll(), before) << c.step;
        // The next case creates a trigger of the same name, which would fail while this one
        // exists.
        exec("drop trigger fail_save");
    }
    // Six failed saves came before, and the number is still the first of the day.
    EXPECT_EQ(stock::SaveDocument(dm(), header(DocumentKind::Purchase)), "JH202601150001")
        << "the number no failed save stored";
    EXPECT_EQ(stockOf("101", "主仓库"), 15.0) << "moved once";
    // 102 started without a store row, so its single piece makes the row 1.0.
    EXPECT_EQ(stockOf("102", "主仓库"), 1.0);
}

TEST_F(DocumentsTest, TheHandOverAppendsThePickListInItsOrderAndReopeningReplacesTheLines)
{
    // A line already on the scratch table; the hand-over must append after it and not replace it.
    addLine("900", "旧行", 1, 1, 1);
    insert("临时新增货单",
           {{"项目编码", "102"}, {"项目名称", "啤酒"}, {"金额", 6.0}, {"当前时间", "2026-01-15 09:00:00"}});
    insert("临时新增货单",
           {{"项目编码", "101"}, {"项目名称", "可乐"}, {"金额", 4.5}, {"当前时间", "2026-01-15 09:01:00"}});
    stock::HandOverPickList(dm());
    EXPECT_EQ(scalar("select group_concat([项目编码], ',') from (select [项目编码] from [临时货单] order by rowid)"),
              "900,102,101");
    // 1 for the old line, 6 and 4.5 for the two picked ones.
    EXPECT_DOUBLE_EQ(stock::scratchTotal(dm()), 11.5);

    addDetail("JH202601140001", "进货", "B2", "乙", 2, 5, "鲜果行", "2026-01-14 08:00:00");
    addDetail("JH202601140001", "进货", "A1", "甲", 1, 1.25, "鲜果行", "2026-01-14 08:01:00");
    // Belongs to another number, so reopening the first document must not bring it in.
    addDetail("JH202601140002", "进货", "C3", "丙", 9, 9, "鲜果行");
    // Reopening replaces: the three lines handed over above are gone afterwards, and the two of
    // this number remain.
    stock::LoadDocumentLines(dm(), "JH202601140001");
    EXPECT_EQ(snapshot("临时货单"), "A1|甲|个|1.25|1|1.25|2026-01-14 08:01:00\nB2|乙|个|2.5|2|5|2026-01-14 08:00:00");
}

TEST_F(DocumentsTest, TheLinesOfAPeriodComeInNumberAndItemOrderWhicheverWayTheyAreRead)
{
    // 6,000 lines, one every three hours back from the evening of 2026-01-15. Numbers and codes
    // differ in case only ("jh" and "JH", "a1" and "A1"), so the order compares them without regard
    // to case and leaves the ties to the rowid; a year holds enough lines to be walked in order.
    exec("insert into [单据明细] ([货单编号],[单据类型],[项目编码],[项目名称],[数量],[金额],[时间],[单位名称]) "
         "select case i % 5 when 0 then 'DB' when 1 then 'jh' when 2 then 'JH' when 3 then 'SY' else 'th' end || "
         "printf('20250101%04d', (i / 7) % 211), case i % 2 when 0 then '进货' else '调拨' end, "
         "case i % 3 when 0 then 'a' else 'A' end || (i % 4), 'L' || i, 1, 1, "
         "datetime('2026-01-15 23:00:00', '-' || (i * 3) || ' hours'), '本单位' "
         "from (with recursive n(i) as (select 0 union all select i + 1 from n where i < 5999) select i from n)");
    struct Line
    {
        QString number, code, time, kind, name;
        qint64 rowid;
    };
    QList<Line> all;
    {
        data::Query q(dm().mainADOC, "select [货单编号],[项目编码],[时间],[单据类型],[项目名称],rowid "
                                     "from [单据明细] order by rowid");
        q.open();
        for (; !q.eof(); q.next())
            all.append({q.field(0).toString(), q.field(1).toString(), q.field(2).toString(), q.field(3).toString(),
                        q.field(4).toString(), q.field(5).toLongLong()});
    }
    // Folds the letters A to Z and no others, as SQLite's NOCASE does, so the expected order ties
    // exactly where the database does.
    auto fold = [](QString text) {
        for (QChar& c : text)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + 32);
        return text;
    };

    using Condition = data::Query::Condition;
    struct Case
    {
        const char* name;
        QString from, to;
        QList<Condition> filter;
        bool walks;
    };
    const QString yearFrom = "2025-01-15 00:00:00";
    const QString dayEnd = "2026-01-15 23:59:59";
    // The lines lie three hours apart, eight to a day, so a day holds 8 and the year from
    // 2025-01-15 holds 2,928. The case with included bounds must return exactly the lines of 20:00
    // and 23:00. The walk depends on the period and the filter, not on the rows found: a year of a
    // kind without lines still walks, while adding a name condition stops it.
    const QList<Case> cases = {
        {"a day", "2026-01-15 00:00:00", dayEnd, {}, false},
        {"a year", yearFrom, dayEnd, {}, true},
        {"everything", "2000-01-01 00:00:00", "2099-12-31 23:59:59", {}, true},
        {"bounds included", "2026-01-15 20:00:00", "2026-01-15 23:00:00", {}, false},
        {"an end before the start", dayEnd, yearFrom, {}, false},
        {"a year of one kind", yearFrom, dayEnd, {{"[单据类型]", Condition::Equals, "进货"}}, true},
        {"a year of a kind no line has", yearFrom, dayEnd, {{"[单据类型]", Condition::Equals, "报损"}}, true},
        {"a week of one kind", "2026-01-08 00:00:00", dayEnd, {{"[单据类型]", Condition::Equals, "调拨"}}, false},
        {"a year, one kind and a name",
         yearFrom,
         dayEnd,
         {{"[单据类型]", Condition::Equals, "进货"}, {"[项目名称]", Condition::Contains, "7"}},
         false},
    };
    dm().ADOQ_djmx.setPageSize(data::Query::kDefaultPageSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Line> expected;
        for (const Line& line : all) {
            // Times are written from year to second with fixed width, so comparing them as text
            // compares them in time. A reversed period keeps nothing.
            bool keep = line.time >= c.from && line.time <= c.to;
            for (const Condition& f : c.filter) {
                const QString value = f.value.toString();
                // The cases pair Equals with the kind and Contains with the name, and this relies
                // on that pairing; another combination would be tested against the wrong column.
                keep = keep && (f.match == Condition::Equals ? line.kind == value : line.name.contains(value));
            }
            if (keep)
                expected.append(line);
        }
        // The first lines show the ties: i = 1 gives jh202501010000 with A1 and i = 2 gives
        // JH202501010000 with A2. The numbers are equal once folded, so the codes decide; where
        // these are equal too, the rowid does.
        std::stable_sort(expected.begin(), expected.end(), [&](const Line& a, const Line& b) {
            const int byNumber = fold(a.number).compare(fold(b.number));
            if (byNumber != 0)
                return byNumber < 0;
            const int byCode = fold(a.code).compare(fold(b.code));
            return byCode != 0 ? byCode < 0 : a.rowid < b.rowid;
        });
        QStringList want;
        // Names are L and the running number, hence unique, so equal name lists mean the same rows
        // in the same order.
        for (const Line& line : expected)
            want << line.name;

        stock::OpenDocumentLines(dm(), c.from, c.to, c.filter);
        data::Query& lines = dm().ADOQ_djmx;
        // The walk is recognised by its SQL text, since both ways of reading must return the same
        // rows.
        EXPECT_EQ(lines.sql() == QString::fromUtf8(TzorvexDMForm::kDjmxInOrder), c.walks);
        EXPECT_EQ(lines.columns().first(), "货单编号") << "every column of the line, as before";
        QStringList got;
        for (int row = 0; row < lines.recordCount(); ++row) {
            lines.setRow(row);
            got << lines.text("项目名称");
        }
        EXPECT_EQ(got.size(), want.size());
        EXPECT_EQ(got, want) << "every page, in order";
    }
}

TEST_F(DocumentsTest, APaymentAddsToTheKindsSettledTotalToTheCent)
{
    addHeader("JH202601150001", "进货", "鲜果行", 100, 80);
    const qint64 id = scalar("select rowid from [单据汇总]").toLongLong();
    // 80 + 10.1 + 0.2 must be stored as exactly 90.3. The check uses EXPECT_EQ, so a binary
    // remainder in the last digits would fail it.
    stock::AddPayment(dm(), id, stock::kPayMode, 10.1);
    stock::AddPayment(dm(), id, stock::kPayMode, 0.2);
    EXPECT_EQ(scalar("select [已付帐款] from [单据汇总]").toDouble(), 90.3);
    // The mode chooses the column, not the kind of document: this is a purchase, and the 5 still
    // goes to the received side.
    stock::AddPayment(dm(), id, stock::kCollectMode, 5);
    EXPECT_EQ(scalar("select [已收帐款] from [单据汇总]").toDouble(), 5.0);
    stock::AddPayment(dm(), id, 0, 50);
    EXPECT_DOUBLE_EQ(scalar("select [已付帐款]+[已收帐款] from [单据汇总]").toDouble(), 95.3)
        << "mode 0 writes nothing";

    // The arguments are payable, paid, receivable and received. 9.70 is still open here and one
    // cent in the third check, while the excess of 0.000000001 vanishes in cents and a document of
    // zeros counts as settled.
    EXPECT_TRUE(stock::isUnsettled(100, 90.3, 0, 0));
    EXPECT_FALSE(stock::isUnsettled(100, 100.000000001, 0, 0)) << "compared in cents";
    EXPECT_TRUE(stock::isUnsettled(0, 0, 5, 4.99));
    EXPECT_FALSE(stock::isUnsettled(0, 0, 0, 0));
}

} // namespace
