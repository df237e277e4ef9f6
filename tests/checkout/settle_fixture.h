#pragma once

#include "checkout_fixture.h"

namespace test {

// Bill KD202601150001 of A01 (deposit 50) and A02; bill KD202601150002 of A03 (deposit 10).
// The whole first bill comes to 222.00: 可乐 2 x 10, 足疗 88 by T01, room 101 at 100 on A01;
// 啤酒 3 x 8, a returned 可乐 and a gift 啤酒 on A02. Members M01 (stored value, 500) and M02
// (discount card); points on at one point per 10 yuan.
class SettleTest : public CheckoutTest
{
protected:
    void seed() override
    {
        CheckoutTest::seed();
        exec("update [会员设置] set [启用积分]=1,[消费积分]=10");
        openBill("A01", "KD202601150001", 50);
        openBill("A02", "KD202601150001", 0, "2026-01-15 08:20:00");
        openBill("A03", "KD202601150002", 10, "2026-01-15 07:30:00");
        addLine("KD202601150001", "A01", "可乐", 10, 2);
        m_massage = addLine("KD202601150001", "A01", "足疗", 88, 1, QString(), "T01");
        addCommission(m_massage, "T01", "A01", "KD202601150001");
        addLine("KD202601150001", "A01", "101包间", 100, 1, "钟点A");
        addLine("KD202601150001", "A02", "啤酒", 8, 3);
        addLine("KD202601150001", "A02", "可乐(退)", 10, -1);
        addLine("KD202601150001", "A02", "啤酒(赠)", 0, 1);
        const qint64 a03 = addLine("KD202601150002", "A03", "足疗", 88, 1, QString(), "T02");
        addCommission(a03, "T02", "A03", "KD202601150002");
        addMember("M01", "张三", "储值卡", 500);
        addMember("M02", "李四", "折扣卡", 0);
    }

    checkout::BuiltBill build(checkout::BuildScope scope, const QStringList& tags)
    {
        return checkout::BuildCheckoutBill(dm(), scope, tags);
    }
    checkout::BuiltBill wholeFirstBill() { return build(checkout::BuildScope::WholeBill, {"A01"}); }

    // The request of a member entered on the cashier window after the build.
    checkout::SettlementRequest withMember(const checkout::BuiltBill& bill, const QString& number)
    {
        checkout::SettlementRequest r = requestFor(bill);
        const checkout::MemberLookup m = checkout::LookUpCheckoutMember(dm(), number, QDate(2026, 1, 15));
        EXPECT_EQ(m.refusal, checkout::MemberRefusal::None);
        const auto price = checkout::RepriceForMember(dm(), m.card, bill.figures, 0);
        if (price)
            r.figures = price->figures;
        r.memberNumber = m.card.number;
        r.memberName = m.card.name;
        r.mode = m.card.discountCard() ? checkout::PaymentMode::Cash : checkout::PaymentMode::StoredValue;
        return r;
    }

    checkout::SettlementResult settle(const checkout::SettlementRequest& r) { return checkout::SettleBill(dm(), r); }

    QString member(const QString& number)
    {
        return scalar(QStringLiteral("select [储值卡余额]||' '||[累计消费金额]||' '||[当前积分] from [会员信息] "
                                     "where [会员编号]='%1'")
                          .arg(number))
            .toString();
    }

    qint64 m_massage = 0;
};

} // namespace test
