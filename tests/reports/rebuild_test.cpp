/*
 * Calls the functions that refill the report tables directly, without a window, and compares the
 * tables as text rows joined by '|'. The fixture classes share one pattern: add bills, lines or
 * records, run a rebuild, read the table back in a fixed order. The cases pin down the arithmetic
 * (rounding, signs, prices from sums), the bounds of periods, and the rule that a rebuild replaces
 * its table whole or, when it fails, leaves it as it was. The income and expense rebuild also
 * depends on a kind filter set beforehand in the data module. The last checks turn typed dates and
 * times into query bounds.
 */
#include "reports_fixture.h"

#include "data/error.h"
#include "reports/period.h"
#include "reports/rebuilds.h"

#include <functional>

namespace {

using test::ReportsTest;

// Days of January 2026; a period that reaches further back has to write out its QDate.
QDate day(int d)
{
    return QDate(2026, 1, d);
}

// The time must be a valid HH:mm:ss. QDateTime takes midnight for an invalid time, so a typing
// error here would shift a bound without an error.
QDateTime at(int d, const char* time)
{
    return QDateTime(day(d), QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss")));
}

// ---- per-date takings

class DailySummaryTest : public ReportsTest
{
protected:
    void SetUp() override
    {
        // Has to run first, since the bills below need the database it sets up.
        ReportsTest::SetUp();
        // Two bills on the 14th, one of each other state on the 15th, one on the 16th.
        addBill({.number = "ZD202601140001",
                 .day = "2026-01-14",
                 .consumed = 100,
                 .discount = 10,
                 .received = 90,
                 .cash = 90});
        addBill({.number = "ZD202601140002",
                 .day = "2026-01-14",
                 .time = "23:59:59",
                 .consumed = 50.5,
                 .received = 50.5,
                 .card = 50.5});
        addBill({.number = "ZD202601150001", .state = "挂帐", .consumed = 80, .received = 0, .signedOff = 3});
        addBill({.number = "ZD202601150002", .state = "免费", .consumed = 40, .discount = 40});
        addBill({.number = "ZD202601150003", .state = "退单", .consumed = 7});
        addBill({.number = "ZD202601150004",
                 .state = "充值卡充值",
                 .consumed = 500,
                 .discount = 100,
                 .received = 400,
                 .cash = 400});
        addBill({.number = "ZD202601160001", .day = "2026-01-16", .consumed = 20, .received = 20, .voucher = 20});
    }
    // The work table has no order of its own to rely on, so the rows are sorted by date. Columns
    // follow the select list, which is how to read the expected strings.
    QStringList summary()
    {
        return rows("select [结算日期],[消费金额],[优惠金额],[实收金额],[签单/抹零],[现金],[储值卡],[代金券],[信用卡] "
                    "from [月营业报表] order by [结算日期]");
    }
};

TEST_F(DailySummaryTest, SumsEachSettlementDateOverTheChosenDaysAndState)
{
    struct Case
    {
        const char* name;
        QDate from;
        QDate to;
        const char* state;
        QStringList expected;
    };
    // The 15th adds up bills of four states: consumed 80 + 40 + 7 + 500 = 627, discount 40 + 100 =
    // 140, received and cash 400 from the top-up, and 3 signed off. With a state chosen, a date
    // without such a bill gets no row at all, so 已结帐 skips the 15th instead of showing zeros.
    const Case cases[] = {
        {"every state, the end day counts",
         day(14),
         day(15),
         "",
         {"2026-01-14 00:00:00|150.5|10|140.5|0|90|50.5|0|0", "2026-01-15 00:00:00|627|140|400|3|400|0|0|0"}},
        {"one day", day(16), day(16), "", {"2026-01-16 00:00:00|20|0|20|0|0|0|20|0"}},
        {"settled bills only",
         day(14),
         day(16),
         "已结帐",
         {"2026-01-14 00:00:00|150.5|10|140.5|0|90|50.5|0|0", "2026-01-16 00:00:00|20|0|20|0|0|0|20|0"}},
        {"charged bills only", day(14), day(16), "挂帐", {"2026-01-15 00:00:00|80|0|0|3|0|0|0|0"}},
        {"free bills only", day(14), day(16), "免费", {"2026-01-15 00:00:00|40|40|0|0|0|0|0|0"}},
        {"a start after the end", day(16), day(14), "", {}},
        {"days without bills", day(1), day(13), "", {}},
    };
    // The table is not cleared between cases, so a case also shows that the rows of the one before
    // are gone. The last two must end with an empty table.
    for (const Case& c : cases) {
        reports::RebuildDailySummary(dm(), c.from, c.to, QString::fromUtf8(c.state));
        EXPECT_EQ(summary(), c.expected) << c.name;
    }
    // Running it again gives the same table: it is emptied first.
    reports::RebuildDailySummary(dm(), day(14), day(15));
    // Leaving out the state means every state.
    reports::RebuildDailySummary(dm(), day(14), day(15));
    EXPECT_EQ(summary().size(), 2);
}

// ---- goods sold

class GoodsSummaryTest : public ReportsTest
{
protected:
    QStringList summary()
    {
        return rows("select [消费项目],[销售数量],[销售单价],[销售金额] from [商品消费汇总] order by [消费项目]");
    }
    // Rebuilds for the whole of the 15th. An empty name means no name filter.
    void rebuild(const QString& name = {})
    {
        reports::RebuildGoodsConsumptionSummary(dm(), at(15, "00:00:00"), at(15, "23:59:59"), name);
    }
};

// Writes a moment in the text form the test lines use, so bounds computed with addSecs can be
// booked as they are.
QString stamp(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TEST_F(GoodsSummaryTest, PriceIsRoundedFromTheSumsTiesToEven)
{
    struct Case
    {
        const char* name;
        QList<std::pair<double, double>> lines; // quantity, amount
        const char* expected;
    };
    // The price is the summed amount divided by the summed quantity. 0.25 / 2 = 0.125 and 0.75 / 2
    // = 0.375 are exact in binary, so they are true ties and go to the even cent, 0.12 and 0.38.
    // 10 + 10 over 1 + 2 gives 6.67. When the quantity sums to 0 there is nothing to divide by,
    // and the amount 5 - 2 = 3 stands as the price.
    const Case cases[] = {
        {"12.5 cents rounds down to even", {{2, 0.25}}, "可乐|2|0.12|0.25"},
        {"37.5 cents rounds up to even", {{2, 0.75}}, "可乐|2|0.38|0.75"},
        {"from the final sums, not line by line", {{1, 10}, {2, 10}}, "可乐|3|6.67|20"},
        {"quantities that cancel keep the amount as price", {{1, 5}, {-1, -2}}, "可乐|0|3|3"},
    };
    // The case with cancelling quantities has to stay last, because the check after the loop reads
    // the table it leaves behind.
    for (const Case& c : cases) {
        exec("delete from [结帐清单]");
        for (const auto& [quantity, amount] : c.lines)
            addLine("ZD1", "可乐", quantity, amount);
        rebuild();
        EXPECT_EQ(summary(), QStringList{QString::fromUtf8(c.expected)}) << c.name;
    }
    // The item whose quantities cancel stays in the table but not in the view.
    dm().ADODS_spxfhz.open();
    EXPECT_EQ(dm().ADODS_spxfhz.recordCount(), 0);
}

TEST_F(GoodsSummaryTest, ItemsByNameWithinTheBookingPeriod)
{
    // This line sits on the first second of the period and the two at 23:59:59 on the last; all
    // three count. The 可乐 lines of the 14th and the 16th are one second outside, which leaves 可乐
    // at one piece.
    addLine("ZD1", "可乐", 1, 5, "2026-01-15 00:00:00");
    addLine("ZD1", "可乐(退)", -1, -5, "2026-01-15 12:00:00");
    addLine("ZD1", "可乐(赠)", 1, 0, "2026-01-15 12:00:00");
    addLine("ZD1", "100%果汁", 2, 16, "2026-01-15 23:59:59");
    addLine("ZD1", "橙汁", 1, 8, "2026-01-15 23:59:59");
    // Neither minimum-charge name may reach the summary, not even when the search is for 最低.
    addLine("ZD1", "最低消费", 1, 100, "2026-01-15 12:00:00");
    addLine("ZD1", "最低消费补差", 1, 30, "2026-01-15 12:00:00");
    addLine("ZD1", "可乐", 1, 5, "2026-01-14 23:59:59");
    addLine("ZD1", "可乐", 1, 5, "2026-01-16 00:00:00");
    // Names compare without regard to ASCII case, as item names always have.
    addLine("ZD1", "Cola", 1, 3, "2026-01-15 12:00:00");
    // Merged with the line above: 1 + 2 pieces for 3 + 6 gives "Cola|3|3|9".
    addLine("ZD1", "cola", 2, 6, "2026-01-15 12:00:00");
    // Settled today, booked yesterday: the booking time counts.
    addLine("ZD1", "雪碧", 1, 4, "2026-01-14 22:00:00", "2026-01-15 09:00:00");

    rebuild();
    // A returned item keeps a positive price, since -5 / -1 = 5.
    EXPECT_EQ(summary(), QStringList({"100%果汁|2|8|16", "Cola|3|3|9", "可乐|1|5|5", "可乐(赠)|1|0|0",
                                      "可乐(退)|-1|5|-5", "橙汁|1|8|8"}));
    struct Case
    {
        const char* name;
        QStringList expected;
    };
    // The name matches anywhere in the item, so 可乐 also finds its (赠) and (退) variants. Letters
    // match in either case. "%" and "_" are ordinary characters: the first occurs in 100%果汁, the
    // second in no item.
    for (const Case& c :
         {Case{"可乐", {"可乐|1|5|5", "可乐(赠)|1|0|0", "可乐(退)|-1|5|-5"}}, Case{"%", {"100%果汁|2|8|16"}},
          Case{"cOL", {"Cola|3|3|9"}}, Case{"最低", {}}, Case{"_", {}}}) {
        rebuild(QString::fromUtf8(c.name));
        EXPECT_EQ(summary(), c.expected) << c.name;
    }
}

TEST_F(GoodsSummaryTest, AQuantityThatIsNoNumberStopsAndLeavesTheTable)
{
    addLine("ZD1", "可乐", 1, 5);
    rebuild();
    const QStringList before = summary();
    // An empty text as quantity is neither 0 nor skipped; it has to stop the rebuild.
    addLine("ZD1", "雪碧", QString(""), 4);
    // EXPECT_THROW would not do here, since the message is checked too. The failure line is
    // reached when nothing was thrown.
    try {
        rebuild();
        ADD_FAILURE() << "rebuilt";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.message(), "'' is not a valid floating point value");
    }
    EXPECT_EQ(summary(), before);
    // A line that is filtered out does not stop it.
    rebuild("可乐");
    // The name filter keeps the bad 雪碧 line out, and 可乐 alone gives the same table as before.
    EXPECT_EQ(summary(), before);
}

TEST_F(GoodsSummaryTest, ALongPeriodSumsItsLinesAsADayDoes)
{
    // A long period reads its lines item by item, a day reads them in time order: the same lines
    // at the ends of either give the same summary.
    struct Period
    {
        const char* name;
        QDateTime begin;
        QDateTime end;
    };
    // The second period runs 92 days, from 16 October to 15 January, and ends at the same second
    // as the first.
    const Period periods[] = {{"a day", at(15, "00:00:00"), at(15, "23:59:59")},
                              {"a quarter", QDateTime(QDate(2025, 10, 16), QTime(0, 0, 0)), at(15, "23:59:59")}};
    for (const Period& p : periods) {
        exec("delete from [结帐清单]");
        const QString first = stamp(p.begin);
        const QString last = stamp(p.end);
        addLine("ZD1", "可乐", 1, 10, first);
        addLine("ZD1", "可乐", 2, 10, last);
        // This line and the next lie one second outside either end. Their 5 pieces would change
        // both the quantity and the price of 可乐.
        addLine("ZD1", "可乐", 5, 50, stamp(p.begin.addSecs(-1)));
        addLine("ZD1", "可乐", 5, 50, stamp(p.end.addSecs(1)));
        // Written before Cola but booked later. The summary shows Cola, the spelling of the
        // earlier booking.
        addLine("ZD1", "cola", 2, 6, last);
        addLine("ZD1", "Cola", 1, 3, first);
        addLine("ZD1", "可乐(退)", -1, -5, last);
        addLine("ZD1", "果汁", 1, 5, first);
        addLine("ZD1", "果汁", -1, -2, last);
        addLine("ZD1", "100%果汁", 2, 0.25, first);
        addLine("ZD1", "最低消费", 1, 100, first);
        addLine("ZD1", "最低消费补差", 1, 30, last);
        // A bad quantity just after the end must not disturb the rebuild, because the line is
        // outside the period.
        addLine("ZD1", "雪碧", QString(""), 4, stamp(p.end.addSecs(1)));
        auto rebuild = [&](const char* name) {
            reports::RebuildGoodsConsumptionSummary(dm(), p.begin, p.end, QString::fromUtf8(name));
            return summary();
        };
        // 可乐 is 3 pieces for 20, hence 6.67. 果汁 cancels to 0 pieces and keeps 3 as its price.
        // 100%果汁 again has the tie 0.125, so both ways of reading must round alike.
        EXPECT_EQ(rebuild(""), QStringList({"100%果汁|2|0.12|0.25", "Cola|3|3|9", "可乐|3|6.67|20", "可乐(退)|-1|5|-5",
                                            "果汁|0|3|3"}))
            << p.name;
        EXPECT_EQ(rebuild("cOL"), QStringList({"Cola|3|3|9"})) << p.name;
        EXPECT_EQ(rebuild("%"), QStringList({"100%果汁|2|0.12|0.25"})) << p.name;
        EXPECT_EQ(rebuild("最低"), QStringList()) << p.name;

        // A quantity that is no number, in the period, stops the rebuild with it.
        const QStringList before = summary();
        struct Bad
        {
            QList<QVariant> quantities;
            const char* shown;
        };
        // A null quantity on its own is reported as ''. With null, 1 and 两 under one name, the
        // message names 两.
        for (const Bad& bad :
             {Bad{{QVariant()}, "''"}, Bad{{QString("两")}, "'两'"}, Bad{{QVariant(), 1, QString("两")}, "'两'"}}) {
            // Removes the bad lines of the previous case, so the message can come from this case
            // alone. In the first pass it removes the line booked after the end.
            exec("delete from [结帐清单] where [消费项目]='雪碧'");
            for (const QVariant& quantity : bad.quantities)
                addLine("ZD1", "雪碧", quantity, 4, last);
            try {
                rebuild("");
                ADD_FAILURE() << p.name << " rebuilt";
            } catch (const data::Error& e) {
                EXPECT_EQ(e.message(), QString("%1 is not a valid floating point value").arg(bad.shown)) << p.name;
            }
            EXPECT_EQ(summary(), before) << p.name;
        }
    }
}

// ---- income and expense totals

class IncomeExpenseTest : public ReportsTest
{
protected:
    // Sorted by rowid, so the comparison also checks the order in which the rebuild wrote its
    // rows.
    QStringList summary() { return rows("select * from [费用收入汇总] order by rowid"); }
};

TEST_F(IncomeExpenseTest, OneRowPerNameWithTheTypeAndNoteOfItsLatestRecord)
{
    // 工资 exists as a type of expense and of income with different notes, so the note in the result
    // tells which type was looked up.
    addType("费用项目", "工资", "员工工资");
    addType("收入项目", "工资", "代收工资");
    addType("收入项目", "租金", "场地出租");
    addRecord("2026-01-10", "工资", "费用", -3000);
    addRecord("2026-01-12", "工资", "收入", 200);
    addRecord("2026-01-12", "工资", "费用", -100); // the same day, written later: the latest
    addRecord("2026-01-11", "租金", "收入", 500);
    addRecord("2026-01-11", "水费", "费用", -80); // its type was deleted: no note
    addRecord("2026-01-20", "租金", "收入", 999); // outside the range

    // The filter is kept in the data module and read by the rebuild, so it has to be set before
    // the call. An empty kind lets both through.
    reports::setRecordKindFilter(dm(), {});
    reports::RebuildIncomeExpenseSummary(dm(), day(10), day(12));
    // Names come latest record first: 水费 and 租金 share a day, 水费 was written later.
    EXPECT_EQ(summary(), QStringList({"工资|-2900|费用|员工工资", "水费|-80|费用|", "租金|500|收入|场地出租"}));

    // With income alone, 工资 falls from -3000 + 200 - 100 = -2900 to 200, and its type and note
    // change to those of the income type.
    reports::setRecordKindFilter(dm(), QStringLiteral("收入"));
    reports::RebuildIncomeExpenseSummary(dm(), day(10), day(12));
    EXPECT_EQ(summary(), QStringList({"工资|200|收入|代收工资", "租金|500|收入|场地出租"}));

    reports::RebuildIncomeExpenseSummary(dm(), day(12), day(10));
    EXPECT_TRUE(summary().isEmpty()) << "a start after the end";
}

TEST_F(IncomeExpenseTest, ASaveBooksTodayAndRebuildsUnderTheFilterInForce)
{
    addType("费用项目", "工资", "员工工资");
    reports::setRecordKindFilter(dm(), QStringLiteral("费用"));
    // The flag false marks an expense: the amount is entered as 20 and booked as -20. An income
    // keeps its sign, so the -5 below stays -5. Blanks around the note are removed.
    reports::IncomeExpenseRecord expense{false, "工资", 20, "张三", "李四", "  一月  "};
    reports::SaveIncomeExpenseRecord(dm(), expense, day(15), day(15));
    reports::IncomeExpenseRecord income{true, "租金", -5, "张三", "李四", ""};
    reports::SaveIncomeExpenseRecord(dm(), income, day(15), day(15));
    EXPECT_EQ(rows("select * from [费用收入] order by rowid"),
              QStringList(
                  {"2026-01-15 00:00:00|工资|费用|-20|张三|李四|一月", "2026-01-15 00:00:00|租金|收入|-5|张三|李四|"}));
    EXPECT_EQ(summary(), QStringList({"工资|-20|费用|员工工资"})) << "the new income is not listed under 费用";

    // A save whose rebuild fails leaves neither the record nor a changed summary.
    breakInsertsAfter("费用收入汇总", 0);
    EXPECT_THROW(reports::SaveIncomeExpenseRecord(dm(), expense, day(15), day(15)), data::Error);
    // Still the two earlier records: the record and the summary are saved in one piece or not at
    // all.
    EXPECT_EQ(count("费用收入"), 2);
    EXPECT_EQ(summary(), QStringList({"工资|-20|费用|员工工资"}));
}

// ---- the business statement

class StatementTest : public ReportsTest
{
protected:
    QStringList statement() { return rows("select * from [经营情况] order by rowid"); }
};

TEST_F(StatementTest, LinesForThePeriodAndForAllTime)
{
    // Sales: every bill by its amount received, whatever its state.
    addBill({.number = "ZD202601150001", .received = 250});
    addBill({.number = "ZD202601150002", .state = "充值卡充值", .received = 50});
    addBill({.number = "ZD202601010001", .day = "2026-01-01", .received = 1000});
    // Cost: each line once, at the first goods row of its name; 场租费 and unknown names cost nothing.
    addGoods("T01", "可乐", 2, 10);
    // 场租费 costs nothing in the period, where the cost is 5 × 2 = 10 for 可乐. The all-time cost
    // comes from the goods rows instead, 2 × 10 + 3 × 0 + 50 × 1 = 70, and there 场租费 does count.
    addGoods("T02", "可乐", 3, 0);
    addGoods("T03", "场租费", 50, 1);
    addLine("ZD202601150001", "可乐", 5, 25, "2026-01-15 00:00:00");
    addLine("ZD202601150001", "场租费", 1, 100, "2026-01-15 12:00:00");
    addLine("ZD202601150001", "桑拿", 1, 68, "2026-01-15 12:00:00");
    // The first second after the period; one more 可乐 would raise the cost from 10 to 12.
    addLine("ZD202601150001", "可乐", 1, 5, "2026-01-16 00:00:00");
    // Other income and expenses; the shared name 杂项 is both a type of income and of expense.
    addType("收入项目", "租金");
    addType("收入项目", "杂项");
    // A type without records gets no line. Neither does 相抵 below, whose two records cancel out.
    addType("收入项目", "从未使用");
    addType("费用项目", "工资");
    addType("费用项目", "杂项");
    addType("费用项目", "相抵");
    addRecord("2026-01-15", "租金", "收入", 40);
    addRecord("2026-01-05", "租金", "收入", 60);
    addRecord("2026-01-15", "杂项", "收入", 10);
    // A line of a shared name shows both kinds together: 10 - 4 = 6 under income and -6 under
    // expenses. The totals above keep the kinds apart, with 50 for income and 40 for expenses.
    addRecord("2026-01-15", "杂项", "费用", -4);
    addRecord("2026-01-15", "工资", "费用", -30);
    addRecord("2026-01-02", "相抵", "费用", -7);
    addRecord("2026-01-03", "相抵", "费用", 7);
    // Still part of the total 30 + 4 + 6 = 40, though it gets no line of its own.
    addRecord("2026-01-15", "水费", "费用", -6); // its type was deleted

    // The profit is 350 - 50 = 300 and the margin 300 / 350 = 85.71%; over all time it is 1410 -
    // 110 = 1300, or 92.20%.
    reports::RebuildBusinessSituation(dm(), day(15), day(15));
    // Period: s 300, i 50, c 10, e 40; all time: S 1300, I 110, C 70, E 40.
    EXPECT_EQ(statement(),
              QStringList({"[收入类]|350.00|1410.00", "  销售收入|300.00|1300.00", "  其它收入|50.00|110.00",
                           "    租金|40.00|100.00", "    杂项|6.00|6.00", "[支出类]|50.00|110.00",
                           "  销售成本|10.00|70.00", "  其它支出|40.00|40.00", "    工资|30.00|30.00",
                           "    杂项|-6.00|-6.00", "[总利润]|300.00|1300.00", "  利润率|85.71%|92.20%"}));

    // A range without data: every period amount 0.00, all time unchanged, no income to divide by.
    reports::RebuildBusinessSituation(dm(), day(20), day(21));
    const QStringList empty = statement();
    EXPECT_EQ(empty.first(), "[收入类]|0.00|1410.00");
    EXPECT_EQ(empty.at(3), "    租金|0.00|100.00") << "a type used only outside the range is listed";
    // With an income of 0 the margin is a fixed text, whereas the all-time column can still be
    // divided.
    EXPECT_EQ(empty.last(), "  利润率|暂时无法统计|92.20%");
}

TEST_F(StatementTest, TakingsAndCostOfShortAndLongPeriodsAgainstAllTime)
{
    // Takings of 1, 2, 4, 8, 16 on the days around a quarter and 32 on a bill without a date.
    int number = 0;
    // Amounts are powers of two, so a sum reveals exactly which bills went into it.
    auto bill = [&](const char* day, double received) {
        addBill(
            {.number = QStringLiteral("ZD%1").arg(++number), .day = QString::fromLatin1(day), .received = received});
    };
    bill("2025-10-15", 1);
    bill("2025-10-16", 2);
    bill("2026-01-14", 4);
    bill("2026-01-15", 8);
    bill("2026-01-16", 16);
    // Without a date the bill belongs to no period, yet it counts for all time: 1 + 2 + 4 + 8 + 16
    // + 32 = 63.
    exec("insert into [结帐单] ([帐单号],[实收金额]) values ('ZD0',32)");
    // Each line is costed once, at the first goods row of its name as names compare: 可乐 at 1,
    // cola at 10, though the goods list holds both names twice.
    addGoods("T01", "可乐", 1);
    addGoods("T02", "Cola", 10);
    addGoods("T03", "可乐", 3);
    addGoods("T04", "COLA", 100);
    addGoods("T05", "场租费", 1000);
    addLine("ZD1", "可乐", 1, 0, "2025-10-15 23:59:59");
    addLine("ZD1", "cola", 2, 0, "2025-10-16 00:00:00");
    addLine("ZD1", "可乐", 4, 0, "2026-01-14 23:59:59");
    addLine("ZD1", "COLA", 8, 0, "2026-01-15 00:00:00");
    addLine("ZD1", "可乐", 16, 0, "2026-01-15 23:59:59");
    addLine("ZD1", "可乐", 32, 0, "2026-01-16 00:00:00");
    addLine("ZD1", "场租费", 1, 0, "2026-01-15 12:00:00");
    addLine("ZD1", "桑拿", 1, 0, "2026-01-15 12:00:00");
    struct Case
    {
        const char* name;
        QDate d1;
        QDate d2;
        const char* sales;
        const char* cost;
    };
    // For the day the cost is 8 × 10 for COLA plus 16 × 1 for 可乐, which is 96. The quarter adds 2
    // × 10 and 4 × 1 to make 120, and its sales are 2 + 4 + 8 = 14. A reversed range gives zero
    // whether its ends are near or far apart.
    const Case cases[] = {
        {"a day", day(15), day(15), "  销售收入|8.00|63.00", "  销售成本|96.00|0.00"},
        {"a quarter", QDate(2025, 10, 16), day(15), "  销售收入|14.00|63.00", "  销售成本|120.00|0.00"},
        {"a start after the end", day(16), day(14), "  销售收入|0.00|63.00", "  销售成本|0.00|0.00"},
        {"a start after the end, far apart", day(16), QDate(2025, 10, 15), "  销售收入|0.00|63.00",
         "  销售成本|0.00|0.00"},
    };
    for (const Case& c : cases) {
        reports::RebuildBusinessSituation(dm(), c.d1, c.d2);
        const QStringList lines = statement();
        // These fixed positions hold because the test defines no types, so no type lines push the
        // cost line down from index 4.
        EXPECT_EQ(lines.at(1), QString::fromUtf8(c.sales)) << c.name;
        EXPECT_EQ(lines.at(4), QString::fromUtf8(c.cost)) << c.name;
    }
}

TEST_F(StatementTest, ALossGivesANegativeMargin)
{
    addBill({.number = "ZD1", .received = 100});
    addRecord("2026-01-15", "工资", "费用", -300);
    reports::RebuildBusinessSituation(dm(), day(15), day(15));
    // Read from the end of the list, since the number of type lines above may vary. The expense
    // counts although 工资 has no type here.
    EXPECT_EQ(statement().at(statement().size() - 2), "[总利润]|-200.00|-200.00");
    EXPECT_EQ(statement().last(), "  利润率|-200.00%|-200.00%");
}

TEST(Margin, RoundsTiesToEven)
{
    struct Case
    {
        double income;
        double expenditure;
        const char* text;
    };
    // The margin is (income - expenditure) / income. 0.01 of 200 is 0.005%, a tie that goes to the
    // even 0.00, and 0.03 of 200 is 0.015%, which goes to 0.02. An income of 0.001 is treated like
    // none, while a negative one is divided as it stands: -100 / -50 = 200%.
    for (const Case& c : {Case{300, 100, "66.67%"}, Case{0, 100, "暂时无法统计"}, Case{0.001, 0, "暂时无法统计"},
                          Case{100, 150, "-50.00%"}, Case{200, 199.99, "0.00%"}, Case{200, 199.97, "0.02%"},
                          Case{100, 100, "0.00%"}, Case{-50, 50, "200.00%"}})
        EXPECT_EQ(reports::marginText(c.income, c.expenditure), QString::fromUtf8(c.text))
            << c.income << " " << c.expenditure;
}

// ---- commissions

class CommissionTest : public ReportsTest
{
protected:
    // Totals come back in the order they were written and the detail by service time, so the two
    // show different things about order.
    QStringList totals() { return rows("select * from [员工提成汇总] order by rowid"); }
    QStringList detail() { return rows("select * from [员工提成明细] order by [服务时间], rowid"); }
};

TEST_F(CommissionTest, RuleValueAndCommissionOfEachRecord)
{
    // Rule 2 pays a share of the value: 100 × 2 = 200, a tenth of which is 20. Rule 1 on the next
    // line pays 15 for each of 2 services, 30 in all; its value is still 88 × 2 = 176, and the
    // ratio is shown as 0.
    addCommission("01", "王芳", 2, 100, 2, 0.1, "2026-01-15 10:00:00");
    addCommission("01", "王芳", 1, 88, 2, 15, "2026-01-15 11:00:00");
    // A quantity of 0, and a price of 0 on the next line, both give a commission of 0, but the
    // records still appear in the detail.
    addCommission("01", "王芳", 2, 100, 0, 0.1, "2026-01-15 12:00:00");
    addCommission("01", "王芳", 2, 0, 1, 0.1, "2026-01-15 13:00:00");
    addCommission("01", "王芳", 2, 99.99, 1, 0.1, "2026-01-15 14:00:00", 0.85);
    reports::RebuildCommissionSummary(dm(), at(15, "00:00:00"), at(15, "23:59:59"));
    reports::RebuildCommissionDetail(dm(), "01", at(15, "00:00:00"), at(15, "23:59:59"));
    // 99.99 × 0.85 = 84.9915: value 84.99, commission 8.49915 → 8.50.
    EXPECT_EQ(
        detail(),
        QStringList({"2026-01-15 10:00:00|足疗|按比例提成|200|0.1|20", "2026-01-15 11:00:00|足疗|按金额提成|176|0|30",
                     "2026-01-15 12:00:00|足疗|按比例提成|0|0.1|0", "2026-01-15 13:00:00|足疗|按比例提成|0|0.1|0",
                     "2026-01-15 14:00:00|足疗|按比例提成|84.99|0.1|8.5"}));
    // 20 + 30 + 0 + 0 + 8.5 = 58.5, added up from the rounded commissions.
    EXPECT_EQ(totals(), QStringList({"01|王芳|58.5"}));
}

TEST_F(CommissionTest, TotalsAreRoundedAgainAfterEveryRecordInWritingOrder)
{
    // Three commissions of half a cent: each step rounds 0.005 to 0.00 (ties to even), so the total
    // stays 0, where a sum rounded once would give 0.02.
    for (const char* time : {"2026-01-15 12:00:00", "2026-01-15 10:00:00", "2026-01-15 11:00:00"})
        addCommission("07", "李娜", 2, 0.05, 1, 0.1, QString::fromLatin1(time));
    // One number under two names keeps the first record's, in writing order; one name under two
    // numbers gives two rows.
    addCommission("08", "赵敏", 1, 0, 1, 5, "2026-01-15 18:00:00");
    // Served earlier than the record above but written after it, so the row keeps the name 赵敏 and
    // adds both amounts to 10.
    addCommission("08", "赵敏敏", 1, 0, 1, 5, "2026-01-15 09:00:00");
    addCommission("09", "赵敏", 1, 0, 2, 5, "2026-01-15 09:00:00");
    // The bounds of the period count, to the second.
    addCommission("10", "钱七", 1, 0, 1, 1, "2026-01-15 00:00:00");
    // Both bounds count, so 钱七 gets 1 + 1 = 2. The record one second later would add 100.
    addCommission("10", "钱七", 1, 0, 1, 1, "2026-01-15 23:59:59");
    addCommission("10", "钱七", 1, 0, 1, 100, "2026-01-16 00:00:00");
    reports::RebuildCommissionSummary(dm(), at(15, "00:00:00"), at(15, "23:59:59"));
    EXPECT_EQ(totals(), QStringList({"07|李娜|0", "08|赵敏|10", "09|赵敏|10", "10|钱七|2"}));

    // A number that no record carries gives an empty detail list, not an error.
    reports::RebuildCommissionDetail(dm(), "XXXYYYZZZ", at(15, "00:00:00"), at(15, "23:59:59"));
    EXPECT_TRUE(detail().isEmpty());
}

// ---- a rebuild that fails half-way leaves its table as it was

TEST_F(ReportsTest, ARebuildThatFailsHalfWayLeavesItsTableAsItWas)
{
    // The data gives each of the six rebuilds at least two rows, since the break lets the first
    // insert through: two dates, two items, two record names, two technicians, and two records for
    // technician 01.
    addBill({.number = "ZD1", .day = "2026-01-14", .received = 1});
    addBill({.number = "ZD2", .received = 2});
    addLine("ZD1", "可乐", 1, 5);
    addLine("ZD1", "雪碧", 1, 4);
    addCommission("01", "王芳", 1, 0, 1, 5);
    addCommission("01", "王芳", 1, 0, 2, 5);
    addCommission("02", "李娜", 1, 0, 1, 5);
    addRecord("2026-01-15", "租金", "收入", 40);
    addRecord("2026-01-15", "工资", "费用", -30);
    addType("收入项目", "租金");
    const QDateTime from = at(1, "00:00:00");
    const QDateTime to = at(31, "23:59:59");
    struct Case
    {
        const char* table;
        std::function<void()> rebuild;
    };
    const Case cases[] = {
        {"月营业报表", [&] { reports::RebuildDailySummary(dm(), day(1), day(31)); }},
        {"商品消费汇总", [&] { reports::RebuildGoodsConsumptionSummary(dm(), from, to); }},
        {"费用收入汇总", [&] { reports::RebuildIncomeExpenseSummary(dm(), day(1), day(31)); }},
        {"经营情况", [&] { reports::RebuildBusinessSituation(dm(), day(1), day(31)); }},
        {"员工提成汇总", [&] { reports::RebuildCommissionSummary(dm(), from, to); }},
        {"员工提成明细", [&] { reports::RebuildCommissionDetail(dm(), "01", from, to); }},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromUtf8(c.table);
        // A first, undisturbed run fills the table, so there is something to lose when the second
        // one fails.
        c.rebuild();
        const QStringList before = rows(QStringLiteral("select * from [%1] order by rowid").arg(table));
        ASSERT_FALSE(before.isEmpty()) << c.table;
        // The old rows are deleted and one new row is written before the failure, so an equal
        // table afterwards means that both steps were undone.
        breakInsertsAfter(table, 1);
        EXPECT_THROW(c.rebuild(), data::Error) << c.table;
        EXPECT_EQ(rows(QStringLiteral("select * from [%1] order by rowid").arg(table)), before) << c.table;
        // The trigger has a fixed name and must go before the next case sets up its own.
        exec("drop trigger fail_half");
    }
}

// ---- period ends

TEST(Period, AnEndReadsAsADateTimeOrGoesOnAsTyped)
{
    // A time that reads becomes a real date and time. One that does not, such as 25:00:00, is
    // passed on as the joined text, without an error.
    EXPECT_EQ(reports::periodBound(day(15), "23:59:59"), QVariant(at(15, "23:59:59")));
    EXPECT_EQ(reports::periodBound(day(15), "25:00:00"), QVariant(QString("2026-01-15 25:00:00")));
    EXPECT_EQ(reports::periodText(day(15), "08:30:00"), "2026-01-15 08:30:00");
    EXPECT_EQ(reports::dayBound("2026-01-15"), QVariant(day(15)));
    // Month 13 does not exist, so the text goes on unchanged, just as an unreadable time does.
    EXPECT_EQ(reports::dayBound("2026-13-01"), QVariant(QString("2026-13-01")));
    // The strict variant: the same kind of unreadable time raises an error here, so a caller that
    // needs a real QDateTime never goes on with text.
    EXPECT_THROW(reports::periodDateTime(day(15), "24:00:00"), data::Error);
}

} // namespace
