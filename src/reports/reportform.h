#pragma once

#include "print/ruledtable.h"

#include <QObject>

#include <memory>

class TVornPreview;

namespace data {
class Query;
}

namespace reports {

// What the report forms of the lists share: each lays its list out over its dataset, which it
// prints as the dataset stands (period and filter included), with the totals summed by the
// database under the same conditions. Callers fill the labels, then preview.
class ListReportForm : public QObject
{
    Q_OBJECT
public:
    explicit ListReportForm(const QString& instanceName, QObject* parent = nullptr);

    data::Query* DataSet = nullptr;

    virtual print::RuledList layout() const = 0;
    // The report of this moment.
    std::shared_ptr<print::Report> report() const;

public slots:
    // The preview handler: a new preview window on the report.
    TVornPreview* QuickRep1Preview();
};

} // namespace reports
