// The arithmetic of the bill: the discount chain, the minimum charge, the rounding options, member
// re-pricing, line and sign-bill discounts. Pure functions, tables of cases.
#include "checkout/billbuilding.h"
#include "checkout/settlement.h"
#include "data/money.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace checkout;

namespace {

// The amount is worked out from the other arguments, so a case can't hold a line that disagrees
// with itself unless it sets amount afterwards, as staleCoffee does. Example: price 100, quantity
// 1, rate 0.9 gives 90.
BillLine line(const QString& item, double price, double quantity = 1, double rate = 1)
{
    BillLine l;
    l.item = item;
    l.price = price;
    l.quantity = quantity;
    l.rate = rate;
    l.amount = twoDecimals(price * quantity * rate);
    return l;
}

// "name price×rate=amount" for each line.
QStringList shown(const QList<BillLine>& lines)
{
    // The lines keep their order and the rate also goes through formatMoney, so 0.5 reads "0.50".
    // Comparing the whole list therefore catches a renamed, reordered or dropped line as well as a
    // wrong amount. The quantity is not shown.
    QStringList out;
    for (const BillLine& l : lines)
        out << QStringLiteral("%1 %2x%3=%4")
                   .arg(l.item, core::formatMoney(l.price), core::formatMoney(l.rate), core::formatMoney(l.amount));
    return out;
}

// Figures are compared as two-decimal text, which makes failures readable but hides a residue
// below a cent. That is why the pricing tests also call expectWholeCents on the raw doubles.
QString money(double v)
{
    return core::formatMoney(v);
}

// Every figure in whole cents and T - K - D == M.
void expectWholeCents(const BillFigures& f, const char* name)
{
    // A figure that is already whole cents is unchanged by roundMoney; 4.9995 would differ from
    // its rounded value and fail here, although money() could print it as 5.00.
    for (double v : {f.total, f.minimum, f.deposit, f.discount, f.toCollect})
        EXPECT_DOUBLE_EQ(v, core::roundMoney(v)) << name;
    // The balance is checked in integer cents, so binary error in the subtraction can't decide it.
    // Negative figures must balance too: 3740 - (-60) - 5000 = -1200 for the bill whose deposit
    // exceeds it.
    EXPECT_EQ(core::toCents(f.total) - core::toCents(f.discount) - core::toCents(f.deposit), core::toCents(f.toCollect))
        << name;
}

// Keys are scheme name, a bar, then item name. An item may have a rate under one scheme and none
// under the other: 可乐 is priced by 乙 only, 小吃 and 茶 by 甲 only.
const QHash<QString, double> kSchemeRates = {{"甲|小吃", 0.5}, {"甲|茶", 0.44}, {"乙|可乐", 0.1}};
std::optional<double> schemeRate(const QString& scheme, const QString& item)
{
    const auto it = kSchemeRates.find(scheme + '|' + item);
    // No entry gives nullopt rather than a rate of 1, so the pricing code can tell "not in this
    // scheme" from "full price" and leave such a line at its own rate, as the 咖啡 line at 0.9
    // shows.
    return it == kSchemeRates.end() ? std::nullopt : std::optional<double>(*it);
}

// A line at 0.9 whose stored amount no longer matches its price (a scheme recomputes it).
BillLine staleCoffee()
{
    // line() gives 45 here and the next statement replaces it with 40. The 40 goes into the total
    // handed to the pricing (200 + 40 = 240), while the discount is measured from the unit prices:
    // 100 off 小吃 plus 5 off 咖啡 is 105, leaving 135 to collect.
    BillLine l = line("咖啡", 50, 1, 0.9);
    l.amount = 40;
    return l;
}

// One guest bill with its input and expected result. Each case gets default CheckoutRules and its
// function switches on just the options it needs, so a new option that defaults to off leaves the
// existing cases alone.
struct GuestCase
{
    const char* name;
    std::function<void(CheckoutRules&)> rules;
    QList<BillLine> lines;
    double minimum;
    double deposit;
    // expected
    double total;
    double discount;
    double toCollect;
    QString rateText;
    // The same lines after pricing, in the format of shown(); priceGuestBill rewrites the list it
    // is given.
    QStringList lines_after;
};

TEST(BillArithmetic, GuestBillUnderEachRule)
{
    // After the name and the threshold come the flags for members and for guests. A guest can
    // therefore get 甲 from 100 up but never 乙, even on a bill above 200.
    const QList<Scheme> schemes = {{"甲", 100, false, true}, {"乙", 200, true, false}};
    auto none = [](CheckoutRules&) {};
    auto wholeHouse = [](double rate) {
        // The rate must be captured by value: the returned function runs later in the loop, long
        // after the argument of the outer call is gone.
        return [rate](CheckoutRules& r) { r.wholeHouse = true, r.wholeHouseRate = rate; };
    };
    auto spend = [](bool members, bool guests) {
        return [=](CheckoutRules& r) {
            r.spendDiscount = true, r.spendDiscountFrom = 100, r.spendDiscountRate = 0.8;
            // Who benefits is set by two flags. With neither set the discount applies to everyone,
            // so spend(false, false) still takes 20% off a guest's 150.
            r.discountMembers = members, r.discountGuests = guests;
            // Options later in the chain never count once this one is on.
            r.spendReduction = true, r.reductionFrom = 0, r.reduction = 5, r.reduceGuests = true;
            r.schemes = true;
        };
    };
    auto reduce = [](bool members, bool guests) {
        return [=](CheckoutRules& r) {
            // Schemes are switched on as well, to show that a reduction which does not apply still
            // ends the chain. In the members-only case 小吃 at 300 reaches scheme 甲, so falling
            // through would halve it to 150 instead of leaving 300.
            r.spendReduction = true, r.reductionFrom = 100, r.reduction = 15;
            r.reduceMembers = members, r.reduceGuests = guests;
            r.schemes = true;
        };
    };
    auto byScheme = [](CheckoutRules& r) { r.schemes = true; };
    auto cut = [](CheckoutRules& r) { r.cutToYuan = true; };
    auto round = [](CheckoutRules& r) { r.roundToCent = true; };

    // The total is the larger of goods and minimum, both before discount. The first minimum line
    // is renamed and receives the minimum less the discounted goods: with goods of 80 at 0.5 and a
    // minimum of 100, it gets 100 - 40 = 60, the total is 100, the discount 40 and 60 is
    // collected. Cutting to whole yuan moves the remainder into the discount: 157.35 - 100 = 57.35
    // becomes 57 with 0.35 discount. Beyond the bill, 37.40 - 50 = -12.60 becomes -12, so the
    // discount is -0.60.
    const QList<GuestCase> cases = {
        {"minimum above the goods: the minimum line makes up the rest",
         none,
         {line("最低消费", 100), line("可乐", 30)},
         100,
         0,
         100,
         0,
         100,
         "无",
         {"最低消费补差 70.00x1.00=70.00", "可乐 30.00x1.00=30.00"}},
        {"whole house 0.5 brings the goods below the minimum",
         wholeHouse(0.5),
         {line("最低消费", 100), line("可乐", 80)},
         100,
         0,
         100,
         40,
         60,
         "0.5",
         {"最低消费补差 60.00x1.00=60.00", "可乐 80.00x0.50=40.00"}},
        {"whole house 0.5, goods above the minimum",
         wholeHouse(0.5),
         {line("可乐", 120), line("最低消费", 100)},
         100,
         0,
         120,
         60,
         60,
         "0.5",
         {"可乐 120.00x0.50=60.00", "最低消费补差 40.00x1.00=40.00"}},
        {"no minimum line: no make-up", none, {line("可乐", 30)}, 0, 0, 30, 0, 30, "无", {"可乐 30.00x1.00=30.00"}},
        {"a second minimum line stays at zero",
         none,
         {line("最低消费", 60), line("可乐", 10), line("最低消费", 40)},
         100,
         0,
         100,
         0,
         100,
         "无",
         {"最低消费补差 90.00x1.00=90.00", "可乐 10.00x1.00=10.00", "最低消费 0.00x1.00=0.00"}},
        {"whole-house rate of 1 shows no rate",
         wholeHouse(1),
         {line("可乐", 30)},
         0,
         0,
         30,
         0,
         30,
         "无",
         {"可乐 30.00x1.00=30.00"}},
        {"whole-house rate 0.85 shows as typed",
         wholeHouse(0.85),
         {line("可乐", 20)},
         0,
         0,
         20,
         3,
         17,
         "0.85",
         {"可乐 20.00x0.85=17.00"}},
        {"spend discount for guests at its threshold",
         spend(false, true),
         {line("可乐", 100)},
         0,
         0,
         100,
         20,
         80,
         "0.8",
         {"可乐 100.00x0.80=80.00"}},
        {"spend discount for everyone (neither box ticked)",
         spend(false, false),
         {line("可乐", 150)},
         0,
         0,
         150,
         30,
         120,
         "0.8",
         {"可乐 150.00x0.80=120.00"}},
        {"spend discount a cent below its threshold: nothing, not the later options",
         spend(false, true),
         {line("可乐", 99.99)},
         0,
         0,
         99.99,
         0,
         99.99,
         "无",
         {"可乐 99.99x1.00=99.99"}},
        {"spend discount for members only: a guest gets nothing at all",
         spend(true, false),
         {line("可乐", 300)},
         0,
         0,
         300,
         0,
         300,
         "无",
         {"可乐 300.00x1.00=300.00"}},
        {"reduction for guests at its threshold",
         reduce(false, true),
         {line("可乐", 100)},
         0,
         0,
         100,
         15,
         85,
         "无",
         {"可乐 100.00x1.00=100.00"}},
        {"reduction below its threshold",
         reduce(false, true),
         {line("可乐", 99)},
         0,
         0,
         99,
         0,
         99,
         "无",
         {"可乐 99.00x1.00=99.00"}},
        {"reduction for members only, schemes never tried",
         reduce(true, false),
         {line("小吃", 300)},
         0,
         0,
         300,
         0,
         300,
         "无",
         {"小吃 300.00x1.00=300.00"}},
        {"scheme for guests: its items' rates, the other lines recomputed at their own rate",
         byScheme,
         {line("小吃", 200), staleCoffee(), line("最低消费", 0)},
         0,
         0,
         240,
         105,
         135,
         "无",
         {"小吃 200.00x0.50=100.00", "咖啡 50.00x0.90=45.00", "最低消费 0.00x1.00=0.00"}},
        {"no scheme reaches the total", byScheme, {line("小吃", 99)}, 0, 0, 99, 0, 99, "无", {"小吃 99.00x1.00=99.00"}},
        {"deposit and cut to yuan",
         cut,
         {line("可乐", 157.35)},
         0,
         100,
         157.35,
         0.35,
         57,
         "无",
         {"可乐 157.35x1.00=157.35"}},
        {"deposit and round to the cent",
         round,
         {line("可乐", 157.35)},
         0,
         100,
         157.35,
         0,
         57.35,
         "无",
         {"可乐 157.35x1.00=157.35"}},
        {"deposit beyond the bill, cut toward zero",
         cut,
         {line("可乐", 37.40)},
         0,
         50,
         37.40,
         -0.60,
         -12,
         "无",
         {"可乐 37.40x1.00=37.40"}},
    };
    for (const GuestCase& c : cases) {
        // Rules start from their defaults for each case; reusing one object would let an option
        // set by an earlier case stay on.
        CheckoutRules rules;
        c.rules(rules);
        // A working copy, because the cases are const and pricing changes the lines in place.
        QList<BillLine> lines = c.lines;
        // The goods total leaves out the minimum line, whose 100 reaches the pricing through
        // c.minimum. Adding it here would count it twice: goods of 30 would look like 130 and no
        // make-up would be needed.
        double total = 0;
        for (const BillLine& l : c.lines)
            if (l.item != "最低消费")
                total += l.amount;
        const BillFigures f = priceGuestBill(lines, rules, total, c.minimum, c.deposit, schemes, schemeRate);
        EXPECT_EQ(money(f.total), money(c.total)) << c.name;
        EXPECT_EQ(money(f.discount), money(c.discount)) << c.name;
        EXPECT_EQ(money(f.toCollect), money(c.toCollect)) << c.name;
        // Only a whole-house or spend discount has one rate to show for the bill. Reductions,
        // schemes and a whole-house rate of 1 all read "无".
        EXPECT_EQ(f.rateText(), c.rateText) << c.name;
        EXPECT_EQ(shown(lines), c.lines_after) << c.name;
        expectWholeCents(f, c.name);
    }
}

// The amount to collect is taken from the whole cents of T - K - D, so that neither a tie nor a
// binary value a hair off a cent is decided by chance.
TEST(BillArithmetic, RoundingOptionsOnTiesAndBinaryEdges)
{
    struct Case
    {
        const char* name;
        bool cut;
        bool round;
        QList<BillLine> lines; // priced by a scheme "甲": 小吃 at 0.5
        double deposit;
        double toCollect;
        double discount;
    };
    // The discount absorbs whatever rounding does to the amount collected. In the first case 12.25
    // - 0.125 = 12.125 is collected as 12.12, so the discount is 0.13; in the second 12.75 - 0.375
    // = 12.375 becomes 12.38 and the discount 0.37. In the last, 100.50 - 0.25 - 50 = 50.25 is cut
    // to 50 and the discount grows from 0.25 to 0.50.
    const QList<Case> cases = {
        // 12.25 - 0.125: a tie goes to the even cent.
        {"half a cent down to even", false, true, {line("可乐", 12), line("小吃", 0.25)}, 0, 12.12, 0.13},
        {"half a cent up to even", false, true, {line("可乐", 12), line("小吃", 0.75)}, 0, 12.38, 0.37},
        {"no option still settles whole cents", false, false, {line("可乐", 12), line("小吃", 0.25)}, 0, 12.12, 0.13},
        // 25 × (1 - 0.44) is 14.000000000000002 in binary: T - K is 11.00, not 10.999...
        {"cut to yuan a hair below a whole yuan", true, false, {line("茶", 25)}, 0, 11, 14},
        {"cut to yuan with a deposit", true, false, {line("可乐", 100), line("小吃", 0.5)}, 50, 50, 0.5},
    };
    for (const Case& c : cases) {
        CheckoutRules rules;
        rules.cutToYuan = c.cut;
        rules.roundToCent = c.round;
        rules.schemes = true;
        QList<BillLine> lines = c.lines;
        double total = 0;
        for (const BillLine& l : lines)
            total += l.amount;
        // The scheme has threshold 0 and neither flag set, so it applies to every total and to
        // guests as well; each case is then priced by schemeRate without further setup.
        const BillFigures f = priceGuestBill(lines, rules, total, 0, c.deposit, {{"甲", 0, false, false}}, schemeRate);
        EXPECT_EQ(money(f.toCollect), money(c.toCollect)) << c.name;
        EXPECT_EQ(money(f.discount), money(c.discount)) << c.name;
        expectWholeCents(f, c.name);
    }
    // Sub-cent discounts without any option: 33.33 at 0.85 leaves K = 4.9995 before the rounding.
    CheckoutRules rules;
    rules.wholeHouse = true;
    rules.wholeHouseRate = 0.85;
    QList<BillLine> lines = {line("可乐", 33.33)};
    // The whole-house rate settles this bill alone, so neither schemes nor a rate lookup is
    // supplied. 33.33 at 0.85 is 28.3305; 28.33 is collected and the discount is the remaining
    // 5.00.
    const BillFigures f = priceGuestBill(lines, rules, 33.33, 0, 0, {}, {});
    EXPECT_EQ(money(f.toCollect), "28.33");
    EXPECT_EQ(money(f.discount), "5.00");
    expectWholeCents(f, "sub-cent discount");
}

TEST(BillArithmetic, SchemeChoice)
{
    struct Case
    {
        const char* name;
        QList<Scheme> schemes;
        double total;
        bool member;
        QString expected;
    };
    // Eligibility is decided before the thresholds are compared. On a guest bill of 90, 乙 at 80 is
    // the higher threshold but is for members, so 甲 at 50 wins. A threshold counts as reached when
    // the total equals it, and table order matters only between equal thresholds.
    const QList<Case> cases = {
        {"highest threshold for guests wins", {{"甲", 100, false, true}, {"乙", 200, true, false}}, 250, false, "甲"},
        {"the member scheme for a member", {{"甲", 100, false, true}, {"乙", 200, true, false}}, 250, true, "乙"},
        {"none reaches the total", {{"甲", 100, false, true}}, 99, false, ""},
        {"exactly at the threshold", {{"甲", 100, false, true}}, 100, false, "甲"},
        {"a scheme for nobody counts for both", {{"甲", 50, false, false}, {"乙", 80, true, false}}, 90, false, "甲"},
        {"equal thresholds: the first in table order",
         {{"甲", 100, true, true}, {"乙", 100, true, true}},
         100,
         true,
         "甲"},
        {"higher threshold first even when listed later",
         {{"甲", 50, true, true}, {"乙", 150, true, true}, {"丙", 120, true, true}},
         200,
         true,
         "乙"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseScheme(c.schemes, c.total, c.member), c.expected) << c.name;
}

// One member re-pricing and its expected result. goodsRate and roomRate are the rates reported
// back next to the figures; they stay at 1 whenever an option other than the level rates priced
// the bill.
struct MemberCase
{
    const char* name;
    std::function<void(CheckoutRules&)> rules;
    MemberTerms terms;
    // An amount already granted off the bill, not a rate; it is added to whatever discount the
    // re-pricing finds.
    double signBill;
    double discount;
    double toCollect;
    QString rateText;
    QStringList lines_after;
    double goodsRate;
    double roomRate;
};

// The bill as the guest build left it: a room line, the tag's time charge, a drink already at
// 0.9 and an empty minimum line; T 250, no deposit.
TEST(BillArithmetic, MemberRepricingByEachOption)
{
    const QList<BillLine> built = {line("101包间", 100), line("包间费", 50), line("可乐", 100, 1, 0.9),
                                   line("最低消费", 0)};
    // These figures must match the lines above: unit prices add up to 250, and the drink at 0.9
    // accounts for the discount of 10. Changing a line means changing them too.
    BillFigures shownFigures;
    shownFigures.total = 250;
    shownFigures.discount = 10;
    shownFigures.toCollect = 240;
    // Goods rate first, then room rate. The flag after them marks a stored-value card that earns
    // no discount.
    const MemberTerms level{LevelRates{0.8, 0.9}, false};
    const MemberTerms storedValueNoDiscount{LevelRates{0.8, 0.9}, true};
    auto none = [](CheckoutRules&) {};
    auto spend = [](bool members, bool guests, double from) {
        return [=](CheckoutRules& r) {
            r.spendDiscount = true, r.spendDiscountFrom = from, r.spendDiscountRate = 0.5;
            r.discountMembers = members, r.discountGuests = guests;
        };
    };
    auto reduce = [](bool members) {
        return [=](CheckoutRules& r) {
            // The threshold equals the bill's total of 250, so these cases also prove that
            // reaching it exactly is enough. The two flags are opposites here, so exactly one
            // group qualifies.
            r.spendReduction = true, r.reductionFrom = 250, r.reduction = 30, r.reduceMembers = members,
            r.reduceGuests = !members;
        };
    };
    auto scheme = [](CheckoutRules& r) { r.schemes = true; };

    // Re-pricing by rates starts from the unit price and does not stack on the rate a line already
    // has: the drink at 0.9 becomes 80 at level rate 0.8, not 72. Level rates give 90 + 45 + 80 =
    // 215, a discount of 35, or 55 with a sign-bill of 20. A reduction instead keeps the lines and
    // adds up: 10 from the drink, 30 from the option and 5 from the sign-bill make 45. An enabled
    // option that does not apply to the member still blocks the level rates.
    const QList<MemberCase> cases = {
        {"level rates: rooms at the room rate, goods at the goods rate",
         none,
         level,
         0,
         35,
         215,
         "0.8",
         {"101包间 100.00x0.90=90.00", "包间费 50.00x0.90=45.00", "可乐 100.00x0.80=80.00", "最低消费 0.00x1.00=0.00"},
         0.8,
         0.9},
        {"stored-value card without discount: all at 1, the level's rate shown",
         none,
         storedValueNoDiscount,
         0,
         0,
         250,
         "0.8",
         {"101包间 100.00x1.00=100.00", "包间费 50.00x1.00=50.00", "可乐 100.00x1.00=100.00",
          "最低消费 0.00x1.00=0.00"},
         1,
         1},
        {"no level row: re-priced at 1 from the unit price",
         none,
         MemberTerms{},
         0,
         0,
         250,
         "无",
         {"101包间 100.00x1.00=100.00", "包间费 50.00x1.00=50.00", "可乐 100.00x1.00=100.00",
          "最低消费 0.00x1.00=0.00"},
         1,
         1},
        {"sign-bill granted before the member stays in the discount",
         none,
         level,
         20,
         55,
         195,
         "0.8",
         {"101包间 100.00x0.90=90.00", "包间费 50.00x0.90=45.00", "可乐 100.00x0.80=80.00", "最低消费 0.00x1.00=0.00"},
         0.8,
         0.9},
        {"spend discount for members",
         spend(true, false, 250),
         level,
         0,
         125,
         125,
         "0.5",
         {"101包间 100.00x0.50=50.00", "包间费 50.00x0.50=25.00", "可乐 100.00x0.50=50.00", "最低消费 0.00x1.00=0.00"},
         1,
         1},
        {"spend discount for guests only: the member keeps the bill's rates, no level rates",
         spend(false, true, 0),
         level,
         0,
         10,
         240,
         "无",
         {"101包间 100.00x1.00=100.00", "包间费 50.00x1.00=50.00", "可乐 100.00x0.90=90.00", "最低消费 0.00x1.00=0.00"},
         1,
         1},
        {"spend discount below its threshold",
         spend(true, true, 250.01),
         level,
         0,
         10,
         240,
         "无",
         {"101包间 100.00x1.00=100.00", "包间费 50.00x1.00=50.00", "可乐 100.00x0.90=90.00", "最低消费 0.00x1.00=0.00"},
         1,
         1},
        {"reduction for members on top of the sign-bill",
         reduce(true),
         level,
         5,
         45,
         205,
         "无",
         {"101包间 100.00x1.00=100.00", "包间费 50.00x1.00=50.00", "可乐 100.00x0.90=90.00", "最低消费 0.00x1.00=0.00"},
         1,
         1},
        {"reduction for guests only",
         reduce(false),
         level,
         0,
         10,
         240,
         "无",
         {"101包间 100.00x1.00=100.00", "包间费 50.00x1.00=50.00", "可乐 100.00x0.90=90.00", "最低消费 0.00x1.00=0.00"},
         1,
         1},
        {"member scheme: its rates over every line",
         scheme,
         level,
         0,
         90,
         160,
         "无",
         {"101包间 100.00x1.00=100.00", "包间费 50.00x1.00=50.00", "可乐 100.00x0.10=10.00", "最低消费 0.00x1.00=0.00"},
         1,
         1},
    };
    for (const MemberCase& c : cases) {
        CheckoutRules rules;
        c.rules(rules);
        // Each case starts again from the guest build; otherwise the rates written by one case
        // would be the starting point of the next.
        QList<BillLine> lines = built;
        const auto price = priceMemberBill(lines, rules, shownFigures, c.signBill, c.terms,
                                           {{"甲", 100, false, true}, {"乙", 200, true, false}}, schemeRate);
        // This has to be an ASSERT: the lines below dereference the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(price.has_value()) << c.name;
        EXPECT_EQ(money(price->figures.discount), money(c.discount)) << c.name;
        EXPECT_EQ(money(price->figures.toCollect), money(c.toCollect)) << c.name;
        EXPECT_EQ(price->figures.rateText(), c.rateText) << c.name;
        EXPECT_EQ(shown(lines), c.lines_after) << c.name;
        EXPECT_DOUBLE_EQ(price->goodsRate, c.goodsRate) << c.name;
        EXPECT_DOUBLE_EQ(price->roomRate, c.roomRate) << c.name;
        expectWholeCents(price->figures, c.name);
    }

    CheckoutRules wholeHouse;
    wholeHouse.wholeHouse = true;
    wholeHouse.wholeHouseRate = 0.5;
    QList<BillLine> lines = built;
    // With a whole-house rate the member changes nothing: the call returns no price and must leave
    // the lines exactly as they were, which the next check confirms.
    EXPECT_FALSE(priceMemberBill(lines, wholeHouse, shownFigures, 0, level, {}, {}).has_value());
    EXPECT_EQ(shown(lines), shown(built));
}

TEST(BillArithmetic, MemberMinimumChargeAgainstTheMakeUpLine)
{
    // The guest build made the minimum line a make-up of 50; the member's rates change the goods.
    BillFigures shownFigures;
    shownFigures.total = 300;
    shownFigures.minimum = 300;
    struct Case
    {
        const char* name;
        double goods; // the drink before the level rate of 0.8
        QStringList expected;
        double toCollect;
    };
    // The make-up is worked out again from the goods at the member's rate. 312.5 × 0.8 = 250 is 50
    // short of the minimum of 300, so the line stays at 50; 400 × 0.8 = 320 exceeds it, so the
    // line falls to 0. The amount collected is the total less the discount: 312.5 - 62.5 = 250 and
    // 400 - 80 = 320.
    const QList<Case> cases = {
        {"below the minimum: the make-up line carries the rest",
         312.5,
         {"最低消费补差 50.00x1.00=50.00", "可乐 312.50x0.80=250.00", "最低消费 0.00x1.00=0.00"},
         250},
        {"above the minimum: the make-up line drops to 0 and keeps its name",
         400,
         {"最低消费补差 0.00x1.00=0.00", "可乐 400.00x0.80=320.00", "最低消费 0.00x1.00=0.00"},
         320},
    };
    for (const Case& c : cases) {
        QList<BillLine> lines = {line("最低消费补差", 50), line("可乐", c.goods), line("最低消费", 0)};
        BillFigures f = shownFigures;
        // Keeps the total consistent with the changed goods, as the guest build would have it: the
        // larger of the minimum and the goods at full price.
        f.total = std::max(300.0, c.goods);
        const auto price =
            priceMemberBill(lines, CheckoutRules{}, f, 0, MemberTerms{LevelRates{0.8, 1}, false}, {}, {});
        ASSERT_TRUE(price.has_value());
        EXPECT_EQ(shown(lines), c.expected) << c.name;
        EXPECT_EQ(money(price->figures.toCollect), money(c.toCollect)) << c.name;
    }
}

TEST(BillArithmetic, LineDiscountMovesTheFiguresByTheStoredAmount)
{
    BillFigures f;
    f.total = 63.33;
    f.deposit = 10;
    f.toCollect = 53.33;

    BillLine free = line("可乐", 30);
    // discountLine rewrites the line and returns new figures, leaving f as it was, so the tea
    // further down starts from 53.33 again. At rate 0 the line's whole 30 moves into the discount:
    // due() is 63.33 - 30 = 33.33 before the deposit, and 23.33 remains after it.
    const BillFigures afterFree = discountLine(free, 0, f);
    EXPECT_EQ(money(afterFree.due()), "33.33");
    EXPECT_EQ(money(afterFree.discount), "30.00");
    EXPECT_EQ(money(afterFree.toCollect), "23.33");
    EXPECT_EQ(money(free.amount), "0.00");

    // 33.33 at 0.85 is 28.3305: the line stores 28.33, and the figures move by 5.00, not 4.9995.
    BillLine tea = line("茶", 33.33);
    const BillFigures afterTea = discountLine(tea, 0.85, f);
    EXPECT_EQ(money(tea.amount), "28.33");
    EXPECT_EQ(money(afterTea.discount), "5.00");
    EXPECT_EQ(money(afterTea.toCollect), "48.33");
    expectWholeCents(afterTea, "line discount");
}

TEST(BillArithmetic, SignBillFigures)
{
    struct Case
    {
        const char* name;
        SignBillMode mode;
        double base;
        double value;
        double toPay;
        double discount;
    };
    // Rate multiplies the base, Amount is taken off it, and FinalAmount is what remains to pay.
    // One figure is rounded and the other is the remainder, so they always add up to the base.
    // Rate 0.5 on 0.05 gives 0.025, rounded to 0.03 to pay and 0.02 off; an amount of 0.125 on 1
    // is rounded to 0.13 off and leaves 0.87. Both half cents go up here, unlike the ties to even
    // in priceGuestBill.
    const QList<Case> cases = {
        {"rate 0.8 on 200", SignBillMode::Rate, 200, 0.8, 160, 40},
        {"the whole base as amount", SignBillMode::Amount, 200, 200, 0, 200},
        {"rate 0 makes it free", SignBillMode::Rate, 200, 0, 0, 200},
        {"final amount above the base: a negative discount", SignBillMode::FinalAmount, 200, 250, 250, -50},
        {"empty value", SignBillMode::Amount, 200, 0, 200, 0},
        {"half cents: the two figures still add up to the base", SignBillMode::Rate, 0.05, 0.5, 0.03, 0.02},
        {"an amount typed with three decimals", SignBillMode::Amount, 1, 0.125, 0.87, 0.13},
    };
    for (const Case& c : cases) {
        const SignBillFigures s = signBillFigures(c.mode, c.base, c.value);
        EXPECT_EQ(money(s.toPay), money(c.toPay)) << c.name;
        EXPECT_EQ(money(s.discount), money(c.discount)) << c.name;
    }
    BillFigures f;
    f.total = 250;
    f.deposit = 50;
    f.toCollect = 200;
    // The base is the 200 still to collect after the deposit, not the total of 250. The 40 granted
    // lowers both the amount to collect and due(), which becomes 250 - 40 = 210.
    const BillFigures after = applySignBill(f, signBillFigures(SignBillMode::Rate, 200, 0.8));
    EXPECT_EQ(money(after.toCollect), "160.00");
    EXPECT_EQ(money(after.due()), "210.00");
    EXPECT_EQ(money(after.discount), "40.00");
    expectWholeCents(after, "sign-bill");
}

TEST(BillArithmetic, PointsAndSettledNames)
{
    struct Case
    {
        double due;
        double rate;
        qint64 points;
    };
    // The rate is the spending that earns one point, and a started point is dropped: 123.45 at 10
    // gives 12. In binary 0.30 / 0.10 falls just under 3, so plain truncation would lose a point.
    // A rate of zero or below earns nothing instead of dividing by it.
    const QList<Case> cases = {{9.99, 10, 0}, {10.00, 10, 1}, {123.45, 10, 12}, {0.30, 0.10, 3},
                               {100, 0, 0},   {100, -5, 0},   {0, 10, 0},       {99.99, 0.01, 9999}};
    for (const Case& c : cases)
        EXPECT_EQ(pointsFor(c.due, c.rate), c.points) << c.due << " at " << c.rate;

    EXPECT_EQ(settledItemName("可乐(退)"), "可乐");
    EXPECT_EQ(settledItemName("可乐(赠)"), "可乐");
    // Markers are removed repeatedly, not just the last one; stopping after one would leave
    // "可乐(赠)" and split the same item under two names.
    EXPECT_EQ(settledItemName("可乐(赠)(退)"), "可乐");
    EXPECT_EQ(settledItemName("101包间"), "101包间");
    EXPECT_EQ(linesCaption(kManyTags, 12.5), "多个手牌 消费清单  合计：12.50");
}

TEST(BillArithmetic, ChecksBeforeAnyWrite)
{
    // One request serves the whole table. The figures stay at 100 while the loop overwrites mode,
    // special state and member for every case.
    SettlementRequest r;
    r.figures.total = 100;
    r.figures.toCollect = 100;
    struct Case
    {
        const char* name;
        PaymentMode mode;
        SpecialState special;
        QString member;
        double paid;
        double balance;
        Refusal expected;
    };
    // Charged, free and void bills skip the payment check, but a charged one needs a member to
    // carry the debt. Otherwise cash is judged by the amount paid and a card by its balance, and a
    // single cent short is refused while an exact match passes.
    const QList<Case> cases = {
        {"charged without a member", PaymentMode::Cash, SpecialState::Charged, "", 0, 0, Refusal::ChargeNeedsMember},
        {"charged with a member", PaymentMode::Cash, SpecialState::Charged, "M01", 0, 0, Refusal::None},
        {"free needs no payment", PaymentMode::Cash, SpecialState::Free, "", 0, 0, Refusal::None},
        {"a cent short", PaymentMode::Cash, SpecialState::None, "", 99.99, 0, Refusal::PaidTooLittle},
        {"paid exactly", PaymentMode::Cash, SpecialState::None, "", 100, 0, Refusal::None},
        {"card a cent short", PaymentMode::StoredValue, SpecialState::None, "M01", 0, 99.99, Refusal::BalanceTooLow},
        {"card covers exactly", PaymentMode::StoredValue, SpecialState::None, "M01", 0, 100, Refusal::None},
        {"void on a card with no balance", PaymentMode::StoredValue, SpecialState::Void, "M01", 0, 0, Refusal::None},
    };
    for (const Case& c : cases) {
        r.mode = c.mode;
        r.special = c.special;
        r.memberNumber = c.member;
        EXPECT_EQ(checkDirect(r, c.paid, c.balance), c.expected) << c.name;
    }

    BillFigures f;
    f.total = 100;
    f.deposit = 100;
    // Splitting a payment makes sense only while something is left to pay. A deposit of 100 on 100
    // leaves nothing; at 99.99 the last cent is enough to open it, unless the bill is free.
    EXPECT_EQ(checkCombinedOpening(f, SpecialState::None), Refusal::CombinedNotNeeded);
    f.deposit = 99.99;
    EXPECT_EQ(checkCombinedOpening(f, SpecialState::None), Refusal::None);
    EXPECT_EQ(checkCombinedOpening(f, SpecialState::Free), Refusal::CombinedNotNeeded);

    CombinedSplit s;
    s.cashTicked = s.voucherTicked = s.creditTicked = true;
    // The three parts add up to exactly 100, so the blank card number is the one thing left to
    // refuse. Spaces alone count as missing, while the padded number set next is accepted.
    s.cash = 0.10, s.voucher = 0.20, s.credit = 99.70, s.cardNumber = "  ";
    EXPECT_EQ(checkCombined(s, 100, 0), Refusal::CreditCardNumberMissing);
    s.cardNumber = " 6222 ";
    EXPECT_EQ(checkCombined(s, 100, 0), Refusal::None);
    EXPECT_EQ(s.kind(), "联合");
    // The parts now add up to 99.99 against 100, and one cent is enough for a mismatch.
    s.credit = 99.69;
    EXPECT_EQ(checkCombined(s, 100, 0), Refusal::SplitMismatch);
    CombinedSplit card;
    card.cardTicked = true;
    card.card = 100;
    // With a single box ticked the kind is that method's own name; "联合" is used when several are
    // ticked.
    EXPECT_EQ(card.kind(), "储值卡");
    EXPECT_EQ(checkCombined(card, 100, 99.99), Refusal::BalanceTooLow);
    EXPECT_EQ(checkCombined(card, 100, 100), Refusal::None);
    // An unticked box counts 0 whatever it holds.
    card.voucher = 50;
    // Were the voucher counted, the split would come to 150 against 100 and be refused as a
    // mismatch.
    EXPECT_EQ(checkCombined(card, 100, 100), Refusal::None);
    EXPECT_EQ(refusalText(Refusal::SplitMismatch), "付款金额不等于结算金额，请重新输入！");
}

} // namespace
