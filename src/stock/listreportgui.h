#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace data {
class Query;
}
namespace print {
class Report;
}

// The printed lists of the stock windows: A4 portrait, a title with the caller's two lines, a
// row of framed column titles, one framed line per row of the dataset as the window shows it, and
// a summary line of sums and dashes. A list prints even without rows.
namespace stockui {

struct ReportColumn
{
    enum class Show
    {
        Text,
        Money,  // "0.00"
        Number, // shortest form: 12, 12.5
        Date    // the date of a stored date-time
    };
    enum class Foot
    {
        Dash, // the column's filler text
        Sum,  // the sum of the column
        Text  // the filler text as a label ("合计栏：")
    };
    QString title;
    QString field;
    double widthMm = 20;
    Show show = Show::Text;
    Foot foot = Foot::Dash;
    QString footText = QStringLiteral("----");
};

struct ListReport
{
    QString title;
    double titlePoints = 16;
    QString left;  // under the title at the left
    QString right; // under the title at the right
    QList<ReportColumn> columns;
    QStringList after; // lines right-aligned under the summary
    double sideMarginMm = 15;
    bool summary = true; // the line of sums and dashes
};

// The report over the query's rows as they are now (the preview keeps its own copy).
std::shared_ptr<print::Report> buildListReport(const ListReport& layout, const data::Query& rows);

// The text a framed summary cell prints, by column: the filler, or the formatted sum of rows.
QString footText(const ReportColumn& column, double sum);

} // namespace stockui

#include <QObject>

class TVornPreview;

namespace stockui {

// A list report form: the caller fills its labels and starts the preview; it prints its
// data-module dataset as the window shows it.
class ListReportForm : public QObject
{
    Q_OBJECT
public:
    QString QRLabel2;
    QString QRLabel3;

    std::shared_ptr<print::Report> report() const;
    // The layout, with the labels as they are now.
    virtual ListReport layout() const = 0;
    virtual const data::Query& rows() const = 0;

public slots:
    TVornPreview* QuickRep1Preview();

protected:
    ListReportForm(const QString& instance, QObject* parent);
};

} // namespace stockui
