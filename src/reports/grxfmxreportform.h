#pragma once

#include "reports/reportform.h"

// 个人消费明细: the settled lines of one bill.
class TgrxfmxreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TgrxfmxreportForm(QObject* parent = nullptr);

    print::RuledList layout() const override;
};
