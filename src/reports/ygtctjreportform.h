/*
 * Declares the commission totals report, whose two label texts must be set before layout() copies
 * them.
 */
#pragma once

#include "reports/reportform.h"

// 员工提成统计表: the commission totals.
class TygtctjreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TygtctjreportForm(QObject* parent = nullptr);

    QString QRLabel2;
    QString QRLabel6;

    print::RuledList layout() const override;
};
