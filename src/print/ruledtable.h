#pragma once

#include "print/report.h"

#include <QHash>

namespace print {

// One column of a ruled list.
struct RuledColumn
{
    enum class Kind
    {
        Text,   // as stored
        Money,  // "0.00"
        Number, // as stored, right-aligned
        Date    // a date-time shown as its day
    };
    QString heading;
    QString field;     // the row source's column; empty: the heading
    double width = 20; // relative: the columns share the page's width in proportion
    Kind kind = Kind::Text;
    bool summed = false;                   // the summary shows the column's total
    QString foot = QStringLiteral("----"); // in the summary under a column that is not summed
};

// A list printed as a ruled table: a title band on the first page (the title centred in bold,
// labels left and right below it, notes under them), framed column headings on every page, one
// framed line per row and a summary band whose first cell holds the caption.
struct RuledList
{
    QString title;
    QSizeF page = a4Portrait();
    double titlePoints = 16;
    QString leftLabel;
    QString rightLabel;
    QStringList notes;
    bool summary = true;
    QString caption = QStringLiteral("合计："); // the summary's first cell
    bool framedSummary = true;
    QVector<RuledColumn> columns;
};

// The report of a list over rows. The summary's totals are given by the caller, computed by the
// database under the same conditions as the rows (by column field); a missing total prints 0.
std::shared_ptr<Report> ruledTable(const RuledList& list, std::shared_ptr<const RowSource> rows,
                                   const QHash<QString, double>& totals = {});

// Column makers: heading, field (empty: the heading), relative width.
RuledColumn textColumn(const QString& heading, double width, const QString& field = {});
// Money shown "0.00", summed unless told otherwise.
RuledColumn moneyColumn(const QString& heading, const QString& field = {}, bool summed = true, double width = 16);
RuledColumn numberColumn(const QString& heading, const QString& field = {}, double width = 12);

// A value as a ruled list prints it.
QString cellText(const RuledColumn& column, const QString& value);

} // namespace print
