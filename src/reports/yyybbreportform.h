/*
 * Declares the per-date takings report, whose two label texts are set before layout() copies them.
 */
#pragma once

#include "reports/reportform.h"

// 月营业报表: the per-date report.
class TyyybbreportForm : public reports::ListReportForm
{
    Q_OBJECT
public:
    explicit TyyybbreportForm(QObject* parent = nullptr);

    QString QRLabel2;
    QString QRLabel3;

    print::RuledList layout() const override;
};
