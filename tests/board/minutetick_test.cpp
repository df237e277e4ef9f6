/*
 * Runs the once-a-minute work of the board, the start-up work with its shift rotation, and the
 * birthday list against a test database with a fixed clock, then reads the tables back. The tick
 * reprices timed lines, fires technician and room reminders into the list 即时提醒, and deletes
 * expired reservations; the order matters, because a reminder can stop the charge that was just
 * repriced. The clock is shared state: a test that moves it forward changes what is due in its
 * later ticks. The tick's second argument tells whether the reminder window is showing, and so
 * whether the list is continued or started afresh.
 */
#include "board/minutetick.h"
#include "board/timecharge.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "data/query.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

namespace {

// The clock of the fixture stands at 2026-01-15 10:00:00.
class MinuteTick : public test::DbTest
{
protected:
    // One occupied room, two busy technicians, one hourly rate and one open bill. The tests fire
    // reminders for T01, while T02 is there to show that nobody else is released.
    void SetUp() override
    {
        test::DbTest::SetUp();
        exec("insert into [房间类型] ([项目名称],[项目性质],[全天房价]) values ('豪华间','包间',288)");
        exec("insert into [手牌房间] ([编号],[名称],[性质],[状态]) values ('101','豪华间','包间','占用')");
        exec("insert into [技师] ([编号],[姓名],[当前状态],[当前服务对象]) values "
             "('T01','小李','忙','正在为A01:做足疗服务'),('T02','小王','忙','正在为A02:做足疗服务')");
        // 60-minute units at 30 yuan, a started unit counts whole.
        exec("insert into [钟点计费] ([包厢计费类型],[计费单位(分钟)],[单位价格(元)],[计费时间片(分钟)],"
             "[进店后多久开始计费(分钟)],[最高消费],[不足计费单位的计费方法],[费用1],[开单时间2],[费用2]) "
             "values ('钟点A',60,30,15,0,0,'按一个计费单位计费',0,0,0)");
        exec("insert into [顾客开单] ([手牌号],[押金金额],[消费金额],[帐单号],[结帐标志]) "
             "values ('A01',0,0,'KD202601150001',0)");
    }

    // Returns the id of the new line, which a technician reminder needs to name the charge it
    // stops. Price, quantity and amount start at 0, so any amount found later was put there by a
    // tick.
    qint64 addTimedLine(const QString& start)
    {
        return insert("顾客消费", {{"帐单号", "KD202601150001"},
                                   {"手牌号", "A01"},
                                   {"消费项目", "101包间"},
                                   {"项目单价", 0},
                                   {"消费数量", 0},
                                   {"消费金额", 0},
                                   {"消费时间", start},
                                   {"计费方式", "钟点A"},
                                   {"结帐标志", 0}});
    }

    void addTechnicianReminder(const QString& due, const QString& technician, const QString& room, qint64 line,
                               const QString& content = QStringLiteral("T01服务到时"), int fired = 0)
    {
        insert("技师提醒", {{"详细时间", due},
                            {"提醒时间", due.mid(11)},
                            {"提醒内容", content},
                            {"提醒技师", technician},
                            {"包间名称", "豪华间"},
                            {"包间编号", room},
                            {"消费编号", line},
                            {"提醒标志", fired}});
    }

    // Gives each row as "number time text" in the order of insertion, so a test can check
    // numbering and order in one comparison.
    QStringList reminderList()
    {
        QStringList rows;
        data::Query q(dm().mainADOC, "select * from [即时提醒] order by rowid");
        q.open();
        for (; !q.eof(); q.next())
            rows << QStringLiteral("%1 %2 %3").arg(q.text("序号"), q.text("提醒时间"), q.text("提醒内容"));
        return rows;
    }
};

// The order is what counts here: if the reminder stopped the charge before the repricing, the line
// would keep its 0.
TEST_F(MinuteTick, RepricesFirstThenFiresTheTechnicianReminder)
{
    // Started 2 h 10 min ago: three started units of 30 yuan.
    const qint64 line = addTimedLine("2026-01-15 07:50:00");
    addTechnicianReminder("2026-01-15 09:59:00", "T01", "101", line);

    const board::TickResult result = board::RunMinuteTick(dm(), false);

    // Repriced before the charge was stopped, so the line keeps the amount up to now.
    EXPECT_DOUBLE_EQ(scalar("select [消费金额] from [顾客消费]").toDouble(), 90.0);
    // The reminder replaces the line's rate with 停止计费, which keeps later ticks from pricing it
    // again.
    EXPECT_EQ(scalar("select [计费方式] from [顾客消费]").toString(), "停止计费");
    EXPECT_EQ(scalar("select [当前状态]||'|'||[当前服务对象] from [技师] where [编号]='T01'").toString(), "闲|");
    EXPECT_EQ(scalar("select [当前状态] from [技师] where [编号]='T02'").toString(), "忙");
    // The room goes free even though guests still occupy it.
    EXPECT_EQ(scalar("select [状态] from [手牌房间] where [编号]='101'").toString(), "可供");
    EXPECT_EQ(scalar("select [提醒标志] from [技师提醒]").toInt(), 1);
    EXPECT_EQ(reminderList(), QStringList{"1 09:59:00 T01服务到时"});
    EXPECT_EQ(result.remindersAdded, 1);
    // The tick also hands back the rooms freed by technicians, so its caller learns of them
    // without reading the tables.
    EXPECT_EQ(result.technicianRooms, QStringList{"101"});

    // An hour later the stopped line keeps its amount and the reminder does not fire again.
    core::advance(3600);
    // At 11:00 a running charge would stand at 190 minutes, four started units or 120 yuan; 90
    // shows that it has stopped. Passing true keeps the list, so its single row shows that nothing
    // was added.
    const board::TickResult later = board::RunMinuteTick(dm(), true);
    EXPECT_DOUBLE_EQ(scalar("select [消费金额] from [顾客消费]").toDouble(), 90.0);
    EXPECT_EQ(later.remindersAdded, 0);
    EXPECT_EQ(reminderList().size(), 1);
}

TEST_F(MinuteTick, RemindersFireOnlyWhenStrictlyPastAndNotYetFired)
{
    struct Case
    {
        const char* due;
        int fired;
        bool fires;
    };
    // Each row is used for a technician reminder and a room reminder alike, so both tables must
    // keep the same rule. The clock stands still at 10:00:00 throughout.
    const Case cases[] = {
        {"2026-01-15 10:00:00", 0, false}, // due exactly now
        {"2026-01-15 10:00:01", 0, false},
        {"2026-01-15 09:59:59", 0, true},
        {"2026-01-14 23:00:00", 0, true},
        {"2026-01-15 09:00:00", 1, false}, // fired before
        {"", 0, false},                    // no time to compare
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.due);
        // Every case starts from empty reminder tables and a busy T01; otherwise rows fired in an
        // earlier case would be counted again.
        exec("delete from [技师提醒]");
        exec("delete from [开房提醒]");
        exec("update [技师] set [当前状态]='忙'");
        addTechnicianReminder(c.due, "T01", "", 0, "技师", c.fired);
        addRoomReminder(c.due, "房间", c.fired);
        const board::TickResult result = board::RunMinuteTick(dm(), false);
        // Two when the case fires, one from each table, otherwise none.
        EXPECT_EQ(result.remindersAdded, c.fires ? 2 : 0);
        // The mark is set when the reminder fires now or had fired before, so the case with fired
        // = 1 adds nothing and still counts one marked row.
        EXPECT_EQ(count("技师提醒", "[提醒标志]<>0"), c.fires || c.fired ? 1 : 0);
        EXPECT_EQ(count("开房提醒", "[提醒标志]<>0"), c.fires || c.fired ? 1 : 0);
        // A reminder that fired earlier must not release T01 a second time; by then he may be busy
        // with another guest.
        EXPECT_EQ(scalar("select [当前状态] from [技师] where [编号]='T01'").toString(), c.fires ? "闲" : "忙");
    }
}

TEST_F(MinuteTick, ReminderListNumbersWhileShowingAndRestartsWhenClosed)
{
    // The number 7 tells the two behaviours apart: had the old row been kept, the next reminders
    // would not be 1 and 2.
    exec("insert into [即时提醒] values (7,'08:00:00','old')");
    addTechnicianReminder("2026-01-15 09:58:00", "T01", "", 0, "技师到时");
    addRoomReminder("2026-01-15 09:59:00", "101房间已计时:60分钟！");
    // Window closed: the old list goes, the two of this tick are 1 and 2.
    board::RunMinuteTick(dm(), false);
    // Technician reminders are listed before room reminders.
    EXPECT_EQ(reminderList(), (QStringList{"1 09:58:00 技师到时", "2 09:59:00 101房间已计时:60分钟！"}));

    // The window still open: the next one is 3.
    addRoomReminder("2026-01-15 10:00:30", "第三条");
    // The clock moves to 10:01:00, which puts the reminder of 10:00:30 in the past.
    core::advance(60);
    board::RunMinuteTick(dm(), true);
    EXPECT_EQ(reminderList().last(), "3 10:00:30 第三条");

    // After the window was closed the list starts again at 1.
    addRoomReminder("2026-01-15 10:01:30", "第四条");
    // Now 10:02:00, so the reminder of 10:01:30 is due as well.
    core::advance(60);
    board::RunMinuteTick(dm(), false);
    EXPECT_EQ(reminderList(), QStringList{"1 10:01:30 第四条"});
}

TEST_F(MinuteTick, ExpiredReservationsAreDeletedAndTheirItemsFreed)
{
    // The rooms cover each state that an expired reservation can meet: reserved, occupied, out of
    // service and already free. Only 预订 may be turned into 可供.
    exec("insert into [手牌房间] ([编号],[名称],[性质],[状态]) values "
         "('R1','豪华间','包间','预订'),('R2','豪华间','包间','预订'),('R3','豪华间','包间','占用'),"
         "('R4','豪华间','包间','预订'),('R5','豪华间','包间','停用'),('R6','豪华间','包间','预订'),"
         "('R7','豪华间','包间','可供')");
    // Adds one reservation. A room may have several, and it stays reserved while another one that
    // has not expired is still 预订中.
    auto reserve = [this](const QString& room, const QString& state, const QString& hold) {
        insert("预订包间", {{"预订状态", state}, {"房间编号", room}, {"保留时间", hold}});
    };
    reserve("R1", "预订中", "2026-01-15 09:00:00"); // expired, nothing else: freed
    reserve("R2", "预订中", "2026-01-15 09:00:00"); // expired, but another waits
    reserve("R2", "预订中", "2026-01-16 12:00:00");
    reserve("R3", "已取消", "2026-01-14 09:00:00"); // cancelled rows expire too; occupied stays
    reserve("R4", "预订中", "2026-01-15 09:59:59"); // the other row is cancelled, so it is freed
    reserve("R4", "已取消", "2026-01-20 09:00:00");
    reserve("R5", "预订中", "2026-01-15 08:00:00"); // out of service: stays so
    reserve("R6", "预订中", "2026-01-15 10:00:00"); // held until exactly now: kept
    reserve("R7", "预订中", "2026-01-15 08:00:00"); // already free: nothing to free
    reserve("X9", "预订中", "2026-01-15 08:00:00"); // names no item

    const board::TickResult result = board::RunMinuteTick(dm(), false);

    // Only items still reserved are freed (and followed on the board).
    EXPECT_EQ(result.expiredRooms, (QStringList{"R1", "R4"}));
    // Seven of the ten rows have expired. The later ones of R2 and R4 remain, and the one of R6,
    // whose time is exactly now.
    EXPECT_EQ(count("预订包间"), 3);
    EXPECT_EQ(count("预订包间", "[房间编号]='R2' and [保留时间]='2026-01-16 12:00:00'"), 1);
    EXPECT_EQ(count("预订包间", "[房间编号]='R4' and [预订状态]='已取消'"), 1);
    EXPECT_EQ(count("预订包间", "[房间编号]='R6'"), 1);
    // The inner query sorts the rooms before they are joined into one text, and the pattern leaves
    // out room 101 of the fixture.
    const QString states = scalar("select group_concat([编号]||'='||[状态],' ') from "
                                  "(select * from [手牌房间] where [编号] like 'R%' order by [编号])")
                               .toString();
    EXPECT_EQ(states, "R1=可供 R2=预订 R3=占用 R4=可供 R5=停用 R6=预订 R7=可供");
    // A reservation for an unknown room is deleted without creating that room.
    EXPECT_EQ(count("手牌房间", "[编号]='X9'"), 0);
}

// A year of reminders that have fired: none is taken up again, the due ones still fire, in table
// order, and one not yet due waits for its minute.
TEST_F(MinuteTick, FiredRemindersStayFiredAndDueOnesStillFire)
{
    // Counts from 1 to 300, and the insert that follows writes one row per number.
    const QString fill = "with recursive n(i) as (select 1 union all select i+1 from n where i<300) ";
    exec(fill + "insert into [技师提醒] ([详细时间],[提醒时间],[提醒内容],[提醒技师],[包间编号],[消费编号],[提醒标志]) "
                "select '2025-06-01 09:00:00','09:00:00','旧','T02','101',0,1 from n");
    exec(fill + "insert into [开房提醒] ([详细时间],[提醒时间],[提醒内容],[提醒标志]) "
                "select '2025-06-01 09:00:00','09:00:00','旧',1 from n");
    // Four reminders are still open, one for T01 and three for rooms; three of them are past at
    // 10:00.
    addTechnicianReminder("2026-01-15 09:50:00", "T01", "", 0, "甲");
    addRoomReminder("2026-01-15 09:55:00", "乙");
    addRoomReminder("2026-01-15 09:40:00", "丙"); // due earlier, but later in the table
    addRoomReminder("2026-01-15 10:30:00", "丁");

    const board::TickResult result = board::RunMinuteTick(dm(), false);

    EXPECT_EQ(result.remindersAdded, 3);
    // Rows are numbered by table and then by position in it, not by due time: 09:55 comes before
    // 09:40.
    EXPECT_EQ(reminderList(), (QStringList{"1 09:50:00 甲", "2 09:55:00 乙", "3 09:40:00 丙"}));
    EXPECT_EQ(scalar("select [当前状态] from [技师] where [编号]='T01'").toString(), "闲");
    // The fired rows name T02 and room 101: taking any of them up again would free both.
    EXPECT_EQ(scalar("select [当前状态] from [技师] where [编号]='T02'").toString(), "忙");
    EXPECT_EQ(scalar("select [状态] from [手牌房间] where [编号]='101'").toString(), "占用");
    // Only 丁, due at 10:30, is still waiting.
    EXPECT_EQ(count("技师提醒", "[提醒标志]=0"), 0);
    EXPECT_EQ(count("开房提醒", "[提醒标志]=0"), 1);

    // One minute past the due time of 丁. The window counts as open from here, so the list goes on
    // with number 4.
    core::setNow(QDateTime(QDate(2026, 1, 15), QTime(10, 31)));
    const board::TickResult later = board::RunMinuteTick(dm(), true);
    EXPECT_EQ(later.remindersAdded, 1);
    EXPECT_EQ(reminderList().last(), "4 10:30:00 丁");
    // A further tick at the same clock time finds nothing, since 丁 is now marked as fired.
    EXPECT_EQ(board::RunMinuteTick(dm(), true).remindersAdded, 0);
}

// The statements of the tick search an index, never scan a table that grows: not on a new file,
// nor once statistics say how few rows are still due among many that only accumulate.
TEST_F(MinuteTick, TheTickFindsItsWorkThroughIndexes)
{
    // A query and the index it is expected to use.
    struct Statement
    {
        QString sql;
        QString index;
    };
    // The queries come from the board code itself, so a change to their text is tested here
    // without editing this table.
    const Statement statements[] = {
        {board::dueRemindersSql("技师提醒"), "idx_jstx_due"},
        {board::dueRemindersSql("开房提醒"), "idx_kftx_due"},
        {board::openTimedLinesSql(), "idx_gkxf_open_timed"},
    };
    // Asks SQLite how it would run the query and joins the steps into one text. The time is bound
    // only where the query has a :now, because the query for timed lines has no such parameter.
    auto plan = [this](const QString& sql) {
        data::Query q(dm().mainADOC, "explain query plan " + sql);
        if (sql.contains(":now"))
            q.bind("now", core::now());
        q.open();
        QStringList details;
        for (; !q.eof(); q.next())
            details << q.text("detail");
        return details.join(" / ");
    };
    // Runs twice, on the new file and after the statistics, since SQLite may choose another plan
    // once it knows the sizes.
    auto check = [&](const char* when) {
        for (const Statement& st : statements) {
            SCOPED_TRACE(when + (" " + st.index).toStdString());
            const QString details = plan(st.sql);
            // Both checks read SQLite's plan text and depend on its wording. The index has to be
            // named right after "USING INDEX".
            EXPECT_TRUE(details.contains("USING INDEX " + st.index)) << details.toStdString();
            EXPECT_FALSE(details.contains("SCAN TABLE")) << details.toStdString();
        }
    };
    check("new file");

    // Fills the tables the way years of use would: 2000 rows each, all of them finished.
    const QString fill = "with recursive n(i) as (select 1 union all select i+1 from n where i<2000) ";
    exec(fill + "insert into [技师提醒] ([详细时间],[提醒标志]) select '2025-06-01 09:00:00',1 from n");
    exec(fill + "insert into [开房提醒] ([详细时间],[提醒标志]) select '2025-06-01 09:00:00',1 from n");
    // The rates alternate by the remainder of i divided by 3: 3 gets 钟点A, 4 gets 预设单价, 5 an empty
    // text. All these lines are settled, so even the timed ones are no work for the tick.
    exec(fill + "insert into [顾客消费] ([帐单号],[消费项目],[计费方式],[结帐标志]) "
                "select 'KD'||i, '101包间', case i%3 when 0 then '钟点A' when 1 then '预设单价' else '' end, 1 from n");
    // Fifty lines that are open but not timed, so being open is not enough to single out the lines
    // to price.
    exec(fill + "insert into [顾客消费] ([帐单号],[消费项目],[计费方式],[结帐标志]) "
                "select 'KD'||i, '可乐', '预设单价', 0 from n where i<=50");
    addTechnicianReminder("2026-01-15 09:50:00", "T01", "", 0);
    addRoomReminder("2026-01-15 09:55:00", "乙");
    addTimedLine("2026-01-15 09:00:00");
    // Collects the statistics on which SQLite bases its choice of index; without this the second
    // check would repeat the first.
    exec("analyze");
    check("after analyze");
}

// Gives every step of the tick something to change and then makes the last one fail. All earlier
// changes have to be undone together, so the tick works as a whole or not at all.
TEST_F(MinuteTick, AFailingTickLeavesTheDatabaseAsItWas)
{
    const qint64 line = addTimedLine("2026-01-15 07:50:00");
    addTechnicianReminder("2026-01-15 09:59:00", "T01", "101", line);
    addRoomReminder("2026-01-15 09:59:00", "房间");
    // With the window closed the tick empties the list first, so this row shows whether that
    // deletion is undone too.
    exec("insert into [即时提醒] values (1,'08:00:00','old')");
    // The last step reads a table that is gone.
    exec("drop table [预订包间]");

    EXPECT_THROW(board::RunMinuteTick(dm(), false), data::Error);

    // The timed line would have been priced at 90 by then; 0 shows that the repricing was taken
    // back.
    EXPECT_DOUBLE_EQ(scalar("select [消费金额] from [顾客消费]").toDouble(), 0.0);
    EXPECT_EQ(scalar("select [计费方式] from [顾客消费]").toString(), "钟点A");
    EXPECT_EQ(scalar("select [当前状态] from [技师] where [编号]='T01'").toString(), "忙");
    EXPECT_EQ(scalar("select [状态] from [手牌房间] where [编号]='101'").toString(), "占用");
    EXPECT_EQ(count("技师提醒", "[提醒标志]<>0"), 0);
    EXPECT_EQ(count("开房提醒", "[提醒标志]<>0"), 0);
    EXPECT_EQ(reminderList(), QStringList{"1 08:00:00 old"});
}

TEST_F(MinuteTick, ReleaseTechnicianFreesOnlyThatTechnician)
{
    // T02 gets a state other than busy, so a release that reached him would show as 闲.
    exec("update [技师] set [当前状态]='停工' where [编号]='T02'");
    board::ReleaseTechnician(dm(), "T01");
    // An unknown number is accepted: nothing is thrown and no row changes.
    board::ReleaseTechnician(dm(), "nobody");
    // In SQL, joining a text with null gives null. The result "闲|" therefore also shows that the
    // service text was emptied and not set to null.
    EXPECT_EQ(scalar("select [当前状态]||'|'||[当前服务对象] from [技师] where [编号]='T01'").toString(), "闲|");
    EXPECT_EQ(scalar("select [当前状态]||'|'||[当前服务对象] from [技师] where [编号]='T02'").toString(),
              "停工|正在为A02:做足疗服务");
}

// Four shifts, of which three rotate. A technician's shift is kept twice, in 技师排班 and in 技师, and a
// rotation has to change both.
class ShiftRotation : public test::DbTest
{
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        // The last value is 不自动轮班. 固定班 stands between the others on purpose of the count: if it
        // were included, 晚班 would no longer have index 2.
        exec("insert into [班次] values ('早班','08:00:00','16:00:00',0),('中班','12:00:00','20:00:00',0),"
             "('固定班','10:00:00','18:00:00',1),('晚班','16:00:00','24:00:00',0)");
    }
    // Writes times that belong to none of the shifts, so a test can tell whether a rotation
    // rewrote them. The 技师 row gets no times here, so what an untouched one reads back comes from
    // the table itself.
    void assign(const QString& technician, const QString& shift, const QString& last)
    {
        insert("技师", {{"编号", technician}, {"服务班次", shift}});
        insert("技师排班", {{"排班时间", last},
                            {"技师编号", technician},
                            {"服务班次", shift},
                            {"起始时间", "00:00:00"},
                            {"终止时间", "23:59:59"}});
    }
    // Joins both copies into one text, the schedule before the "/" and the technician after it. If
    // any part were null, the whole text would come back empty and the comparison would fail.
    QString row(const QString& technician)
    {
        return scalar("select p.[排班时间]||'|'||p.[服务班次]||'|'||p.[起始时间]||'|'||p.[终止时间]||'/'||"
                      "t.[服务班次]||'|'||t.[起始时间]||'|'||t.[终止时间] from [技师排班] p join [技师] t "
                      "on t.[编号]=p.[技师编号] where p.[技师编号]='" +
                      technician + "'")
            .toString();
    }
};

TEST_F(ShiftRotation, MovesEachDueTechnicianByTheDaysSinceTheLastRotation)
{
    // Rotating shifts: 早班 0, 中班 1, 晚班 2 (固定班 takes no part).
    assign("T1", "中班", "2026-01-12 00:00:00");   // (1 + 3) mod 3 = 1
    assign("T2", "早班", "2026-01-14 00:00:00");   // (0 + 1) mod 3 = 1
    assign("T3", "固定班", "2026-01-10 00:00:00"); // pinned
    assign("T4", "无此班", "2026-01-14 00:00:00"); // (-1 + 1) mod 3 = 0
    assign("T5", "晚班", "2026-01-15 00:00:00");   // rotated today already
    assign("T6", "晚班", "2026-01-13 00:00:00");   // (2 + 2) mod 3 = 1

    // Four technicians move on: T1, T2, T4 and T6. T1 counts although three days bring him back to
    // the same shift, because his date and times are written anew.
    EXPECT_EQ(board::RotateShifts(dm(), QDate(2026, 1, 15)), 4);

    const QString today = "2026-01-15 00:00:00";
    EXPECT_EQ(row("T1"), today + "|中班|12:00:00|20:00:00/中班|12:00:00|20:00:00");
    EXPECT_EQ(row("T2"), today + "|中班|12:00:00|20:00:00/中班|12:00:00|20:00:00");
    // A pinned technician keeps his old date as well, so he is not marked as rotated.
    EXPECT_EQ(row("T3"), "2026-01-10 00:00:00|固定班|00:00:00|23:59:59/固定班|00:00:00|23:59:59");
    EXPECT_EQ(row("T4"), today + "|早班|08:00:00|16:00:00/早班|08:00:00|16:00:00");
    // T5 still has the times from assign and not the 16:00 to 24:00 of his shift, which shows that
    // his rows were not written at all.
    EXPECT_EQ(row("T5"), today + "|晚班|00:00:00|23:59:59/晚班|00:00:00|23:59:59");
    EXPECT_EQ(row("T6"), today + "|中班|12:00:00|20:00:00/中班|12:00:00|20:00:00");
}

// With every shift pinned there is nothing to divide by in the modulo step; the result has to be 0
// with all rows unchanged.
TEST_F(ShiftRotation, NoRotatingShiftRotatesNobody)
{
    exec("update [班次] set [不自动轮班]=1");
    assign("T1", "中班", "2026-01-12 00:00:00");
    EXPECT_EQ(board::RotateShifts(dm(), QDate(2026, 1, 15)), 0);
    EXPECT_EQ(row("T1"), "2026-01-12 00:00:00|中班|00:00:00|23:59:59/中班|00:00:00|23:59:59");
}

TEST_F(ShiftRotation, StartUpRotatesOnlyWithBothSwitchesAndEmptiesTheReminderList)
{
    assign("T1", "早班", "2026-01-14 00:00:00");
    exec("insert into [即时提醒] values (1,'08:00:00','old')");
    // One switch alone is not enough for a rotation, whichever it is. The list is emptied all the
    // same, by the first start in this loop.
    for (const char* switches : {"[启用状态]=1,[自动排班]=0", "[启用状态]=0,[自动排班]=1"}) {
        SCOPED_TRACE(switches);
        exec(QStringLiteral("update [技师状态] set ") + switches);
        board::StartUpWork(dm());
        EXPECT_EQ(count("即时提醒"), 0);
        EXPECT_EQ(scalar("select [服务班次] from [技师排班]").toString(), "早班");
    }
    exec("update [技师状态] set [启用状态]=1,[自动排班]=1");
    // Rotates by the clock's date: one day after 2026-01-14, index 0 becomes 1, which is 中班.
    board::StartUpWork(dm());
    EXPECT_EQ(scalar("select [服务班次] from [技师排班]").toString(), "中班");
    // Once a day: a second start the same day leaves it.
    board::StartUpWork(dm());
    // The rotation stored today as the last date, so no days are left to move by. A further step
    // would have led to 晚班.
    EXPECT_EQ(scalar("select [服务班次] from [技师]").toString(), "中班");
}

// Needs no database: the rule depends only on the three values passed in.
TEST(BirthdayRule, ListsTheBirthdaysFromTodayUpToTheDaysAhead)
{
    struct Case
    {
        QDate birthday;
        QDate today;
        int days;
        bool listed;
    };
    // The rows come in pairs around a limit. From 28 December, seven days reach 4 January, so the
    // 4th is listed and the 5th is not. The year of birth plays no part, only month and day.
    const Case cases[] = {
        {{1990, 3, 10}, {2026, 3, 10}, 7, true},
        {{1985, 3, 17}, {2026, 3, 10}, 7, true},
        {{1985, 3, 18}, {2026, 3, 10}, 7, false},
        {{1985, 3, 9}, {2026, 3, 10}, 7, false}, // just passed
        {{2001, 3, 10}, {2026, 3, 10}, 0, true}, // 0 days: today only
        {{2001, 3, 11}, {2026, 3, 10}, 0, false},
        {{1970, 12, 31}, {2026, 12, 28}, 7, true},
        // Across the new year: the days ahead run on the calendar.
        {{1970, 1, 2}, {2026, 12, 28}, 7, true},
        {{1970, 1, 4}, {2026, 12, 28}, 7, true},
        {{1970, 1, 5}, {2026, 12, 28}, 7, false},
        {{1970, 1, 1}, {2026, 12, 31}, 30, true},
        {{1970, 12, 27}, {2026, 12, 28}, 7, false}, // just passed, a year to go
        {{1970, 12, 27}, {2026, 12, 28}, 364, true},
        {{1970, 12, 27}, {2026, 12, 28}, 363, false},
        // 29 February falls on 28 February in a year without it.
        {{2000, 2, 29}, {2026, 2, 25}, 7, true},
        {{2000, 2, 29}, {2026, 2, 21}, 7, true},
        {{2000, 2, 29}, {2026, 2, 20}, 7, false},
        {{2000, 2, 29}, {2026, 2, 28}, 0, true},
        {{2000, 2, 29}, {2026, 3, 1}, 7, false},
        {{2000, 2, 29}, {2027, 12, 25}, 66, true}, // 2028 has its 29 February: 66 days ahead
        {{2000, 2, 29}, {2027, 12, 25}, 65, false},
        {{2000, 3, 1}, {2026, 2, 25}, 7, true},
        {{2000, 2, 29}, {2028, 2, 25}, 7, true},
        {{2000, 2, 28}, {2028, 2, 29}, 7, false},
        {{}, {2026, 3, 10}, 7, false}, // no birthday
        {{1990, 3, 10}, {2026, 3, 10}, -1, false},
    };
    for (const Case& c : cases) {
        // Names both dates in a failure; for the row without a birthday the first part is empty.
        SCOPED_TRACE((c.birthday.toString("yyyy-MM-dd") + " on " + c.today.toString("yyyy-MM-dd")).toStdString());
        EXPECT_EQ(board::BirthdayListed(c.birthday, c.today, c.days), c.listed);
    }
}

class BirthdayList : public test::DbTest
{
protected:
    // Takes a QVariant so that a member without a birthday can be stored as null.
    void addMember(const QString& number, const QVariant& birthday)
    {
        insert("会员信息", {{"会员编号", number},
                            {"会员姓名", "会员" + number},
                            {"电话", "13800000000"},
                            {"会员等级", "金卡"},
                            {"生日", birthday}});
    }
};

TEST_F(BirthdayList, RebuildsInMemberOrderWhileTheReminderIsOn)
{
    // Members go in out of order, and 003 has the earlier birthday, so neither the order of entry
    // nor the date gives the expected result by chance.
    addMember("003", "1990-03-12 00:00:00");
    addMember("001", "1980-03-17 00:00:00");
    addMember("002", "1980-03-18 00:00:00");
    addMember("004", QVariant());
    // A row from an earlier list: it has to survive while the reminder is off and disappear with
    // the first rebuild.
    exec("insert into [生日提醒] ([会员编号]) values ('old')");

    // Off: the list is left as it was.
    EXPECT_EQ(board::RebuildBirthdayList(dm(), QDate(2026, 3, 10)), -1);
    // The -1 above means switched off, which differs from 0 for a rebuilt list with nobody in it.
    EXPECT_EQ(count("生日提醒"), 1);

    exec("update [会员设置] set [启用提醒]=1,[生日提醒]=7");
    // From 10 March, 003 is two days ahead and 001 exactly seven, so both are listed. 002 is eight
    // days ahead and 004 has no birthday.
    EXPECT_EQ(board::RebuildBirthdayList(dm(), QDate(2026, 3, 10)), 2);
    // Read in the order the rows were written, so this also checks that the list itself was filled
    // by member number.
    EXPECT_EQ(scalar("select group_concat([会员编号]||'|'||[生日]||'|'||[会员姓名]||'|'||[电话]||'|'||[会员等级],' ') "
                     "from (select * from [生日提醒] order by rowid)")
                  .toString(),
              "001|1980-03-17 00:00:00|会员001|13800000000|金卡 003|1990-03-12 00:00:00|会员003|13800000000|金卡");
}

} // namespace
