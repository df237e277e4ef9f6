/*
 * Declares the business statement's list report, whose two public label texts are read by
 * layout().
 */
#pragma once

#include "reports/reportform.h"

// 经营情况表: the business statement.
class TjyqkreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TjyqkreportForm(QObject* parent = nullptr);

    QString QRLabel2;
    QString QRLabel3;

    print::RuledList layout() const override;
};
