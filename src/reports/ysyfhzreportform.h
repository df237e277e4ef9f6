#pragma once

#include "reports/reportform.h"

// 应收应付汇总表: payables and receivables of the goods documents.
class TysyfhzreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TysyfhzreportForm(QObject* parent = nullptr);

    QString QRLabel2;
    QString QRLabel3;

    print::RuledList layout() const override;
};
