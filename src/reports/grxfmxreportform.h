#pragma once

#include "reports/reportform.h"

// 个人消费明细: the settled lines of one bill.
class TgrxfmxreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TgrxfmxreportForm(QObject* parent = nullptr);

    print::RuledList layout() const override;

    // What every list of bills does for it: nothing when the list is closed or empty; otherwise
    // the settled lines of the list's selected bill ([帐单号]) are read and previewed.
    TVornPreview* PreviewSelectedBill(const data::Query& bills);
};
