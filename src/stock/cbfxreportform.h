#pragma once

#include "stock/listreportgui.h"

// 成本分析报表: the printed list of the stock window that opens it.
class TcbfxreportForm : public stockui::ListReportForm
{
    Q_OBJECT
public:
    explicit TcbfxreportForm(QObject* parent = nullptr);

    stockui::ListReport layout() const override;
    const data::Query& rows() const override;
};
