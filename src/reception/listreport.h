#pragma once

#include "print/report.h"

#include <QList>
#include <QMarginsF>
#include <QString>

#include <memory>

// The A4 lists of reception: a title, a boxed column header and one boxed line per row.
namespace reception {

struct ListColumn
{
    QString title;
    QString column; // the row source's column shown under it
    double widthMm = 20;
    bool money = false; // shown "0.00"
};

inline constexpr double kListLineMm = 7;

// The report with its title band (titleMm high, the title centred on its first 10 mm), the column
// header and the detail band laid out over the columns, left to right from the left margin.
std::shared_ptr<print::Report> boxedList(const QString& title, const QList<ListColumn>& columns,
                                         const QMarginsF& margins, double titlePoints = 16, double titleMm = 14);
// Where a column starts, from the left margin.
double columnLeft(const QList<ListColumn>& columns, int index);

} // namespace reception
