#pragma once

#include "reports/reportform.h"

// 费用及收入统计表: the income and expense totals.
class TfysrhzreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TfysrhzreportForm(QObject* parent = nullptr);

    QString QRLabel2;
    QString QRLabel3;

    print::RuledList layout() const override;
};
