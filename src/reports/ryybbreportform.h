#pragma once

#include "reports/reportform.h"

// 日营业报表: the daily report, bill by bill.
class TryybbreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TryybbreportForm(QObject* parent = nullptr);

    QString QRLabel2;
    QString QRLabel3;

    print::RuledList layout() const override;
};
