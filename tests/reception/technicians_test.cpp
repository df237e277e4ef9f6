// Assigning technicians: new services, re-assigned room lines, commission records, reminders.
#include "reception/consumption_fixture.h"

#include "data/clock.h"
#include "data/error.h"
#include "reception/consumption.h"
#include "reception/linenames.h"
#include "reception/technicians.h"

using test::ConsumptionTest;

namespace {

// Supplies two technicians of different types, J01 高级 and J02 初级, and builders for the two inputs
// of WriteServiceLine: the line to sell and the choice of technician. The tests write through the
// reception functions, then read back 顾客消费, 员工提成, 技师 and 技师提醒. Expected times follow from a clock
// standing at 2026-01-15 10:00:00.
class TechnicianTest : public ConsumptionTest
{
protected:
    void SetUp() override
    {
        ConsumptionTest::SetUp();
        addTechnician("J01", "小王", "高级");
        addTechnician("J02", "小李", "初级");
    }
    // Tag 001 belongs to kBill, and any other tag gets the second bill number. Two pieces at 88
    // give the line amount of 176 expected later.
    reception::ServiceLine service(const QString& tag = "001")
    {
        reception::ServiceLine s;
        s.bill = tag == "001" ? kBill : "KD202601150002";
        s.tag = tag;
        s.item = "足疗";
        s.category = "服务类";
        s.itemCode = "102";
        s.billingMode = "预设单价";
        s.quantity = 2;
        s.unitPrice = 88;
        s.operatorName = "收银员";
        return s;
    }
    // The minutes are given both as a number and as text, and the two must agree: 45 goes with
    // "45".
    static reception::ServiceChoice choose(const QString& technician, bool requested = false, int minutes = 0)
    {
        reception::ServiceChoice c;
        c.technician = technician;
        c.requested = requested;
        c.reminderMinutes = minutes;
        c.minutesText = QString::number(minutes);
        return c;
    }
    QVariantMap technician(const QString& number)
    {
        return row(QStringLiteral("select [当前状态],[当前服务对象] from [技师] where [编号]='%1'").arg(number));
    }
    // Builds a map with the same keys that technician() selects, so the two can be compared
    // directly.
    static QVariantMap state(const QString& s, const QString& serving)
    {
        return {{"当前状态", s}, {"当前服务对象", serving}};
    }
};

TEST_F(TechnicianTest, TheDutyListHoldsTheTechniciansWhoseHoursCoverNow)
{
    // The fixture's own technicians are removed so that the list can hold nothing but the cases
    // below.
    exec("delete from [技师]");
    struct Case
    {
        const char* number;
        const char* from;
        const char* to;
        bool listed;
    };
    // Both ends count as on duty: at 10:00:00 a shift starting or ending at that second is listed,
    // while one starting at 10:00:01 or ending at 09:59:59 is not. Hours that run past midnight
    // are not wrapped round. 22:00:00 to 11:00:00 is left out because its start is later than
    // 10:00:00, although its end is too.
    const Case cases[] = {
        {"all day", "00:00:00", "23:59:59", true},
        {"starts now", "10:00:00", "18:00:00", true},
        {"ends now", "08:00:00", "10:00:00", true},
        {"starts a second later", "10:00:01", "18:00:00", false},
        {"ended", "02:00:00", "09:59:59", false},
        {"past midnight", "22:00:00", "11:00:00", false},
        {"night, past midnight", "20:00:00", "04:00:00", false},
    };
    // The case label doubles as the technician's number, so a failed check names its case.
    for (const Case& c : cases)
        addTechnician(c.number, c.number, "高级", "闲", "", c.from, c.to);
    // The query takes the current time twice, once for each end of the working hours, and both
    // must be bound before open().
    data::Query& list = dm().ADOQ_xzfws;
    list.bind("time1", "10:00:00");
    list.bind("time2", "10:00:00");
    list.open();
    QStringList listed;
    for (list.first(); !list.eof(); list.next())
        listed << list.text("编号");
    for (const Case& c : cases)
        EXPECT_EQ(listed.contains(c.number), c.listed) << c.number;
    EXPECT_EQ(list.columns(), (QStringList{"编号", "姓名", "性别", "当前状态", "技师类型"}));
}

TEST_F(TechnicianTest, WhoMayBeChosenByStateAndContinuousService)
{
    struct Case
    {
        const char* name;
        QString state;
        QString serving;
        bool continuous;
        bool allowed;
    };
    const QString thisTag = reception::servingText("001", "足疗");
    // 0012 begins with 001, so a match on the beginning of the tag would wrongly take this
    // customer for the same one.
    const QString otherTag = reception::servingText("0012", "足疗");
    const Case cases[] = {
        {"free", "闲", "", false, true},
        {"free, continuous", "闲", "", true, true},
        {"busy on this tag", "忙", thisTag, false, false},
        {"busy on this tag, continuous", "忙", thisTag, true, true},
        {"busy on another tag, continuous", "忙", otherTag, true, false},
        {"busy, serving text not ours", "忙", "001", true, false},
        {"off work", "停工", "", true, false},
        {"unknown state", "请假", "", true, false},
    };
    for (const Case& c : cases) {
        // The same case is put to the plain rule and to the version that reads the technician and
        // the continuous switch from the database, so the two cannot drift apart. Tracking is off
        // throughout, yet busy technicians are still refused: the stored state decides, not that
        // switch.
        EXPECT_EQ(reception::maySelectTechnician(c.state, c.serving, "001", c.continuous), c.allowed) << c.name;
        setTechnicianSwitches(false, c.continuous);
        exec(QStringLiteral("update [技师] set [当前状态]='%1',[当前服务对象]='%2' where [编号]='J01'")
                 .arg(c.state, c.serving));
        EXPECT_EQ(reception::TechnicianSelectable(dm(), "J01", "001"), c.allowed) << c.name;
    }
    // A number that is not in 技师 gives false.
    EXPECT_FALSE(reception::TechnicianSelectable(dm(), "J99", "001"));
    EXPECT_EQ(reception::servedHandTag(thisTag), "001");
    // The tag ends at the first colon, so a tag that itself contained one would come back cut
    // short.
    EXPECT_EQ(reception::servedHandTag("正在为A:B:做x服务"), "A");
}

TEST_F(TechnicianTest, ANewServiceWritesTheLineTheCommissionAndMakesTheTechnicianBusy)
{
    setTechnicianSwitches(true, false);
    // The rule holds 10 for a rotation turn, 15 for a requested technician, and kind 1. J01 is 高级
    // and not requested, so his record must carry 10 and 轮单.
    addRule("服务类", "102", "高级", 10, 15, 1);
    addLine("001", "可乐", 5, 1); // an older line: the service's number is its own row's
    const qint64 number = reception::WriteServiceLine(dm(), service(), choose("J01"));

    const QVariantMap line = row(QStringLiteral("select * from [顾客消费] where [编号]=%1").arg(number));
    EXPECT_EQ(line["消费项目"], "足疗");
    EXPECT_EQ(line["服务生"], "小王");
    EXPECT_DOUBLE_EQ(line["消费数量"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(line["消费金额"].toDouble(), 176);
    EXPECT_EQ(line["计费方式"], "预设单价");
    EXPECT_EQ(line["记帐人"], "收银员");

    const QVariantMap record = row("select * from [员工提成]");
    // The whole row is compared, so a column added to 员工提成 fails this test until it is listed
    // here. 标记编号 holds the number of the consumption line and is what ties the two rows together.
    const QVariantMap expected{
        {"技师编号", "J01"}, {"技师姓名", "小王"}, {"服务项目", "足疗"},
        {"提成比例", 10.0},  {"数量", 2.0},        {"消费金额", 88.0}, // the unit price, not the line amount
        {"打折比例", 1.0},   {"提成类型", "轮单"}, {"提成类别", 1},
        {"手牌号", "001"},   {"帐单号", kBill},    {"服务时间", "2026-01-15 10:00:00"},
        {"标记编号", number}};
    EXPECT_EQ(record, expected);
    EXPECT_EQ(technician("J01"), state("忙", "正在为001:做足疗服务"));
    // The choice asked for 0 minutes.
    EXPECT_EQ(count("技师提醒"), 0);
}

TEST_F(TechnicianTest, TheCommissionRuleIsFoundByCategoryCodeAndTechnicianType)
{
    struct Case
    {
        const char* name;
        QString category, code, type;
        bool requested;
        double rate;
        int kind;
        const char* order;
    };
    // The sale stays the same, 服务类 and 102 by the 高级 technician J01, while the rule's key varies.
    // If any one of the three parts differs, no rule applies: the rate is 0 and the kind 1. The
    // stored kind is 2 so that this default can be told from a found rule. 轮单 or 点单 comes from the
    // request flag, with or without a rule.
    const Case cases[] = {
        {"rotation", "服务类", "102", "高级", false, 10, 2, "轮单"},
        {"requested", "服务类", "102", "高级", true, 15, 2, "点单"},
        {"another technician type", "服务类", "102", "初级", false, 0, 1, "轮单"},
        {"the item's category changed since", "足浴类", "102", "高级", false, 0, 1, "轮单"},
        {"another item", "服务类", "103", "高级", true, 0, 1, "点单"},
    };
    for (const Case& c : cases) {
        // row() below selects without a condition, so the record and rule of the previous case
        // have to go first.
        exec("delete from [员工提成]");
        exec("delete from [提成设置]");
        addRule(c.category, c.code, c.type, 10, 15, 2);
        reception::WriteServiceLine(dm(), service(), choose("J01", c.requested));
        const QVariantMap record = row("select [提成比例],[提成类别],[提成类型] from [员工提成]");
        EXPECT_DOUBLE_EQ(record["提成比例"].toDouble(), c.rate) << c.name;
        EXPECT_EQ(record["提成类别"].toInt(), c.kind) << c.name;
        EXPECT_EQ(record["提成类型"], c.order) << c.name;
    }
}

TEST_F(TechnicianTest, WithTrackingOffNobodyBecomesBusyAndTheSameTechnicianServesAgain)
{
    setTechnicianSwitches(false, false);
    reception::WriteServiceLine(dm(), service("001"), choose("J01"));
    // A second tag straight after the first is accepted because the first write left J01 at 闲.
    reception::WriteServiceLine(dm(), service("002"), choose("J01"));
    EXPECT_EQ(technician("J01"), state("闲", ""));
    EXPECT_EQ(count("员工提成", "[技师编号]='J01'"), 2);
}

TEST_F(TechnicianTest, ARefusedTechnicianGetsNothingWritten)
{
    setTechnicianSwitches(true, false);
    reception::WriteServiceLine(dm(), service("001"), choose("J01"));
    // Counted after the first service, so the comparison below covers the refused one alone.
    const qint64 lines = count("顾客消费");
    // Busy by now: the window's answer was stale.
    try {
        reception::WriteServiceLine(dm(), service("002"), choose("J01"));
        // Without this line the test would pass silently if no error were thrown.
        ADD_FAILURE() << "a busy technician was given a second tag";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.message(), reception::kTechnicianRefused);
    }
    EXPECT_EQ(count("顾客消费"), lines);
    EXPECT_EQ(count("员工提成"), 1);
    // Under continuous service he may take a second service on his own tag.
    setTechnicianSwitches(true, true);
    // Same tag as the service he is busy with. Another tag would be refused even under continuous
    // service.
    reception::WriteServiceLine(dm(), service("001"), choose("J01"));
    EXPECT_EQ(count("员工提成", "[手牌号]='001'"), 2);
}

TEST_F(TechnicianTest, AReminderIsWrittenOnlyForMinutesAskedFor)
{
    addRoom("V01", "VIP", 0, false);
    for (int minutes : {0, 45}) {
        exec("delete from [技师提醒]");
        reception::WriteServiceLine(dm(), service(), choose("J01", false, minutes));
        EXPECT_EQ(count("技师提醒"), minutes ? 1 : 0) << minutes;
    }
    // The line just written has the highest number, and the reminder must point to it. Its time is
    // 10:00:00 plus 45 minutes, and its text names the technician by number, not by name.
    const qint64 footLine = scalar("select max([编号]) from [顾客消费]").toLongLong();
    // A service that is no room line names no room: the name less its last two characters.
    EXPECT_EQ(row("select * from [技师提醒]"), (QVariantMap{{"详细时间", "2026-01-15 10:45:00"},
                                                            {"提醒时间", "10:45:00"},
                                                            {"提醒内容", "001:足疗 已计时45分钟！服务生:J01"},
                                                            {"提醒技师", "J01"},
                                                            {"包间名称", ""},
                                                            {"包间编号", ""},
                                                            {"消费编号", footLine},
                                                            {"提醒标志", 0}}));
    // A room line's reminder names its room and the room's type.
    exec("delete from [技师提醒]");
    // Starts from the ordinary service and turns it into a room line: taking the last two
    // characters off "V01包间" leaves V01, the room added above. 90 minutes from 10:00:00 gives
    // 11:30:00.
    reception::ServiceLine room = service();
    room.item = "V01包间";
    room.itemCode = "V01";
    room.category = "VIP";
    reception::WriteServiceLine(dm(), room, choose("J02", false, 90));
    EXPECT_EQ(row("select [详细时间],[包间名称],[包间编号] from [技师提醒]"),
              (QVariantMap{{"详细时间", "2026-01-15 11:30:00"}, {"包间名称", "VIP"}, {"包间编号", "V01"}}));
}

// Adds room V01 with one open line on tag 001, quantity 3 at 120, for which a technician is named
// afterwards. ReassignService is given the room and the choice but neither tag nor bill, so it has
// to find the line itself and then bring the line, the commission record and both technicians into
// step.
class ReassignTest : public TechnicianTest
{
protected:
    void SetUp() override
    {
        TechnicianTest::SetUp();
        addRoom("V01", "VIP", 0, false);
        // The rule fits J02's type, 初级: 12 for a rotation turn and 20 when requested.
        addRule("VIP", "V01", "初级", 12, 20, 1);
        roomLine = addLine("001", "V01包间", 120, 3);
    }
    reception::ReassignResult reassign(const QString& technician, bool requested = false, int minutes = 0)
    {
        return reception::ReassignService(dm(), {"V01包间", "VIP", "V01"}, choose(technician, requested, minutes));
    }
    // Puts J01 in the middle of serving the room. His record is tied to the line through 标记编号, and
    // its rate 5 and kind 2 differ from the rule's values, so a takeover that left them unchanged
    // would be noticed. The line's own 服务生 is not set, so the previous technician cannot be
    // learned from there.
    void serveByFirst()
    {
        exec("update [技师] set [当前状态]='忙',[当前服务对象]='正在为001:做V01包间服务' where [编号]='J01'");
        insert("员工提成", {{"技师编号", "J01"},
                            {"技师姓名", "小王"},
                            {"服务项目", "V01包间"},
                            {"提成比例", 5},
                            {"数量", 3},
                            {"消费金额", 120},
                            {"打折比例", 1},
                            {"提成类型", "轮单"},
                            {"提成类别", 2},
                            {"手牌号", "001"},
                            {"帐单号", kBill},
                            {"服务时间", "2026-01-15 09:00:00"},
                            {"标记编号", roomLine}});
    }
    qint64 roomLine = 0;
};

TEST_F(ReassignTest, TheNewTechnicianTakesOverTheRecordAndThePreviousOneIsFreed)
{
    for (bool tracking : {true, false}) {
        exec("delete from [员工提成]");
        // The first pass leaves J02 busy, and he would be refused in the second.
        exec("update [技师] set [当前状态]='闲',[当前服务对象]=''");
        setTechnicianSwitches(tracking, false);
        serveByFirst();
        const auto result = reassign("J02", true);
        EXPECT_EQ(result.line, roomLine);
        EXPECT_EQ(result.previousTechnician, "J01");
        EXPECT_EQ(scalar(QStringLiteral("select [服务生] from [顾客消费] where [编号]=%1").arg(roomLine)), "小李");
        // Freed whatever the switch says; the new one busy only while tracking.
        EXPECT_EQ(technician("J01"), state("闲", "")) << tracking;
        EXPECT_EQ(technician("J02"), tracking ? state("忙", "正在为001:做V01包间服务") : state("闲", ""));
        // Stops here on a wrong count, since the row read next has no condition to pick a record
        // by.
        ASSERT_EQ(count("员工提成"), 1);
        // The record is rewritten, not replaced by a fresh one: the start time 09:00:00, quantity
        // 3 and price 120 survive. The technician changes, and with him the rate from 5 to 20, 轮单
        // to 点单, and the kind from 2 to 1.
        EXPECT_EQ(row("select * from [员工提成]"), (QVariantMap{{"技师编号", "J02"},
                                                                {"技师姓名", "小李"},
                                                                {"服务项目", "V01包间"},
                                                                {"提成比例", 20.0},
                                                                {"数量", 3.0},
                                                                {"消费金额", 120.0},
                                                                {"打折比例", 1.0},
                                                                {"提成类型", "点单"},
                                                                {"提成类别", 1},
                                                                {"手牌号", "001"},
                                                                {"帐单号", kBill},
                                                                {"服务时间", "2026-01-15 09:00:00"},
                                                                {"标记编号", roomLine}}));
    }
}

TEST_F(ReassignTest, ALineWithoutARecordGetsOneWithItsQuantityAndPrice)
{
    setTechnicianSwitches(true, false);
    const auto result = reassign("J02", false, 30);
    EXPECT_TRUE(result.previousTechnician.isEmpty());
    // With no record to take over, quantity and price come from the line and the service time is
    // the current 10:00:00. J02 was not requested, so the rate is 12.
    EXPECT_EQ(row("select [技师编号],[数量],[消费金额],[提成比例],[标记编号],[服务时间] from [员工提成]"),
              (QVariantMap{{"技师编号", "J02"},
                           {"数量", 3.0},
                           {"消费金额", 120.0},
                           {"提成比例", 12.0},
                           {"标记编号", roomLine},
                           {"服务时间", "2026-01-15 10:00:00"}}));
    EXPECT_EQ(row("select [消费编号],[包间编号],[提醒内容] from [技师提醒]"),
              (QVariantMap{
                  {"消费编号", roomLine}, {"包间编号", "V01"}, {"提醒内容", "001:V01包间 已计时30分钟！服务生:J02"}}));
}

TEST_F(ReassignTest, WithoutAnOpenRoomLineNothingIsWritten)
{
    setTechnicianSwitches(true, false);
    // Settles all lines, so the room has no open one left.
    exec("update [顾客消费] set [结帐标志]=1");
    const auto result = reassign("J02", false, 30);
    // A line number of 0 means that no open line was found. Tracking is on and a reminder was
    // asked for, yet neither may leave a trace.
    EXPECT_EQ(result.line, 0);
    EXPECT_EQ(count("员工提成"), 0);
    EXPECT_EQ(count("技师提醒"), 0);
    EXPECT_EQ(technician("J02"), state("闲", ""));
}

TEST_F(ReassignTest, TheNewestOpenLineOfTheRoomIsTheOneReassigned)
{
    setTechnicianSwitches(false, false);
    // A second open line for the same room, on another tag and bill, with a higher number than
    // roomLine.
    const qint64 newer = addLine("002", "V01包间", 150, 1, "KD202601150002");
    const auto result = reassign("J02");
    EXPECT_EQ(result.line, newer);
    EXPECT_EQ(scalar(QStringLiteral("select [服务生] from [顾客消费] where [编号]=%1").arg(roomLine)), "*");
    // Tag, bill, quantity and price must all be those of the newer line, since the caller passed
    // none of them.
    EXPECT_EQ(row("select [手牌号],[帐单号],[数量],[消费金额] from [员工提成]"),
              (QVariantMap{{"手牌号", "002"}, {"帐单号", "KD202601150002"}, {"数量", 1.0}, {"消费金额", 150.0}}));
}

TEST_F(ReassignTest, TheSameTechnicianUnderContinuousServiceIsFreedAndBusyAgain)
{
    setTechnicianSwitches(true, true);
    serveByFirst();
    const auto result = reassign("J01");
    EXPECT_EQ(result.previousTechnician, "J01");
    // The previous and the new technician are the same man, so he must be freed before he is
    // marked busy. The other way round he would end up at 闲 while serving.
    EXPECT_EQ(technician("J01"), state("忙", "正在为001:做V01包间服务"));
    EXPECT_EQ(count("员工提成"), 1);
    // Without continuous service he is refused and nothing changes.
    setTechnicianSwitches(true, false);
    EXPECT_THROW(reassign("J01"), data::Error);
    // The refusal must not leave him freed: either it comes before his state is touched or the
    // change is undone.
    EXPECT_EQ(technician("J01"), state("忙", "正在为001:做V01包间服务"));
}

} // namespace
