/*
 * Declares the goods lines report, whose single label is set before layout() runs.
 */
#pragma once

#include "reports/reportform.h"

// 商品消费明细表: the goods lines.
class TspxfmxreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TspxfmxreportForm(QObject* parent = nullptr);

    QString QRLabel2;

    print::RuledList layout() const override;
};
