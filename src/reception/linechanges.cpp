/*
 * Returns, gives away and transfers single consumption lines. Each operation runs in one
 * transaction that changes the line, the tag totals and the staff commission rows together, and
 * returns and gifts also add a row to 新增消费. A return adds a negative line, a gift rewrites the
 * line at price zero, and a transfer changes its bill and tag. The checks for a gift are in
 * giftRefusal, which GiveLine does not call itself, so callers have to ask first.
 */
#include "reception/linechanges.h"

#include "board/timecharge.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "data/money.h"
#include "reception/billrows.h"
#include "reception/consumption.h"
#include "reception/linenames.h"
#include "reception/statements.h"

#include <cmath>

namespace reception {

QString returnTooLargeMessage(double returnable)
{
    return QStringLiteral("退单数量有误，可退数量为：") + core::formatMoney(returnable);
}

// The room suffix may stand anywhere in the item name, while the minimum charge line has to match
// exactly.
bool isUnchangeableLine(const QString& item)
{
    return item.contains(kRoomLineSuffix) || item == kMinimumLine;
}

// A time-billed mode is replaced by the stopped one, so a returned or given line is no longer
// marked as time-billed; other modes pass unchanged.
QString settledBillingMode(const QString& mode)
{
    return board::isTimeBilled(mode) ? kChargeStopped : mode;
}

QString BillingModeOfLine(TzorvexDMForm& dm, qint64 id)
{
    return lookup(dm.mainADOC, QStringLiteral("select [计费方式] from [顾客消费] where [编号]=:bh"),
                  {{QStringLiteral("bh"), id}})
        .toString();
}

// Returns are stored as negative quantities under the item name plus the return suffix, so summing
// both names gives what is left: 5 ordered and 2 returned make 3. total() yields 0 rather than
// null when no line matches. Gifts carry another suffix and don't count.
double ReturnableQuantity(TzorvexDMForm& dm, const QString& bill, const QString& tag, const QString& item)
{
    return lookup(dm.mainADOC,
                  QStringLiteral("select total([消费数量]) from [顾客消费] where [帐单号]=:zdh and [手牌号]=:sph "
                                 "and ([消费项目]=:xfxm or [消费项目]=:th)"),
                  {{QStringLiteral("zdh"), bill},
                   {QStringLiteral("sph"), tag},
                   {QStringLiteral("xfxm"), item},
                   {QStringLiteral("th"), item + kReturnSuffix}})
        .toDouble();
}

// Compares in whole millionths, because sums of fractions are inexact: 0.1 + 0.2 is slightly above
// 0.3 as a double, yet both round to 300000 and the return is accepted.
bool quantityExceeds(double quantity, double returnable)
{
    return std::llround(quantity * 1e6) > std::llround(returnable * 1e6);
}

namespace {

// The amount is passed in rather than worked out from price and quantity, since a gift keeps its
// quantity with an amount of 0. Runs inside the caller's transaction.
void addToPickList(TzorvexDMForm& dm, const QString& bill, const QString& tag, const QString& item, double unitPrice,
                   double quantity, double amount, const QString& waiter, const QDateTime& at,
                   const QString& operatorName)
{
    execute(dm.mainADOC,
            QStringLiteral("insert into [新增消费] ([帐单号],[手牌号],[消费项目],[单价],[数量],[金额],[服务生],"
                           "[消费时间],[记帐人]) values (:zdh,:sph,:xfxm,:dj,:sl,:je,:fws,:xfsj,:jzr)"),
            {{QStringLiteral("zdh"), bill},
             {QStringLiteral("sph"), tag},
             {QStringLiteral("xfxm"), item},
             {QStringLiteral("dj"), core::roundMoney(unitPrice)},
             {QStringLiteral("sl"), quantity},
             {QStringLiteral("je"), amount},
             {QStringLiteral("fws"), waiter},
             {QStringLiteral("xfsj"), at},
             {QStringLiteral("jzr"), operatorName}});
}

} // namespace

// The original line stays as it is; the return is a new line with the negated quantity, and its id
// is the result.
qint64 ReturnLine(TzorvexDMForm& dm, const LineReturn& r)
{
    data::Transaction transaction(dm.mainADOC);
    // Read again under the write lock: another workstation may have returned some meanwhile.
    const double returnable = ReturnableQuantity(dm, r.bill, r.tag, r.item);
    // Thrown before the first write, with the quantity still returnable in the message.
    if (quantityExceeds(r.quantity, returnable))
        throw data::Error(returnTooLargeMessage(returnable));

    const QDateTime now = core::now();
    const QString item = r.item + kReturnSuffix;
    NewLine line{r.bill,      r.tag,    item,           r.unitPrice,
                 -r.quantity, r.waiter, r.operatorName, settledBillingMode(r.billingMode),
                 now};
    const qint64 id = InsertConsumptionLine(dm, line);
    addToPickList(dm, r.bill, r.tag, item, r.unitPrice, -r.quantity, lineAmount(r.unitPrice, -r.quantity), r.waiter,
                  now, r.operatorName);
    board::UpdateTagTotal(dm, r.bill, r.tag);
    // The commission belongs to the original line, so it is found by r.line. The returnable
    // quantity spans all lines of the item and can exceed this one's, so the result stops at zero:
    // 5 less 2 gives 3, but 1 less 2 gives 0.
    execute(dm.mainADOC, QStringLiteral("update [员工提成] set [数量]=max([数量]-:sl,0) where [标记编号]=:bjbh"),
            {{QStringLiteral("sl"), r.quantity}, {QStringLiteral("bjbh"), r.line}});
    transaction.commit();
    return id;
}

// The cheap tests on the line itself come first and the database is asked last. An empty result
// means the gift is allowed.
GiftRefusal giftRefusal(TzorvexDMForm& dm, const QString& bill, const QString& tag, const QString& item,
                        double quantity)
{
    if (isUnchangeableLine(item))
        return {kCannotGive, false};
    // A negative quantity marks a line that is itself a return.
    if (quantity < 0)
        return {kAlreadyReturned, false};
    if (item.contains(kGiftSuffix))
        return {kAlreadyGiven, false};
    // One return of the item on this bill and tag is enough to refuse, even a partial one: with 5
    // ordered and 1 returned, the rest can't be given. Only this case sets the flag to true.
    const QVariant returned = lookup(
        dm.mainADOC,
        QStringLiteral("select 1 from [顾客消费] where [帐单号]=:zdh and [手牌号]=:sph "
                       "and [消费项目]=:xfxm limit 1"),
        {{QStringLiteral("zdh"), bill}, {QStringLiteral("sph"), tag}, {QStringLiteral("xfxm"), item + kReturnSuffix}});
    if (!returned.isNull())
        return {kAlreadyReturned, true};
    return {};
}

void GiveLine(TzorvexDMForm& dm, qint64 id, const QString& operatorName)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query line(dm.mainADOC, QStringLiteral("select [帐单号],[手牌号],[消费项目],[消费数量],[计费方式] "
                                                 "from [顾客消费] where [编号]=:bh"));
    line.bind(QStringLiteral("bh"), id);
    line.open();
    // A line that no longer exists ends the call quietly, with nothing written.
    if (!line.hasRow())
        return;
    const QString bill = line.text(QStringLiteral("帐单号"));
    const QString tag = line.text(QStringLiteral("手牌号"));
    // The name, quantity and mode are read before the update, as the pick list row below needs
    // them too.
    const QString item = line.text(QStringLiteral("消费项目")) + kGiftSuffix;
    const double quantity = line.real(QStringLiteral("消费数量"));
    const QString mode = settledBillingMode(line.text(QStringLiteral("计费方式")));
    line.close();

    execute(dm.mainADOC,
            QStringLiteral("update [顾客消费] set [消费项目]=:xfxm,[项目单价]=0,[消费金额]=0,[计费方式]=:jffs "
                           "where [编号]=:bh"),
            {{QStringLiteral("xfxm"), item}, {QStringLiteral("jffs"), mode}, {QStringLiteral("bh"), id}});
    addToPickList(dm, bill, tag, item, 0, quantity, 0, kNone, core::now(), operatorName);
    board::UpdateTagTotal(dm, bill, tag);
    // The commission row is kept and only its amount drops to zero, matching the line.
    execute(dm.mainADOC, QStringLiteral("update [员工提成] set [消费金额]=0 where [标记编号]=:bjbh"),
            {{QStringLiteral("bjbh"), id}});
    transaction.commit();
}

// Returns the bill number the line now belongs to. The target's open bill is looked up inside the
// transaction, so the check and the move belong together.
QString TransferLine(TzorvexDMForm& dm, qint64 id, const QString& sourceBill, const QString& sourceTag,
                     const QString& target)
{
    data::Transaction transaction(dm.mainADOC);
    const QString targetBill = openBillOf(dm, target);
    // Moved under an empty bill number the line would belong to nobody's bill.
    if (targetBill.isEmpty())
        throw data::Error(kTargetWithoutBill);
    // One set of values serves both updates: bh is the line's own number in 顾客消费 and the 标记编号 that
    // points to it in 员工提成.
    const QVariantMap moved{
        {QStringLiteral("zdh"), targetBill}, {QStringLiteral("sph"), target}, {QStringLiteral("bh"), id}};
    execute(dm.mainADOC, QStringLiteral("update [顾客消费] set [帐单号]=:zdh,[手牌号]=:sph where [编号]=:bh"), moved);
    execute(dm.mainADOC, QStringLiteral("update [员工提成] set [帐单号]=:zdh,[手牌号]=:sph where [标记编号]=:bh"),
            moved);
    // Both tags need a new total, since one loses the line's amount and the other gains it.
    board::UpdateTagTotal(dm, sourceBill, sourceTag);
    board::UpdateTagTotal(dm, targetBill, target);
    transaction.commit();
    return targetBill;
}

} // namespace reception
