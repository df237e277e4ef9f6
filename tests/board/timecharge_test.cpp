/*
 * Checks the charging of timed stays in two layers. The first tests feed tariff structs and fixed
 * times to the pure functions, which count days and minutes, decide on a switch to whole days and
 * price hours. The TimedLines tests then store tariffs, rooms and open lines in a database, run
 * RechargeTimedLines() at a fixed clock and read lines and bill totals back. That walk ties the
 * pieces together: it picks the rule from a line's method, writes amount, quantity and price, and
 * brings the bill total up to date, as one unit that a failure undoes.
 */
#include "board/timecharge.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "data/money.h"
#include "data/query.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using board::HourlyTariff;
using board::WholeDayTariff;

// Day 0 is a plain weekday; the offsets move across midnights.
QDateTime at(int day, const char* time)
{
    // Milliseconds are tried first because a plain "10:00:00" does not match that pattern and
    // comes back invalid, which then selects the shorter one. The longer form lets a case use
    // 12:30:00.900.
    QTime t = QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss.zzz"));
    if (!t.isValid()) {
        t = QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss"));
    }
    return QDateTime(QDate(2024, 3, 12).addDays(day), t);
}

// Thresholds shared by the pure tests: 06:00, 12:00 and 18:00 with 30 minutes of grace, so the
// effective limits are 12:30 for an added half day and 18:30 for an added whole one. No grace
// applies to 06:00: a start at 05:59:59 is early, one at 06:00:00 is not.
WholeDayTariff houseSettings()
{
    WholeDayTariff t;
    t.dayStart = QTime(6, 0);
    t.halfDayAfter = QTime(12, 0);
    t.wholeDayAfter = QTime(18, 0);
    t.graceMinutes = 30;
    t.halfCountsAsDay = false;
    // Zero hours and midnight both mean that this way of switching is off, see the "both off"
    // case.
    t.hoursToWholeDay = 0;
    t.timeToWholeDay = QTime(0, 0);
    return t;
}

struct DayCase
{
    const char* name;
    QDateTime start;
    QDateTime now;
    double days;
    bool halfCountsAsDay = false;
};

TEST(DayCount, FollowsTheThresholds)
{
    // A start at 05:00 counts one day; at 13:00, past 12:30, half a day is added for 1.5, and at
    // 18:30:01 a whole day instead of the half for 2. Equality does not cross a limit: 12:30:00
    // still gives 1, and 12:30:00.900 does too because the milliseconds are dropped. A stay from
    // 10:00 to 11:00 gets the minimum of half a day, raised to one when halfCountsAsDay is set;
    // 1.5 is left as it is.
    const DayCase cases[] = {
        {"short stay counts half a day", at(0, "10:00:00"), at(0, "11:00:00"), 0.5},
        {"short stay with F counts one day", at(0, "10:00:00"), at(0, "11:00:00"), 1, true},
        {"early start plus half day", at(0, "05:00:00"), at(0, "13:00:00"), 1.5},
        {"overnight before noon", at(-1, "20:00:00"), at(0, "09:00:00"), 1},
        {"overnight past evening", at(-1, "20:00:00"), at(0, "19:00:00"), 2},
        {"start at T0 is not earlier", at(0, "06:00:00"), at(0, "11:00:00"), 0.5},
        {"start a second before T0", at(0, "05:59:59"), at(0, "11:00:00"), 1},
        {"exactly Th plus grace is not later", at(0, "05:00:00"), at(0, "12:30:00"), 1},
        {"a second past Th plus grace", at(0, "05:00:00"), at(0, "12:30:01"), 1.5},
        {"milliseconds are cut before comparing", at(0, "05:00:00"), at(0, "12:30:00.900"), 1},
        {"exactly T1 plus grace adds only half", at(0, "05:00:00"), at(0, "18:30:00"), 1.5},
        {"a second past T1 plus grace", at(0, "05:00:00"), at(0, "18:30:01"), 2},
        {"whole 24-hour periods", at(0, "10:00:00"), at(2, "11:00:00"), 2},
        {"a second short of a day is no period", at(0, "10:00:00"), at(1, "09:59:59"), 1},
        {"exactly a day", at(0, "10:00:00"), at(1, "10:00:00"), 1},
        {"F leaves one and a half alone", at(0, "05:00:00"), at(0, "13:00:00"), 1.5, true},
        {"F leaves a whole day alone", at(0, "05:00:00"), at(0, "11:00:00"), 1, true},
        // A start in the future: under a day the period count truncates to 0, beyond it is negative.
        {"start an hour ahead", at(0, "11:00:00"), at(0, "10:00:00"), 1},
        {"start two days ahead", at(2, "10:00:00"), at(0, "11:00:00"), 0.5},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        WholeDayTariff t = houseSettings();
        t.halfCountsAsDay = c.halfCountsAsDay;
        EXPECT_DOUBLE_EQ(board::dayCount(t, c.start, c.now), c.days);
    }
}

// 23:50 plus 30 minutes must stay 24:20 and not wrap to 00:20; wrapped, 23:59 would count as past
// it and the result would be 2.
TEST(DayCount, ThresholdPlusGracePastMidnightIsNeverReached)
{
    WholeDayTariff t = houseSettings();
    t.wholeDayAfter = QTime(23, 50);
    // 23:59 is after 12:30 (half a day) but not after 24:20.
    EXPECT_DOUBLE_EQ(board::dayCount(t, at(0, "05:00:00"), at(0, "23:59:00")), 1.5);
}

TEST(WholeDayAmount, IsDayPriceTimesDays)
{
    const WholeDayTariff t = houseSettings();
    // Half a day of 288 is 144, and one and a half days are 432.
    EXPECT_DOUBLE_EQ(board::wholeDayAmount(t, at(0, "10:00:00"), at(0, "11:00:00"), 288), 144);
    EXPECT_DOUBLE_EQ(board::wholeDayAmount(t, at(0, "05:00:00"), at(0, "13:00:00"), 288), 432);
}

TEST(MinutesBetween, TruncatesAndIgnoresDirection)
{
    // Elapsed time is cut, not rounded: 59 minutes 59.999 seconds gives 59. With the ends swapped,
    // 59 and a half minutes gives 59 as well, not -59 or -60.
    EXPECT_EQ(board::minutesBetween(at(0, "10:00:00"), at(0, "10:59:59.999")), 59);
    EXPECT_EQ(board::minutesBetween(at(0, "10:00:00"), at(0, "11:00:00")), 60);
    EXPECT_EQ(board::minutesBetween(at(0, "11:00:00"), at(0, "10:00:30")), 59);
    EXPECT_EQ(board::minutesBetween(at(-1, "23:30:00"), at(0, "00:30:00")), 60);
}

// One row per stay; hours and clock are the two independent triggers, and a row sets at most one
// of them, leaving the other off.
struct SwitchCase
{
    const char* name;
    int hours;
    QTime clock;
    QDateTime start;
    QDateTime now;
    bool switches;
};

TEST(SwitchToWholeDay, ByHoursAndByClockTime)
{
    const QTime off(0, 0);
    const QTime eleven(23, 0);
    // By hours, the stay has to reach the full length: 08:00 to 13:59:59 is short of six hours,
    // 14:00:00 reaches them, and the direction does not matter. By clock, some 23:00 must lie
    // strictly between start and now. A stay from day 0 at 23:30 first meets one on day 1, so
    // 22:59:59 is too early and 23:10 is enough, while a start or a now exactly on 23:00 does not
    // count as passing it.
    const SwitchCase cases[] = {
        {"both off", 0, off, at(0, "01:00:00"), at(5, "01:00:00"), false},
        {"a minute short of H hours", 6, off, at(0, "08:00:00"), at(0, "13:59:59"), false},
        {"exactly H hours", 6, off, at(0, "08:00:00"), at(0, "14:00:00"), true},
        {"H hours with the start ahead", 6, off, at(0, "14:00:00"), at(0, "08:00:00"), true},
        {"S passed on the same day", 0, eleven, at(0, "22:00:00"), at(0, "23:01:00"), true},
        {"stay wholly after S", 0, eleven, at(0, "23:30:00"), at(0, "23:45:00"), false},
        {"now exactly at S", 0, eleven, at(0, "22:00:00"), at(0, "23:00:00"), false},
        {"start exactly at S", 0, eleven, at(0, "23:00:00"), at(0, "23:10:00"), false},
        {"S of the next day passed", 0, eleven, at(0, "23:30:00"), at(1, "23:10:00"), true},
        {"after midnight, S not yet again", 0, eleven, at(0, "23:30:00"), at(1, "01:00:00"), false},
        {"S of the first day passed, days ago", 0, eleven, at(0, "22:00:00"), at(2, "01:00:00"), true},
        {"S with the start ahead never passes", 0, eleven, at(0, "23:30:00"), at(0, "22:00:00"), false},
        // Passages on days between the start and now count, also when the program was not running.
        {"S of a day between passed", 0, eleven, at(0, "23:30:00"), at(2, "10:00:00"), true},
        {"S of a day between, from just after midnight", 0, eleven, at(1, "00:10:00"), at(3, "09:00:00"), true},
        {"a second short of the next passage", 0, eleven, at(0, "23:30:00"), at(1, "22:59:59"), false},
        {"started at S, the next passage counts", 0, eleven, at(0, "23:00:00"), at(1, "23:00:01"), true},
        {"started at S, now at the next passage", 0, eleven, at(0, "23:00:00"), at(1, "23:00:00"), false},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        WholeDayTariff t = houseSettings();
        t.hoursToWholeDay = c.hours;
        t.timeToWholeDay = c.clock;
        EXPECT_EQ(board::switchesToWholeDay(t, c.start, c.now), c.switches);
    }
}

// u = 60, p = 30, s = 15, no windows, no cap.
HourlyTariff hourly(bool startedUnitCountsWhole)
{
    HourlyTariff t;
    t.unitMinutes = 60;
    t.unitPrice = 30;
    t.sliceMinutes = 15;
    // Decides how a rest below a full unit is charged. For 61 minutes, true gives two units, 60;
    // false gives one unit and no full slice, 30.
    t.startedUnitCountsWhole = startedUnitCountsWhole;
    return t;
}

struct HourlyCase
{
    const char* name;
    HourlyTariff tariff;
    qint64 minutes;
    // Empty means that no charge can be worked out, which has to be told apart from a charge of 0.
    std::optional<double> amount;
};

HourlyTariff withWindows()
{
    // Below 10 minutes the charge is fee2 alone, 5; from 10 up to 29 it is fee1 alone, 10. From 30
    // on, fee1 stays and the minutes past 30 are metered: at 45 there are 15 of them, one slice
    // worth 30 * 15 / 60 = 7.5, making 17.5.
    HourlyTariff t = hourly(false);
    t.shortWindowMinutes = 10;
    t.fee2 = 5;
    t.meterAfterMinutes = 30;
    t.fee1 = 10;
    return t;
}

// Works on its own copy, so a row can alter one field without touching the base tariff. The
// parameter is a plain function pointer, which limits the lambdas to ones without captures.
HourlyTariff with(HourlyTariff t, void (*change)(HourlyTariff&))
{
    change(t);
    return t;
}

TEST(HourlyAmount, AppliesTheTariff)
{
    // Slice rule: 100 minutes is one unit, 30, and a rest of 40 holding two full slices of 7.5, so
    // 45. The cap binds the finished charge: 240 minutes would cost 120 and is cut to 100, 180
    // costs 90 and stays, and a fee of 5 is cut to 4. A zero divisor matters when it is reached:
    // with a zero slice, 120 minutes leaves no rest and still costs 60, while 61 gives no charge.
    const HourlyCase cases[] = {
        {"started unit counts whole", hourly(true), 61, 60},
        {"whole units only", hourly(true), 120, 60},
        {"nothing yet", hourly(true), 0, 0},
        {"first minute starts a unit", hourly(true), 1, 30},
        {"part of a slice is free", hourly(false), 61, 30},
        {"one whole slice", hourly(false), 75, 37.5},
        {"a minute short of a slice", hourly(false), 74, 30},
        {"two slices of a forty-minute rest", hourly(false), 100, 45},
        {"short window fee", withWindows(), 9, 5},
        {"long window from t2 on", withWindows(), 10, 10},
        {"long window until B", withWindows(), 29, 10},
        {"metering starts at B on top of f1", withWindows(), 30, 10},
        {"slice metering after B", withWindows(), 45, 17.5},
        {"unit metering after B", with(withWindows(), [](HourlyTariff& t) { t.startedUnitCountsWhole = true; }), 31,
         40},
        {"cap cuts the charge", with(hourly(true), [](HourlyTariff& t) { t.cap = 100; }), 240, 100},
        {"cap cuts a started unit", with(hourly(true), [](HourlyTariff& t) { t.cap = 100; }), 241, 100},
        {"cap leaves a lower charge", with(hourly(true), [](HourlyTariff& t) { t.cap = 100; }), 180, 90},
        {"cap also binds a window fee", with(withWindows(), [](HourlyTariff& t) { t.cap = 4; }), 9, 4},
        // Guards: a unit or slice of 0 minutes has no defined charge once metering divides by it.
        {"zero unit while metering", with(hourly(true), [](HourlyTariff& t) { t.unitMinutes = 0; }), 61, std::nullopt},
        {"zero unit inside the short window", with(withWindows(), [](HourlyTariff& t) { t.unitMinutes = 0; }), 9, 5},
        {"zero slice with a rest", with(hourly(false), [](HourlyTariff& t) { t.sliceMinutes = 0; }), 61, std::nullopt},
        {"zero slice on a unit boundary", with(hourly(false), [](HourlyTariff& t) { t.sliceMinutes = 0; }), 120, 60},
        {"zero slice under the unit rule", with(hourly(true), [](HourlyTariff& t) { t.sliceMinutes = 0; }), 61, 60},
        {"all-zero tariff", HourlyTariff{}, 30, std::nullopt},
    };
    for (const HourlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> amount = board::hourlyAmount(c.tariff, c.minutes);
        ASSERT_EQ(amount.has_value(), c.amount.has_value());
        if (amount) {
            EXPECT_DOUBLE_EQ(*amount, *c.amount);
        }
    }
}

// Repricing over the database: the house settings are the provisioned row (06:00, 12:00, 18:00,
// 30 minutes of grace, no switch to whole days).
class TimedLines : public test::DbTest
{
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        // The clock stands at 14:00 on day 0, so a line's start gives its stay directly: 12:59 is
        // 61 minutes, 08:00 is six hours.
        core::setNow(at(0, "14:00:00"));
        // A room 101 of type 豪华间 and a hand tag A01 of type 贵宾牌 with their whole-day prices.
        exec(QStringLiteral("insert into [房间类型] ([项目名称],[项目性质],[全天房价]) values "
                            "('豪华间','包间',288),('贵宾牌','男',100)"));
        exec(QStringLiteral("insert into [手牌房间] ([编号],[名称],[性质],[状态]) values "
                            "('101','豪华间','包间','占用'),('A01','贵宾牌','男','占用')"));
        addTariff(QStringLiteral("钟点A"), 60, 30, 15, QStringLiteral("按一个计费单位计费"));
        addBill(QStringLiteral("KD202403120001"), QStringLiteral("A01"));
    }

    // Adds a tariff row with no fees, no waiting time and no cap, so a charge comes from unit,
    // price, slice and rule alone. The rule text 按一个计费单位计费 makes a started unit count whole.
    void addTariff(const QString& name, int unit, double price, int slice, const QString& rule)
    {
        insert(QStringLiteral("钟点计费"), {{"包厢计费类型", name},
                                            {"计费单位(分钟)", unit},
                                            {"单位价格(元)", price},
                                            {"计费时间片(分钟)", slice},
                                            {"进店后多久开始计费(分钟)", 0},
                                            {"最高消费", 0},
                                            {"不足计费单位的计费方法", rule},
                                            {"费用1", 0},
                                            {"开单时间2", 0},
                                            {"费用2", 0}});
    }

    void addBill(const QString& bill, const QString& tag)
    {
        insert(QStringLiteral("顾客开单"), {{"手牌号", tag}, {"押金金额", 0}, {"消费金额", 0}, {"帐单号", bill}});
    }

    // An open line on the bill of A01; returns its [编号].
    qint64 addLine(const QString& item, double price, const QDateTime& start, const QVariant& method, double amount = 0,
                   const QString& bill = QStringLiteral("KD202403120001"), const QString& tag = QStringLiteral("A01"))
    {
        // Quantity 0 and flag 0 make the line fresh and unsettled. The start goes into 消费时间 and
        // the tariff's name into 计费方式, which is how the walk finds what to price it by.
        return insert(QStringLiteral("顾客消费"), {{"帐单号", bill},
                                                   {"手牌号", tag},
                                                   {"消费项目", item},
                                                   {"项目单价", price},
                                                   {"消费数量", 0},
                                                   {"消费金额", amount},
                                                   {"消费时间", start},
                                                   {"计费方式", method},
                                                   {"结帐标志", 0}});
    }

    struct Line
    {
        double amount;
        double quantity;
        double price;
        QString method;
    };

    Line line(qint64 number)
    {
        data::Query q(dm().mainADOC,
                      QStringLiteral("select [消费金额],[消费数量],[项目单价],[计费方式] from [顾客消费] "
                                     "where [编号]=:bh"));
        q.bind(QStringLiteral("bh"), number);
        q.open();
        // EXPECT and not ASSERT, since ASSERT can be used in functions returning void and this one
        // returns a value.
        EXPECT_TRUE(q.hasRow());
        return {q.real(QStringLiteral("消费金额")), q.real(QStringLiteral("消费数量")),
                q.real(QStringLiteral("项目单价")), q.text(QStringLiteral("计费方式"))};
    }

    double billTotal(const QString& bill = QStringLiteral("KD202403120001"), const QString& tag = QStringLiteral("A01"))
    {
        data::Query q(dm().mainADOC,
                      QStringLiteral("select [消费金额] from [顾客开单] where [帐单号]=:b and [手牌号]=:t"));
        q.bind(QStringLiteral("b"), bill);
        q.bind(QStringLiteral("t"), tag);
        q.open();
        return q.real(QStringLiteral("消费金额"));
    }
};

TEST_F(TimedLines, HourlyLinesArePricedAndTheBillTotalled)
{
    const qint64 room = addLine(QStringLiteral("101包间"), 30, at(0, "12:59:00"), QStringLiteral("钟点A"));
    const qint64 tag = addLine(QStringLiteral("包间费"), 30, at(0, "13:30:00"), QStringLiteral("钟点A"));
    // Not timed, yet part of the bill: 60 + 30 + 20 gives the total of 110.
    addLine(QStringLiteral("男浴资"), 20, at(0, "09:00:00"), QStringLiteral("预设单价"), 20);

    board::RechargeTimedLines(dm());

    const Line r = line(room);
    EXPECT_DOUBLE_EQ(r.amount, 60); // 61 minutes: a started unit counts whole
    EXPECT_DOUBLE_EQ(r.quantity, 2);
    EXPECT_DOUBLE_EQ(r.price, 30);
    EXPECT_EQ(r.method, QStringLiteral("钟点A"));
    const Line t = line(tag);
    EXPECT_DOUBLE_EQ(t.amount, 30);
    EXPECT_DOUBLE_EQ(t.quantity, 1);
    EXPECT_DOUBLE_EQ(billTotal(), 110);
}

TEST_F(TimedLines, AMinuteThatMovesNoChargeWritesNothing)
{
    const qint64 room = addLine(QStringLiteral("101包间"), 30, at(0, "12:59:00"), QStringLiteral("钟点A"));
    board::RechargeTimedLines(dm());
    // SQLite's total_changes() counts rows touched by insert, update and delete on the connection,
    // including updates that store the same value, so an unchanged count proves that no row was
    // written. From 61 to 62 minutes the stay is still two started units.
    const auto changes = [&] { return scalar("select total_changes()").toLongLong(); };
    const qint64 before = changes();
    core::setNow(at(0, "14:01:00"));
    board::RechargeTimedLines(dm());
    EXPECT_EQ(changes(), before) << "the same charge a minute later writes no row";
    EXPECT_DOUBLE_EQ(line(room).amount, 60);
    EXPECT_DOUBLE_EQ(billTotal(), 60);
    // A line changed behind the walk's back is still set right, and its total with it.
    exec(QStringLiteral("update [顾客消费] set [消费金额]=1 where [编号]=%1").arg(room));
    board::RechargeTimedLines(dm());
    EXPECT_DOUBLE_EQ(line(room).amount, 60);
    EXPECT_DOUBLE_EQ(billTotal(), 60);
}

TEST_F(TimedLines, ZeroUnitPriceTakesTheAmountAndTiesGoToEven)
{
    // 0.125 and 0.375 are exact in binary, so both are true ties at two decimals: the first goes
    // down to the even 0.12 and the second up to the even 0.38.
    addTariff(QStringLiteral("钟点B"), 60, 0.125, 60, QStringLiteral("按一个计费单位计费"));
    addTariff(QStringLiteral("钟点C"), 60, 0.375, 60, QStringLiteral("按一个计费单位计费"));
    const qint64 b = addLine(QStringLiteral("101包间"), 0, at(0, "13:00:00"), QStringLiteral("钟点B"));
    const qint64 c = addLine(QStringLiteral("101包间"), 0, at(0, "13:00:00"), QStringLiteral("钟点C"));
    // A stored price that is not zero is left alone, and the quantity follows from it: the tariff
    // charges 30, and 30 / 0.125 is 240.
    const qint64 d = addLine(QStringLiteral("101包间"), 0.125, at(0, "13:00:00"), QStringLiteral("钟点A"));

    board::RechargeTimedLines(dm());

    const Line lb = line(b);
    EXPECT_DOUBLE_EQ(lb.amount, 0.12);
    EXPECT_DOUBLE_EQ(lb.quantity, 1);
    // With a unit price of 0 there is nothing to divide by, so the line takes its amount as price
    // and a quantity of 1.
    EXPECT_DOUBLE_EQ(lb.price, 0.12);
    const Line lc = line(c);
    EXPECT_DOUBLE_EQ(lc.amount, 0.38);
    EXPECT_DOUBLE_EQ(lc.price, 0.38);
    const Line ld = line(d);
    EXPECT_DOUBLE_EQ(ld.amount, 30);
    EXPECT_DOUBLE_EQ(ld.quantity, 240); // quantity over the unit price read with the row
    EXPECT_DOUBLE_EQ(ld.price, 0.125);
}

TEST_F(TimedLines, SwitchToWholeDaysRewritesTheLine)
{
    exec(QStringLiteral("update [全天计费] set [小时转全天]=6"));
    // Six hours are just reached at 14:00. The room line finds its day price through room 101 and
    // type 豪华间, 288; the 包间费 line goes through its tag A01 and type 贵宾牌, 100.
    const qint64 room = addLine(QStringLiteral("101包间"), 30, at(0, "08:00:00"), QStringLiteral("钟点A"));
    const qint64 tag = addLine(QStringLiteral("包间费"), 30, at(0, "08:00:00"), QStringLiteral("钟点A"));

    board::RechargeTimedLines(dm());

    // 08:00 to 14:00: half a day at the type's whole-day price; already in this tick the quantity
    // is the amount over the day price the line now carries.
    Line r = line(room);
    EXPECT_EQ(r.method, QStringLiteral("按全天计费"));
    EXPECT_DOUBLE_EQ(r.price, 288);
    EXPECT_DOUBLE_EQ(r.amount, 144);
    EXPECT_DOUBLE_EQ(r.quantity, 0.5);
    const Line t = line(tag);
    EXPECT_EQ(t.method, QStringLiteral("按全天计费"));
    EXPECT_DOUBLE_EQ(t.price, 100);
    EXPECT_DOUBLE_EQ(t.amount, 50);
    EXPECT_DOUBLE_EQ(t.quantity, 0.5);
    EXPECT_DOUBLE_EQ(billTotal(), 194);

    // From the next tick on the line is priced by whole days and its quantity is the day count;
    // the settings row is read afresh.
    exec(QStringLiteral("update [全天计费] set [不足一天计费]=1"));
    core::advance(60);
    board::RechargeTimedLines(dm());
    r = line(room);
    EXPECT_DOUBLE_EQ(r.amount, 288);
    EXPECT_DOUBLE_EQ(r.quantity, 1);
    EXPECT_DOUBLE_EQ(r.price, 288);
}

// A line with no whole-day price to switch to keeps its hourly charge (six started hours, 180.00)
// instead of dropping to nothing, at the switch and at every tick after it.
TEST_F(TimedLines, WithoutAWholeDayPriceTheLineStaysHourly)
{
    exec(QStringLiteral("update [全天计费] set [小时转全天]=6"));
    exec(QStringLiteral("insert into [房间类型] ([项目名称],[项目性质],[全天房价]) values ('普通间','包间',0)"));
    // 103 names a type that has no row. A09 has the name of an existing type but the nature 男
    // instead of 包间, and both must match.
    exec(
        QStringLiteral("insert into [手牌房间] ([编号],[名称],[性质],[状态]) values "
                       "('102','普通间','包间','占用'),('103','已删类型','包间','占用'),('A09','普通间','男','占用')"));
    struct Case
    {
        const char* name;
        QString item;
        QString tag;
    };
    const Case cases[] = {
        {"room that does not exist", QStringLiteral("909包间"), QStringLiteral("A01")},
        {"type priced 0 a day", QStringLiteral("102包间"), QStringLiteral("A01")},
        {"room whose type is gone", QStringLiteral("103包间"), QStringLiteral("A01")},
        {"tag whose name and nature have no type", QStringLiteral("包间费"), QStringLiteral("A09")},
        {"tag line without a tag", QStringLiteral("包间费"), QString()},
    };
    QList<qint64> numbers;
    for (const Case& c : cases) {
        numbers << addLine(c.item, 30, at(0, "08:00:00"), QStringLiteral("钟点A"), 0, QStringLiteral("KD202403120001"),
                           c.tag);
    }
    // 180 is six units at 30; after the clock moves on a minute, the stay of 361 minutes has
    // seven, 210. The second pass also shows that a switch that could not be made leaves the line
    // able to be priced again.
    for (const double expected : {180.0, 210.0}) {
        board::RechargeTimedLines(dm());
        for (int i = 0; i < numbers.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            const Line l = line(numbers[i]);
            EXPECT_EQ(l.method, QStringLiteral("钟点A"));
            EXPECT_DOUBLE_EQ(l.price, 30);
            EXPECT_DOUBLE_EQ(l.amount, expected);
            EXPECT_DOUBLE_EQ(l.quantity, expected / 30);
        }
        core::advance(60); // 6 h 1 min: a seventh hour started
    }
}

TEST_F(TimedLines, SwitchFromAZeroHourlyPriceKeepsTheDayPrice)
{
    exec(QStringLiteral("update [全天计费] set [小时转全天]=6"));
    const qint64 room = addLine(QStringLiteral("101包间"), 0, at(0, "08:00:00"), QStringLiteral("钟点A"));

    board::RechargeTimedLines(dm());
    Line r = line(room);
    EXPECT_EQ(r.method, QStringLiteral("按全天计费"));
    EXPECT_DOUBLE_EQ(r.price, 288) << "the day price, not the amount, is the line's price";
    EXPECT_DOUBLE_EQ(r.amount, 144);
    EXPECT_DOUBLE_EQ(r.quantity, 0.5);

    // Had 144 been stored as the price, the next half day would come to 72.
    core::advance(60);
    board::RechargeTimedLines(dm());
    r = line(room);
    EXPECT_DOUBLE_EQ(r.amount, 144) << "half a day, not the amount charged per day";
}

TEST_F(TimedLines, SwitchByClockTime)
{
    exec(QStringLiteral("update [全天计费] set [时间转全天]='13:00:00'"));
    // 12:00 to 14:00 passes 13:00 and switches, while a start at 13:30 lies after it and stays
    // hourly with one started unit.
    const qint64 before = addLine(QStringLiteral("101包间"), 30, at(0, "12:00:00"), QStringLiteral("钟点A"));
    const qint64 after = addLine(QStringLiteral("101包间"), 30, at(0, "13:30:00"), QStringLiteral("钟点A"));

    board::RechargeTimedLines(dm());

    EXPECT_EQ(line(before).method, QStringLiteral("按全天计费"));
    EXPECT_DOUBLE_EQ(line(before).amount, 144);
    EXPECT_EQ(line(after).method, QStringLiteral("钟点A"));
    EXPECT_DOUBLE_EQ(line(after).amount, 30);
}

TEST_F(TimedLines, LinesThatAreNotTimeBilledStayAsTheyAre)
{
    // Fixed or stopped methods, and lines with no method given, carry a preset amount of 12 that
    // the walk has to leave.
    const QVariant methods[] = {QStringLiteral("停止计费"), QStringLiteral("不计费"), QStringLiteral("预设单价"),
                                QString(), QVariant()};
    QList<qint64> numbers;
    for (const QVariant& method : methods) {
        numbers << addLine(QStringLiteral("101包间"), 30, at(0, "08:00:00"), method, 12);
    }
    // Settled lines are not walked at all.
    const qint64 settled = addLine(QStringLiteral("101包间"), 30, at(0, "08:00:00"), QStringLiteral("钟点A"), 12);
    exec(QStringLiteral("update [顾客消费] set [结帐标志]=1 where [编号]=") + QString::number(settled));
    // A line whose tariff is gone keeps its amount: there is nothing to price it by.
    const qint64 missing = addLine(QStringLiteral("101包间"), 30, at(0, "08:00:00"), QStringLiteral("已删除"), 12);

    board::RechargeTimedLines(dm());

    for (qint64 number : std::as_const(numbers) + QList<qint64>{settled, missing}) {
        SCOPED_TRACE(number);
        const Line l = line(number);
        EXPECT_DOUBLE_EQ(l.amount, 12);
        EXPECT_DOUBLE_EQ(l.quantity, 0);
        EXPECT_DOUBLE_EQ(l.price, 30);
    }
    EXPECT_EQ(line(numbers.first()).method, QStringLiteral("停止计费"));
    // The totals of walked lines are still brought up to date (all lines of the bill and tag).
    EXPECT_DOUBLE_EQ(billTotal(), 12 * 7);
}

TEST_F(TimedLines, FailingWalkLeavesTheDatabaseAsItWas)
{
    addBill(QStringLiteral("KD202403120002"), QStringLiteral("A02"));
    const qint64 first = addLine(QStringLiteral("101包间"), 30, at(0, "12:59:00"), QStringLiteral("钟点A"));
    exec(QStringLiteral("update [全天计费] set [小时转全天]=1"));
    const qint64 second = addLine(QStringLiteral("101包间"), 30, at(0, "12:00:00"), QStringLiteral("钟点A"), 0,
                                  QStringLiteral("KD202403120002"), QStringLiteral("A02"));
    // The second bill's total cannot be written.
    exec(QStringLiteral("create trigger [拒绝] before update on [顾客开单] when new.[帐单号]='KD202403120002' "
                        "begin select raise(abort, 'refused'); end"));

    EXPECT_THROW(board::RechargeTimedLines(dm()), data::Error);

    // The first line belongs to a bill that the trigger does not refuse, so its untouched values
    // show that the whole walk is undone and not just the failing bill.
    const Line f = line(first);
    EXPECT_DOUBLE_EQ(f.amount, 0);
    EXPECT_EQ(f.method, QStringLiteral("钟点A"));
    const Line s = line(second);
    EXPECT_DOUBLE_EQ(s.amount, 0);
    EXPECT_EQ(s.method, QStringLiteral("钟点A"));
    EXPECT_DOUBLE_EQ(s.price, 30);
    EXPECT_DOUBLE_EQ(billTotal(), 0);

    // The next tick starts again from the first line.
    exec(QStringLiteral("drop trigger [拒绝]"));
    board::RechargeTimedLines(dm());
    EXPECT_EQ(line(second).method, QStringLiteral("按全天计费"));
    EXPECT_DOUBLE_EQ(billTotal(), 144);
}

TEST_F(TimedLines, TagTotalSumsEveryLineOfThatBillAndTag)
{
    // Same bill number under another tag; together with the line further down on another bill
    // under the same tag, it shows that a total needs both keys to match.
    addBill(QStringLiteral("KD202403120001"), QStringLiteral("A02"));
    addLine(QStringLiteral("男浴资"), 20, at(0, "09:00:00"), QStringLiteral("预设单价"), 20.1);
    const qint64 settled = addLine(QStringLiteral("可乐"), 5, at(0, "09:00:00"), QStringLiteral("预设单价"), 10.2);
    exec(QStringLiteral("update [顾客消费] set [结帐标志]=1 where [编号]=") + QString::number(settled));
    addLine(QStringLiteral("可乐"), 5, at(0, "09:00:00"), QStringLiteral("预设单价"), 5,
            QStringLiteral("KD202403120001"), QStringLiteral("A02"));
    addLine(QStringLiteral("可乐"), 5, at(0, "09:00:00"), QStringLiteral("预设单价"), 7,
            QStringLiteral("KD202403120009"), QStringLiteral("A01"));

    board::UpdateTagTotal(dm(), QStringLiteral("KD202403120001"), QStringLiteral("A01"));
    // 20.1 + 10.2 need not equal 30.3 exactly in binary, so the amounts are compared as money.
    EXPECT_TRUE(core::sameMoney(billTotal(), 30.3));
    EXPECT_DOUBLE_EQ(billTotal(QStringLiteral("KD202403120001"), QStringLiteral("A02")), 0);

    // No lines at all: the total is 0.
    exec(QStringLiteral("update [顾客开单] set [消费金额]=9 where [手牌号]='A02'"));
    addBill(QStringLiteral("KD202403120003"), QStringLiteral("A03"));
    // A non-zero start makes the expected 0 a result that was written.
    exec(QStringLiteral("update [顾客开单] set [消费金额]=9 where [手牌号]='A03'"));
    board::UpdateTagTotal(dm(), QStringLiteral("KD202403120003"), QStringLiteral("A03"));
    EXPECT_DOUBLE_EQ(billTotal(QStringLiteral("KD202403120003"), QStringLiteral("A03")), 0);
}

TEST_F(TimedLines, TimeChargeOutsideAWalk)
{
    const qint64 number = addLine(QStringLiteral("101包间"), 30, at(0, "12:59:00"), QStringLiteral("钟点A"));
    EXPECT_EQ(board::TimeCharge(dm(), QStringLiteral("101"), QStringLiteral("钟点A"), at(0, "12:59:00"), number),
              std::optional<double>(60));
    // An unknown tariff and, below, an invalid start both give no value rather than 0.
    EXPECT_EQ(board::TimeCharge(dm(), QStringLiteral("101"), QStringLiteral("无此类型"), at(0, "12:59:00"), number),
              std::nullopt);
    EXPECT_EQ(board::TimeCharge(dm(), QStringLiteral("101"), QStringLiteral("钟点A"), QDateTime(), number),
              std::nullopt);
    // 05:00 is before 06:00 and 14:00 is past 12:30, so 1.5 days at 200 make 300.
    EXPECT_DOUBLE_EQ(board::WholeDayCharge(dm(), at(0, "05:00:00"), 200), 300);
    // Computing a charge writes nothing unless the line switches.
    EXPECT_DOUBLE_EQ(line(number).amount, 0);
}

} // namespace
