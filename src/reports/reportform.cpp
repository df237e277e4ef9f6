/*
 * Turns a report form's layout and dataset into a printable report. report() takes the columns
 * from the subclass's layout(), obtains totals for the summed ones and hands layout, rows and
 * totals to ruledTable(); QuickRep1Preview() shows the outcome.
 */
#include "reports/reportform.h"

#include "data/query.h"
#include "print/queryrows.h"
#include "print/vornpreviewform.h"

namespace reports {

ListReportForm::ListReportForm(const QString& instanceName, QObject* parent) : QObject(parent)
{
    setObjectName(instanceName);
}

std::shared_ptr<print::Report> ListReportForm::report() const
{
    const print::RuledList list = layout();
    QHash<QString, double> totals;
    std::shared_ptr<const print::RowSource> rows;
    if (DataSet && DataSet->isOpen()) {
        // The sums and the count of the rows (the page count follows from it) in one pass.
        QStringList fields;
        for (const print::RuledColumn& c : list.columns) {
            if (c.summed)
                fields << (c.field.isEmpty() ? c.heading : c.field);
        }
        const QVector<double> sums = DataSet->totalsCounting(fields);
        // The sums come back in the order of the requested fields, so the index pairs each with
        // its name.
        for (int i = 0; i < fields.size(); ++i)
            totals.insert(fields.at(i), sums.at(i));
        rows = std::make_shared<print::QueryRows>(*DataSet);
    } else {
        // A missing or closed dataset still gives a report, with no totals.
        rows = std::make_shared<print::TableRows>();
    }
    return print::ruledTable(list, rows, totals);
}

TVornPreview* ListReportForm::QuickRep1Preview()
{
    return ShowReportPreview(report());
}

} // namespace reports
