/*
 * Brings a bill charged to a member's account back into the cashier window. chargedRowOf takes the
 * list's current row as plain values; from it ReloadChargedBill looks up the tag's minimum, the
 * member and the level's rate, works out the amounts in cents and refills the scratch table. The
 * caption and amount methods then read only that result, and those that depend on the card branch
 * on discountCard().
 */
#include "checkout/chargedbills.h"

#include "data/datamodule.h"
#include "data/money.h"

namespace checkout {

namespace {

// The division comes last, after sums and differences are done on integers: 12345 gives 123.45.
double fromCents(qint64 cents)
{
    return double(cents) / 100.0;
}

} // namespace

// The list must stand on a row. The values are copied out, so the result stays usable when the
// list is reopened during the settlement.
ChargedListRow chargedRowOf(const data::Query& list)
{
    ChargedListRow row;
    row.number = list.text(QStringLiteral("帐单号"));
    row.tag = list.text(QStringLiteral("手牌号"));
    row.memberNumber = list.text(QStringLiteral("会员编号"));
    row.memberName = list.text(QStringLiteral("会员姓名"));
    row.deposit = list.real(QStringLiteral("已收押金"));
    row.total = list.real(QStringLiteral("消费金额"));
    row.discount = list.real(QStringLiteral("优惠金额"));
    return row;
}

QString ChargedBill::nameLabel() const
{
    return memberName + QLatin1Char('(') + cardKind + QLatin1Char(')');
}

QString ChargedBill::caption() const
{
    return bill.tagLabel + QStringLiteral("  消费清单  合计：") + core::formatMoney(bill.figures.total);
}

// With 80.00 to collect, a discount card debits 0 and any other kind debits 80.00; an empty kind,
// from a member no longer found, falls in the second group.
double ChargedBill::cardDebit() const
{
    return discountCard() ? 0.0 : bill.figures.toCollect;
}

// Nothing is paid yet when the bill opens, so a discount card with 80.00 to collect starts at
// minus 80.00.
QString ChargedBill::changeText() const
{
    return core::formatMoney(discountCard() ? -bill.figures.toCollect : 0.0);
}

QString ChargedBill::accountCaption() const
{
    return discountCard() ? QStringLiteral("当前积分：") : QStringLiteral("卡内余额：");
}

QString ChargedBill::accountText() const
{
    return discountCard() ? QString::number(points) : core::formatMoney(balance);
}

QString ChargedBill::paymentCaption() const
{
    return discountCard() ? QStringLiteral("宾客支付：") : QStringLiteral("扣除储值：");
}

ChargedBill ReloadChargedBill(TzorvexDMForm& dm, const ChargedListRow& row)
{
    // The delete and the insert below take effect together at the commit, so the scratch table
    // does not end up emptied without its new lines.
    data::Transaction transaction(dm.mainADOC);
    ChargedBill charged;
    BuiltBill& bill = charged.bill;
    bill.number = row.number;
    bill.tagLabel = row.tag;
    bill.checkoutTag = row.tag;
    bill.checkoutSource = 1;

    // The minimum charge of the tag's type as it stands now; 0 when either row is gone.
    double minimum = 0;
    data::Query& item = dm.ADOQ_spfjbhxx;
    item.close();
    item.bind(QStringLiteral("bh"), row.tag);
    item.open();
    if (item.hasRow()) {
        // Both values are taken before the query closes, since they are the key of the type
        // lookup.
        const QString name = item.text(QStringLiteral("名称"));
        const QString nature = item.text(QStringLiteral("性质"));
        item.close();
        data::Query& type = dm.ADOQ_fjlxxx;
        type.close();
        type.bind(QStringLiteral("xmmc"), name);
        type.bind(QStringLiteral("xmxz"), nature);
        type.open();
        if (type.hasRow())
            minimum = type.real(QStringLiteral("最低消费"));
        type.close();
    }
    item.close();

    // Stays 1, no discount, when the member or the level has no row or the level's rate is NULL.
    double rate = 1.0;
    data::Query& member = dm.ADOQ_hybhxx;
    member.close();
    member.bind(QStringLiteral("hybh"), row.memberNumber);
    member.open();
    if (member.hasRow()) {
        charged.level = member.text(QStringLiteral("会员等级"));
        charged.cardKind = member.text(QStringLiteral("会员卡类型"));
        charged.points = member.integer(QStringLiteral("当前积分"));
        charged.balance = member.real(QStringLiteral("储值卡余额"));
    }
    member.close();
    if (!charged.level.isEmpty()) {
        data::Query& level = dm.ADOQ_hydjxx;
        level.close();
        level.bind(QStringLiteral("hydj"), charged.level);
        level.open();
        if (level.hasRow() && !level.fieldByName(QStringLiteral("商品打折")).isNull())
            rate = level.real(QStringLiteral("商品打折"));
        level.close();
    }
    // Number and name come from the charged row, so they still show when the member's own row is
    // gone.
    charged.memberNumber = row.memberNumber;
    charged.memberName = row.memberName;

    // Stored amounts are whole cents; the amount to collect is their difference exactly.
    BillFigures& figures = bill.figures;
    const qint64 total = core::toCents(row.total);
    const qint64 deposit = core::toCents(row.deposit);
    const qint64 discount = core::toCents(row.discount);
    figures.total = fromCents(total);
    figures.minimum = fromCents(core::toCents(minimum));
    figures.deposit = fromCents(deposit);
    figures.discount = fromCents(discount);
    // For example 200.00 less a deposit of 50.00 and a discount of 30.00: 20000 - 5000 - 3000 =
    // 12000 cents, 120.00.
    figures.toCollect = fromCents(total - deposit - discount);
    // For display only: no amount here is multiplied by it.
    figures.rate = rate;

    // The bill's settled lines, copied as stored; [编号] 0 frees no technician at settlement.
    dm.ADODS_tmpjzd.close();
    data::Query(dm.mainADOC, QStringLiteral("delete from [临时结帐单]")).execSQL();
    // The settled line's [应收金额] becomes the scratch [消费金额] and its [入帐时间] the [消费时间]; the order by
    // rowid keeps the lines in their stored order.
    data::Query copy(dm.mainADOC,
                     QStringLiteral("insert into [临时结帐单] ([编号],[手牌号],[消费项目],[项目单价],[打折比例],"
                                    "[消费数量],[消费金额],[服务生],[消费时间],[记帐人]) "
                                    "select 0,[手牌号],[消费项目],[项目单价],[打折比例],[消费数量],[应收金额],"
                                    "[服务生],[入帐时间],[记帐人] from [结帐清单] where [帐单号]=:zdh order by rowid"));
    copy.bind(QStringLiteral("zdh"), row.number);
    bill.lines = copy.execSQL();
    transaction.commit();
    return charged;
}

} // namespace checkout
