#pragma once

#include "checkout/billbuilding.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class TzorvexDMForm;

// Settling a built bill: the checks the cashier window makes before anything is written, and the
// one write path that "直接结帐" and the combined payment's "确定" share.
namespace checkout {

// Label14: "宾客支付：" is cash, "扣除储值：" a member's stored-value card.
enum class PaymentMode
{
    Cash,
    StoredValue
};

// The boxes 挂帐, 免费, 退单 (at most one ticked).
enum class SpecialState
{
    None,
    Charged,
    Free,
    Void
};

// The combined payment's split of the amount to settle. An unticked box counts 0.
struct CombinedSplit
{
    bool cashTicked = false;
    double cash = 0; // CurrencyEdit2
    bool voucherTicked = false;
    double voucher = 0; // CurrencyEdit3
    bool creditTicked = false;
    double credit = 0; // CurrencyEdit4
    bool cardTicked = false;
    double card = 0;    // CurrencyEdit5: taken off the stored-value card
    QString cardNumber; // Edit1: the credit card's number
    QString remark;     // Edit2
    double cashPart() const { return cashTicked ? cash : 0; }
    double voucherPart() const { return voucherTicked ? voucher : 0; }
    double creditPart() const { return creditTicked ? credit : 0; }
    double cardPart() const { return cardTicked ? card : 0; }
    // "现金", "代金券", "信用卡" or "储值卡" when one box alone is ticked, otherwise "联合".
    QString kind() const;
};

// Everything the settlement reads of the cashier window, as plain values.
struct SettlementRequest
{
    // T (Label20), K (Label27), D (Label26) and M (CurrencyEdit1, 0 while a special state is
    // ticked); the amount due is T - K (Label25). In stored-value mode the card pays M.
    BillFigures figures;
    PaymentMode mode = PaymentMode::Cash;
    SpecialState special = SpecialState::None;
    // Set for the combined payment's "确定": its split replaces the direct payment.
    std::optional<CombinedSplit> combined;
    QString memberNumber; // Edit1 trimmed; empty when Label21 reads "普通宾客"
    QString memberName;   // Label21 without its card kind
    QString signBillOperator;
    double signBillAmount = 0;
    QString remark;  // Edit2
    QString cashier; // CurrentOperator
    // Which bill: a charged bill settled later (its number in Label17), or the open bill(s).
    bool settlingChargedBill = false;
    QString chargedBillNumber;
    int checkoutSource = 1; // 1 from the board, 2 the tags of [结帐手牌区]
    QString guestBillNo;    // GuestBillNo
    QString checkoutTag;    // CheckoutTagNo
    bool wholeBill = false; // Label18 reads "多个手牌"
    QDateTime entryTime;    // EntryTime
    bool hasMember() const { return !memberNumber.isEmpty(); }
};

// A hand tag or room whose [手牌房间] state the settlement changed.
struct FreedItem
{
    QString number;
    bool room = false;     // follows the board in room mode (2), a tag in hand-tag mode (1)
    QString previousState; // the counter to take one from
    QString state;         // "可供", or "预订" where a reservation waits
};

// The checkout receipt's texts, label by label.
struct ReceiptTexts
{
    QString venue;     // QRLabel1
    QString phone;     // QRLabel15
    QString address;   // QRLabel2
    QString guest;     // QRLabel3
    QString number;    // QRLabel5
    QString cashier;   // QRLabel6
    QString total;     // QRLabel11
    QString discount;  // QRLabel12
    QString collected; // QRLabel13
    QString balance;   // QRLabel14
    QString time;      // QRLabel25
    QString deposit;   // QRLabel27
    int lines = 0;     // rows of [临时结帐单]: the page is 6 mm a line plus 76 mm
};

struct ReceiptInput
{
    QString number; // the bill number printed
    QString cashier;
    QString memberNumber; // empty: no member
    QString memberName;
    BillFigures figures;
    // Still to come off the card (the list printed before the save: CurrencyEdit2); 0 after it.
    double pendingCardDebit = 0;
};
ReceiptTexts ReceiptFor(TzorvexDMForm& dm, const ReceiptInput& input);

// What the window does after the commit.
struct SettlementResult
{
    QString billNumber; // the number the bill is stored under
    QList<FreedItem> freed;
    bool chargedBillSettled = false; // the charged list is read again
    bool printReceipt = false;       // the direct path previews the receipt; the combined one does not
    ReceiptTexts receipt;
    // The items the board follows in that mode (1 hand tags, 2 rooms).
    QList<FreedItem> freedOnBoard(int boardMode) const;
};

// ---- Checks before any write ----

enum class Refusal
{
    None,
    ChargeNeedsMember, // 挂帐 without a member
    PaidTooLittle,     // cash handed over below the amount to settle
    BalanceTooLow,     // the card does not cover its part: offer the top-up
    CombinedNotNeeded, // the deposit covers the bill, or a special state is ticked
    SplitMismatch,     // the parts do not add up to the amount to settle
    CreditCardNumberMissing
};
QString refusalText(Refusal refusal);
inline const QString kConfirmSettle = QStringLiteral("确定要结帐吗？");
inline const QString kCombinedDepositQuestion =
    QStringLiteral("采用储值卡联合结帐时，押金必须被加回到结算金额中！\n是否将押金加回到结算金额中？");

// "直接结帐": paid is CurrencyEdit2 in cash mode; balance the card's balance shown in Label23.
Refusal checkDirect(const SettlementRequest& request, double paid, double balance);
// "联合结帐" before the combined window opens.
Refusal checkCombinedOpening(const BillFigures& figures, SpecialState special);
// The combined "确定": the parts against the amount to settle, then the card against the balance.
Refusal checkCombined(const CombinedSplit& split, double toCollect, double balance);

// ---- The write path ----

// Performs every write of the settlement in one transaction, in this order: the card debit; the
// charged bill's update, or the new "ZD" number, the [结帐单] row and per scratch line (table
// order) the sold quantity, the stock of "主仓库", the technician, the [结帐清单] row and the room;
// then the open bills and lines marked settled and their tags freed; then the member's spending
// and points. Throws data::Error and leaves every table as it was on any failure.
SettlementResult SettleBill(TzorvexDMForm& dm, const SettlementRequest& request);

// The points a settled amount earns: its whole part over the rate; none for a rate of 0 or less.
qint64 pointsFor(double amountDue, double rate);
// [结帐清单].[消费项目]: the name cut before "(退)", then before "(赠)".
QString settledItemName(const QString& item);

} // namespace checkout
