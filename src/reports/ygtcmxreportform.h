#pragma once

#include "reports/reportform.h"

// 员工提成明细表: the commission records of one technician.
class TygtcmxreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TygtcmxreportForm(QObject* parent = nullptr);

    QString QRLabel1 = QStringLiteral("员工提成明细表"); // replaced before each preview

    print::RuledList layout() const override;
};
