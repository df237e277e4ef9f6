#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TzorvexDMForm;

// Points redemption: a pick list of redeemable goods in [临时兑换商品], and the records that
// saving it writes. Points are counted in 64 bits, so a large quantity cannot wrap a total.
namespace members {

// Empties the pick list (each redemption starts with an empty one).
void ClearPickList(TzorvexDMForm& dm);
// Whether the pick list already holds an item of that name.
bool PickListHasName(TzorvexDMForm& dm, const QString& name);
// Appends a line: quantity and quantity × points per unit. Returns the line's points.
qint64 AddToPickList(TzorvexDMForm& dm, const QString& code, const QString& name, qint64 quantity,
                     qint64 pointsPerUnit);
// Removes one pick-list row (by rowid); returns its points.
qint64 RemoveFromPickList(TzorvexDMForm& dm, qint64 rowid);

// Writes one record per pick-list line in its order, each with the points left after it, takes
// stocked goods out of the main store and sets the member's points. Returns the points left.
// One transaction.
qint64 Redeem(TzorvexDMForm& dm, const QString& memberNumber, const QString& memberName, qint64 memberPoints,
              const QDateTime& at);

// Deletes one redemption record (by [编号]): its points go back to the member, when he still
// exists, and a stocked item's quantity back to the main store. Later records keep their
// [剩余积分]. One transaction.
void DeleteRedemption(TzorvexDMForm& dm, qint64 id);

} // namespace members
