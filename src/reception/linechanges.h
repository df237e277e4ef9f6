#pragma once

#include <QString>

class TzorvexDMForm;

// Changing a consumption line after it was booked: returning part of it, giving it free, or
// moving it to another occupied hand tag's open bill. Each keeps the line's commission record in
// step and recomputes the tags' totals, inside the caller's transaction.
namespace reception {

inline const QString kCannotReturn = QStringLiteral("此消费项目不能退单！");
inline const QString kCannotGive = QStringLiteral("此消费项目不能赠单！");
inline const QString kCannotTransfer = QStringLiteral("此消费项目不能转单！");
inline const QString kAlreadyReturned = QStringLiteral("此消费项目已经退单！");
inline const QString kAlreadyGiven = QStringLiteral("此消费项目已经赠送！");
inline const QString kReturnedNotTransferable = QStringLiteral("执行过退单操作的项目不能转单！");
inline const QString kReturnQuantityMissing = QStringLiteral("退单数量不能为空！");
inline const QString kGiveQuestion = QStringLiteral("赠送此消费项目吗？");
inline const QString kTargetMissing = QStringLiteral("目标手牌不能为空！");
inline const QString kTargetIsSource = QStringLiteral("目标手牌不能和当前手牌相同！");
inline const QString kTargetWithoutBill = QStringLiteral("目标手牌未开单！");
inline const QString kPrintTransferQuestion = QStringLiteral("您需要打印转单项目清单吗？");
// "退单数量有误，可退数量为：" with the quantity as "0.00".
QString returnTooLargeMessage(double returnable);

// Room lines, the tag's time charge "包间费" and the minimum charge are neither returned, given
// nor transferred.
bool isUnchangeableLine(const QString& item);

// The [计费方式] a return or a gift carries: a line the minute tick reprices by time would be
// charged again (a return as a positive amount, a gift at the tariff), so such a mode becomes
// "停止计费"; any other mode is copied.
QString settledBillingMode(const QString& mode);

// [计费方式] of the line numbered id; empty when there is none.
QString BillingModeOfLine(TzorvexDMForm& dm, qint64 id);

// What may still be returned of an item on one bill and tag: its lines of that exact name plus
// its returns (name + "(退)", negative).
double ReturnableQuantity(TzorvexDMForm& dm, const QString& bill, const QString& tag, const QString& item);

// Whether the returnable quantity covers quantity; quantities are compared to a millionth so that
// a sum of decimals that lands a hair off still equals the typed quantity.
bool quantityExceeds(double quantity, double returnable);

// A return as the return window hands it over.
struct LineReturn
{
    QString bill;
    QString tag;
    QString item; // the returned line's name; the return is named item + "(退)"
    double unitPrice = 0;
    QString waiter;
    QString billingMode; // the returned line's own
    qint64 line = 0;     // the returned line's [编号]
    double quantity = 0; // above 0
    QString operatorName;
};
// Books the return: the negative line and its pick-list row, the tag's total, and the returned
// line's commission record lowered by the quantity (never below 0: with two lines of one service
// only the returned line's technician gives up his share). Throws the limit message when the
// quantity no longer fits what is returnable, nothing written. Returns the return line's [编号].
qint64 ReturnLine(TzorvexDMForm& dm, const LineReturn& r);

// Why a line may not be given, with the icon to show it with; empty when it may.
struct GiftRefusal
{
    QString text;
    bool error = false; // the error icon, else the exclamation mark
};
GiftRefusal giftRefusal(TzorvexDMForm& dm, const QString& bill, const QString& tag, const QString& item,
                        double quantity);

// Gives the line numbered id free: "(赠)" appended to its name, price and amount 0 (the quantity
// stays), its pick-list row, the tag's total and its commission's amount 0.
void GiveLine(TzorvexDMForm& dm, qint64 id, const QString& operatorName);

// Moves the line numbered id and its commission record to the target tag's open bill and
// recomputes both tags' totals. Throws kTargetWithoutBill, nothing written, when the target has
// no open bill. Returns the target's bill.
QString TransferLine(TzorvexDMForm& dm, qint64 id, const QString& sourceBill, const QString& sourceTag,
                     const QString& target);

} // namespace reception
