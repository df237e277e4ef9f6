#pragma once

#include "reports/reportform.h"

// 费用及收入明细表: the records of one income or expense item.
class TfysrmxreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TfysrmxreportForm(QObject* parent = nullptr);

    QString QRLabel2;
    QString QRLabel3;
    QString QRLabel1 = QStringLiteral("费用及收入明细表"); // replaced before each preview

    print::RuledList layout() const override;
};
