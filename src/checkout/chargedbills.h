#pragma once

#include "checkout/billbuilding.h"
#include "checkout/settlement.h"

#include <QString>

class TzorvexDMForm;

namespace data {
class Query;
}

// Bills charged to a member's account ([结帐状态] "挂帐") and settled later: the list's row a
// settlement starts from, and the bill reloaded into the cashier window.
namespace checkout {

inline const QString kChargedState = QStringLiteral("挂帐");
// The permission of settling a charged bill, on every path to it.
inline const QString kSettleChargedFunction = QStringLiteral("已挂帐单结帐");
// The number that opens a list of lines empty.
inline const QString kNoBill = QStringLiteral("XXXYYYZZZ");

// One row of ADODS_gzd.
struct ChargedListRow
{
    QString number; // [帐单号]
    QString tag;    // [手牌号]
    QString memberNumber;
    QString memberName;
    double deposit = 0; // [已收押金]: 0 on a charged bill
    double total = 0;   // [消费金额]
    double discount = 0;
};
// The current row of the charged list.
ChargedListRow chargedRowOf(const data::Query& list);

// A charged bill as the cashier window shows it in its charged-bill mode: not priced again; the
// member is the one it was charged to and cannot change.
struct ChargedBill
{
    // Label17 the number, Label18 and CheckoutTagNo the tag, Label19 the minimum of the tag's type
    // now, Label20 T, Label26 D, Label27 K, CurrencyEdit1 and Label25 M = T - D - K, Label24 the
    // rate of the member's level. GuestBillNo stays empty and EntryTime invalid (kept): the
    // settlement of a charged bill uses neither. CheckoutSource 1.
    BuiltBill bill;
    QString memberNumber; // Edit1, disabled
    QString memberName;
    QString cardKind; // [会员卡类型] now; empty when the member no longer exists
    QString level;    // Label22
    qint64 points = 0;
    double balance = 0;

    // A discount card pays in cash; any other kind, or a member no longer found, by stored value.
    bool discountCard() const { return cardKind == kDiscountCard; }
    PaymentMode mode() const { return discountCard() ? PaymentMode::Cash : PaymentMode::StoredValue; }
    QString nameLabel() const;      // Label21: the name + "(" + card kind + ")"
    QString caption() const;        // Panel9: the tag + "  消费清单  合计：" + T
    double cardDebit() const;       // CurrencyEdit2: 0 (editable) for a discount card, else M (read-only)
    QString changeText() const;     // Label28: -M for a discount card, else "0.00"
    QString accountCaption() const; // Label8: "当前积分：" or "卡内余额："
    QString accountText() const;    // Label23: the points, or the balance "0.00"
    QString paymentCaption() const; // Label14: "宾客支付：" or "扣除储值："
};

// Reads what the cashier window shows of the charged bill of the row and refills [临时结帐单]
// with its settled lines as stored ([编号] 0), in one transaction. The caller reopens
// ADODS_tmpjzd afterwards.
ChargedBill ReloadChargedBill(TzorvexDMForm& dm, const ChargedListRow& row);

} // namespace checkout
