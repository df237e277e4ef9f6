/*
 * Builds the bill shown at checkout and reprices it when a member card or a line discount comes
 * in. BuildCheckoutBill copies the open lines of a tag, a bill or a set of tags, prices them under
 * the house rules and leaves the copy in the scratch table [临时结帐单]. RepriceForMember and
 * DiscountScratchLine then read that copy, change it and write it back, so they need a bill built
 * before them. The figures are not stored with it: the caller keeps them and passes them in again
 * as shown. The pricing rules themselves touch no database, and money is mostly added and compared
 * in whole cents.
 */
#include "checkout/billbuilding.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "data/password.h"
#include "data/query.h"
#include "reception/dailynumber.h"
#include "reception/linenames.h"

#include <algorithm>

namespace checkout {

namespace {

using reception::kMinimumLine;
using reception::kMinimumMakeUpLine;

double fromCents(qint64 cents)
{
    return double(cents) / 100.0;
}

// Thresholds and totals are money: compared in whole cents.
bool atLeast(double amount, double threshold)
{
    // Equal cents count as reached: a total of 100.00 meets a threshold of 100.00.
    return core::toCents(amount) >= core::toCents(threshold);
}

// With neither switch set the offer is open to both groups; with only forMembers set, a guest is
// turned down.
bool qualifies(bool forMembers, bool forGuests, bool member)
{
    return (member ? forMembers : forGuests) || (!forMembers && !forGuests);
}

// The minimum-charge lines are left out because makeUpMinimum sets their price and amount
// afterwards.
void rewriteOrdinaryLines(QList<BillLine>& lines, double rate)
{
    for (BillLine& line : lines) {
        if (!isMinimumLine(line.item))
            rewriteLine(line, rate);
    }
}

// Every line, the minimum-charge lines included, at the scheme's rate for its item or else at its
// own rate.
void applyScheme(QList<BillLine>& lines, const QString& scheme, const SchemeRate& schemeRate)
{
    for (BillLine& line : lines) {
        double rate = line.rate;
        // Without a lookup function, or when it finds no rate for the item, the line keeps its own
        // rate but is still recomputed from price and quantity.
        if (schemeRate) {
            if (const std::optional<double> own = schemeRate(scheme, line.item))
                rate = *own;
        }
        rewriteLine(line, rate);
    }
}

// The common last step of guest and member pricing. It must run after the lines have their final
// rates, since both the make-up amount and the line discounts are taken from the lines as they
// stand. The discount passed in is the flat part, such as a reduction or a sign-bill amount, and
// the line discounts are added to it.
BillFigures finish(QList<BillLine>& lines, const CheckoutRules& rules, BillFigures figures, double discount,
                   double rate)
{
    makeUpMinimum(lines, figures.minimum);
    figures.discount = discount + lineDiscounts(lines);
    figures.rate = rate;
    finishFigures(figures, rules);
    return figures;
}

// A query without a row reads as a switch that is off, so callers need no check of their own.
bool flag(const data::Query& q, const QString& column)
{
    return q.hasRow() && q.integer(column) != 0;
}

// Serves both the open lines and the scratch table, which share these column names. The rowid is
// not set here; ReadScratchBill adds it.
BillLine lineFromRow(const data::Query& q)
{
    BillLine line;
    line.number = q.integer(QStringLiteral("编号"));
    line.tag = q.text(QStringLiteral("手牌号"));
    line.item = q.text(QStringLiteral("消费项目"));
    line.price = q.real(QStringLiteral("项目单价"));
    line.rate = q.real(QStringLiteral("打折比例"));
    line.quantity = q.real(QStringLiteral("消费数量"));
    line.amount = q.real(QStringLiteral("消费金额"));
    line.waiter = q.text(QStringLiteral("服务生"));
    line.time = q.fieldByName(QStringLiteral("消费时间"));
    line.bookedBy = q.text(QStringLiteral("记帐人"));
    return line;
}

// An open line as the build copies it: the numbers in two decimals, the rest as they are.
BillLine copiedLine(const data::Query& q)
{
    BillLine line = lineFromRow(q);
    line.price = twoDecimals(line.price);
    line.rate = twoDecimals(line.rate);
    line.quantity = twoDecimals(line.quantity);
    line.amount = twoDecimals(line.amount);
    return line;
}

// The query must be fully bound beforehand. Lines are added to what the list already holds, and
// the query is closed so that the loop over tags can bind it again.
void appendOpenLines(data::Query& q, QList<BillLine>& lines)
{
    q.open();
    for (; !q.eof(); q.next())
        lines.append(copiedLine(q));
    q.close();
}

// The total leaves out the minimum-charge amounts, which are summed apart so that priceGuestBill
// can compare the two.
struct Sums
{
    double total = 0;
    double minimum = 0;
};

// The open lines' amounts under a where-clause of the caller's: the minimum-charge lines apart.
// Where a bill number is given, "+[结帐标志]" keeps the planner on the bill's index: without
// statistics it would take the open-flag index and read every open line of the house.
Sums openSums(TzorvexDMForm& dm, const QString& where, const QVariantMap& values)
{
    // TOTAL gives 0.0 where SUM would give null, and an aggregate yields one row even when no line
    // matches, so the result is read without a row check. The clause is pasted in as text: its
    // values belong in the map, and the name xfxm is already taken.
    data::Query q(dm.mainADOC, QStringLiteral("select TOTAL(case when [消费项目]<>:xfxm then [消费金额] end) as t,"
                                              "TOTAL(case when [消费项目]=:xfxm then [消费金额] end) as m "
                                              "from [顾客消费] where %1")
                                   .arg(where));
    q.bind(QStringLiteral("xfxm"), kMinimumLine);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    return {q.real(QStringLiteral("t")), q.real(QStringLiteral("m"))};
}

} // namespace

// ---- Pure rules ----

double BillFigures::due() const
{
    // The deposit is not taken off here. After finishFigures this equals deposit plus amount to
    // collect: total 100, deposit 20 and 65 to collect give a discount of 15 and 85 due.
    return fromCents(core::toCents(total) - core::toCents(discount));
}

// Fifteen significant digits keep binary noise out of the text, so 0.85 reads as 0.85.
QString BillFigures::rateText() const
{
    return rate == 1.0 ? kNoRate : QString::number(rate, 'g', 15);
}

// Rounds by way of the money text, so the number kept is the one a reader sees. It is used for
// rates and quantities as well as for amounts.
double twoDecimals(double value)
{
    return core::formatMoney(value).toDouble();
}

// Both names must be recognised, because makeUpMinimum renames a line from the first to the second
// and later repricing meets it under the new name.
bool isMinimumLine(const QString& item)
{
    return item == kMinimumLine || item == kMinimumMakeUpLine;
}

// The amount starts from price and quantity, not from the previous amount, so rates replace each
// other instead of compounding: 2 at 50.00 gives 90.00 at 0.9, and 80.00 when 0.8 follows. The
// changed mark is what makes WriteScratchChanges store the line.
void rewriteLine(BillLine& line, double rate)
{
    line.rate = twoDecimals(rate);
    line.amount = twoDecimals(line.price * line.quantity * rate);
    line.changed = true;
}

// Puts the gap between the minimum and the ordinary lines on a single minimum-charge line and sets
// the others to zero. With a minimum of 200.00 and ordinary lines of 150.00, others is 15000,
// missing is 5000, and one line shows 50.00.
void makeUpMinimum(QList<BillLine>& lines, double minimum)
{
    qint64 others = 0;
    for (const BillLine& line : lines) {
        if (!isMinimumLine(line.item))
            others += core::toCents(line.amount);
    }
    // These point into the list, so nothing may be added to it or removed from it before the
    // function ends.
    BillLine* makeUp = nullptr;
    BillLine* firstMinimum = nullptr;
    for (BillLine& line : lines) {
        if (!isMinimumLine(line.item))
            continue;
        // Clearing them first lets the function run again on the same bill: the gap is worked out
        // afresh rather than added to an earlier one.
        line.price = 0;
        line.amount = 0;
        line.changed = true;
        // The first line of each name is remembered; later ones stay at zero.
        if (line.item == kMinimumMakeUpLine && !makeUp)
            makeUp = &line;
        if (line.item == kMinimumLine && !firstMinimum)
            firstMinimum = &line;
    }
    const qint64 missing = core::toCents(minimum) - others;
    // When the minimum is reached or there is none, the minimum-charge lines remain on the bill at
    // zero.
    if (missing <= 0)
        return;
    // A line that an earlier run already renamed is preferred, so repricing keeps the gap on the
    // same line.
    if (!makeUp)
        makeUp = firstMinimum;
    // No line is invented to carry the gap: a bill without a minimum-charge line keeps its lines
    // as they are.
    if (!makeUp)
        return;
    makeUp->item = kMinimumMakeUpLine;
    makeUp->price = makeUp->amount = fromCents(missing);
}

// What the rates take off the full price: 2 at 50.00 with rate 0.8 gives 20.00. The sum is not
// rounded here; finishFigures brings it to cents. Minimum-charge lines give no discount.
double lineDiscounts(const QList<BillLine>& lines)
{
    double sum = 0;
    for (const BillLine& line : lines) {
        if (!isMinimumLine(line.item))
            sum += line.quantity * line.price * (1.0 - line.rate);
    }
    return sum;
}

void finishFigures(BillFigures& figures, const CheckoutRules& rules)
{
    const qint64 total = core::toCents(figures.total);
    const qint64 deposit = core::toCents(figures.deposit);
    qint64 collect = core::toCents(figures.total - figures.discount - figures.deposit);
    // The 119.65 above becomes 119.00. A deposit larger than the bill makes the amount negative,
    // and -12.50 becomes -12.00.
    if (rules.cutToYuan)
        collect = collect / 100 * 100; // toward zero
    figures.total = fromCents(total);
    figures.deposit = fromCents(deposit);
    figures.minimum = fromCents(core::toCents(figures.minimum));
    figures.toCollect = fromCents(collect);
    // Worked out last from the amount after the cut, so the dropped fraction shows up as discount:
    // 188.50 - 50.00 - 119.00 makes 19.50 instead of 18.85.
    figures.discount = fromCents(total - deposit - collect);
}

// Picks the scheme with the highest threshold the total reaches: with thresholds 100, 300 and 500,
// a total of 420 takes the one at 300. An empty name means that none applies.
QString chooseScheme(const QList<Scheme>& schemes, double total, bool member)
{
    const Scheme* best = nullptr;
    for (const Scheme& scheme : schemes) {
        if (!qualifies(scheme.forMembers, scheme.forGuests, member) || !atLeast(total, scheme.threshold))
            continue;
        // The strict comparison leaves the earlier scheme in place when two thresholds are equal,
        // so the order of the list matters.
        if (!best || core::toCents(scheme.threshold) > core::toCents(best->threshold))
            best = &scheme;
    }
    return best ? best->name : QString();
}

// Prices the bill for someone without a card, changing the lines in place. The total passed in
// must not contain the minimum-charge amounts, as the minimum is compared with it.
BillFigures priceGuestBill(QList<BillLine>& lines, const CheckoutRules& rules, double total, double minimum,
                           double deposit, const QList<Scheme>& schemes, const SchemeRate& schemeRate)
{
    BillFigures figures;
    figures.minimum = core::roundMoney(minimum);
    figures.deposit = core::roundMoney(deposit);
    // A guest who spent 150.00 against a minimum of 200.00 is billed 200.00, and the thresholds
    // below are tested against that raised total.
    figures.total = std::max(core::roundMoney(total), figures.minimum);
    const double t = figures.total;
    double discount = 0;
    double rate = 1;
    // Only the first switch that is on counts, even when its own conditions fail.
    if (rules.wholeHouse) {
        rate = rules.wholeHouseRate;
        rewriteOrdinaryLines(lines, rate);
    } else if (rules.spendDiscount) {
        if (qualifies(rules.discountMembers, rules.discountGuests, false) && atLeast(t, rules.spendDiscountFrom)) {
            rate = rules.spendDiscountRate;
            rewriteOrdinaryLines(lines, rate);
        }
    } else if (rules.spendReduction) {
        // A reduction is a flat sum off the bill: the lines keep their rates and the rate shown
        // stays 1.
        if (qualifies(rules.reduceMembers, rules.reduceGuests, false) && atLeast(t, rules.reductionFrom))
            discount = rules.reduction;
    } else if (rules.schemes) {
        // A scheme can give each item its own rate, so no single rate is reported and it stays 1.
        const QString scheme = chooseScheme(schemes, t, false);
        if (!scheme.isEmpty())
            applyScheme(lines, scheme, schemeRate);
    }
    return finish(lines, rules, figures, discount, rate);
}

// Prices the bill again for a member, starting from the figures on screen. No value comes back
// when the whole-house discount is on, and in that case the lines have not been touched.
std::optional<MemberPrice> priceMemberBill(QList<BillLine>& lines, const CheckoutRules& rules, const BillFigures& shown,
                                           double signBillAmount, const MemberTerms& terms,
                                           const QList<Scheme>& schemes, const SchemeRate& schemeRate)
{
    if (rules.wholeHouse)
        return std::nullopt;
    MemberPrice price;
    BillFigures figures;
    // The shown discount is not carried over: finish works it out again from the lines, and
    // copying it would count it twice. The total has already been raised to the minimum.
    figures.total = shown.total;
    figures.minimum = shown.minimum;
    figures.deposit = shown.deposit;
    const double t = shown.total;
    double rate = 1;
    // The amount already granted by signing is kept as the flat part of the new discount.
    double discount = signBillAmount;
    // A member who fails the option that is on keeps the bill's rates: no level rates either.
    if (rules.spendDiscount) {
        if (qualifies(rules.discountMembers, rules.discountGuests, true) && atLeast(t, rules.spendDiscountFrom)) {
            rate = rules.spendDiscountRate;
            rewriteOrdinaryLines(lines, rate);
        }
    } else if (rules.spendReduction) {
        if (qualifies(rules.reduceMembers, rules.reduceGuests, true) && atLeast(t, rules.reductionFrom))
            discount += rules.reduction;
    } else if (rules.schemes) {
        const QString scheme = chooseScheme(schemes, t, true);
        if (!scheme.isEmpty())
            applyScheme(lines, scheme, schemeRate);
    } else {
        // Level rates apply when none of the house switches is on. The goods rate is the one
        // reported for the whole bill, although room lines may be priced differently.
        if (terms.level) {
            price.goodsRate = terms.level->goods;
            price.roomRate = terms.level->room;
            rate = terms.level->goods;
        }
        if (terms.storedValueWithoutDiscount)
            price.goodsRate = price.roomRate = 1.0; // the rate shown stays the level's
        for (BillLine& line : lines) {
            // The room test comes first and looks for the suffix anywhere in the item name; what
            // remains takes the goods rate, apart from the minimum-charge lines.
            if (line.item.contains(reception::kRoomLineSuffix))
                rewriteLine(line, price.roomRate);
            else if (!isMinimumLine(line.item))
                rewriteLine(line, price.goodsRate);
        }
    }
    price.figures = finish(lines, rules, figures, discount, rate);
    return price;
}

// Moves the figures by the change in this one line instead of recomputing them, so flat reductions
// that cannot be read from the lines survive. A line going from 100.00 to 80.00 gives a change of
// -2000 cents: the discount grows by 20.00 and the amount to collect falls by 20.00.
BillFigures discountLine(BillLine& line, double rate, const BillFigures& shown)
{
    // Taken before rewriteLine overwrites the amount.
    const qint64 before = core::toCents(line.amount);
    rewriteLine(line, rate);
    const qint64 change = core::toCents(line.amount) - before;
    BillFigures figures = shown;
    figures.discount = fromCents(core::toCents(shown.discount) - change);
    figures.toCollect = fromCents(core::toCents(shown.toCollect) + change);
    return figures;
}

// Turns the one value typed into a pair that adds up to the base. On a base of 200.00, an Amount
// of 30, a Rate of 0.85 and a FinalAmount of 170 each give 170.00 to pay and 30.00 discount. A
// final amount above the base gives a negative discount.
SignBillFigures signBillFigures(SignBillMode mode, double base, double value)
{
    const qint64 b = core::toCents(base);
    // The figures on screen are "0.00" texts: the typed side is taken as it shows.
    auto shownCents = [](double v) { return core::toCents(twoDecimals(v)); };
    qint64 toPay = 0;
    switch (mode) {
    case SignBillMode::Amount:
        toPay = b - shownCents(value);
        break;
    case SignBillMode::Rate:
        toPay = shownCents(base * value);
        break;
    case SignBillMode::FinalAmount:
        toPay = shownCents(value);
        break;
    }
    return {fromCents(toPay), fromCents(b - toPay)};
}

// The amount to pay replaces the amount to collect while the discount is added on top, so the
// figures agree only if granted was worked out with shown.toCollect as its base.
BillFigures applySignBill(const BillFigures& shown, const SignBillFigures& granted)
{
    BillFigures figures = shown;
    figures.discount = fromCents(core::toCents(shown.discount) + core::toCents(granted.discount));
    figures.toCollect = granted.toPay;
    return figures;
}

QString linesCaption(const QString& tagLabel, double due)
{
    return tagLabel + QStringLiteral(" 消费清单  合计：") + core::formatMoney(due);
}

// ---- Database glue ----

CheckoutRules ReadCheckoutRules(TzorvexDMForm& dm)
{
    data::Query q(dm.mainADOC, QStringLiteral("select * from [消费设置] order by rowid limit 1"));
    q.open();
    CheckoutRules rules;
    // An empty settings table gives the rules as CheckoutRules initialises them.
    if (!q.hasRow())
        return rules;
    rules.cutToYuan = flag(q, QStringLiteral("结帐取整"));
    rules.roundToCent = flag(q, QStringLiteral("结帐四舍五入"));
    rules.wholeHouse = flag(q, QStringLiteral("启用全场打折"));
    rules.wholeHouseRate = q.real(QStringLiteral("全场打折比率"));
    rules.spendDiscount = flag(q, QStringLiteral("启用消费打折"));
    rules.spendDiscountFrom = q.real(QStringLiteral("消费打折金额"));
    rules.spendDiscountRate = q.real(QStringLiteral("消费打折"));
    rules.discountMembers = flag(q, QStringLiteral("会员打折"));
    rules.discountGuests = flag(q, QStringLiteral("非会员打折"));
    rules.spendReduction = flag(q, QStringLiteral("启用消费优惠"));
    rules.reductionFrom = q.real(QStringLiteral("消费优惠金额"));
    rules.reduction = q.real(QStringLiteral("优惠金额"));
    rules.reduceMembers = flag(q, QStringLiteral("会员优惠"));
    rules.reduceGuests = flag(q, QStringLiteral("非会员优惠"));
    rules.schemes = flag(q, QStringLiteral("启用消费打折方案"));
    rules.anyLineDiscount = flag(q, QStringLiteral("任意打折"));
    return rules;
}

// The row order is kept because chooseScheme lets the earlier of two equal thresholds win.
QList<Scheme> ReadSchemes(TzorvexDMForm& dm)
{
    data::Query q(
        dm.mainADOC,
        QStringLiteral("select [方案名称],[消费金额],[会员方案],[非会员方案] from [优惠方案] order by rowid"));
    q.open();
    QList<Scheme> schemes;
    for (; !q.eof(); q.next())
        schemes.append({q.text(QStringLiteral("方案名称")), q.real(QStringLiteral("消费金额")),
                        flag(q, QStringLiteral("会员方案")), flag(q, QStringLiteral("非会员方案"))});
    return schemes;
}

// No value means the scheme does not list the item, which differs from a stored rate of 0: the
// first leaves the line's own rate, the second makes it free. Pricing calls this once per line.
std::optional<double> ReadSchemeRate(TzorvexDMForm& dm, const QString& scheme, const QString& item)
{
    data::Query q(dm.mainADOC, QStringLiteral("select [打折比例] from [优惠明细] where [方案名称]=:famc and "
                                              "[项目名称]=:xmmc order by rowid limit 1"));
    q.bind(QStringLiteral("famc"), scheme);
    q.bind(QStringLiteral("xmmc"), item);
    q.open();
    if (!q.hasRow())
        return std::nullopt;
    return q.real(QStringLiteral("打折比例"));
}

QList<BillLine> ReadScratchBill(TzorvexDMForm& dm)
{
    // The rowid is asked for by name because the star does not bring an implicit one along. It is
    // the key by which WriteScratchChanges finds the row again.
    data::Query q(dm.mainADOC, QStringLiteral("select rowid as [rid],* from [临时结帐单] order by rowid"));
    q.open();
    QList<BillLine> lines;
    for (; !q.eof(); q.next()) {
        BillLine line = lineFromRow(q);
        line.rowid = q.integer(QStringLiteral("rid"));
        lines.append(line);
    }
    return lines;
}

// Stores the lines that pricing marked as changed. They must come from ReadScratchBill, as lines
// without their rowid would miss their rows. The item name is written too because makeUpMinimum
// may rename a line; the quantity is not, since pricing leaves it alone.
void WriteScratchChanges(TzorvexDMForm& dm, const QList<BillLine>& lines)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query q(dm.mainADOC, QStringLiteral("update [临时结帐单] set [消费项目]=:xfxm,[项目单价]=:xmdj,"
                                              "[打折比例]=:dzbl,[消费金额]=:xfje where rowid=:id"));
    for (const BillLine& line : lines) {
        if (!line.changed)
            continue;
        q.bind(QStringLiteral("xfxm"), line.item);
        q.bind(QStringLiteral("xmdj"), line.price);
        q.bind(QStringLiteral("dzbl"), line.rate);
        q.bind(QStringLiteral("xfje"), line.amount);
        q.bind(QStringLiteral("id"), line.rowid);
        q.execSQL();
    }
    transaction.commit();
}

// Collects lines, sums and deposit for the scope, prices them as a guest bill, then replaces the
// scratch table and draws the bill number, all under one transaction. The three scopes differ in
// how they select rows: by tag alone, by bill number, or by both.
BuiltBill BuildCheckoutBill(TzorvexDMForm& dm, BuildScope scope, const QStringList& tags)
{
    data::Transaction transaction(dm.mainADOC);
    BuiltBill bill;
    QList<BillLine> lines;
    double total = 0;
    double minimum = 0;
    double deposit = 0;
    data::Query openBill(dm.mainADOC, QStringLiteral("select [帐单号],[押金金额],[进店时间] from [顾客开单] "
                                                     "where [手牌号]=:sph and [结帐标志]=0 order by rowid limit 1"));

    // The tags may belong to different bills, so rows are found by tag number alone and the sums
    // grow tag by tag. The chosen tags are also recorded in [结帐手牌区], replacing the previous set.
    if (scope == BuildScope::TagSet) {
        data::Query clear(dm.mainADOC, QStringLiteral("delete from [结帐手牌区]"));
        clear.execSQL();
        data::Query chosen(dm.mainADOC, QStringLiteral("insert into [结帐手牌区] ([手牌号]) values(:sph)"));
        data::Query tagLines(
            dm.mainADOC,
            QStringLiteral("select * from [顾客消费] where [手牌号]=:sph and [结帐标志]=0 order by rowid"));
        // Starts at the present moment and moves back to the earliest valid entry time, so it
        // stays at now when no tag has one.
        QDateTime entry = core::now();
        for (const QString& tag : tags) {
            openBill.bind(QStringLiteral("sph"), tag);
            openBill.open();
            // A tag without an open bill adds no deposit, but its open lines are still collected
            // below.
            if (openBill.hasRow()) {
                const QDateTime came = openBill.dateTime(QStringLiteral("进店时间"));
                if (came.isValid() && came < entry)
                    entry = came;
                deposit += openBill.real(QStringLiteral("押金金额"));
            }
            openBill.close();
            const Sums sums =
                openSums(dm, QStringLiteral("[手牌号]=:sph and [结帐标志]=0"), {{QStringLiteral("sph"), tag}});
            total += sums.total;
            minimum += sums.minimum;
            chosen.bind(QStringLiteral("sph"), tag);
            chosen.execSQL();
            tagLines.bind(QStringLiteral("sph"), tag);
            appendOpenLines(tagLines, lines);
        }
        bill.tagLabel = tags.size() == 1 ? tags.first() : kManyTags;
        bill.checkoutTag = tags.isEmpty() ? QString() : tags.last();
        bill.guestBillNo = kTagSetBill;
        bill.entryTime = entry;
        bill.checkoutSource = 2;
    } else {
        // The other scopes start from the first tag and ignore the rest; an empty list gives an
        // empty tag instead of an index failure.
        const QString tag = tags.value(0);
        openBill.bind(QStringLiteral("sph"), tag);
        openBill.open();
        QString billNo;
        if (openBill.hasRow()) {
            billNo = openBill.text(QStringLiteral("帐单号"));
            bill.entryTime = openBill.dateTime(QStringLiteral("进店时间"));
        }
        openBill.close();
        bill.guestBillNo = billNo;
        bill.checkoutTag = tag;
        bill.tagLabel = tag;
        bill.checkoutSource = 1;
        if (scope == BuildScope::WholeBill) {
            // The guest named one tag, but the bill may cover more; the label then says so, while
            // checkoutTag remains the tag given.
            data::Query tagsOfBill(dm.mainADOC, QStringLiteral("select count(distinct [手牌号]) as n from [顾客开单] "
                                                               "where [帐单号]=:zdh and +[结帐标志]=0"));
            tagsOfBill.bind(QStringLiteral("zdh"), billNo);
            tagsOfBill.open();
            if (tagsOfBill.integer(QStringLiteral("n")) > 1)
                bill.tagLabel = kManyTags;
            const Sums sums =
                openSums(dm, QStringLiteral("[帐单号]=:zdh and +[结帐标志]=0"), {{QStringLiteral("zdh"), billNo}});
            total = sums.total;
            minimum = sums.minimum;
            data::Query deposits(dm.mainADOC, QStringLiteral("select TOTAL([押金金额]) as d from [顾客开单] "
                                                             "where [帐单号]=:zdh and +[结帐标志]=0"));
            deposits.bind(QStringLiteral("zdh"), billNo);
            deposits.open();
            deposit = deposits.real(QStringLiteral("d"));
            data::Query billLines(dm.mainADOC, QStringLiteral("select * from [顾客消费] where [帐单号]=:zdh and "
                                                              "+[结帐标志]=0 order by rowid"));
            billLines.bind(QStringLiteral("zdh"), billNo);
            appendOpenLines(billLines, lines);
        } else {
            // Both keys are needed here: the bill number alone would bring in the lines of other
            // tags on the same bill.
            const QVariantMap key{{QStringLiteral("zdh"), billNo}, {QStringLiteral("sph"), tag}};
            const Sums sums = openSums(dm, QStringLiteral("[帐单号]=:zdh and [手牌号]=:sph and [结帐标志]=0"), key);
            total = sums.total;
            minimum = sums.minimum;
            data::Query deposits(dm.mainADOC, QStringLiteral("select TOTAL([押金金额]) as d from [顾客开单] "
                                                             "where [帐单号]=:zdh and [手牌号]=:sph and [结帐标志]=0"));
            deposits.bind(QStringLiteral("zdh"), billNo);
            deposits.bind(QStringLiteral("sph"), tag);
            deposits.open();
            deposit = deposits.real(QStringLiteral("d"));
            data::Query tagLines(dm.mainADOC, QStringLiteral("select * from [顾客消费] where [帐单号]=:zdh and "
                                                             "[手牌号]=:sph and [结帐标志]=0 order by rowid"));
            tagLines.bind(QStringLiteral("zdh"), billNo);
            tagLines.bind(QStringLiteral("sph"), tag);
            appendOpenLines(tagLines, lines);
        }
    }

    const CheckoutRules rules = ReadCheckoutRules(dm);
    const QList<Scheme> schemes = rules.schemes ? ReadSchemes(dm) : QList<Scheme>();
    // Rewrites the lines in place, so it has to come before the inserts that store them.
    bill.figures =
        priceGuestBill(lines, rules, total, minimum, deposit, schemes,
                       [&dm](const QString& scheme, const QString& item) { return ReadSchemeRate(dm, scheme, item); });

    // The scratch table holds one bill at a time. The order of the inserts becomes the rowid order
    // in which ReadScratchBill returns the lines.
    data::Query clear(dm.mainADOC, QStringLiteral("delete from [临时结帐单]"));
    clear.execSQL();
    data::Query insert(dm.mainADOC,
                       QStringLiteral("insert into [临时结帐单] ([编号],[手牌号],[消费项目],[项目单价],[打折比例],"
                                      "[消费数量],[消费金额],[服务生],[消费时间],[记帐人]) "
                                      "values (:bh,:sph,:xfxm,:xmdj,:dzbl,:xfsl,:xfje,:fws,:xfsj,:jzr)"));
    for (const BillLine& line : lines) {
        insert.bind(QStringLiteral("bh"), line.number);
        insert.bind(QStringLiteral("sph"), line.tag);
        insert.bind(QStringLiteral("xfxm"), line.item);
        insert.bind(QStringLiteral("xmdj"), line.price);
        insert.bind(QStringLiteral("dzbl"), line.rate);
        insert.bind(QStringLiteral("xfsl"), line.quantity);
        insert.bind(QStringLiteral("xfje"), line.amount);
        insert.bind(QStringLiteral("fws"), line.waiter);
        insert.bind(QStringLiteral("xfsj"), line.time);
        insert.bind(QStringLiteral("jzr"), line.bookedBy);
        insert.execSQL();
    }
    bill.lines = int(lines.size());
    bill.number =
        reception::NextDailyNumber(dm.mainADOC, QStringLiteral("ZD"), reception::kCheckoutBills, core::today());
    transaction.commit();
    return bill;
}

// ---- Member entry ----

QString MemberCard::nameLabel() const
{
    return name + (discountCard() ? QStringLiteral("(折扣卡)") : QStringLiteral("(储值卡)"));
}

// Checks the card in a fixed order, and the first failure decides the refusal and its message. The
// card details are filled in after the first three checks, so a refusal for the daily limit still
// carries them. The password is returned but not compared here.
MemberLookup LookUpCheckoutMember(TzorvexDMForm& dm, const QString& number, const QDate& today)
{
    MemberLookup lookup;
    const QString key = number.trimmed();
    data::Query member(dm.mainADOC, QStringLiteral("select * from [会员信息] where [会员编号]=:hybh"));
    member.bind(QStringLiteral("hybh"), key);
    member.open();
    auto refuse = [&lookup](MemberRefusal refusal, const QString& message) {
        lookup.refusal = refusal;
        lookup.message = message;
        return lookup;
    };
    if (!member.hasRow())
        return refuse(MemberRefusal::NotFound, QStringLiteral("没有此会员，请查看会员输入是否有误！"));
    if (member.text(QStringLiteral("当前状态")) == kCardSuspended)
        return refuse(MemberRefusal::Suspended, QStringLiteral("此会员卡已经停用！"));
    const QDate expires = member.dateTime(QStringLiteral("有效日期")).date();
    // The last day still counts: a card valid until today is accepted. Permanent members and cards
    // without a readable date do not expire.
    if (member.integer(QStringLiteral("永久会员")) == 0 && expires.isValid() && expires < today)
        return refuse(MemberRefusal::Expired, QStringLiteral("此会员卡已经过期！"));

    MemberCard& card = lookup.card;
    card.number = key;
    card.name = member.text(QStringLiteral("会员姓名"));
    card.kind = member.text(QStringLiteral("会员卡类型"));
    card.level = member.text(QStringLiteral("会员等级"));
    card.password = member.text(QStringLiteral("密码"));
    card.balance = member.real(QStringLiteral("储值卡余额"));
    card.points = member.integer(QStringLiteral("当前积分"));
    card.storedValueDiscount = member.integer(QStringLiteral("储值卡打折")) != 0;
    member.close();

    data::Query level(dm.mainADOC, QStringLiteral("select [限制使用],[限制次数] from [会员等级] where [会员等级]=:hydj "
                                                  "order by rowid limit 1"));
    level.bind(QStringLiteral("hydj"), card.level);
    level.open();
    // A level that is not in the table sets no limit.
    if (flag(level, QStringLiteral("限制使用"))) {
        const qint64 limit = level.integer(QStringLiteral("限制次数"));
        // Counts the member's bills paid today; card top-ups are recorded in the same table and
        // must not use up a visit.
        data::Query used(dm.mainADOC, QStringLiteral("select count([帐单号]) as n from [结帐单] where [会员编号]=:hybh "
                                                     "and [收款日期]=:skrq and [结帐状态]<>:jzzt"));
        used.bind(QStringLiteral("hybh"), key);
        used.bind(QStringLiteral("skrq"), today);
        used.bind(QStringLiteral("jzzt"), QStringLiteral("充值卡充值"));
        used.open();
        const qint64 count = used.integer(QStringLiteral("n"));
        // The bill now being paid is not yet counted, so with a limit of 3 the third use passes
        // and the fourth is refused.
        if (count >= limit)
            return refuse(MemberRefusal::DailyLimit,
                          QStringLiteral("此卡每天限制使用%1次，今天已使用%2次！").arg(limit).arg(count));
    }
    return lookup;
}

// Blanks around the typed text are dropped; the stored value is passed on as it is.
bool cardPasswordAccepted(const QString& stored, const QString& typed)
{
    return data::verifyPassword(stored, typed.trimmed());
}

// Gathers the member's terms and the scratch lines, lets priceMemberBill decide, and writes the
// changed lines back. The caller has to take over the figures returned, since they are not stored
// here.
std::optional<MemberPrice> RepriceForMember(TzorvexDMForm& dm, const MemberCard& card, const BillFigures& shown,
                                            double signBillAmount)
{
    data::Transaction transaction(dm.mainADOC);
    const CheckoutRules rules = ReadCheckoutRules(dm);
    // Leaves before anything has been written. Past this point priceMemberBill does return a
    // price, as it refuses on this same rule.
    if (rules.wholeHouse)
        return std::nullopt;
    MemberTerms terms;
    data::Query level(dm.mainADOC,
                      QStringLiteral("select [商品打折],[房间费打折] from [会员等级] where [会员等级]=:hydj "
                                     "order by rowid limit 1"));
    level.bind(QStringLiteral("hydj"), card.level);
    level.open();
    if (level.hasRow())
        terms.level = LevelRates{level.real(QStringLiteral("商品打折")), level.real(QStringLiteral("房间费打折"))};
    level.close();
    // True for a stored-value card whose holder has no discount on it; the level's rates are then
    // replaced by 1.0.
    terms.storedValueWithoutDiscount = !card.discountCard() && !card.storedValueDiscount;

    // The lines carry the rates of the last pricing, and a member who fails the active offer keeps
    // them.
    QList<BillLine> lines = ReadScratchBill(dm);
    const QList<Scheme> schemes = rules.schemes ? ReadSchemes(dm) : QList<Scheme>();
    std::optional<MemberPrice> price =
        priceMemberBill(lines, rules, shown, signBillAmount, terms, schemes,
                        [&dm](const QString& scheme, const QString& item) { return ReadSchemeRate(dm, scheme, item); });
    WriteScratchChanges(dm, lines);
    transaction.commit();
    return price;
}

// Discounts one row of the scratch bill. If no row has this rowid, nothing is written and the
// shown figures come back unchanged.
BillFigures DiscountScratchLine(TzorvexDMForm& dm, qint64 rowid, double rate, const BillFigures& shown)
{
    data::Transaction transaction(dm.mainADOC);
    QList<BillLine> lines = ReadScratchBill(dm);
    BillFigures figures = shown;
    for (BillLine& line : lines) {
        if (line.rowid == rowid) {
            figures = discountLine(line, rate, shown);
            break;
        }
    }
    WriteScratchChanges(dm, lines);
    transaction.commit();
    return figures;
}

} // namespace checkout
