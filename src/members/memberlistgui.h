#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace data {
class Query;
}
namespace print {
class Report;
}

// The printed member lists: A4 portrait, a bold title, the caller's labels under it, and a ruled
// table of the dataset's rows as the window holds them (period and filter included), closed by
// a line of sums. An empty list prints the title, the headings and sums of 0.
namespace members {

struct ListColumn
{
    enum class Show
    {
        Text,
        Money,  // "0.00"
        Number, // shortest form
        Date    // the day of a stored date
    };
    QString title;
    QString field;
    double widthMm = 20;
    Show show = Show::Text;
    bool summed = false;
};

struct MemberList
{
    QString title;
    QString left;  // under the title at the left (the period)
    QString right; // under the title at the right (the operator)
    QList<ListColumn> columns;
    bool summary = true;
    QString summaryCaption = QStringLiteral("合计：");
};

// The report over the query's rows as they are now: a copy of the whole result, read in one
// statement with the values and filter of the open result (page by page, a year of rows would
// read the early rows over and over). The query keeps its current row and goes on paging.
std::shared_ptr<print::Report> ruledList(const MemberList& list, data::Query& rows);

// "统计时间：" + start + " 至 " + end, as the period label reads; "制表人：" + the operator.
QString periodLabel(const QString& start, const QString& end);
QString operatorLabel(const QString& name);

} // namespace members

#include <QObject>

class TVornPreview;

namespace members {

// A member report form: the print button fills its labels and starts the preview; it prints its
// data-module dataset as member management holds it.
class MemberListForm : public QObject
{
    Q_OBJECT
public:
    // The report with the labels as they are now.
    std::shared_ptr<print::Report> report() const;
    virtual MemberList layout() const = 0;
    virtual data::Query& rows() const = 0;

public slots:
    TVornPreview* QuickRep1Preview();

protected:
    MemberListForm(const QString& instance, QObject* parent);
};

} // namespace members
