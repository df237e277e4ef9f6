#pragma once

#include "reports/reportform.h"

// 在/离店宾客消费明细: the guests' lines of either page; its dataset, two fields, its sum and its title are set at
// print.
class TbkxfmxreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TbkxfmxreportForm(QObject* parent = nullptr);

    QString QRLabel1;
    // The fields of the fifth and sixth columns and the column summed under the fifth.
    QString QRDBText5 = QStringLiteral("消费金额");
    QString QRDBText6 = QStringLiteral("消费时间");
    QString QRExpr1 = QStringLiteral("消费金额");

    print::RuledList layout() const override;
};
