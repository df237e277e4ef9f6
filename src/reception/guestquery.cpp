/*
 * Supplies the guest list's filters and sums up what a tag has consumed. The selection functions
 * touch no database: they return conditions for a caller to apply. TagConsumptionOf does query,
 * going from the tag to its open bill and from there to the lines.
 */
#include "reception/guestquery.h"

#include "data/datamodule.h"
#include "reception/linenames.h"
#include "reception/statements.h"

namespace reception {

namespace {
using Condition = data::Query::Condition;

// Both ends belong to the range.
Selection between(const QString& column, const QString& start, const QString& end)
{
    return {{column, Condition::AtLeast, start}, {column, Condition::AtMost, end}};
}
} // namespace

Selection guestsInHouse()
{
    return {{QStringLiteral("[结帐标志]"), Condition::Equals, 0}};
}

// Covers the day from its first to its last full second; for 15 January 2026 that is "2026-01-15
// 00:00:00" to "2026-01-15 23:59:59".
Selection guestsArrivedOn(const QDate& day)
{
    const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
    return between(QStringLiteral("[进店时间]"), date + QStringLiteral(" 00:00:00"),
                   date + QStringLiteral(" 23:59:59"));
}

Selection guestsArrivedBetween(const QString& start, const QString& end)
{
    return between(QStringLiteral("[进店时间]"), start, end);
}

Selection guestsLeftBetween(const QString& start, const QString& end)
{
    return between(QStringLiteral("[离店时间]"), start, end);
}

Selection guestsMatching(const QString& text)
{
    return {containedInEither(QStringLiteral("[手牌号]"), QStringLiteral("[宾客姓名]"), text)};
}

std::optional<TagConsumption> TagConsumptionOf(TzorvexDMForm& dm, const QString& tag)
{
    data::Connection& c = dm.mainADOC;
    // Settled bills are left out, so a tag used by earlier guests finds its current bill. Without
    // one the result is nullopt, not a total of 0.
    const QVariant bill =
        lookup(c, QStringLiteral("select [帐单号] from [顾客开单] where [手牌号]=:sph and [结帐标志]=0 order by rowid"),
               {{QStringLiteral("sph"), tag}});
    if (bill.isNull())
        return std::nullopt;
    // Lines are matched by bill and tag together, because a bill can carry several tags and this
    // result is for one.
    const QVariantMap key{{QStringLiteral("zdh"), bill}, {QStringLiteral("sph"), tag}};
    TagConsumption result;
    result.bill = bill.toString();
    // total() gives 0 where sum() would give null, so a bill without lines needs no special case.
    result.total =
        lookup(c, QStringLiteral("select total([消费金额]) from [顾客消费] where [帐单号]=:zdh and [手牌号]=:sph"), key)
            .toDouble();
    // The suffix is matched exactly, not with like: "包间费" and names with "%" stay out.
    QVariantMap roomKey = key;
    // Goes into a copy of the key, since the total's statement has no such parameter. The -2 in
    // the query below fits a two-character suffix and has to change with its length.
    roomKey.insert(QStringLiteral("bj"), kRoomLineSuffix);
    const QVariant room =
        lookup(c,
               QStringLiteral("select [消费项目] from [顾客消费] where [帐单号]=:zdh and [手牌号]=:sph "
                              "and substr([消费项目],-2)=:bj order by [编号] limit 1"),
               roomKey);
    // The earliest matching line names the room; a tag without one shows "无".
    result.room = room.isNull() ? QStringLiteral("无") : roomOfLine(room.toString());
    return result;
}

} // namespace reception
