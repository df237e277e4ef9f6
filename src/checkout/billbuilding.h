#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class TzorvexDMForm;

// The bill of a checkout: its lines in the scratch table [临时结帐单], priced under the rules of
// [消费设置], and the amounts the cashier window shows. The arithmetic is pure functions over
// plain values; the glue below reads and writes the tables and returns what the window shows.
namespace checkout {

inline const QString kOrdinaryGuest = QStringLiteral("普通宾客");
inline const QString kManyTags = QStringLiteral("多个手牌");
inline const QString kNoRate = QStringLiteral("无");
inline const QString kTagSetBill = QStringLiteral("123"); // GuestBillNo of a bill of chosen tags
inline const QString kDiscountCard = QStringLiteral("折扣卡");
inline const QString kStoredValueCard = QStringLiteral("储值卡");
inline const QString kCardSuspended = QStringLiteral("停用");

// The row of [消费设置].
struct CheckoutRules
{
    bool cutToYuan = false;   // [结帐取整]
    bool roundToCent = false; // [结帐四舍五入]
    bool wholeHouse = false;  // [启用全场打折]
    double wholeHouseRate = 1;
    bool spendDiscount = false; // [启用消费打折]
    double spendDiscountFrom = 0;
    double spendDiscountRate = 1;
    bool discountMembers = false; // [会员打折]
    bool discountGuests = false;  // [非会员打折]
    bool spendReduction = false;  // [启用消费优惠]
    double reductionFrom = 0;
    double reduction = 0;
    bool reduceMembers = false;   // [会员优惠]
    bool reduceGuests = false;    // [非会员优惠]
    bool schemes = false;         // [启用消费打折方案]
    bool anyLineDiscount = false; // [任意打折]
};

// One row of [临时结帐单]. Prices, rates, quantities and amounts hold two decimals, as stored.
struct BillLine
{
    qint64 rowid = 0;  // of the scratch row; 0 while not written
    qint64 number = 0; // [编号]: the open line in [顾客消费]; 0 on a reloaded charged bill
    QString tag;
    QString item;
    double price = 0;
    double rate = 1;
    double quantity = 0;
    double amount = 0;
    QString waiter;
    QVariant time; // [消费时间] as stored
    QString bookedBy;
    bool changed = false; // rewritten by the pricing since it was read
};

// A discount scheme of [优惠方案].
struct Scheme
{
    QString name;
    double threshold = 0; // [消费金额]
    bool forMembers = false;
    bool forGuests = false;
};
// The rate [优惠明细] gives an item under a scheme, when it has one.
using SchemeRate = std::function<std::optional<double>(const QString& scheme, const QString& item)>;

// The amounts of the cashier window. Always whole cents, and due() - deposit == toCollect.
struct BillFigures
{
    double total = 0;         // T, Label20: before discount, raised to the minimum
    double minimum = 0;       // Min, Label19
    double deposit = 0;       // D, Label26
    double discount = 0;      // K, Label27: discounts, reduction, sign-bill and rounding together
    double toCollect = 0;     // M, CurrencyEdit1 = T - K - D
    double rate = 1;          // the rate shown in Label24
    double due() const;       // T - K, Label25
    QString rateText() const; // "无" for exactly 1, else the rate as a number ("0.85")
};

// ---- Pure rules ----

// A value as the scratch table stores it: formatted "0.00" and read back.
double twoDecimals(double value);
bool isMinimumLine(const QString& item); // "最低消费" or "最低消费补差"
// The line repriced at rate: its rate and its amount price x quantity x rate, both two decimals.
void rewriteLine(BillLine& line, double rate);
// Zeroes the minimum-charge lines and, when the other lines sum below the minimum, turns the first
// make-up line (or else the first "最低消费" line) into "最低消费补差" carrying the difference.
void makeUpMinimum(QList<BillLine>& lines, double minimum);
// Sum of quantity x price x (1 - rate) over the lines other than the minimum-charge lines.
double lineDiscounts(const QList<BillLine>& lines);
// M := the whole cents of T - K - D, cut toward zero to whole yuan under [结帐取整]; K takes the
// difference, so that T - K - D == M exactly.
void finishFigures(BillFigures& figures, const CheckoutRules& rules);
// The scheme for this total: the highest threshold not above it among the schemes meant for this
// kind of guest (a scheme marked for neither counts for both); empty when none.
QString chooseScheme(const QList<Scheme>& schemes, double total, bool member);

// Prices a freshly copied bill for a guest who is not a member. total, minimum and deposit as
// gathered (total before raising it to the minimum).
BillFigures priceGuestBill(QList<BillLine>& lines, const CheckoutRules& rules, double total, double minimum,
                           double deposit, const QList<Scheme>& schemes, const SchemeRate& schemeRate);

// The member level's rates, when the member's level has a row.
struct LevelRates
{
    double goods = 1; // [商品打折]
    double room = 1;  // [房间费打折]
};
struct MemberTerms
{
    std::optional<LevelRates> level;
    bool storedValueWithoutDiscount = false; // a stored-value card whose [储值卡打折] is off
};
struct MemberPrice
{
    BillFigures figures;
    double goodsRate = 1; // GoodsDiscountRate
    double roomRate = 1;  // RoomDiscountRate
};
// Prices the bill again for a member, from the figures shown (T, Min, D) and the sign-bill amount
// already granted. nullopt when the whole-house discount is on: the bill keeps its prices.
std::optional<MemberPrice> priceMemberBill(QList<BillLine>& lines, const CheckoutRules& rules, const BillFigures& shown,
                                           double signBillAmount, const MemberTerms& terms,
                                           const QList<Scheme>& schemes, const SchemeRate& schemeRate);

// A discount of one line at rate (0 to 1): the line takes the rate and its new amount, and the
// figures move by exactly the change of the line's stored amount. Minimum and rounding stay.
BillFigures discountLine(BillLine& line, double rate, const BillFigures& shown);

// The sign-bill discount's live figures on the base amount (the amount to collect at opening).
enum class SignBillMode
{
    Amount,     // 按金额签单优惠: value is the discount
    Rate,       // 按折扣签单优惠: value is the rate
    FinalAmount // 直接输入最终金额: value is what the guest pays
};
struct SignBillFigures
{
    double toPay = 0;    // Label9
    double discount = 0; // Label10, SignBillAmount
};
// The typed value is taken to whole cents and the other figure is the rest of the base, so that
// toPay + discount == base.
SignBillFigures signBillFigures(SignBillMode mode, double base, double value);
// The cashier window's figures after a sign-bill discount is granted.
BillFigures applySignBill(const BillFigures& shown, const SignBillFigures& granted);

// " 消费清单  合计：" caption of the cashier window's grid (Panel9).
QString linesCaption(const QString& tagLabel, double due);

// ---- Database glue ----

CheckoutRules ReadCheckoutRules(TzorvexDMForm& dm);
QList<Scheme> ReadSchemes(TzorvexDMForm& dm);
std::optional<double> ReadSchemeRate(TzorvexDMForm& dm, const QString& scheme, const QString& item);
// The scratch bill in table order.
QList<BillLine> ReadScratchBill(TzorvexDMForm& dm);
// Writes the lines marked changed back to their scratch rows.
void WriteScratchChanges(TzorvexDMForm& dm, const QList<BillLine>& lines);

enum class BuildScope
{
    TagSet,    // the tags of the checkout tag chooser, in tree order
    WholeBill, // the whole open bill of the tag selected on the board
    BillAndTag // only the selected tag of its bill (分拆结帐)
};

// What the build hands to the cashier window.
struct BuiltBill
{
    QString number;         // Label17: the provisional "ZD" number, shown only
    QString tagLabel;       // Label18: the tag or "多个手牌"
    QString guestBillNo;    // GuestBillNo: the open bill, "123" for a tag set, empty without an open bill
    QString checkoutTag;    // CheckoutTagNo: the tag; for a tag set the last one
    QDateTime entryTime;    // EntryTime; invalid: the tag has no open bill, keep the value it had
    int checkoutSource = 1; // CheckoutSource: 1 board, 2 tag set
    BillFigures figures;
    int lines = 0;                                                            // rows in [临时结帐单]
    QString caption() const { return linesCaption(tagLabel, figures.due()); } // Panel9
};

// Refills [临时结帐单] (and [结帐手牌区] for a tag set) with the open lines of the scope, prices
// them for a guest who is not a member and draws the provisional number. tags: the chooser's
// tags in tree order, or the one tag selected on the board. One transaction; the caller reopens
// ADODS_tmpjzd afterwards.
BuiltBill BuildCheckoutBill(TzorvexDMForm& dm, BuildScope scope, const QStringList& tags);

// ---- Member entry ----

struct MemberCard
{
    QString number;
    QString name;
    QString kind; // [会员卡类型]
    QString level;
    QString password; // as stored: a hash, plain text, or empty for none
    double balance = 0;
    qint64 points = 0;
    bool storedValueDiscount = false;                           // [储值卡打折]
    bool discountCard() const { return kind == kDiscountCard; } // any other kind is stored value
    QString nameLabel() const;                                  // Label21: the name + "(折扣卡)" or "(储值卡)"
};

enum class MemberRefusal
{
    None,
    NotFound,
    Suspended,
    Expired,
    DailyLimit
};
struct MemberLookup
{
    MemberRefusal refusal = MemberRefusal::None;
    QString message; // the refusal as the window shows it
    MemberCard card;
};
// The member of that number (trimmed) as the cashier window takes it: refused when unknown,
// suspended, expired or at the level's daily limit of checkouts (top-ups do not count).
MemberLookup LookUpCheckoutMember(TzorvexDMForm& dm, const QString& number, const QDate& today);
// The card password as typed into the prompt, blanks around it ignored.
bool cardPasswordAccepted(const QString& stored, const QString& typed);

// Prices the scratch bill again for the member and writes the changed lines, in one transaction.
// nullopt: the whole-house discount is on and nothing changed. The caller reopens ADODS_tmpjzd.
std::optional<MemberPrice> RepriceForMember(TzorvexDMForm& dm, const MemberCard& card, const BillFigures& shown,
                                            double signBillAmount);

// The line discount of the scratch row rowid; returns the figures to show.
BillFigures DiscountScratchLine(TzorvexDMForm& dm, qint64 rowid, double rate, const BillFigures& shown);

} // namespace checkout
