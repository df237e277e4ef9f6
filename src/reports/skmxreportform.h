/*
 * Declares a report whose texts are public members, to be set before layout() reads them.
 */
#pragma once

#include "reports/reportform.h"

// 收银员收款明细: the cashier receipts list (landscape).
class TskmxreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TskmxreportForm(QObject* parent = nullptr);

    QString QRLabel2;
    QString QRLabel3;
    // Unlike the two labels above, this one needs no filling by the caller.
    QString QRLabel4 = QStringLiteral("注：储值卡消费金额不包含在实收金额中，签单金额已包含在优惠金额中！");

    print::RuledList layout() const override;
};
