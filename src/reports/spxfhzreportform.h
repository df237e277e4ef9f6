/*
 * Declares the goods summary report, whose single label is set before layout() runs.
 */
#pragma once

#include "reports/reportform.h"

// 商品消费汇总表: the goods summary.
class TspxfhzreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TspxfhzreportForm(QObject* parent = nullptr);

    QString QRLabel2;

    print::RuledList layout() const override;
};
