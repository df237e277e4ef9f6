// Registering hand tags: one bill number per confirmation, the charges each type brings, states
// and totals, all or nothing.
#include "reception_fixture.h"

#include "reception/registration.h"

namespace {

// Drives reception::registerTags and reads back the bills, charge lines and tag states it stored.
// SetUp gives the tags types with different bath fees, minimum charges and billing, so one
// confirmation shows several mixes of charges. The run helper builds the request with the
// fixture's fixed time, which is why bill numbers and dates can be compared as literals. The tests
// read the tables after run returns, or after it throws to show that nothing stayed behind.
class RegistrationTest : public test::ReceptionTest
{
protected:
    void SetUp() override
    {
        ReceptionTest::SetUp();
        setPresetPrice("001", 38);
        setPresetPrice("002", 42);
        addTariff("男宾计时", 30);
        addType("男宾", "男", {{"消费浴资", "男浴资"}});
        addType("女宾", "女", {{"消费浴资", "女浴资"}, {"最低消费", 50}, {"计费方式", "男宾计时"}});
        addType("贵宾", "男", {{"计费方式", "按全天计费"}}); // "无": no bath fee
        addType("儿童", "男", {{"计费方式", "儿童计时"}});   // tariff missing
        addTag("001", "男宾", "男");
        // Starts out reserved, to show that such a tag is registered like a free one and that its
        // former state is reported.
        addTag("002", "男宾", "男", "预订");
        addTag("101", "女宾", "女");
        addTag("201", "贵宾", "男");
        addTag("301", "儿童", "男");
    }
    reception::RegistrationOutcome run(const QStringList& tags, const QString& main, double deposit = 0,
                                       const QString& remark = {})
    {
        reception::RegistrationRequest r;
        r.tags = tags;
        r.mainTag = main;
        r.deposit = deposit;
        r.remark = remark;
        r.operatorName = "收银员";
        r.at = at();
        return reception::registerTags(dm(), r);
    }
};

TEST_F(RegistrationTest, EachTagGetsItsBillRowAndTheChargesOfItsType)
{
    const auto outcome = run({"001", "002", "101", "201", "301"}, "101", 200, "  常客 ");
    EXPECT_EQ(outcome.bill, "KD202601150001");
    EXPECT_EQ(outcome.otherTags, "001;002;201;301;");

    struct Case
    {
        const char* tag;
        QStringList lines;
        double deposit;
        double total;
    };
    // The total is the sum of the tag's line amounts: 101 has 42 + 50 + 0 = 92, because the room
    // line starts with quantity 0 and its price of 30 adds nothing yet. The deposit of 200 goes to
    // the main tag alone and stays out of the total.
    const QList<Case> cases = {
        {"001", {"男浴资 38×1=38"}, 0, 38},
        {"002", {"男浴资 38×1=38"}, 0, 38},
        {"101", {"女浴资 42×1=42", "最低消费 50×1=50", "包间费 30×0=0 男宾计时"}, 200, 92},
        {"201", {"包间费 0×0=0 按全天计费"}, 0, 0}, // "无" books no bath fee
        {"301", {"包间费 0×0=0 儿童计时"}, 0, 0},   // no such tariff: starts at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(linesOf(c.tag), c.lines);
        EXPECT_EQ(stateOf(c.tag), "占用");
        data::Query bill(dm().mainADOC, "select * from [顾客开单] where [手牌号]=:t");
        bill.bind("t", c.tag);
        bill.open();
        ASSERT_EQ(bill.recordCount(), 1);
        EXPECT_EQ(bill.text("帐单号"), "KD202601150001");
        EXPECT_DOUBLE_EQ(bill.real("押金金额"), c.deposit);
        EXPECT_DOUBLE_EQ(bill.real("消费金额"), c.total);
        // The date column holds midnight of the day; the time column below holds the full moment
        // of entry.
        EXPECT_EQ(bill.text("进店日期"), "2026-01-15 00:00:00");
        EXPECT_EQ(bill.text("进店时间"), "2026-01-15 10:00:00");
        EXPECT_EQ(bill.text("备注"), "常客");
        EXPECT_EQ(bill.integer("结帐标志"), 0);
        EXPECT_EQ(bill.text("宾客姓名"), "*");
        EXPECT_TRUE(bill.fieldByName("离店时间").isNull());
        EXPECT_EQ(bill.text("当前状态"), "正在消费");
        EXPECT_EQ(bill.text("结帐单号"), "*");
    }
    data::Query line(dm().mainADOC, "select * from [顾客消费] where [手牌号]='101' order by [编号]");
    line.open();
    EXPECT_EQ(line.text("帐单号"), "KD202601150001");
    EXPECT_DOUBLE_EQ(line.real("打折比例"), 1);
    EXPECT_EQ(line.text("消费时间"), "2026-01-15 10:00:00");
    EXPECT_EQ(line.text("服务生"), "*");
    EXPECT_EQ(line.text("记帐人"), "收银员");
    EXPECT_FALSE(line.fieldByName("计费方式").isNull()) << "a fixed charge stores empty text";
    EXPECT_EQ(line.integer("结帐标志"), 0);
}

TEST_F(RegistrationTest, TheFormerStateOfEachTagIsReportedForTheBoard)
{
    const auto outcome = run({"001", "002"}, "001");
    ASSERT_EQ(outcome.tags.size(), 2);
    EXPECT_EQ(outcome.tags[0].number, "001");
    EXPECT_EQ(outcome.tags[0].formerState, "可供");
    EXPECT_EQ(outcome.tags[1].formerState, "预订");
}

TEST_F(RegistrationTest, EveryConfirmationDrawsTheNextNumberAndZeroPricesBookNothing)
{
    // Replaces the 38 from SetUp, so it has to come before the first run.
    setPresetPrice("001", 0);
    EXPECT_EQ(run({"001"}, "001").bill, "KD202601150001");
    EXPECT_EQ(run({"002"}, "002").bill, "KD202601150002");
    EXPECT_TRUE(linesOf("001").isEmpty()) << "a bath fee of 0 books no line";
}

TEST_F(RegistrationTest, AFailureHalfWayWritesNothing)
{
    // Tag 001 can be booked before the trigger stops 101, so empty tables afterwards show a
    // rollback and not merely an early refusal.
    failInsertInto("顾客消费", "new.[手牌号]='101'");
    EXPECT_THROW(run({"001", "101", "201"}, "001", 100), data::Error);
    EXPECT_EQ(count("顾客开单"), 0);
    EXPECT_EQ(count("顾客消费"), 0);
    EXPECT_EQ(stateOf("001"), "可供");
    // The trigger would reject the charge line of 101 again, so it goes before the retry.
    exec("drop trigger injected_fault");
    EXPECT_EQ(run({"001", "101"}, "001").bill, "KD202601150001") << "the retry draws the same number";
    EXPECT_EQ(count("顾客开单", "[手牌号]='001'"), 1);
}

TEST_F(RegistrationTest, ATagWithoutRowGetsABillButNoTypeCharges)
{
    const auto outcome = run({"999"}, "999");
    EXPECT_EQ(count("顾客开单", "[手牌号]='999'"), 1);
    EXPECT_TRUE(linesOf("999").isEmpty());
    // Without a row there is no state to read, and the tag is reported as free.
    EXPECT_EQ(outcome.tags[0].formerState, "可供");
}

} // namespace
