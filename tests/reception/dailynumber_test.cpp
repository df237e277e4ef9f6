// Daily document numbers: the day's highest sequence by value, drawn inside the writing action.
#include "support/dbtest.h"

#include "data/clock.h"
#include "reception/dailynumber.h"

#include <sqlcipher/sqlite3.h>

#include <thread>

using test::DbTest;

namespace {

// Checks how the next document number of a day follows from the bills already stored in 顾客开单. Each
// drawing test writes bills with chosen numbers and dates, opens a transaction, draws a number and
// compares it with the expected text. The last test adds a second database connection holding an
// uncommitted bill, so that the draw has to wait for the other writer and count its bill too.
class DailyNumberTest : public DbTest
{
protected:
    void addBill(const QString& number, const QDate& day)
    {
        insert("顾客开单", {{"帐单号", number}, {"进店日期", day}, {"手牌号", "001"}});
    }
    QString next(const QDate& day)
    {
        // The draw is refused outside a transaction, so one is opened for it. It is not committed,
        // because the helper only asks for a number and keeps nothing.
        data::Transaction t(dm().mainADOC);
        return reception::NextDailyNumber(dm().mainADOC, "KD", reception::kOpenBills, day);
    }
};

TEST_F(DailyNumberTest, TheNextNumberFollowsTheDaysHighestSequence)
{
    const QDate day(2026, 1, 15);
    struct Case
    {
        const char* name;
        QList<std::pair<QString, QDate>> bills;
        QString expected;
    };
    // The third case separates value from text order: as text, 9999 sorts after 10000, yet the
    // highest sequence is 10000 and the next is 10001, which simply grows to five digits.
    const QList<Case> cases = {
        {"none today, earlier days exist", {{"KD202601140007", day.addDays(-1)}}, "KD202601150001"},
        {"highest, not latest", {{"KD202601150005", day}, {"KD202601150002", day}}, "KD202601150006"},
        {"past 9999 by value",
         {{"KD202601159999", day}, {"KD2026011510000", day}, {"KD202601150500", day}},
         "KD2026011510001"},
        {"a guest of yesterday registered after midnight counts today",
         {{"KD202601140003", day.addDays(-1)}, {"KD202601150001", day}},
         "KD202601150002"},
    };
    for (const Case& c : cases) {
        // Bills left by the preceding case would raise the sequence, so each case begins with an
        // empty table.
        exec("delete from [顾客开单]");
        for (const auto& [number, date] : c.bills)
            addBill(number, date);
        EXPECT_EQ(next(day), c.expected) << c.name;
    }
    EXPECT_EQ(reception::dailyNumberText("ZD", day, 1), "ZD202601150001");
}

TEST_F(DailyNumberTest, ANumberIsDrawnOnlyInsideTheWritingTransaction)
{
    EXPECT_THROW(reception::NextDailyNumber(dm().mainADOC, "KD", reception::kOpenBills, QDate(2026, 1, 15)),
                 data::Error);
}

TEST_F(DailyNumberTest, TwoWorkstationsNeverDrawTheSameNumber)
{
    const QDate day(2026, 1, 15);
    addBill("KD202601150001", day);
    // The other workstation is half-way through its registration: it holds the write lock and
    // has inserted its bill but not committed. Ours waits, then reads its number.
    sqlite3* other = nullptr;
    sqlite3_open_v2(databaseFile().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    // The key must be set before the first statement, or the encrypted file can't be read.
    sqlite3_key(other, test::kTestKey.constData(), test::kTestKey.size());
    // "begin immediate" takes the write lock at once instead of waiting for the first write.
    ASSERT_EQ(sqlite3_exec(other,
                           "begin immediate; insert into [顾客开单] ([帐单号],[进店日期]) "
                           "values ('KD202601150002','2026-01-15 00:00:00')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The commit has to come from another thread, as this one is held up by the lock.
    std::thread commitLater([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    });
    QString ours;
    {
        data::Transaction t(dm().mainADOC);
        ours = reception::NextDailyNumber(dm().mainADOC, "KD", reception::kOpenBills, day);
        addBill(ours, day);
        t.commit();
    }
    // The thread still uses the connection, so it is joined before the close.
    commitLater.join();
    sqlite3_close(other);
    // 0001 was there and 0002 was committed during the wait; reading before the wait would have
    // given 0002 a second time.
    EXPECT_EQ(ours, "KD202601150003");
    EXPECT_EQ(count("顾客开单", "[帐单号]='KD202601150003'"), 1);
}

} // namespace
