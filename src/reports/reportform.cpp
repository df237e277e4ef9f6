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
        for (const print::RuledColumn& c : list.columns) {
            if (c.summed) {
                const QString field = c.field.isEmpty() ? c.heading : c.field;
                totals.insert(field, DataSet->total(field));
            }
        }
        rows = std::make_shared<print::QueryRows>(*DataSet);
    } else {
        rows = std::make_shared<print::TableRows>();
    }
    return print::ruledTable(list, rows, totals);
}

TVornPreview* ListReportForm::QuickRep1Preview()
{
    return ShowReportPreview(report());
}

} // namespace reports
