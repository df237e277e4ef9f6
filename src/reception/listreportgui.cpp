/*
 * Builds a boxed A4 list as a report whose column header and detail bands are filled in one pass
 * over the columns, so that a title and the values under it share the same rectangle. No row is
 * read here: the bands hold labels, fields and expressions that take their values from the print
 * context later.
 */
#include "reception/listreport.h"

#include "data/money.h"

namespace reception {

double columnLeft(const QList<ListColumn>& columns, int index)
{
    // Sums the widths to the left of the index: with widths 20, 30 and 25, index 2 starts at 50.
    // An index past the end gives the full width.
    double left = 0;
    for (int i = 0; i < index && i < columns.size(); ++i)
        left += columns[i].widthMm;
    return left;
}

std::shared_ptr<print::Report> boxedList(const QString& title, const QList<ListColumn>& columns,
                                         const QMarginsF& margins, double titlePoints, double titleMm)
{
    auto report = std::make_shared<print::Report>();
    report->setPageSize(print::a4Portrait());
    report->setMargins(margins);
    const double width = report->contentWidth();
    report->band(print::BandKind::Title, titleMm)
        .add(print::label(QRectF(0, 0, width, 10), title, Qt::AlignCenter).font(titlePoints, true));
    print::Band& header = report->band(print::BandKind::ColumnHeader, kListLineMm);
    print::Band& detail = report->band(print::BandKind::Detail, kListLineMm);
    for (int i = 0; i < columns.size(); ++i) {
        const ListColumn& c = columns[i];
        const QRectF cell(columnLeft(columns, i), 0, c.widthMm, kListLineMm);
        header.add(print::label(cell, c.title, Qt::AlignCenter).boxed().font(0, true));
        if (c.money) {
            // The expression runs after this loop has ended, so it holds its own copy of the
            // column name. An empty value stays blank instead of printing as a zero amount.
            const QString column = c.column;
            detail.add(print::expression(
                           cell,
                           [column](const print::Context& context) {
                               const QString v = context.value(column);
                               return v.isEmpty() ? QString() : core::formatMoney(v.toDouble());
                           },
                           Qt::AlignRight | Qt::AlignVCenter)
                           .boxed());
        } else {
            detail.add(print::field(cell, c.column).boxed());
        }
    }
    return report;
}

} // namespace reception
