/*
 * Turns a column description and a query into a printable A4 list. One pass over the columns
 * builds header, detail and summary cells side by side, so the three bands line up; any closing
 * lines go under the summary row. ListReportForm ties this to its subclasses: QuickRep1Preview()
 * calls report(), which asks the virtual layout() and rows() and builds a new report each time.
 */
#include "stock/listreportgui.h"

#include "data/money.h"
#include "print/queryrows.h"
#include "print/report.h"

namespace stockui {

namespace {

// An empty value stays blank and is not printed as 0. Numbers keep up to 12 significant digits
// without trailing zeros, so 12.50 prints as 12.5. A date-time text is cut to its first 10
// characters.
QString shown(const ReportColumn& column, const QString& value)
{
    if (value.isEmpty())
        return value;
    switch (column.show) {
    case ReportColumn::Show::Money:
        return core::formatMoney(value.toDouble());
    case ReportColumn::Show::Number:
        return QString::number(value.toDouble(), 'g', 12);
    case ReportColumn::Show::Date:
        return value.left(10);
    case ReportColumn::Show::Text:
        break;
    }
    return value;
}

Qt::Alignment alignmentOf(const ReportColumn& column)
{
    const bool number = column.show == ReportColumn::Show::Money || column.show == ReportColumn::Show::Number;
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

// Twelve digits also hide binary rounding: a sum of 0.1 and 0.2 prints as 0.3.
QString footText(const ReportColumn& column, double sum)
{
    if (column.foot != ReportColumn::Foot::Sum)
        return column.footText;
    if (column.show == ReportColumn::Show::Money)
        return core::formatMoney(sum);
    return QString::number(sum, 'g', 12);
}

std::shared_ptr<print::Report> buildListReport(const ListReport& layout, const data::Query& rows)
{
    auto report = std::make_shared<print::Report>();
    report->setPageSize(print::a4Portrait());
    report->setMargins(QMarginsF(layout.sideMarginMm, 10, layout.sideMarginMm, 10));
    report->setRows(std::make_shared<print::QueryRows>(rows));
    const double width = report->contentWidth();
    constexpr double kCellMm = 6.6;
    constexpr double kPadMm = 1.0;

    print::Band& title = report->band(print::BandKind::Title, 20);
    title.add(print::label(QRectF(0, 0, width, 11), layout.title, Qt::AlignCenter).font(layout.titlePoints, true));
    title.add(print::label(QRectF(0, 13, width / 2, 6), layout.left));
    title.add(print::label(QRectF(width / 2, 13, width / 2, 6), layout.right, Qt::AlignRight | Qt::AlignVCenter));

    print::Band& header = report->band(print::BandKind::ColumnHeader, kCellMm);
    print::Band& detail = report->band(print::BandKind::Detail, kCellMm);
    // Space for the closing lines is a 2 mm gap plus 5 mm each: three lines need 17 mm, or 23.6 mm
    // with the summary row.
    const double afterMm = layout.after.isEmpty() ? 0 : 2 + 5 * layout.after.size();
    const double sumMm = layout.summary ? kCellMm : 0;
    print::Band& summary = report->band(print::BandKind::Summary, sumMm + afterMm);
    double x = 0;
    for (const ReportColumn& column : layout.columns) {
        const QRectF cell(x, 0, column.widthMm, kCellMm);
        const QRectF inner = cell.adjusted(kPadMm, 0, -kPadMm, 0);
        header.add(print::frame(cell));
        header.add(print::label(inner, column.title, Qt::AlignCenter).font(print::kReportFontPoints, true));
        detail.add(print::frame(cell));
        // The column is captured by value because report() passes a temporary layout that is gone
        // when the cells are printed; a reference would dangle.
        detail.add(print::expression(
            inner, [column](const print::Context& c) { return shown(column, c.value(column.field)); },
            alignmentOf(column)));
        // Moves on before the summary test, as a list without a summary still needs its next
        // column placed.
        x += column.widthMm;
        if (!layout.summary)
            continue;
        summary.add(print::frame(cell));
        if (column.foot == ReportColumn::Foot::Sum) {
            print::Item total = print::sum(inner, column.field, 2, alignmentOf(column));
            total.format = [column](double value) { return footText(column, value); };
            summary.add(total);
        } else {
            summary.add(print::label(inner, column.footText,
                                     column.foot == ReportColumn::Foot::Text ? Qt::AlignLeft | Qt::AlignVCenter
                                                                             : Qt::AlignCenter));
        }
    }
    // Starts below the summary row and gap; three lines then stand at 8.6, 13.6 and 18.6 mm and
    // end exactly at the band's height.
    double y = sumMm + 2;
    for (const QString& line : layout.after) {
        summary.add(print::label(QRectF(0, y, width, 5), line, Qt::AlignRight | Qt::AlignVCenter).font(9));
        y += 5;
    }
    return report;
}

} // namespace stockui

#include "print/vornpreviewform.h"

namespace stockui {

ListReportForm::ListReportForm(const QString& instance, QObject* parent) : QObject(parent)
{
    setObjectName(instance);
}

std::shared_ptr<print::Report> ListReportForm::report() const
{
    return buildListReport(layout(), rows());
}

TVornPreview* ListReportForm::QuickRep1Preview()
{
    return ShowReportPreview(report());
}

} // namespace stockui
