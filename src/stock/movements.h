#pragma once

#include <QString>

#include <array>

class TzorvexDMForm;

namespace stock {

// Document kinds in the order the stock window shows their movements: 进货, 退货, 调拨, 报损, 报溢.
inline constexpr int kMovementKinds = 5;
QString movementType(int index);

// How much of the item each kind of document moved from `from` to `to` (stored date-time texts,
// both included), summed over all stores: document lines name no store.
std::array<double, kMovementKinds> ItemMovementSums(TzorvexDMForm& dm, const QString& itemCode, const QString& from,
                                                    const QString& to);

} // namespace stock
