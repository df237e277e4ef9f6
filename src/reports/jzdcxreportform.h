#pragma once

#include "reports/reportform.h"

// 结帐状态表: the bill state list.
class TjzdcxreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TjzdcxreportForm(QObject* parent = nullptr);

    print::RuledList layout() const override;
};
