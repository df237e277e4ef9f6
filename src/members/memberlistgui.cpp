/*
 * Turns a list description and a query into a printable report: title band, heading band, one
 * ruled row per record and, if wanted, a band of sums. A form supplies the description and the
 * query through its two virtual methods; the base class joins them when a report or preview is
 * asked for. Rows come from a copy of the query's open result, and cell texts are formatted later,
 * when the report evaluates its expressions.
 */
#include "members/memberlistgui.h"

#include "data/money.h"
#include "data/query.h"
#include "print/queryrows.h"
#include "print/report.h"

namespace members {

namespace {

constexpr double kCellMm = 6.6;
constexpr double kPadMm = 0.8;

QString shown(const ListColumn& column, const QString& value)
{
    // An empty value stays blank; converted to a number it would print as 0.
    if (value.isEmpty())
        return value;
    switch (column.show) {
    case ListColumn::Show::Money:
        return core::formatMoney(value.toDouble());
    case ListColumn::Show::Number:
        // Twelve significant digits drop trailing zeros and binary noise: 12.50 prints as 12.5,
        // and 0.1 + 0.2 as 0.3.
        return QString::number(value.toDouble(), 'g', 12);
    case ListColumn::Show::Date:
        // Keeps the first ten characters, so "2024-05-01 13:20:00" prints as "2024-05-01".
        return value.left(10);
    case ListColumn::Show::Text:
        break;
    }
    return value;
}

Qt::Alignment alignmentOf(const ListColumn& column)
{
    const bool number = column.show == ListColumn::Show::Money || column.show == ListColumn::Show::Number;
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

namespace {

std::shared_ptr<const print::RowSource> wholeResult(data::Query& query)
{
    // A closed query has no open result to copy, so it is wrapped as it stands.
    if (!query.isOpen())
        return std::make_shared<print::QueryRows>(query);
    return print::QueryRows(query).copyAll();
}

} // namespace

std::shared_ptr<print::Report> ruledList(const MemberList& list, data::Query& rows)
{
    auto report = std::make_shared<print::Report>();
    report->setPageSize(print::a4Portrait());
    report->setMargins(QMarginsF(10, 10, 10, 10));
    report->setFontPoints(8);
    report->setRows(wholeResult(rows));
    const double width = report->contentWidth();

    const bool labels = !list.left.isEmpty() || !list.right.isEmpty();
    // Without labels the band is 14 mm high; with them it grows to 20 mm to hold the 6 mm line
    // that starts at 13 mm.
    print::Band& title = report->band(print::BandKind::Title, labels ? 20 : 14);
    title.add(print::label(QRectF(0, 0, width, 11), list.title, Qt::AlignCenter).font(16, true));
    if (labels) {
        title.add(print::label(QRectF(0, 13, width / 2, 6), list.left));
        title.add(print::label(QRectF(width / 2, 13, width / 2, 6), list.right, Qt::AlignRight | Qt::AlignVCenter));
    }

    print::Band& header = report->band(print::BandKind::ColumnHeader, kCellMm);
    print::Band& detail = report->band(print::BandKind::Detail, kCellMm);
    print::Band* summary = list.summary ? &report->band(print::BandKind::Summary, kCellMm) : nullptr;
    double x = 0;
    // Columns are laid side by side at their given widths and are not scaled, so the caller must
    // keep their sum within the content width.
    for (int i = 0; i < list.columns.size(); ++i) {
        const ListColumn& column = list.columns.at(i);
        const QRectF cell(x, 0, column.widthMm, kCellMm);
        const QRectF inner = cell.adjusted(kPadMm, 0, -kPadMm, 0);
        x += column.widthMm;
        header.add(print::frame(cell));
        header.add(print::label(inner, column.title, Qt::AlignCenter).font(8, true));
        detail.add(print::frame(cell));
        // The column is captured by value because this runs at print time, when the list may be
        // gone: the report method passes a temporary one.
        detail.add(print::expression(
            inner, [column](const print::Context& c) { return shown(column, c.value(column.field)); },
            alignmentOf(column)));
        if (!summary)
            continue;
        summary->add(print::frame(cell));
        // The first column holds the caption, so a summed flag on it has no effect; other unsummed
        // columns show dashes.
        if (i == 0) {
            summary->add(print::label(inner, list.summaryCaption));
        } else if (column.summed) {
            print::Item total = print::sum(inner, column.field, 2, alignmentOf(column));
            const bool money = column.show == ListColumn::Show::Money;
            // Sums use 15 digits where single cells use 12, as a total can need more places than
            // its parts.
            total.format = [money](double value) {
                return money ? core::formatMoney(value) : QString::number(value, 'g', 15);
            };
            summary->add(total);
        } else {
            summary->add(print::label(inner, QStringLiteral("----"), Qt::AlignCenter));
        }
    }
    return report;
}

QString periodLabel(const QString& start, const QString& end)
{
    return QStringLiteral("统计时间：") + start + QStringLiteral(" 至 ") + end;
}

QString operatorLabel(const QString& name)
{
    return QStringLiteral("制表人：") + name;
}

} // namespace members

#include "print/vornpreviewform.h"

namespace members {

MemberListForm::MemberListForm(const QString& instance, QObject* parent) : QObject(parent)
{
    setObjectName(instance);
}

std::shared_ptr<print::Report> MemberListForm::report() const
{
    return ruledList(layout(), rows());
}

TVornPreview* MemberListForm::QuickRep1Preview()
{
    return ShowReportPreview(report());
}

} // namespace members
