// Opening a private room: the room's charges on the main tag, bills for new guests, extra-guest
// fees, the reminder and the room's guests, all or nothing.
#include "reception_fixture.h"

#include "reception/roomopening.h"

namespace {

// Opens one private room through reception::openRoom and checks what reaches the bills, the charge
// lines, the reminder table and the room's own row. The request helper describes a free room with
// room for two, billed by the whole day, and a test changes just the fields it is about. The room
// state, its guests, the capacity and the extra-guest fee travel in the request, so a test for an
// occupied room has to set them there as well as in the database.
class RoomOpeningTest : public test::ReceptionTest
{
protected:
    void SetUp() override
    {
        ReceptionTest::SetUp();
        addTariff("包厢计时", 60);
        // The minimum charge of 300 and the day price of 888 are not in the request, so openRoom
        // has to look them up here. The capacity and the fee are repeated by the request, and the
        // tests vary them there.
        addType("豪华包", "包间", {{"容纳人数", 2}, {"最低消费", 300}, {"全天房价", 888}, {"超员费", 50}});
        addType("男宾", "男");
        addTag("V1", "豪华包", "包间");
        for (const char* t : {"t1", "t2", "t3"})
            addTag(t, "男宾", "男");
    }
    reception::RoomOpeningRequest request(const QStringList& tags, const QString& main = {})
    {
        reception::RoomOpeningRequest r;
        r.room = "V1";
        r.roomState = "可供";
        r.capacity = 2;
        r.extraGuestFee = 50;
        r.billing = "按全天计费";
        r.tags = tags;
        // Without a named main tag the first one takes the role and with it the room's charges and
        // the deposit.
        r.mainTag = main.isEmpty() ? tags.value(0) : main;
        r.deposit = 100;
        r.operatorName = "收银员";
        r.at = at();
        return r;
    }
    QString room(const QString& column)
    {
        return scalar(QStringLiteral("select [%1] from [手牌房间] where [编号]='V1'").arg(column)).toString();
    }
    QVariant billOf(const QString& tag, const QString& column)
    {
        // Restricted to the unsettled bill, so an older settled one of the same tag can't be read
        // by mistake.
        return scalar(
            QStringLiteral("select [%1] from [顾客开单] where [手牌号]='%2' and [结帐标志]=0").arg(column, tag));
    }
};

TEST_F(RoomOpeningTest, AFreeRoomBooksItsChargesOnTheMainTagAndOpensTheGuests)
{
    const auto outcome = reception::openRoom(dm(), request({"t1", "t2"}));
    EXPECT_EQ(outcome.bill, "KD202601150001");
    EXPECT_EQ(outcome.mainBill, outcome.bill);
    EXPECT_EQ(outcome.guests, "t1;t2;");
    EXPECT_FALSE(outcome.roomWasOccupied);
    // The room line starts with quantity 0, so it shows the price of 888 but adds nothing; the
    // total of 300 below is the minimum charge alone.
    EXPECT_EQ(linesOf("t1"), QStringList({"最低消费 300×1=300", "V1包间 888×0=0 按全天计费"}));
    EXPECT_TRUE(linesOf("t2").isEmpty());
    EXPECT_EQ(billOf("t1", "帐单号").toString(), outcome.bill);
    EXPECT_EQ(billOf("t2", "帐单号").toString(), outcome.bill);
    EXPECT_DOUBLE_EQ(billOf("t1", "押金金额").toDouble(), 100);
    EXPECT_DOUBLE_EQ(billOf("t2", "押金金额").toDouble(), 0);
    EXPECT_DOUBLE_EQ(billOf("t1", "消费金额").toDouble(), 300) << "the main tag's total follows its lines";
    EXPECT_EQ(billOf("t2", "备注").toString(), "");
    EXPECT_EQ(room("状态"), "占用");
    EXPECT_EQ(room("来宾手牌"), "t1;t2;");
    EXPECT_EQ(room("人数"), "2");
    EXPECT_EQ(stateOf("t1"), "占用");
    EXPECT_EQ(stateOf("t2"), "占用");
    EXPECT_EQ(count("开房提醒"), 0);
}

TEST_F(RoomOpeningTest, TheRoomLinePriceFollowsTheBilling)
{
    struct Case
    {
        const char* billing;
        const char* line;
    };
    // The price is 0 without billing, the tariff's unit price of 60 for a known tariff, 0 for a
    // name that has no tariff, and the type's day price of 888 for whole-day billing. An unknown
    // tariff doesn't stop the opening.
    const QList<Case> cases = {{"不计费", "V1包间 0×0=0 不计费"},
                               {"包厢计时", "V1包间 60×0=0 包厢计时"},
                               {"已删除的计费", "V1包间 0×0=0 已删除的计费"},
                               {"按全天计费", "V1包间 888×0=0 按全天计费"}};
    for (const Case& c : cases) {
        // An open bill left from the previous case would make t1 keep it instead of getting a new
        // one. The update has no condition, so the tags become free again along with the room.
        exec("delete from [顾客消费]");
        exec("delete from [顾客开单]");
        exec("update [手牌房间] set [状态]='可供'");
        auto r = request({"t1"});
        r.billing = c.billing;
        reception::openRoom(dm(), r);
        EXPECT_EQ(linesOf("t1").value(1), c.line) << c.billing;
    }
}

TEST_F(RoomOpeningTest, GuestsOverTheCapacityEachPayTheFee)
{
    struct Case
    {
        const char* name;
        QString state;
        QString guests;
        int count;
        QStringList tags;
        double fee;
        int fees;
        QString roomGuests;
        int roomCount;
    };
    // One fee is due per guest above the capacity of 2: 2 + 2 gives two fees, 0 + 3 gives one. In
    // the last case the two old guests of a free room are dropped, so the count is 1 and no fee is
    // due.
    const QList<Case> cases = {
        {"occupied by two, two more", "占用", "g1;g2;", 2, {"t1", "t2"}, 50, 2, "g1;g2;t1;t2;", 4},
        {"free, three guests", "可供", "", 0, {"t1", "t2", "t3"}, 50, 1, "t1;t2;t3;", 3},
        {"no fee, no lines", "可供", "", 0, {"t1", "t2", "t3"}, 0, 0, "t1;t2;t3;", 3},
        // What leaving the room kept is history: a free room starts empty.
        {"stale guests of a free room", "可供", "old1;old2;", 2, {"t1"}, 50, 0, "t1;", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from [顾客消费]");
        exec("delete from [顾客开单]");
        exec("update [手牌房间] set [状态]='可供'");
        auto r = request(c.tags);
        r.roomState = c.state;
        r.roomGuestTags = c.guests;
        r.roomGuestCount = c.count;
        r.extraGuestFee = c.fee;
        reception::openRoom(dm(), r);
        // The fees are counted on t1 because they all go to the main tag, not to the guests who
        // exceed the capacity.
        EXPECT_EQ(count("顾客消费", "[消费项目]='超员费' and [手牌号]='t1' and [消费金额]=50"), c.fees);
        EXPECT_EQ(room("来宾手牌"), c.roomGuests);
        EXPECT_EQ(room("人数").toInt(), c.roomCount);
    }
}

TEST_F(RoomOpeningTest, AnOccupiedRoomOnlyTakesGuestsAndRaisesTheDepositOfAnOpenMainTag)
{
    exec("update [手牌房间] set [状态]='占用' where [编号] in ('V1','t1')");
    addOpenBill("t1", "KD202601140009", 30);
    auto r = request({"t1", "t2"});
    r.roomState = "占用";
    r.roomGuestTags = "g1;";
    r.roomGuestCount = 1;
    // One guest plus two makes three, below this capacity, so no extra-guest fee can appear among
    // the lines of t1.
    r.capacity = 4;
    const auto outcome = reception::openRoom(dm(), r);
    EXPECT_TRUE(outcome.roomWasOccupied);
    EXPECT_EQ(outcome.mainBill, "KD202601140009");
    EXPECT_TRUE(linesOf("t1").isEmpty()) << "no room line, no minimum charge";
    EXPECT_EQ(count("顾客开单", "[手牌号]='t1'"), 1) << "an open tag keeps its one bill";
    // The new deposit is added to the one already paid: 30 + 100 = 130. The guest without a bill
    // gets a newly drawn number, so the two tags end up on different bills.
    EXPECT_DOUBLE_EQ(billOf("t1", "押金金额").toDouble(), 130);
    EXPECT_EQ(billOf("t2", "帐单号").toString(), "KD202601150001");
    EXPECT_EQ(room("来宾手牌"), "g1;t1;t2;");
}

TEST_F(RoomOpeningTest, AMainTagWithABillKeepsItsNumberForTheRoomCharges)
{
    exec("update [手牌房间] set [状态]='占用' where [编号]='t1'");
    addOpenBill("t1", "KD202601140009");
    auto r = request({"t1", "t2", "t3"});
    reception::openRoom(dm(), r);
    EXPECT_EQ(count("顾客消费", "[帐单号]='KD202601140009' and [手牌号]='t1'"), 3)
        << "minimum charge, room line and one extra-guest fee";
    EXPECT_EQ(billOf("t2", "帐单号").toString(), "KD202601150001");
    EXPECT_EQ(billOf("t3", "帐单号").toString(), "KD202601150001");
    // The minimum charge of 300, the room line at 888 × 0 and one fee of 50 for the third guest
    // make 350.
    EXPECT_DOUBLE_EQ(billOf("t1", "消费金额").toDouble(), 350);
}

TEST_F(RoomOpeningTest, AReminderFallsDueAfterTheTypedMinutes)
{
    auto r = request({"t1"});
    r.reminderMinutes = 90;
    // The due time comes from the number, 10:00 plus 90 minutes. The message uses the typed text,
    // trimmed but with its leading zero, so both fields have to be filled.
    r.reminderTyped = " 090 ";
    reception::openRoom(dm(), r);
    data::Query q(dm().mainADOC, "select * from [开房提醒]");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.text("详细时间"), "2026-01-15 11:30:00");
    EXPECT_EQ(q.text("提醒时间"), "11:30:00");
    EXPECT_EQ(q.text("提醒内容"), "V1房间已计时:090分钟！");
    EXPECT_EQ(q.integer("提醒标志"), 0);
}

TEST_F(RoomOpeningTest, AReservedOrOutOfServiceTagIsOpenedLikeAFreeOne)
{
    exec("update [手牌房间] set [状态]='停用' where [编号]='t2'");
    exec("update [手牌房间] set [状态]='预订' where [编号]='t3'");
    auto r = request({"t1", "t2", "t3"});
    // Room for five keeps extra-guest fees out of this test.
    r.capacity = 5;
    reception::openRoom(dm(), r);
    EXPECT_EQ(count("顾客开单"), 3);
    EXPECT_EQ(stateOf("t2"), "占用");
    EXPECT_EQ(stateOf("t3"), "占用");
}

TEST_F(RoomOpeningTest, AFailureWritesNothing)
{
    failInsertInto("顾客开单", "new.[手牌号]='t2'");
    auto r = request({"t1", "t2"});
    // Asks for a reminder as well, so that the empty reminder table below says something about the
    // rollback.
    r.reminderMinutes = 10;
    r.reminderTyped = "10";
    EXPECT_THROW(reception::openRoom(dm(), r), data::Error);
    for (const char* table : {"顾客开单", "顾客消费", "开房提醒"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(room("状态"), "可供");
    EXPECT_EQ(stateOf("t1"), "可供");
}

TEST_F(RoomOpeningTest, TheCapacityRule)
{
    EXPECT_TRUE(reception::chargesExtraGuests(3, 2, 50));
    EXPECT_FALSE(reception::chargesExtraGuests(2, 2, 50));
    EXPECT_FALSE(reception::chargesExtraGuests(3, 2, 0.001)) << "a fee below a cent is no fee";
}

} // namespace
