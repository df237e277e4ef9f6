// A settlement lands whole or not at all: a failure at any of its writes, or the process killed in
// the middle of them, leaves every table as it was.
#include "settle_fixture.h"

#include <sqlcipher/sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Atomicity : public test::SettleTest
{
protected:
    // Every row of every table, in table order.
    QString snapshot()
    {
        QString out;
        for (const QString& table : column("select name from sqlite_master where type='table' order by name")) {
            data::Query q(dm().mainADOC, QStringLiteral("select * from [%1] order by rowid").arg(table));
            q.open();
            out += table + ":\n";
            for (; !q.eof(); q.next()) {
                QStringList values;
                for (int c = 0; c < q.columnCount(); ++c)
                    values << q.field(c).toString();
                out += values.join(QLatin1Char('|')) + QLatin1Char('\n');
            }
        }
        return out;
    }

    // The richest settlement: the whole first bill by a stored-value member earning points, with a
    // stocked item missing its store row, a technician and a room.
    checkout::SettlementRequest richRequest() { return withMember(wholeFirstBill(), "M01"); }

    // Each kind of write the settlement makes, and a trigger that fails it.
    struct Write
    {
        const char* name;
        const char* trigger; // "<when> on <table> [when ...]"
    };
    static QList<Write> writes()
    {
        return {
            {"card debit", "before update of [储值卡余额] on [会员信息]"},
            {"bill row", "before insert on [结帐单]"},
            {"sold quantity", "before update of [销售总数] on [商品信息]"},
            {"item stock", "before update of [当前库存] on [商品信息]"},
            {"store stock row", "before update on [商品库存]"},
            {"new store stock row", "before insert on [商品库存]"},
            {"technician", "before update on [技师]"},
            {"a later settled line", "before insert on [结帐清单] when new.[消费项目]='啤酒'"},
            {"room", "before update on [手牌房间] when new.[编号]='101'"},
            {"the last tag", "before update on [手牌房间] when new.[编号]='A02'"},
            {"open bills", "before update on [顾客开单]"},
            {"open lines", "before update on [顾客消费]"},
            {"spending", "before update of [累计消费金额] on [会员信息]"},
            {"points", "before update of [当前积分] on [会员信息]"},
        };
    }
};

TEST_F(Atomicity, AFailureAtAnyWriteLeavesEveryTableAsItWas)
{
    const checkout::SettlementRequest request = richRequest();
    const QString before = snapshot();
    for (const Write& w : writes()) {
        exec(QStringLiteral("create trigger fail %1 begin select raise(abort, 'refused'); end").arg(w.trigger));
        EXPECT_THROW(checkout::SettleBill(dm(), request), data::Error) << w.name;
        exec("drop trigger fail");
        EXPECT_EQ(snapshot(), before) << w.name;
    }
    // And without a failure it all lands.
    checkout::SettleBill(dm(), request);
    EXPECT_NE(snapshot(), before);
    EXPECT_EQ(count("顾客开单", "[结帐标志]=0"), 1);
}

TEST_F(Atomicity, AFailedChargedSettlementTakesNothingOffTheCard)
{
    checkout::SettlementRequest charge = richRequest();
    charge.special = checkout::SpecialState::Charged;
    charge.figures.toCollect = 0;
    checkout::SettleBill(dm(), charge);
    const QString before = snapshot();
    checkout::SettlementRequest later;
    later.settlingChargedBill = true;
    later.chargedBillNumber = "ZD202601150001";
    later.mode = checkout::PaymentMode::StoredValue;
    later.figures.total = later.figures.toCollect = 222;
    later.memberNumber = "M01";
    later.memberName = "张三";
    exec("create trigger fail before update on [结帐单] begin select raise(abort, 'refused'); end");
    EXPECT_THROW(checkout::SettleBill(dm(), later), data::Error);
    exec("drop trigger fail");
    EXPECT_EQ(snapshot(), before);
}

void killNow(sqlite3_context*, int, sqlite3_value**)
{
    ::raise(SIGKILL);
}

// A child process settles on its own connection and is killed at the chosen write; the file,
// opened again, holds the bill either still open or fully settled.
TEST_F(Atomicity, KilledInTheMiddleTheBillIsStillOpen)
{
    const checkout::SettlementRequest request = richRequest();
    const QString before = snapshot();
    QList<Write> points = writes();
    points.append({"nowhere: the settlement completes", nullptr});
    for (const Write& w : points) {
        if (w.trigger)
            exec(QStringLiteral("create trigger die_here %1 begin select die(); end").arg(w.trigger));
        // The child must not inherit an open connection (SQLite's locks are per process).
        dm().closeDatabase();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int code = 0;
            try {
                TzorvexDMForm own;
                own.openDatabase(databaseFile(), test::kTestKey);
                sqlite3_create_function(own.mainADOC.handle(), "die", 0, SQLITE_UTF8, nullptr, killNow, nullptr,
                                        nullptr);
                checkout::SettleBill(own, request);
                own.closeDatabase();
            } catch (...) {
                code = 3;
            }
            ::_exit(code);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        dm().openDatabase(databaseFile(), test::kTestKey);
        if (w.trigger) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << w.name;
            exec("drop trigger die_here");
            EXPECT_EQ(snapshot(), before) << w.name;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << w.name;
            EXPECT_EQ(count("结帐单"), 1);
            EXPECT_EQ(count("结帐清单"), 6);
            EXPECT_EQ(count("顾客开单", "[结帐标志]=0"), 1);
            EXPECT_EQ(member("M01"), "328.0 1222.0 122");
        }
    }
}

} // namespace
