// Adding consumption to an occupied hand tag, without windows.
#include "reception/consumption_fixture.h"

#include "data/clock.h"
#include "data/error.h"
#include "data/money.h"
#include "reception/consumption.h"

using test::ConsumptionTest;

namespace {

// Builds a booking by 收银员 with the fields these tests vary; the rest keep the defaults of
// Addition. The default bill belongs to tag 001.
reception::Addition addition(const QString& tag, const QString& code, const QString& name, double price,
                             double quantity, const QString& bill = ConsumptionTest::kBill)
{
    reception::Addition a;
    a.bill = bill;
    a.tag = tag;
    a.itemCode = code;
    a.itemName = name;
    a.unitPrice = price;
    a.quantity = quantity;
    a.operatorName = "收银员";
    return a;
}

TEST_F(ConsumptionTest, AGoodsLineIsBookedWithItsPickListRowAndTheTagTotal)
{
    // This line is inserted directly, so the bill's total is still 0 although 20 has been
    // consumed. The total of 30 expected at the end is 20 + 10: it comes from summing the tag's
    // lines, since adding the new amount to the old total would give 10.
    addLine("001", "男浴资", 20, 1);
    const auto result = reception::AddConsumption(dm(), addition("001", "101", "可乐", 5, 2));

    const QVariantMap line = row(QStringLiteral("select * from [顾客消费] where [编号]=%1").arg(result.line));
    EXPECT_EQ(line["帐单号"], kBill);
    EXPECT_EQ(line["手牌号"], "001");
    EXPECT_EQ(line["消费项目"], "可乐");
    EXPECT_DOUBLE_EQ(line["项目单价"].toDouble(), 5);
    EXPECT_DOUBLE_EQ(line["打折比例"].toDouble(), 1);
    EXPECT_DOUBLE_EQ(line["消费数量"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(line["消费金额"].toDouble(), 10);
    // The time of booking, not the 09:00 at which the fixture opened the bill.
    EXPECT_EQ(line["消费时间"], "2026-01-15 10:00:00");
    EXPECT_EQ(line["服务生"], "*");
    EXPECT_EQ(line["记帐人"], "收银员");
    EXPECT_EQ(line["计费方式"], "预设单价");
    EXPECT_EQ(line["结帐标志"], 0);

    // The same addition also leaves a row in the pick list, which holds the amount and the
    // operator again under its own column names.
    const QVariantMap pick = row("select * from [新增消费]");
    EXPECT_EQ(pick["帐单号"], kBill);
    EXPECT_EQ(pick["手牌号"], "001");
    EXPECT_EQ(pick["消费项目"], "可乐");
    EXPECT_DOUBLE_EQ(pick["单价"].toDouble(), 5);
    EXPECT_DOUBLE_EQ(pick["数量"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(pick["金额"].toDouble(), 10);
    EXPECT_EQ(pick["服务生"], "*");
    EXPECT_EQ(pick["消费时间"], "2026-01-15 10:00:00");
    EXPECT_EQ(pick["记帐人"], "收银员");

    EXPECT_DOUBLE_EQ(tagTotal("001"), 30);
    EXPECT_DOUBLE_EQ(tagTotal("002"), 0);
}

TEST_F(ConsumptionTest, TheAmountIsPriceTimesQuantityRoundedToTheCentWithTiesToEven)
{
    struct Case
    {
        double price;
        double quantity;
        double amount;
    };
    // The ties tell the rounding rules apart only where the cent before is even: rounding halves
    // up would turn 0.125 into 0.13 and 0.025 into 0.03. For 0.675 and 0.075 both rules give 0.68
    // and 0.08, which catches rounding halves down.
    const Case cases[] = {
        {0.25, 0.5, 0.12},             // 0.125: a tie, to the even cent
        {1.35, 0.5, 0.68},             // 0.675: a tie, to the even cent
        {0.05, 0.5, 0.02},             // 0.025
        {0.15, 0.5, 0.08},             // 0.075
        {3.3, 3, 9.9},                 // 9.899999... in binary
        {12.5, 3, 37.5},   {10, 0, 0}, // an empty quantity box books quantity 0
    };
    for (const Case& c : cases) {
        // Both tables are emptied for each case, so the queries below read the one row just
        // written and the tag's total equals that single line.
        exec("delete from [顾客消费]");
        exec("delete from [新增消费]");
        reception::AddConsumption(dm(), addition("001", "101", "可乐", c.price, c.quantity));
        const double line = scalar("select [消费金额] from [顾客消费]").toDouble();
        const double pick = scalar("select [金额] from [新增消费]").toDouble();
        // Compared as whole cents, so that the binary form of a value such as 0.68 cannot decide
        // the outcome.
        EXPECT_EQ(core::toCents(line), core::toCents(c.amount)) << c.price << " x " << c.quantity;
        EXPECT_EQ(core::toCents(pick), core::toCents(c.amount)) << c.price << " x " << c.quantity;
        EXPECT_EQ(core::toCents(tagTotal("001")), core::toCents(c.amount));
    }
}

TEST_F(ConsumptionTest, OnlyACategoryMarkedExactlyNeedsGoesThroughTheChooser)
{
    struct Case
    {
        const char* name;
        QVariant flag; // invalid: the category has no row
        bool needs;
    };
    const Case cases[] = {
        {"需要", "需要", true},
        {"不需要", "不需要", false},
        {"trailing blank", "需要 ", false},
        {"empty", "", false},
        {"null", QVariant(QMetaType(QMetaType::QString)), false},
        {"no category row", QVariant(), false},
    };
    for (const Case& c : cases) {
        // The previous case's rows go first; otherwise an old category flag could answer for the
        // case that has no category row.
        exec("delete from [商品类别] where [商品类别]='按摩'");
        exec("delete from [商品信息] where [项目编码]='201'");
        // A null QVariant that carries a type is still valid, so the "null" case stores a row with
        // SQL null, while the default QVariant() of the last case skips the row altogether.
        if (c.flag.isValid())
            addCategory("按摩", c.flag);
        addGoods("201", "按摩", "推拿", 60);
        EXPECT_EQ(reception::ReadItemFacts(dm(), "201", "推拿").needsAttendant, c.needs) << c.name;
    }
}

TEST_F(ConsumptionTest, AnItemDeletedSinceTheWindowFilledIsBookedWithTheRememberedNameAndPrice)
{
    exec("delete from [商品信息] where [项目编码]='102'");
    // A missing goods row gives empty facts rather than an error, so the item counts as plain
    // goods that need no attendant.
    const reception::ItemFacts facts = reception::ReadItemFacts(dm(), "102", "足疗");
    EXPECT_TRUE(facts.category.isEmpty());
    EXPECT_FALSE(facts.needsAttendant);
    EXPECT_FALSE(facts.roomItem);

    const auto result = reception::AddConsumption(dm(), addition("001", "102", "足疗", 88, 1));
    const QVariantMap line = row(QStringLiteral("select * from [顾客消费] where [编号]=%1").arg(result.line));
    EXPECT_EQ(line["消费项目"], "足疗");
    EXPECT_DOUBLE_EQ(line["消费金额"].toDouble(), 88);
    // The billing method is read from the goods row, so it is blank here, while name and price
    // come from the addition itself.
    EXPECT_EQ(line["计费方式"], "");
    EXPECT_EQ(line["服务生"], "*");
}

// A room booked as an item on a tag: waiver, minimum charge, the room occupied, the room line.
TEST_F(ConsumptionTest, ARoomItemWaivesTheBathFeesAddsTheMinimumAndOccupiesTheRoom)
{
    addTariff("钟点A", 30);
    addRoom("V01", "VIP", 100, true, "钟点A");
    // Three fees to tell apart: one to waive, one whose name already carries the waiver mark, and
    // one on another tag's bill.
    const qint64 bath = addLine("001", "男浴资", 20, 1);
    const qint64 waived = addLine("001", "女浴资(赠)", 0, 1);
    const qint64 otherTag = addLine("002", "男浴资", 20, 1, "KD202601150002");

    // The type's billing method names an existing tariff, so its unit price of 30 replaces the
    // list price of 300.
    const double price = reception::ChosenItemPrice(dm(), "V01包间", "VIP", 300);
    EXPECT_DOUBLE_EQ(price, 30);
    const auto result = reception::AddConsumption(dm(), addition("001", "V01", "V01包间", price, 1));
    EXPECT_EQ(result.occupiedRoom, "V01");

    // The bath fee waived once; the one already waived, and other tags' fees, untouched.
    EXPECT_EQ(row(QStringLiteral("select [消费项目],[项目单价],[消费金额] from [顾客消费] where [编号]=%1").arg(bath)),
              (QVariantMap{{"消费项目", "男浴资(赠)"}, {"项目单价", 0.0}, {"消费金额", 0.0}}));
    EXPECT_EQ(scalar(QStringLiteral("select [消费项目] from [顾客消费] where [编号]=%1").arg(waived)), "女浴资(赠)");
    EXPECT_EQ(scalar(QStringLiteral("select [消费金额] from [顾客消费] where [编号]=%1").arg(otherTag)).toDouble(), 20);

    // The minimum charge first, then the room line billed by the type's tariff.
    data::Query added(dm().mainADOC,
                      QStringLiteral("select [编号],[消费项目],[项目单价],[消费数量],[消费金额],[计费方式],"
                                     "[服务生] from [顾客消费] where [编号]>%1 order by [编号]")
                          .arg(otherTag));
    // otherTag was the last line inserted before the booking, so a larger 编号 marks exactly the
    // lines the booking added.
    added.open();
    ASSERT_EQ(added.recordCount(), 2);
    EXPECT_EQ(added.text("消费项目"), "最低消费");
    EXPECT_DOUBLE_EQ(added.real("项目单价"), 100);
    EXPECT_DOUBLE_EQ(added.real("消费数量"), 1);
    EXPECT_DOUBLE_EQ(added.real("消费金额"), 100);
    EXPECT_EQ(added.text("计费方式"), "");
    EXPECT_EQ(added.text("服务生"), "*");
    added.next();
    EXPECT_EQ(added.text("消费项目"), "V01包间");
    EXPECT_DOUBLE_EQ(added.real("消费金额"), 30);
    EXPECT_EQ(added.text("计费方式"), "钟点A");
    // The result points at the room's own line, not at the minimum charge written before it.
    EXPECT_EQ(added.integer("编号"), result.line);

    // The room belongs to this tag alone now, whoever was in it before.
    EXPECT_EQ(row("select [状态],[来宾手牌],[人数] from [手牌房间] where [编号]='V01'"),
              (QVariantMap{{"状态", "占用"}, {"来宾手牌", "001;"}, {"人数", 1}}));
    // The minimum charge is booked as a line on the bill but gets no row in the pick list.
    EXPECT_EQ(count("新增消费"), 1);
    // In order: the bath fee just waived, the one waived before, the minimum charge and the room,
    // 130 in all.
    EXPECT_DOUBLE_EQ(tagTotal("001"), 0 + 0 + 100 + 30);
}

TEST_F(ConsumptionTest, EachRoomStepDependsOnlyOnItsOwnSetting)
{
    struct Case
    {
        const char* name;
        double minimum;
        bool waive;
        QString typeBilling; // the room type's billing method
        bool tariffExists;
        double price;
        int lines; // lines added besides the waived bath fee
        bool bathWaived;
    };
    const Case cases[] = {
        {"no minimum, no waiver", 0, false, "钟点A", true, 30, 1, false},
        {"waiver only", 0, true, "钟点A", true, 30, 1, true},
        {"minimum only", 50, false, "钟点A", true, 30, 2, false},
        {"billing method without tariff row", 0, false, "已删除", false, 300, 1, false},
        {"no billing method", 0, false, "", false, 300, 1, false},
    };
    for (const Case& c : cases) {
        // The room type has to go as well, because addRoom() keeps an existing type and would
        // ignore the minimum, waiver and billing of the next case. The goods category may stay;
        // addRoom() finds it and does not insert it twice.
        for (const char* table : {"顾客消费", "新增消费", "钟点计费", "手牌房间", "商品信息", "房间类型"})
            exec(QStringLiteral("delete from [%1]").arg(table));
        if (c.tariffExists)
            addTariff("钟点A", 30);
        addRoom("V01", "VIP", c.minimum, c.waive, c.typeBilling);
        addLine("001", "男浴资", 20, 1);
        const double price = reception::ChosenItemPrice(dm(), "V01包间", "VIP", 300);
        // The tariff price needs both a billing method and a tariff row of that name. "已删除" has no
        // such row and "" names none, so both fall back to the 300 passed in.
        EXPECT_DOUBLE_EQ(price, c.price) << c.name;
        reception::AddConsumption(dm(), addition("001", "V01", "V01包间", price, 1));
        // The 1 is the bath fee. A waiver renames that line in place, so it does not alter the
        // count; a minimum charge adds a line beside the room's.
        EXPECT_EQ(count("顾客消费"), 1 + c.lines) << c.name;
        EXPECT_EQ(count("顾客消费", "[消费项目]='最低消费'"), c.minimum != 0 ? 1 : 0) << c.name;
        EXPECT_EQ(count("顾客消费", "[消费项目]='男浴资(赠)'"), c.bathWaived ? 1 : 0) << c.name;
        EXPECT_EQ(scalar("select [状态] from [手牌房间] where [编号]='V01'"), "占用") << c.name;
    }
    // Goods that are not rooms keep their own price, whatever their category.
    EXPECT_DOUBLE_EQ(reception::ChosenItemPrice(dm(), "可乐", "VIP", 5), 5);
}

TEST_F(ConsumptionTest, AnItemOfARoomCategoryThatIsNoRoomLineOccupiesNoRoom)
{
    addRoom("V01", "VIP", 80, true);
    addGoods("V99", "VIP", "包厢茶", 40); // contains no "包间": it names no room
    addLine("001", "男浴资", 20, 1);
    // The category decides the waiver and the minimum charge, since VIP is a room type, while the
    // item's name decides whether a room is occupied. This item therefore triggers the first two
    // steps and leaves V01 available.
    const auto result = reception::AddConsumption(dm(), addition("001", "V99", "包厢茶", 40, 1));
    EXPECT_TRUE(result.occupiedRoom.isEmpty());
    EXPECT_EQ(count("顾客消费", "[消费项目]='男浴资(赠)'"), 1);
    EXPECT_EQ(count("顾客消费", "[消费项目]='最低消费'"), 1);
    EXPECT_EQ(scalar("select [状态] from [手牌房间] where [编号]='V01'"), "可供");
}

TEST_F(ConsumptionTest, ARoomOnAnOpenLineIsRefusedOnEveryTagUntilSettled)
{
    addRoom("V01", "VIP", 100, true);
    reception::AddConsumption(dm(), addition("001", "V01", "V01包间", 300, 1));
    const qint64 lines = count("顾客消费");
    // The tag that holds the room is refused as well: a second booking on 001 is an error just as
    // it is on 002.
    for (const char* tag : {"002", "001"}) {
        const reception::ItemFacts facts = reception::ReadItemFacts(dm(), "V01", "V01包间");
        EXPECT_EQ(facts.occupyingTag, "001");
        try {
            reception::AddConsumption(dm(), addition(tag, "V01", "V01包间", 300, 1));
            ADD_FAILURE() << "booked twice on " << tag;
        } catch (const data::Error& e) {
            EXPECT_EQ(e.message(), "此包间已被001占用！\r若要向此房间追加手牌请在该房间操作！");
        }
        // The refusal leaves no new line and no pick-list row, so the next pass starts from the
        // same state.
        EXPECT_EQ(count("顾客消费"), lines);
        EXPECT_EQ(count("新增消费"), 1);
    }
    // Only the lines are settled here; the room's own row is not touched. That occupyingTag
    // empties all the same shows that it comes from open lines and not from the room's state.
    exec("update [顾客消费] set [结帐标志]=1");
    EXPECT_TRUE(reception::ReadItemFacts(dm(), "V01", "V01包间").occupyingTag.isEmpty());
}

TEST_F(ConsumptionTest, OnlyAReservedRoomOffersItsBookings)
{
    struct Case
    {
        const char* state;
        bool offers;
    };
    for (const Case& c : {Case{"预订", true}, Case{"可供", false}, Case{"停用", false}}) {
        // The condition on 性质 removes the private room and leaves the hand tags. The room and its
        // goods item must both go, since addRoom() inserts them anew for each state.
        exec("delete from [手牌房间] where [性质]='包间'");
        exec("delete from [商品信息] where [项目编码]='V01'");
        addRoom("V01", "VIP", 0, false, "", c.state);
        EXPECT_EQ(reception::ReadItemFacts(dm(), "V01", "V01包间").offersBookings(), c.offers) << c.state;
    }
    // Goods never do, even when a room of their name is reserved.
    EXPECT_FALSE(reception::ReadItemFacts(dm(), "101", "可乐").offersBookings());
}

TEST_F(ConsumptionTest, TheRoomNumberIsTheNameBeforeItsFirstRoomWord)
{
    EXPECT_EQ(reception::roomNumberOf("V01包间"), "V01");
    EXPECT_EQ(reception::roomNumberOf("V01包间包间"), "V01");
    // An empty number means that the name identifies no room. That holds for a name without the
    // room word and for the word with nothing in front of it.
    EXPECT_EQ(reception::roomNumberOf("可乐"), "");
    EXPECT_EQ(reception::roomNumberOf("包间"), "");
}

// A failure half-way leaves nothing of the addition behind.
TEST_F(ConsumptionTest, AFailedAdditionWritesNothing)
{
    addRoom("V01", "VIP", 100, true);
    addLine("001", "男浴资", 20, 1);
    // The trigger lets the consumption lines be written and fails on the pick-list row, so there
    // may be earlier writes to take back.
    exec("create trigger fail_pick before insert on [新增消费] begin select raise(abort, 'disk full'); end");
    EXPECT_THROW(reception::AddConsumption(dm(), addition("001", "V01", "V01包间", 300, 1)), data::Error);
    EXPECT_EQ(count("顾客消费"), 1);
    // The bath fee has its old name again, so the waiver was undone along with the added lines;
    // the room below likewise keeps its old guest list and head count.
    EXPECT_EQ(count("顾客消费", "[消费项目]='男浴资'"), 1);
    EXPECT_EQ(row("select [状态],[来宾手牌],[人数] from [手牌房间] where [编号]='V01'"),
              (QVariantMap{{"状态", "可供"}, {"来宾手牌", "旧;"}, {"人数", 3}}));
    // Still the 0 the bill was opened with, although a line of 20 exists: a recomputed total that
    // had survived the failure would not be 0.
    EXPECT_DOUBLE_EQ(tagTotal("001"), 0);
}

} // namespace
