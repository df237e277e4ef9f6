#pragma once
#include <QString>
class TzorvexDMForm;
namespace stock {
// The store that the checkout and the points redemption sell from.
inline const QString kMainStore = QStringLiteral("主仓库");
// Adds a signed quantity of an item to one store's [商品库存] row, creating the row with that
// quantity when the store has none (so a store may go below zero), and, when totalMoves, to the
// item's [商品信息].[当前库存] (every move except a transfer between stores). Nothing is refused.
// Both writes land together.
void AdjustStoreStock(TzorvexDMForm& dm, const QString& itemCode, const QString& store, double change, bool totalMoves);
}
