#pragma once

#include <QString>

class TzorvexDMForm;

namespace stock {

// Empties the work table [成本分析].
void ClearCostAnalysis(TzorvexDMForm& dm);

// Rebuilds [成本分析] from the settled lines whose [入帐时间] lies from `begin` to `end` (stored
// date-time texts, both included), minimum charges left out, in one transaction and one
// aggregating statement. Each line counts under the first goods item (in table order) of its name;
// a line whose name is no goods item is left out. A row is named as the item's first line (in
// table order) wrote the name. Per item: quantity and amount summed, cost =
// quantity × unit cost, profit = amount − cost, average price = amount ÷ quantity (0 for a zero
// quantity), except that a single line gives its own price × discount; each rounded to the cent,
// ties to even. Returns the number of rows.
int RebuildCostAnalysis(TzorvexDMForm& dm, const QString& begin, const QString& end);

} // namespace stock
