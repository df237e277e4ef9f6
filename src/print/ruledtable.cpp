#include "print/ruledtable.h"

#include "data/money.h"

namespace print {

namespace {

constexpr double kTitleMm = 12;
constexpr double kLabelMm = 6;
constexpr double kNoteMm = 5;
constexpr double kHeadingMm = 7;
constexpr double kLineMm = 6;
constexpr double kSummaryMm = 7;

QString fieldOf(const RuledColumn& column)
{
    return column.field.isEmpty() ? column.heading : column.field;
}

Qt::Alignment alignmentOf(RuledColumn::Kind kind)
{
    if (kind == RuledColumn::Kind::Money || kind == RuledColumn::Kind::Number)
        return Qt::AlignRight | Qt::AlignVCenter;
    if (kind == RuledColumn::Kind::Date)
        return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

QString cellText(const RuledColumn& column, const QString& value)
{
    if (value.isEmpty())
        return value;
    if (column.kind == RuledColumn::Kind::Money) {
        bool ok = false;
        const double amount = value.toDouble(&ok);
        return ok ? core::formatMoney(amount) : value;
    }
    if (column.kind == RuledColumn::Kind::Date)
        return value.left(10);
    return value;
}

std::shared_ptr<Report> ruledTable(const RuledList& list, std::shared_ptr<const RowSource> rows,
                                   const QHash<QString, double>& totals)
{
    auto report = std::make_shared<Report>();
    report->setPageSize(list.page);
    report->setRows(rows ? std::move(rows) : std::make_shared<TableRows>());
    const double width = report->contentWidth();

    double shares = 0;
    for (const RuledColumn& c : list.columns)
        shares += c.width;
    QVector<QPair<double, double>> spans; // left edge and width of each column, in mm
    double x = 0;
    for (const RuledColumn& c : list.columns) {
        const double w = shares > 0 ? width * c.width / shares : 0;
        spans.append({x, w});
        x += w;
    }

    const bool labels = !list.leftLabel.isEmpty() || !list.rightLabel.isEmpty();
    Band& title = report->band(BandKind::Title, kTitleMm + (labels ? kLabelMm : 0) + kNoteMm * list.notes.size() + 2);
    title.add(label(QRectF(0, 0, width, kTitleMm), list.title, Qt::AlignCenter).font(list.titlePoints, true));
    double y = kTitleMm;
    if (labels) {
        title.add(label(QRectF(0, y, width / 2, kLabelMm), list.leftLabel));
        title.add(label(QRectF(width / 2, y, width / 2, kLabelMm), list.rightLabel, Qt::AlignRight | Qt::AlignVCenter));
        y += kLabelMm;
    }
    for (const QString& note : list.notes) {
        title.add(label(QRectF(0, y, width, kNoteMm), note));
        y += kNoteMm;
    }

    Band& heading = report->band(BandKind::ColumnHeader, kHeadingMm);
    Band& detail = report->band(BandKind::Detail, kLineMm);
    for (int i = 0; i < list.columns.size(); ++i) {
        const RuledColumn column = list.columns.at(i);
        const auto [left, w] = spans.at(i);
        heading.add(label(QRectF(left, 0, w, kHeadingMm), column.heading, Qt::AlignCenter).boxed());
        const QString name = fieldOf(column);
        detail.add(expression(
                       QRectF(left, 0, w, kLineMm),
                       [column, name](const Context& c) { return cellText(column, c.value(name)); },
                       alignmentOf(column.kind))
                       .boxed());
    }

    if (list.summary) {
        Band& summary = report->band(BandKind::Summary, kSummaryMm);
        for (int i = 0; i < list.columns.size(); ++i) {
            const RuledColumn& column = list.columns.at(i);
            const auto [left, w] = spans.at(i);
            QString text = i == 0 ? list.caption : column.foot;
            Qt::Alignment alignment = i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
            if (column.summed) {
                const double total = totals.value(fieldOf(column));
                text = column.kind == RuledColumn::Kind::Money ? core::formatMoney(total)
                                                               : QString::number(total, 'g', 12);
                alignment = alignmentOf(column.kind);
            }
            summary.add(label(QRectF(left, 0, w, kSummaryMm), text, alignment).boxed(list.framedSummary));
        }
    }
    return report;
}

} // namespace print
