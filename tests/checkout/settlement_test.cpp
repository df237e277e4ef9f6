// The settlement's write path per payment kind and per scope.
#include "settle_fixture.h"

#include "data/clock.h"

using checkout::BuildScope;
using checkout::PaymentMode;
using checkout::SpecialState;

namespace {

// Settles bills built from the seeded tags and reads the tables back to see what was written. The
// usual path is to build a scratch bill from tags, turn its figures into a request, change the
// request as the cashier window would, and settle it. Build and settlement share the scratch table
// and the rest of the database, so the build must come first, and tests that loop over cases call
// fresh() before each one. Settling a charged bill skips the build and names the stored bill
// instead.
class Settlement : public test::SettleTest
{
protected:
    // Selects the full row as one "column=value" string per column, so an added or reordered
    // column fails the comparison too. The default is the number the first bill of the day gets.
    QStringList billRow(const QString& number = QStringLiteral("ZD202601150001"))
    {
        return row(QStringLiteral("select * from [结帐单] where [帐单号]='%1'").arg(number));
    }
    // The amount and member columns of the stored bill.
    QString amounts(const QString& number = QStringLiteral("ZD202601150001"))
    {
        // Joining the columns in SQL gives one string to compare, with real amounts shown as 50.0
        // where billRow() shows 50. A null in one of them would turn the whole string null, so
        // this also checks that unused columns hold 0, * or an empty text.
        return scalar(
                   QStringLiteral("select [押金]||' '||[实收金额]||' '||[收款方式]||' '||[现金]||' '||[储值卡]||' '||"
                                  "[代金券]||' '||[信用卡]||' '||[结帐状态]||' '||[信用卡号]||'|'||[会员编号]||' '||"
                                  "[会员姓名]||' '||[结帐备注] from [结帐单] where [帐单号]='%1'")
                       .arg(number))
            .toString();
    }
    QStringList freed(const checkout::SettlementResult& result)
    {
        QStringList out;
        // Keeps the order of the result, so the tests also pin the sequence in which rooms and
        // tags are released.
        for (const checkout::FreedItem& item : result.freed)
            out << QStringLiteral("%1%2 %3>%4")
                       .arg(item.room ? "room " : "", item.number, item.previousState, item.state);
        return out;
    }
};

TEST_F(Settlement, CashWholeBillWritesEveryColumnAndEveryTable)
{
    // The total is 20 + 88 + 100 for A01 and 24 - 10 + 0 for A02, which makes 222.
    const checkout::BuiltBill bill = wholeFirstBill();
    const checkout::SettlementResult result = settle(requestFor(bill));

    EXPECT_EQ(result.billNumber, "ZD202601150001");
    // The bill stores 222 as collected and as cash, the deposit of 50 included. The receipt
    // checked below shows what is still handed over: 222 - 50 = 172.
    EXPECT_EQ(billRow(), QStringList({"帐单号=ZD202601150001",
                                      "手牌号=A01",
                                      "押金=50",
                                      "消费金额=222",
                                      "优惠金额=0",
                                      "实收金额=222",
                                      "签单/抹零=0",
                                      "签单人=*",
                                      "收款方式=现金",
                                      "现金=222",
                                      "储值卡=0",
                                      "代金券=0",
                                      "信用卡=0",
                                      "收款日期=2026-01-15 00:00:00",
                                      "收款时间=2026-01-15 10:00:00",
                                      "进店时间=2026-01-15 08:00:00",
                                      "收款人=收银员",
                                      "结帐状态=已结帐",
                                      "信用卡号=*",
                                      "会员编号=*",
                                      "会员姓名=*",
                                      "结帐备注=*"}));
    // One settled line per scratch line, the returns and gifts under the bare name.
    EXPECT_EQ(column("select [帐单号]||' '||[手牌号]||' '||[消费项目]||' '||[项目单价]||' '||[打折比例]||' '||"
                     "[消费数量]||' '||[应收金额]||' '||[入帐时间]||' '||[消费结束时间]||' '||[记帐人]||' '||[服务生] "
                     "from [结帐清单] order by rowid"),
              QStringList({
                  "ZD202601150001 A01 可乐 10.0 1.0 2.0 20.0 2026-01-15 09:00:00 2026-01-15 10:00:00 前台 *",
                  "ZD202601150001 A01 足疗 88.0 1.0 1.0 88.0 2026-01-15 09:00:00 2026-01-15 10:00:00 前台 T01",
                  "ZD202601150001 A01 101包间 100.0 1.0 1.0 100.0 2026-01-15 09:00:00 2026-01-15 10:00:00 前台 *",
                  "ZD202601150001 A02 啤酒 8.0 1.0 3.0 24.0 2026-01-15 09:00:00 2026-01-15 10:00:00 前台 *",
                  "ZD202601150001 A02 可乐 10.0 1.0 -1.0 -10.0 2026-01-15 09:00:00 2026-01-15 10:00:00 前台 *",
                  "ZD202601150001 A02 啤酒 0.0 1.0 1.0 0.0 2026-01-15 09:00:00 2026-01-15 10:00:00 前台 *",
              }));
    // Sold quantities of every item, the return counted with its sign; stock of the stocked ones
    // in the main store only, a missing store row created below zero.
    EXPECT_EQ(
        column("select [项目编码]||' '||[销售总数]||' '||[当前库存] from [商品信息] order by rowid"),
        QStringList({"001 0.0 0.0", "002 0.0 0.0", "C01 6.0 49.0", "C02 1.0 0.0", "C03 4.0 -4.0", "101 1.0 0.0"}));
    // Cola is C01: 2 sold and 1 returned take one piece from the main store, and the second store
    // keeps its 7. Beer is C03: 3 sold and 1 given away make 4, so its new row starts at -4. The
    // massage and the room get no store row.
    EXPECT_EQ(column("select [项目编码]||' '||[仓库名称]||' '||[数量] from [商品库存] order by rowid"),
              QStringList({"C01 主仓库 49.0", "C01 二号仓 7.0", "C03 主仓库 -4.0"}));
    // T01's massage is on the settled bill and he is free again; T02 is still working for A03,
    // whose bill stays open.
    EXPECT_EQ(column("select [编号]||' '||[当前状态]||' '||[当前服务对象] from [技师] order by rowid"),
              QStringList({"T01 闲 ", "T02 忙 正在为A03:做足疗服务"}));
    // The room and both tags freed; the other bill untouched.
    EXPECT_EQ(column("select [编号]||' '||[状态]||' '||[来宾手牌]||' '||[人数] from [手牌房间] order by rowid"),
              QStringList({"A01 可供  0", "A02 可供  0", "A03 占用  0", "A04 占用  0", "101 可供  0", "102 占用  0"}));
    // The room comes before the tags, and each entry keeps the state it had before, which the
    // board can compare with the new one.
    EXPECT_EQ(freed(result), QStringList({"room 101 占用>可供", "A01 占用>可供", "A02 占用>可供"}));
    // The argument picks the board: 1 gives the two tags, 2 gives the room.
    EXPECT_EQ(result.freedOnBoard(1).size(), 2);
    EXPECT_EQ(result.freedOnBoard(2).first().number, "101");
    // A03 has not left and has no leaving time. Without coalesce that null would swallow its whole
    // row in the joined string.
    EXPECT_EQ(column("select [手牌号]||' '||[结帐标志]||' '||[当前状态]||' '||[结帐单号]||' '||[宾客姓名]||' '||"
                     "coalesce([离店时间],'') from [顾客开单] order by rowid"),
              QStringList({"A01 1 已离店 ZD202601150001 * 2026-01-15 10:00:00",
                           "A02 1 已离店 ZD202601150001 * 2026-01-15 10:00:00", "A03 0 正在消费 * * "}));
    // The line left open is A03's massage; the six lines of the first bill are marked as settled.
    EXPECT_EQ(count("顾客消费", "[结帐标志]=0"), 1);

    EXPECT_TRUE(result.printReceipt);
    const checkout::ReceiptTexts& r = result.receipt;
    EXPECT_EQ(QStringList({r.venue, r.guest, r.number, r.cashier, r.total, r.discount, r.collected, r.deposit,
                           r.balance, r.time, r.phone, r.address}),
              QStringList({"澜岳休闲洗浴中心", "宾客姓名：普通宾客", "结帐单号：ZD202601150001", "收 银 员：收银员",
                           "合计：222.00", "优惠：0.00", "实收：172.00", "押金：50.00", "卡内余额：0.00",
                           "收银时间：26-01-15 10:00", "电话：", "地址："}));
    EXPECT_EQ(r.lines, 6);
}

TEST_F(Settlement, EachPaymentKind)
{
    using Request = checkout::SettlementRequest;
    struct Case
    {
        const char* name;
        QString member; // entered on the cashier window, or none
        std::function<void(Request&)> choose;
        // In the order of amounts(): deposit, collected, payment kind, cash, stored value,
        // voucher, credit card, state and card number, then after the bar the member and the
        // remark.
        QString amounts;
        QString members; // M01 and M02: balance, spending, points
        // The name written to the opened tags, * for a guest without a member card.
        QString guestName;
        bool receipt;
        // Empty for the combined kinds, which ask for no receipt and leave its texts unfilled.
        QString receiptBalance;
    };
    auto none = [](Request&) {};
    auto special = [](SpecialState s) {
        return [s](Request& r) {
            r.special = s;
            r.figures.toCollect = 0; // the window zeroes the amount while a box is ticked
        };
    };
    // Wraps a function that ticks the parts and enters their amounts. The split is made anew at
    // each call and put into the request whole.
    auto combined = [](std::function<void(checkout::CombinedSplit&)> fill) {
        return [fill](Request& r) {
            checkout::CombinedSplit split;
            fill(split);
            r.combined = split;
        };
    };
    // The members as seeded. It is expected where no member is entered, and also for the charged
    // and void kinds, which neither debit a card nor book spending or points.
    const QString untouched = "500.0 1000.0 100|0.0 1000.0 100";
    // The deposit of 50 counts as cash already received. In cash the columns read 222; with a
    // stored-value card, cash and collected hold the 50 and the card column the other 172.
    const QList<Case> cases = {
        {"cash", "", none, "50.0 222.0 现金 222.0 0.0 0.0 0.0 已结帐 *|* * *", untouched, "*", true, "卡内余额：0.00"},
        {"cash, sign-bill and remark", "",
         [](Request& r) {
             // After the deposit 172 is due; signing off 22 leaves 150 to collect. With the
             // deposit added back the bill stores 200 in cash.
             r.figures = checkout::applySignBill(r.figures, {150, 22});
             r.signBillOperator = "经理";
             r.signBillAmount = 22;
             // Blanks around a remark are trimmed before it is stored, while a bill without a
             // remark stores *.
             r.remark = "  老客  ";
         },
         "50.0 200.0 现金 200.0 0.0 0.0 0.0 已结帐 *|* * 老客", untouched, "*", true, "卡内余额：0.00"},
        {"stored value", "M01", none, "50.0 50.0 储值卡 50.0 172.0 0.0 0.0 已结帐 *|M01 张三 *",
         "328.0 1222.0 122|0.0 1000.0 100", "张三/M01", true, "卡内余额：328.00"},
        // The card pays what the bill asks: after a line discount, the new amount to settle.
        {"stored value after a line discount", "M01",
         [this](Request& r) {
             // The row is looked up when the case runs, because the scratch lines exist only after
             // the build. Halving the 20 for cola takes 10 off: the card pays 162 and keeps 338,
             // spending rises by 212 and points by 21.
             const qint64 cola = scalar("select rowid from [临时结帐单] where [消费项目]='可乐'").toLongLong();
             r.figures = checkout::DiscountScratchLine(dm(), cola, 0.5, r.figures);
         },
         "50.0 50.0 储值卡 50.0 162.0 0.0 0.0 已结帐 *|M01 张三 *", "338.0 1212.0 121|0.0 1000.0 100", "张三/M01", true,
         "卡内余额：338.00"},
        {"discount card in cash", "M02", none, "50.0 222.0 现金 222.0 0.0 0.0 0.0 已结帐 *|M02 李四 *",
         "500.0 1000.0 100|0.0 1222.0 122", "李四/M02", true, "卡内余额：0.00"},
        {"charged to a stored-value member", "M01", special(SpecialState::Charged),
         "0.0 0.0 储值卡 0.0 0.0 0.0 0.0 挂帐 *|M01 张三 *", untouched, "张三/M01", true, "卡内余额：500.00"},
        {"free", "", special(SpecialState::Free), "0.0 0.0 现金 0.0 0.0 0.0 0.0 免费 *|* * *", untouched, "*", true,
         "卡内余额：0.00"},
        {"void for a member", "M02", special(SpecialState::Void), "0.0 0.0 现金 0.0 0.0 0.0 0.0 退单 *|M02 李四 *",
         untouched, "李四/M02", true, "卡内余额：0.00"},
        {"combined cash and card", "M01", combined([](checkout::CombinedSplit& s) {
             s.cashTicked = s.cardTicked = true;
             // 100 + 72 covers the 172 due. The deposit joins the cash part, giving 150, and with
             // two kinds mixed the deposit column is 0. The card keeps 500 - 72 = 428, while
             // spending and points still follow the full 222.
             s.cash = 100, s.card = 72, s.remark = " 团购 ";
         }),
         "0.0 150.0 联合 150.0 72.0 0.0 0.0 已结帐 |M01 张三 团购", "428.0 1222.0 122|0.0 1000.0 100", "张三/M01",
         false, ""},
        {"combined, a voucher alone", "",
         combined([](checkout::CombinedSplit& s) { s.voucherTicked = true, s.voucher = 172; }),
         "50.0 50.0 代金券 50.0 0.0 172.0 0.0 已结帐 |* * *", untouched, "*", false, ""},
        {"combined, a credit card alone", "",
         combined([](checkout::CombinedSplit& s) { s.creditTicked = true, s.credit = 172, s.cardNumber = " 6222 "; }),
         "50.0 50.0 信用卡 50.0 0.0 0.0 172.0 已结帐 6222|* * *", untouched, "*", false, ""},
    };
    for (const Case& c : cases) {
        // Starts each case from the seeded rows again; otherwise the tags would already be settled
        // and the balances and stock would carry over.
        fresh();
        const checkout::BuiltBill bill = wholeFirstBill();
        // The member's figures are worked out from the built bill, so the build precedes this.
        Request r = c.member.isEmpty() ? requestFor(bill) : withMember(bill, c.member);
        // Comes last so that the case's choice overrides the amounts and payment mode set by the
        // member.
        c.choose(r);
        const checkout::SettlementResult result = settle(r);
        EXPECT_EQ(amounts(), c.amounts) << c.name;
        EXPECT_EQ(member("M01") + "|" + member("M02"), c.members) << c.name;
        // Both tags of the bill must carry the same name; two different ones would come back
        // joined by a comma and fail.
        EXPECT_EQ(scalar("select group_concat(distinct [宾客姓名]) from [顾客开单] where [帐单号]='KD202601150001'")
                      .toString(),
                  c.guestName)
            << c.name;
        // Every kind settles the lines, frees the tags and moves stock, a void included.
        EXPECT_EQ(count("顾客开单", "[结帐标志]=0"), 1) << c.name;
        EXPECT_EQ(count("结帐清单"), 6) << c.name;
        // 49 in each case: the stock moves by the one net cola whichever way the bill is paid.
        EXPECT_EQ(scalar("select [数量] from [商品库存] where [项目编码]='C01' and [仓库名称]='主仓库'").toDouble(), 49)
            << c.name;
        EXPECT_EQ(state("A02"), "可供") << c.name;
        EXPECT_EQ(result.printReceipt, c.receipt) << c.name;
        EXPECT_EQ(result.receipt.balance, c.receiptBalance) << c.name;
    }
}

TEST_F(Settlement, EachScope)
{
    struct Case
    {
        const char* name;
        BuildScope scope;
        QStringList tags;
        QString checkoutTag;
        // The sum of the deposits of the tags being settled, as stored on the bill.
        double deposit;
        QStringList settledTags; // [顾客开单] rows carrying the new number
        QStringList freed;
        int settledLines;
        // Lines still open over both seeded bills, which hold seven together: six on the first and
        // one on the second.
        qint64 openLines;
    };
    // Settling A02 alone takes no deposit, since the 50 was left with A01, and leaves A01's three
    // lines and A03's one open. The whole bill reached through A02 brings in A01 with its 50 and
    // its room. A02 and A03 together give 0 + 10 as deposit and 3 + 1 lines, across two bills.
    const QList<Case> cases = {
        {"one tag of a two-tag bill", BuildScope::BillAndTag, {"A02"}, "A02", 0, {"A02"}, {"A02 占用>可供"}, 3, 4},
        {"the whole bill",
         BuildScope::WholeBill,
         {"A02"},
         "A02",
         50,
         {"A01", "A02"},
         {"room 101 占用>可供", "A01 占用>可供", "A02 占用>可供"},
         6,
         1},
        {"the whole bill of a single tag", BuildScope::WholeBill, {"A03"}, "A03", 10, {"A03"}, {"A03 占用>可供"}, 1, 6},
        {"tags of two bills",
         BuildScope::TagSet,
         {"A02", "A03"},
         "A03",
         10,
         {"A02", "A03"},
         {"A02 占用>可供", "A03 占用>可供"},
         4,
         3},
    };
    for (const Case& c : cases) {
        fresh();
        const checkout::BuiltBill bill = build(c.scope, c.tags);
        const checkout::SettlementResult result = settle(requestFor(bill));
        EXPECT_EQ(scalar("select [手牌号]||' '||[押金] from [结帐单]").toString(),
                  c.checkoutTag + " " + QString::number(c.deposit, 'f', 1))
            << c.name;
        EXPECT_EQ(column("select [手牌号] from [顾客开单] where [结帐单号]='ZD202601150001' and [结帐标志]=1 "
                         "order by rowid"),
                  c.settledTags)
            << c.name;
        // Room 101 is charged to A01, so it is released only in the case that settles A01 as well.
        EXPECT_EQ(freed(result), c.freed) << c.name;
        EXPECT_EQ(count("结帐清单"), c.settledLines) << c.name;
        EXPECT_EQ(count("顾客消费", "[结帐标志]=0"), c.openLines) << c.name;
    }
}

TEST_F(Settlement, ChargedBillsSettledLater)
{
    // Charged on the 15th: the first bill to M01, the second to M02.
    checkout::SettlementRequest first = withMember(wholeFirstBill(), "M01");
    // The amount to collect goes to 0 along with the state, as the cashier window does it. M01's
    // card keeps its 500 until the bill is settled later.
    first.special = SpecialState::Charged;
    first.figures.toCollect = 0;
    settle(first);
    checkout::SettlementRequest second = withMember(build(BuildScope::WholeBill, {"A03"}), "M02");
    second.special = SpecialState::Charged;
    second.figures.toCollect = 0;
    settle(second);
    ASSERT_EQ(count("结帐单", "[结帐状态]='挂帐'"), 2);
    // Charging already frees the tags and settles the lines, which is why the later settlement has
    // nothing left to release.
    EXPECT_EQ(state("A01"), "可供");
    EXPECT_EQ(count("顾客消费", "[结帐标志]=0"), 0);

    // Settled on the 16th as the charged-bill window reloads them: no deposit, the member fixed.
    core::setNow(QDateTime(QDate(2026, 1, 16), QTime(9, 30)));
    // Fills the request by hand, without building a bill or looking up the member. The bill number
    // says which stored row to update, and the total is also the amount to collect because no
    // deposit is deducted.
    auto reloaded = [](const QString& number, const QString& member, const QString& name, double total) {
        checkout::SettlementRequest r;
        r.settlingChargedBill = true;
        r.chargedBillNumber = number;
        r.figures.total = total;
        r.figures.toCollect = total;
        r.memberNumber = member;
        r.memberName = name;
        r.cashier = "夜班";
        return r;
    };
    // The card pays the full 222, so its balance goes from 500 to 278. The earlier deposit of 50
    // does not reduce this.
    checkout::SettlementRequest byCard = reloaded("ZD202601150001", "M01", "张三", 222);
    byCard.mode = PaymentMode::StoredValue;
    const checkout::SettlementResult result = settle(byCard);
    EXPECT_TRUE(result.chargedBillSettled);
    EXPECT_EQ(result.billNumber, "ZD202601150001");
    EXPECT_EQ(result.receipt.number, "结帐单号：ZD202601150001");
    EXPECT_EQ(result.receipt.balance, "卡内余额：278.00");
    // The tags may have gone to new guests since the charge, so the later settlement must not
    // release them again.
    EXPECT_TRUE(result.freed.isEmpty());
    // Collected and cash are both 0 because the card bears the whole amount; the bill keeps its
    // number and tag but takes the cashier and the state of the later settlement.
    EXPECT_EQ(billRow(), QStringList({"帐单号=ZD202601150001",
                                      "手牌号=A01",
                                      "押金=0",
                                      "消费金额=222",
                                      "优惠金额=0",
                                      "实收金额=0",
                                      "签单/抹零=0",
                                      "签单人=*",
                                      "收款方式=储值卡",
                                      "现金=0",
                                      "储值卡=222",
                                      "代金券=0",
                                      "信用卡=0",
                                      "收款日期=2026-01-16 00:00:00",
                                      "收款时间=2026-01-16 09:30:00",
                                      "进店时间=2026-01-15 08:00:00",
                                      "收款人=夜班",
                                      "结帐状态=已结帐",
                                      "信用卡号=*",
                                      "会员编号=M01",
                                      "会员姓名=张三",
                                      "结帐备注=*"}));
    // Spending and points are booked now and not at the charge: 1000 + 222, and 100 + 22.
    EXPECT_EQ(member("M01"), "278.0 1222.0 122");

    checkout::SettlementRequest split = reloaded("ZD202601150002", "M02", "李四", 88);
    checkout::CombinedSplit parts;
    parts.cashTicked = parts.voucherTicked = true;
    // 50 in cash and 38 by voucher make up the 88. Only the cash counts as collected, while the
    // member's spending grows by the full 88, which gives 8 points at 10 yuan each.
    parts.cash = 50, parts.voucher = 38;
    split.combined = parts;
    EXPECT_FALSE(settle(split).printReceipt);
    EXPECT_EQ(amounts("ZD202601150002"), "0.0 50.0 联合 50.0 0.0 38.0 0.0 已结帐 |M02 李四 *");
    EXPECT_EQ(member("M02"), "0.0 1088.0 108");
    // Nothing else: no new bill, no new lines, no stock moved again.
    EXPECT_EQ(count("结帐单"), 2);
    // Six lines from the first bill and one from the second, written when they were charged.
    EXPECT_EQ(count("结帐清单"), 7);
    EXPECT_EQ(scalar("select [数量] from [商品库存] where [项目编码]='C01' and [仓库名称]='主仓库'").toDouble(), 49);

    // A bill no longer charged is refused as a whole: the card is not debited twice.
    EXPECT_THROW(settle(byCard), data::Error);
    EXPECT_EQ(member("M01"), "278.0 1222.0 122");
}

TEST_F(Settlement, RoomsAndTagsGoBackToAWaitingReservation)
{
    reserve("101");
    reserve("A02");
    // A cancelled reservation does not hold the tag, so A01 becomes 可供 while room 101 and A02 go
    // to 预订.
    reserve("A01", "已取消");
    // A gift of a room and a tag's time charge free no room.
    addLine("KD202601150001", "A02", "102包间(赠)", 0, 1);
    addLine("KD202601150001", "A02", "包间费", 30, 1);
    // A02 is set to a state other than occupied to show that settling releases it all the same and
    // reports the state it really had.
    exec("update [手牌房间] set [状态]='停用' where [编号]='A02'");
    const checkout::SettlementResult result = settle(requestFor(wholeFirstBill()));
    // Room 102 is missing from the list although a line names it, because that line is a gift; the
    // time charge names no room at all.
    EXPECT_EQ(freed(result), QStringList({"room 101 占用>预订", "A01 占用>可供", "A02 停用>预订"}));
    EXPECT_EQ(state("102"), "占用");
    // The reservation does not keep the old guest on the room: its tag is emptied and the head
    // count returns to 0.
    EXPECT_EQ(scalar("select [来宾手牌]||'/'||[人数] from [手牌房间] where [编号]='101'").toString(), "/0");
}

TEST_F(Settlement, AStoppedLineFreesNeitherItsTechnicianNorItsRoom)
{
    // Room 102 was let go and taken by the next guest; T02's time was up and he serves another.
    addLine("KD202601150002", "A03", "102包间", 50, 1, "停止计费");
    // Marks the seeded massage as stopped as well, so the bill holds one stopped room line and one
    // stopped service line.
    exec("update [顾客消费] set [计费方式]='停止计费' where [手牌号]='A03' and [消费项目]='足疗'");
    const checkout::SettlementResult result = settle(requestFor(build(BuildScope::WholeBill, {"A03"})));
    // Only the tag is released. Freeing room 102 or T02 here would take them away from the guests
    // they have moved on to.
    EXPECT_EQ(freed(result), QStringList({"A03 占用>可供"}));
    EXPECT_EQ(state("102"), "占用");
    EXPECT_EQ(scalar("select [当前状态] from [技师] where [编号]='T02'").toString(), "忙");
    // The lines are settled and sold as any other.
    EXPECT_EQ(count("结帐清单"), 2);
    EXPECT_EQ(scalar("select [销售总数] from [商品信息] where [项目编码]='C02'").toDouble(), 1);
}

TEST_F(Settlement, PointsFollowTheSettings)
{
    struct Case
    {
        const char* name;
        QString settings;
        int memberEarns;
        double amount;
        qint64 points;
    };
    // Points count whole units of the rate: 9.99 / 10 gives none and 10 / 10 gives one. A rate of
    // 0 must not be divided by, and points need both the general switch and the member's own flag.
    const QList<Case> cases = {
        {"a cent short of a point", "[启用积分]=1,[消费积分]=10", 1, 9.99, 100},
        {"one point", "[启用积分]=1,[消费积分]=10", 1, 10, 101},
        {"a rate of 0 credits none", "[启用积分]=1,[消费积分]=0", 1, 500, 100},
        {"points off", "[启用积分]=0,[消费积分]=10", 1, 500, 100},
        {"the member does not earn", "[启用积分]=1,[消费积分]=10", 0, 500, 100},
    };
    for (const Case& c : cases) {
        fresh();
        exec("update [会员设置] set " + c.settings);
        // The column name [消费积分] occurs in two tables with different meanings: in the settings it
        // is the yuan per point, on the member it says whether he earns points.
        exec(QStringLiteral("update [会员信息] set [消费积分]=%1 where [会员编号]='M02'").arg(c.memberEarns));
        // A separate bill with no deposit and a single line makes the total equal to the case's
        // amount, untouched by the seeded lines.
        openBill("A04", "KD202601150003", 0);
        addLine("KD202601150003", "A04", "可乐", c.amount, 1);
        settle(withMember(build(BuildScope::WholeBill, {"A04"}), "M02"));
        EXPECT_EQ(scalar("select [当前积分] from [会员信息] where [会员编号]='M02'").toLongLong(), c.points) << c.name;
        // The spending is booked whatever the points do.
        EXPECT_DOUBLE_EQ(scalar("select [累计消费金额] from [会员信息] where [会员编号]='M02'").toDouble(),
                         1000 + c.amount)
            << c.name;
    }
}

TEST_F(Settlement, ANumberTakenByATopUpMeanwhile)
{
    // The build already reserves a number for display, but nothing is stored under it yet.
    const checkout::BuiltBill bill = wholeFirstBill();
    ASSERT_EQ(bill.number, "ZD202601150001");
    // Stands for a top-up saved between the build and the settlement, which shares the bill table
    // and so takes the same number.
    insert("结帐单", {{"帐单号", "ZD202601150001"},
                      {"手牌号", "*"},
                      {"收款日期", "2026-01-15 00:00:00"},
                      {"结帐状态", "充值卡充值"}});
    const checkout::SettlementResult result = settle(requestFor(bill));
    // The settlement checks again and moves to the next free number. The receipt, the six lines
    // and both tags must follow it, or they would point at the top-up.
    EXPECT_EQ(result.billNumber, "ZD202601150002");
    EXPECT_EQ(result.receipt.number, "结帐单号：ZD202601150002");
    EXPECT_EQ(count("结帐清单", "[帐单号]='ZD202601150002'"), 6);
    EXPECT_EQ(count("顾客开单", "[结帐单号]='ZD202601150002'"), 2);
}

TEST_F(Settlement, TheListPrintedBeforeTheSaveShowsTheBalanceToCome)
{
    const checkout::BuiltBill bill = wholeFirstBill();
    // The last value, 80, is what the card is going to pay. Nothing has been settled, so the
    // stored balance is still 500 and the printed one is worked out as 500 - 80 = 420.
    checkout::ReceiptInput input{bill.number, "收银员", "M01", "张三", bill.figures, 80};
    EXPECT_EQ(checkout::ReceiptFor(dm(), input).balance, "卡内余额：420.00");
    // The printed text joins name and number with a backslash, whereas the opened tags store them
    // with a slash.
    EXPECT_EQ(checkout::ReceiptFor(dm(), input).guest, "宾客姓名：张三\\M01");
    // M02 holds a discount card with no stored value, so the 80 is not subtracted and the balance
    // reads 0.00, not a negative amount.
    input.memberNumber = "M02";
    EXPECT_EQ(checkout::ReceiptFor(dm(), input).balance, "卡内余额：0.00");
}

} // namespace
