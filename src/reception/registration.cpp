/*
 * Opens one bill over a list of hand tags, working through the tags in order inside a single
 * transaction. The type of each tag, found by name and nature, decides which of up to three
 * consumption lines are booked. A tag's lines go in before its total is updated, and its former
 * state is read before it is overwritten. The outcome is filled along the way and reaches the
 * caller only after the commit.
 */
#include "reception/registration.h"

#include "board/timecharge.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "data/money.h"
#include "reception/billrows.h"
#include "reception/consumption.h"
#include "reception/dailynumber.h"
#include "reception/linenames.h"

namespace reception {

namespace {

const QString kMenBathFee = QStringLiteral("男浴资");
const QString kWomenBathFee = QStringLiteral("女浴资");

double presetPrice(TzorvexDMForm& dm, const QString& code)
{
    // The query belongs to the data module and is shared, so it is closed before a new code is
    // bound, and the price is copied out before it is closed again.
    data::Query& q = dm.ADOQ_xmbmxx;
    q.close();
    q.bind(QStringLiteral("xmbm"), code);
    q.open();
    const double price = q.real(QStringLiteral("预设单价"));
    q.close();
    return price;
}

struct TypeCharges
{
    QString billing;
    double minimum = 0;
    QString bathFeeKind;
};

TypeCharges typeCharges(TzorvexDMForm& dm, const QString& name, const QString& nature)
{
    // Name and nature together select the type. The three values are copied into the result before
    // the shared query is closed.
    data::Query& q = dm.ADOQ_fjlxxx;
    q.close();
    q.bind(QStringLiteral("xmmc"), name);
    q.bind(QStringLiteral("xmxz"), nature);
    q.open();
    TypeCharges charges{q.text(QStringLiteral("计费方式")), q.real(QStringLiteral("最低消费")),
                        q.text(QStringLiteral("消费浴资"))};
    q.close();
    return charges;
}

} // namespace

RegistrationOutcome registerTags(TzorvexDMForm& dm, const RegistrationRequest& request)
{
    const QString mainTag = request.mainTag.trimmed();
    if (mainTag.isEmpty() || request.tags.isEmpty())
        throw data::Error(QStringLiteral("没有发现预备开单的手牌！"));
    data::Transaction transaction(dm.mainADOC);
    RegistrationOutcome outcome;
    outcome.at = request.at;
    outcome.deposit = request.deposit;
    outcome.bill = NextDailyNumber(dm.mainADOC, QStringLiteral("KD"), kOpenBills, request.at.date());
    // Both bath fees are read once before the loop, so each tag of this bill is charged from the
    // same prices.
    const double menPrice = presetPrice(dm, QStringLiteral("001"));
    const double womenPrice = presetPrice(dm, QStringLiteral("002"));

    for (const QString& tag : request.tags) {
        // Read before the state is set below, because the outcome must report the state the tag
        // had until now.
        const BoardItemRow row = readBoardItem(dm, tag);
        insertOpenBill(dm, tag, tag == mainTag ? request.deposit : 0.0, outcome.bill, request.at,
                       request.remark.trimmed());

        const TypeCharges type = typeCharges(dm, row.name, row.nature);
        // One line object is reused for all charges of the tag. The time charge has to come last,
        // since it changes the quantity to 0 and sets a billing mode that the bath fee and the
        // minimum charge must not carry.
        NewLine line;
        line.quantity = 1;
        line.bill = outcome.bill;
        line.tag = tag;
        line.at = request.at;
        line.operatorName = request.operatorName;
        // Only the two bath-fee kinds have a price; a type without bath fee ("无") books none.
        const double bathFee =
            type.bathFeeKind == kMenBathFee ? menPrice : (type.bathFeeKind == kWomenBathFee ? womenPrice : 0.0);
        // Amounts are compared in cents, so a tiny floating-point remainder books no line.
        if (core::toCents(bathFee) != 0) {
            line.item = type.bathFeeKind;
            line.unitPrice = bathFee;
            InsertConsumptionLine(dm, line);
        }
        if (core::toCents(type.minimum) != 0) {
            line.item = kMinimumLine;
            line.unitPrice = type.minimum;
            InsertConsumptionLine(dm, line);
        }
        if (!type.billing.isEmpty()) {
            // "按全天计费" names no tariff and starts at 0; the minute tick prices the line.
            line.item = kTagTimeLine;
            line.unitPrice = tariffUnitPrice(dm, type.billing);
            line.quantity = 0;
            line.billingMode = type.billing;
            InsertConsumptionLine(dm, line);
        }

        setBoardItemStateRow(dm, tag, kOccupied);
        board::UpdateTagTotal(dm, outcome.bill, tag);
        // A tag without a row on the board is reported as having been free.
        outcome.tags.append({tag, row.found ? row.state : kFree});
        // With tags 101, 102 and 103 and main tag 101, the text becomes "102;103;".
        if (tag != mainTag)
            outcome.otherTags += tag + QLatin1Char(';');
    }
    transaction.commit();
    return outcome;
}

} // namespace reception
