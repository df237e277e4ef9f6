// Building the bill from the open lines of a scope into [临时结帐单], and the member entry that
// prices it again.
#include "checkout_fixture.h"

#include "data/clock.h"
#include "data/password.h"

using checkout::BuildScope;
using checkout::BuiltBill;

namespace {

// Runs the checkout functions against a seeded database and compares both the figures they return
// and the rows they leave behind. The build copies open lines into [临时结帐单]; member repricing and
// line discounts then rewrite those same rows, working from the figures of the step before, so a
// build has to come first. Tests that need other settings, schemes or lines put them in place
// before the call that reads them. The expected amounts all derive from the seeded prices,
// quantities and deposits, so changing one seeded value shifts totals in several tests.
// MemberEntry adds card levels and members on top of the same bills.
class BillBuild : public test::CheckoutTest
{
protected:
    // Bill 1: A01 (deposit 50, the minimum charge) and A02; bill 2: A03.
    void seed() override
    {
        CheckoutTest::seed();
        openBill("A01", "KD202601150001", 50, "2026-01-15 08:30:00");
        openBill("A02", "KD202601150001", 20, "2026-01-15 08:30:00");
        openBill("A03", "KD202601150002", 10, "2026-01-15 07:45:00");
        addLine("KD202601150001", "A01", "最低消费", 100, 1);
        addLine("KD202601150001", "A01", "可乐", 10, 3);
        addLine("KD202601150001", "A02", "足疗", 88, 1, QString(), "T01");
        // Chosen for rounding: the scratch row must show 1.23, 1.01 and 1.24. As a double, 1.005
        // lies just below the half, so plain binary rounding to two decimals would give 1.00
        // rather than 1.01.
        addLine("KD202601150001", "A01", "茶", 1.234, 1.005);
        addLine("KD202601150002", "A03", "啤酒", 8, 2);
        // A settled line of A01 from an earlier visit stays out.
        exec("insert into [顾客消费] ([帐单号],[手牌号],[消费项目],[项目单价],[消费数量],[消费金额],[结帐标志]) "
             "values ('KD202601140009','A01','可乐',10,1,10,1)");
    }

    BuiltBill build(BuildScope scope, const QStringList& tags)
    {
        return checkout::BuildCheckoutBill(dm(), scope, tags);
    }

    // Joins each scratch row into one text, in insertion order. In SQL a null operand makes the
    // whole concatenation null, so a row that matches also proves that no listed column was left
    // null; a line without an attendant shows * there.
    QStringList scratch()
    {
        return column("select [编号]||' '||[手牌号]||' '||[消费项目]||' '||[项目单价]||' '||[打折比例]||' '||"
                      "[消费数量]||' '||[消费金额]||' '||[服务生]||' '||[消费时间]||' '||[记帐人] "
                      "from [临时结帐单] order by rowid");
    }
};

TEST_F(BillBuild, WholeBillOfTwoTags)
{
    // A leftover row from an earlier bill. The exact four-row list below holds only if the build
    // empties the table before copying.
    exec("insert into [临时结帐单] ([编号],[消费项目]) values (99,'上一张')");
    // Naming A02 alone still brings in A01's lines, because the scope is the whole bill. The named
    // tag survives only as checkoutTag.
    const BuiltBill bill = build(BuildScope::WholeBill, {"A02"});

    // Copied in table order, the numbers to two decimals.
    EXPECT_EQ(scratch(), QStringList({"1 A01 最低消费 0.0 1.0 1.0 0.0 * 2026-01-15 09:00:00 前台",
                                      "2 A01 可乐 10.0 1.0 3.0 30.0 * 2026-01-15 09:00:00 前台",
                                      "3 A02 足疗 88.0 1.0 1.0 88.0 T01 2026-01-15 09:00:00 前台",
                                      "4 A01 茶 1.23 1.0 1.01 1.24 * 2026-01-15 09:00:00 前台"}));
    // The other lines come to 119.24, above the minimum: the minimum line drops to 0.
    EXPECT_EQ(bill.tagLabel, "多个手牌");
    EXPECT_EQ(bill.caption(), "多个手牌 消费清单  合计：119.24");
    EXPECT_EQ(bill.checkoutTag, "A02");
    EXPECT_EQ(bill.guestBillNo, "KD202601150001");
    EXPECT_EQ(bill.checkoutSource, 1);
    EXPECT_EQ(bill.entryTime, QDateTime(QDate(2026, 1, 15), QTime(8, 30)));
    EXPECT_EQ(bill.number, "ZD202601150001");
    EXPECT_EQ(bill.lines, 4);
    EXPECT_EQ(core::formatMoney(bill.figures.total), "119.24");
    EXPECT_EQ(core::formatMoney(bill.figures.minimum), "100.00");
    EXPECT_EQ(core::formatMoney(bill.figures.deposit), "70.00");
    // Total less both deposits: 119.24 - (50 + 20) = 49.24.
    EXPECT_EQ(core::formatMoney(bill.figures.toCollect), "49.24");
    EXPECT_EQ(bill.figures.rateText(), "无");
}

TEST_F(BillBuild, TheMinimumChargeTopsUpASplitTag)
{
    // Without A02's 88, the other lines come to 30 + 1.24 = 31.24, below the minimum of 100. The
    // minimum line is therefore renamed to 最低消费补差 and carries the gap, 100 - 31.24 = 68.76, which
    // brings the total to exactly 100.
    const BuiltBill bill = build(BuildScope::BillAndTag, {"A01"});
    // Only A01's lines, minimum and deposit; A02's stay out.
    EXPECT_EQ(column("select [消费项目]||' '||[消费金额] from [临时结帐单] order by rowid"),
              QStringList({"最低消费补差 68.76", "可乐 30.0", "茶 1.24"}));
    EXPECT_EQ(bill.tagLabel, "A01");
    EXPECT_EQ(core::formatMoney(bill.figures.total), "100.00");
    EXPECT_EQ(core::formatMoney(bill.figures.deposit), "50.00");
    EXPECT_EQ(core::formatMoney(bill.figures.toCollect), "50.00");

    // The whole bill of a bill whose other tag is settled shows the tag, not "多个手牌".
    exec("update [顾客开单] set [结帐标志]=1 where [手牌号]='A02'");
    // A02's consumption lines are still open here; only its row in [顾客开单] is settled. The label
    // thus follows the open tags of the bill, not the tags found on the lines.
    EXPECT_EQ(build(BuildScope::WholeBill, {"A01"}).tagLabel, "A01");
}

TEST_F(BillBuild, TagsOfTwoBills)
{
    // A stale tag that must be gone after the build, which replaces the contents of [结帐手牌区] with
    // the tags it was given, in their order.
    exec("insert into [结帐手牌区] ([手牌号]) values ('旧')");
    // A04 has open lines but no open bill row: its lines count, no deposit.
    addLine("KD202601150002", "A04", "可乐", 10, 1);
    const BuiltBill bill = build(BuildScope::TagSet, {"A02", "A03", "A04"});
    EXPECT_EQ(column("select [手牌号] from [结帐手牌区] order by rowid"), QStringList({"A02", "A03", "A04"}));
    EXPECT_EQ(column("select [手牌号]||' '||[消费项目] from [临时结帐单] order by rowid"),
              QStringList({"A02 足疗", "A03 啤酒", "A04 可乐"}));
    // Tags from two bills have no single bill number, so the fixed text 123 stands in its place
    // and the source is 2, against the real number and 1 for a whole bill.
    EXPECT_EQ(bill.guestBillNo, "123");
    EXPECT_EQ(bill.checkoutSource, 2);
    EXPECT_EQ(bill.tagLabel, "多个手牌");
    // The last tag of the list becomes the checkout tag, even though A04 has no open bill row.
    EXPECT_EQ(bill.checkoutTag, "A04");
    // The earliest entry among the tags wins: A03's 07:45 over A02's 08:30.
    EXPECT_EQ(bill.entryTime, QDateTime(QDate(2026, 1, 15), QTime(7, 45)));
    // 88 + 16 + 10 = 114, with A04's cola included; the deposits are 20 from A02 and 10 from A03.
    EXPECT_EQ(core::formatMoney(bill.figures.total), "114.00");
    EXPECT_EQ(core::formatMoney(bill.figures.deposit), "30.00");

    // One tag: its own label; an entry time later than the build keeps the build's time.
    exec("update [顾客开单] set [进店时间]='2026-01-15 11:00:00' where [手牌号]='A03'");
    const BuiltBill one = build(BuildScope::TagSet, {"A03"});
    EXPECT_EQ(one.tagLabel, "A03");
    // Comparing with a second reading of the clock works only while the test clock stands still.
    EXPECT_EQ(one.entryTime, core::now());
}

TEST_F(BillBuild, ProvisionalNumberFollowsTodaysCheckoutsAndTopUps)
{
    insert("结帐单", {{"帐单号", "ZD202601140007"}, {"收款日期", "2026-01-14 00:00:00"}});
    insert("结帐单", {{"帐单号", "ZD202601150003"}, {"收款日期", "2026-01-15 00:00:00"}, {"结帐状态", "充值卡充值"}});
    // The next number continues from the highest one of the day, not from a row count: a single
    // row numbered 0003 leads to 0004. Yesterday's 0007 has no influence, while the top-up row
    // does count.
    EXPECT_EQ(build(BuildScope::WholeBill, {"A03"}).number, "ZD202601150004");
    EXPECT_EQ(count("结帐单"), 2); // shown only, nothing stored
}

TEST_F(BillBuild, ATagWithoutAnOpenBill)
{
    // An occupied tag with neither a bill nor lines. The build must still return, with an empty
    // bill number, an invalid entry time and no lines, and keep the tag as label.
    addTag("A09", "普通", "手牌", "占用");
    const BuiltBill bill = build(BuildScope::WholeBill, {"A09"});
    EXPECT_TRUE(bill.guestBillNo.isEmpty());
    EXPECT_FALSE(bill.entryTime.isValid());
    EXPECT_EQ(bill.lines, 0);
    EXPECT_EQ(bill.tagLabel, "A09");
}

TEST_F(BillBuild, RulesAndSchemesComeFromTheSettings)
{
    exec("update [消费设置] set [启用消费打折方案]=1,[结帐取整]=1");
    // Three schemes to choose from: the first is for members only, the second starts at 100 and
    // the third at 200. With no member and lines of 119.24, 散客 is the one that applies.
    exec("insert into [优惠方案] ([方案名称],[消费金额],[会员方案],[非会员方案]) values "
         "('会员专享',10,1,0),('散客',100,0,1),('散客高',200,0,1)");
    // Tea has no entry and keeps rate 1. The member scheme's 0.1 for cola would turn 30 into 3, so
    // the expected 15 shows that this scheme was passed over.
    exec("insert into [优惠明细] ([方案名称],[项目名称],[打折比例]) values "
         "('散客','可乐',0.5),('散客','足疗',0.9),('会员专享','可乐',0.1)");
    const BuiltBill bill = build(BuildScope::WholeBill, {"A01"});
    EXPECT_EQ(column("select [消费项目]||' '||[打折比例]||' '||[消费金额] from [临时结帐单] order by rowid"),
              QStringList({"最低消费补差 1.0 4.56", "可乐 0.5 15.0", "足疗 0.9 79.2", "茶 1.0 1.24"}));
    // The discounted lines fall below the minimum and are made up to it, yet K = 15 + 8.8, then 取整 cuts 119.24
    // - 23.80 - 70 = 25.44 to 25.
    EXPECT_EQ(core::formatMoney(bill.figures.toCollect), "25.00");
    // The amount cut by rounding down counts as discount too: 23.80 + 0.44 = 24.24.
    EXPECT_EQ(core::formatMoney(bill.figures.discount), "24.24");
}

class MemberEntry : public BillBuild
{
protected:
    // The bills must be seeded first, since the repricing tests build from them. 金卡 takes 0.8 on
    // goods and 0.9 on rooms with a daily limit of 2; 普通 has rates of 1 and its limit switched
    // off.
    void seed() override
    {
        BillBuild::seed();
        exec("insert into [会员等级] ([会员等级],[商品打折],[房间费打折],[限制使用],[限制次数]) values "
             "('金卡',0.8,0.9,1,2),('普通',1,1,0,0)");
        addMember("M01", "张三", "储值卡", 500, "金卡");
        addMember("M02", "李四", "折扣卡", 0, "普通");
    }
};

TEST_F(MemberEntry, Refusals)
{
    addMember("M03", "王五", "折扣卡", 0);
    exec("update [会员信息] set [当前状态]='停用' where [会员编号]='M03'");
    addMember("M04", "赵六", "折扣卡", 0);
    exec("update [会员信息] set [永久会员]=0,[有效日期]='2026-01-14 00:00:00' where [会员编号]='M04'");
    addMember("M05", "钱七", "折扣卡", 0);
    exec("update [会员信息] set [永久会员]=1,[有效日期]='2020-01-01 00:00:00' where [会员编号]='M05'");
    addMember("M06", "孙八", "折扣卡", 0);
    // The expiry date itself is still a valid day: M06 ends today and is accepted, M04 ended
    // yesterday and is refused. M05 is long past its date but permanent, so the date is ignored.
    exec("update [会员信息] set [永久会员]=0,[有效日期]='2026-01-15 00:00:00' where [会员编号]='M06'");
    // M01's level allows 2 checkouts a day: two today, a top-up today and one yesterday.
    for (const char* row : {"('ZD202601150001','M01','2026-01-15 00:00:00','已结帐')",
                            "('ZD202601150002','M01','2026-01-15 00:00:00','挂帐')",
                            "('ZD202601150003','M01','2026-01-15 00:00:00','充值卡充值')",
                            "('ZD202601140001','M01','2026-01-14 00:00:00','已结帐')"})
        exec(QStringLiteral("insert into [结帐单] ([帐单号],[会员编号],[收款日期],[结帐状态]) values %1").arg(row));

    struct Case
    {
        QString number;
        checkout::MemberRefusal refusal;
        QString message;
    };
    // The M01 entry has blanks around the number and must still be found. Its count of 2 comes
    // from the settled and the 挂帐 checkout of today.
    const QList<Case> cases = {
        {"M99", checkout::MemberRefusal::NotFound, "没有此会员，请查看会员输入是否有误！"},
        {"M03", checkout::MemberRefusal::Suspended, "此会员卡已经停用！"},
        {"M04", checkout::MemberRefusal::Expired, "此会员卡已经过期！"},
        {"M05", checkout::MemberRefusal::None, ""},
        {"M06", checkout::MemberRefusal::None, ""},
        {" M01 ", checkout::MemberRefusal::DailyLimit, "此卡每天限制使用2次，今天已使用2次！"},
        {"M02", checkout::MemberRefusal::None, ""},
    };
    for (const Case& c : cases) {
        const checkout::MemberLookup found = checkout::LookUpCheckoutMember(dm(), c.number, core::today());
        EXPECT_EQ(found.refusal, c.refusal) << c.number.toStdString();
        EXPECT_EQ(found.message, c.message) << c.number.toStdString();
    }
    // The limit refuses once the count reaches it: 2 used against 2 is refused, 2 against 3
    // passes.
    exec("update [会员等级] set [限制次数]=3 where [会员等级]='金卡'");
    const checkout::MemberLookup card = checkout::LookUpCheckoutMember(dm(), "M01", core::today());
    EXPECT_EQ(card.refusal, checkout::MemberRefusal::None);
    EXPECT_EQ(card.card.nameLabel(), "张三(储值卡)");
    EXPECT_EQ(card.card.number, "M01");
    EXPECT_DOUBLE_EQ(card.card.balance, 500);
    // Any card kind other than a discount card is a stored-value card.
    exec("update [会员信息] set [会员卡类型]='金卡' where [会员编号]='M02'");
    EXPECT_EQ(checkout::LookUpCheckoutMember(dm(), "M02", core::today()).card.nameLabel(), "李四(储值卡)");
}

TEST_F(MemberEntry, CardPasswords)
{
    const QString hash = data::hashPassword("1234");
    // The stored value may be a hash or plain text, and both forms must be accepted. The typed
    // text is trimmed before comparing, and case matters.
    EXPECT_TRUE(checkout::cardPasswordAccepted(hash, " 1234 "));
    EXPECT_FALSE(checkout::cardPasswordAccepted(hash, "12345"));
    EXPECT_TRUE(checkout::cardPasswordAccepted("abc", "abc\t"));
    EXPECT_FALSE(checkout::cardPasswordAccepted("abc", "ABC"));
}

TEST_F(MemberEntry, RepricingWritesTheScratchLines)
{
    // The only line given a value in this argument, and the only one repriced at the room rate:
    // 100 * 0.9 = 90.
    addLine("KD202601150001", "A01", "101包间", 100, 1, "钟点A");
    const BuiltBill bill = build(BuildScope::WholeBill, {"A01"});
    // m02 holds the card of M01, whose level 金卡 supplies the rates 0.8 and 0.9 expected below.
    const checkout::MemberLookup m02 = checkout::LookUpCheckoutMember(dm(), "M01", QDate(2026, 1, 16));
    ASSERT_EQ(m02.refusal, checkout::MemberRefusal::None);
    const auto price = checkout::RepriceForMember(dm(), m02.card, bill.figures, 0);
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(column("select [消费项目]||' '||[打折比例]||' '||[消费金额] from [临时结帐单] order by rowid"),
              QStringList({"最低消费 1.0 0.0", "可乐 0.8 24.0", "足疗 0.8 70.4", "茶 0.8 0.99", "101包间 0.9 90.0"}));
    EXPECT_EQ(price->figures.rateText(), "0.8");
    EXPECT_DOUBLE_EQ(price->roomRate, 0.9);
    // The repriced lines add up to 24 + 70.40 + 0.99 + 90 = 185.39, less the deposits of 70. That
    // is above the minimum of 100, so the minimum line stays at 0.
    EXPECT_EQ(core::formatMoney(price->figures.toCollect), "115.39");

    // With the whole-house discount on, the member changes nothing.
    exec("update [消费设置] set [启用全场打折]=1,[全场打折比率]=0.5");
    const QStringList before = column("select [消费金额] from [临时结帐单] order by rowid");
    // An empty result means that no repricing took place, so a caller has to test it before
    // reading the figures. The rows must stay as the first repricing left them.
    EXPECT_FALSE(checkout::RepriceForMember(dm(), m02.card, price->figures, 0).has_value());
    EXPECT_EQ(column("select [消费金额] from [临时结帐单] order by rowid"), before);
}

TEST_F(MemberEntry, LineDiscountOnTheScratchRow)
{
    const BuiltBill bill = build(BuildScope::WholeBill, {"A01"});
    const qint64 cola = scalar("select rowid from [临时结帐单] where [消费项目]='可乐'").toLongLong();
    // Rate 0 is a real rate that makes the line free, not a sign for no discount.
    const checkout::BillFigures after = checkout::DiscountScratchLine(dm(), cola, 0, bill.figures);
    EXPECT_EQ(
        scalar("select [打折比例]||' '||[消费金额] from [临时结帐单] where rowid=" + QString::number(cola)).toString(),
        "0.0 0.0");
    // 49.24 - 30 = 19.24. The remaining lines, 88 + 1.24 = 89.24, are below the minimum of 100,
    // yet the amount to collect still falls by the full 30.
    EXPECT_EQ(core::formatMoney(after.toCollect), core::formatMoney(bill.figures.toCollect - 30));
    EXPECT_EQ(core::formatMoney(after.discount), "30.00");
}

} // namespace
