/*
 * Builds a printable Report from a RuledList, a row source and ready-made totals. The column
 * makers fill RuledColumn values; ruledTable turns their relative widths into edges in millimetres
 * and lays the title, heading, detail and summary bands on those same edges, so that the vertical
 * rules line up. Headings, labels and totals are fixed text set while the report is built, whereas
 * a detail cell is an expression that fetches its value from the row context and passes it through
 * cellText. No total is added up here.
 */
#include "print/ruledtable.h"

#include "data/money.h"

namespace print {

namespace {
constexpr double kTitleMm = 12;
constexpr double kLabelMm = 6;
constexpr double kNoteMm = 5;
constexpr double kHeadingMm = 8;
constexpr double kLineMm = 6;
constexpr double kSummaryMm = 7;
constexpr double kGapMm = 2;

// The one place that settles a column's key: detail cells look up row values with it and the
// summary looks up totals with it, so both follow the same fallback to the heading.
QString fieldOf(const RuledColumn& column)
{
    return column.field.isEmpty() ? column.heading : column.field;
}

Qt::Alignment alignmentOf(const RuledColumn& column)
{
    switch (column.kind) {
    case RuledColumn::Kind::Money:
    case RuledColumn::Kind::Number:
        return Qt::AlignRight | Qt::AlignVCenter;
    case RuledColumn::Kind::Date:
        return Qt::AlignCenter;
    case RuledColumn::Kind::Text:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QString totalText(const RuledColumn& column, double total)
{
    if (column.kind == RuledColumn::Kind::Money)
        return core::formatMoney(total);
    // Twelve significant digits hide binary rounding noise: a total of 0.1 + 0.2 prints as 0.3,
    // and 5.0 as 5 without trailing zeros. A negative zero would come out as "-0", hence the check
    // below.
    const QString text = QString::number(total, 'g', 12);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
} // namespace

RuledColumn textColumn(const QString& heading, double width, const QString& field)
{
    RuledColumn c;
    c.heading = heading;
    c.field = field;
    c.width = width;
    return c;
}

RuledColumn moneyColumn(const QString& heading, const QString& field, bool summed, double width)
{
    RuledColumn c = textColumn(heading, width, field);
    c.kind = RuledColumn::Kind::Money;
    c.summed = summed;
    return c;
}

RuledColumn numberColumn(const QString& heading, const QString& field, double width)
{
    RuledColumn c = textColumn(heading, width, field);
    c.kind = RuledColumn::Kind::Number;
    return c;
}

QString cellText(const RuledColumn& column, const QString& value)
{
    if (value.isEmpty())
        return value;
    switch (column.kind) {
    case RuledColumn::Kind::Money: {
        bool ok = false;
        const double amount = value.toDouble(&ok);
        // Text that does not parse as a number is printed as stored rather than as a zero amount.
        return ok ? core::formatMoney(amount) : value;
    }
    case RuledColumn::Kind::Date:
        // Relies on the stored text starting with a ten-character day: "2024-05-01 13:20:00"
        // prints as "2024-05-01".
        return value.left(10);
    case RuledColumn::Kind::Number:
    case RuledColumn::Kind::Text:
        break;
    }
    return value;
}

std::shared_ptr<Report> ruledTable(const RuledList& list, std::shared_ptr<const RowSource> rows,
                                   const QHash<QString, double>& totals)
{
    auto report = std::make_shared<Report>();
    report->setPageSize(list.page);
    report->setMargins(QMarginsF(10, 10, 10, 10));
    report->setRows(std::move(rows));
    // Measured only after page size and margins are set, since every column edge below derives
    // from it.
    const double width = report->contentWidth();

    // Column edges in millimetres, the relative widths spread over the page.
    double relative = 0;
    for (const RuledColumn& c : list.columns)
        relative += c.width;
    QVector<double> left;
    QVector<double> span;
    double x = 0;
    for (const RuledColumn& c : list.columns) {
        // With a content width of 100 and relative widths 20, 20 and 10, the spans are 40, 40 and
        // 20 and the left edges 0, 40 and 80. If the widths add up to zero, every span is 0
        // instead of a division by zero.
        const double w = relative > 0 ? width * c.width / relative : 0;
        left.append(x);
        span.append(w);
        x += w;
    }

    const bool labels = !list.leftLabel.isEmpty() || !list.rightLabel.isEmpty();
    // Must add up the same pieces that y steps through below. With labels and two notes it is 12 +
    // 6 + 10 + 2 = 30: labels start at 12, notes at 18 and 23, and the last 2 mm stay free above
    // the next band.
    const double titleHeight = kTitleMm + (labels ? kLabelMm : 0) + kNoteMm * list.notes.size() + kGapMm;
    Band& title = report->band(BandKind::Title, titleHeight);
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
        const RuledColumn& c = list.columns.at(i);
        heading.add(label(QRectF(left[i], 0, span[i], kHeadingMm), c.heading, Qt::AlignCenter).boxed().wrap());
        const QString column = fieldOf(c);
        // The lambda holds copies of the column and its key because it runs when the report is
        // rendered, when the caller's list may be gone.
        detail.add(expression(
                       QRectF(left[i], 0, span[i], kLineMm),
                       [c, column](const Context& context) { return cellText(c, context.value(column)); },
                       alignmentOf(c))
                       .boxed());
    }

    if (list.summary) {
        Band& summary = report->band(BandKind::Summary, kSummaryMm);
        for (int i = 0; i < list.columns.size(); ++i) {
            const RuledColumn& c = list.columns.at(i);
            QString text;
            Qt::Alignment alignment = Qt::AlignCenter;
            // Being summed takes precedence over being first: a summed first column shows its
            // total, and the caption is then not printed.
            if (c.summed) {
                text = totalText(c, totals.value(fieldOf(c)));
                alignment = alignmentOf(c);
            } else {
                text = i == 0 ? list.caption : c.foot;
                if (i == 0)
                    alignment = Qt::AlignLeft | Qt::AlignVCenter;
            }
            summary.add(label(QRectF(left[i], 0, span[i], kSummaryMm), text, alignment).boxed(list.framedSummary));
        }
    }
    return report;
}

} // namespace print
