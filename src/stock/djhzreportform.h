#pragma once

#include "stock/listreportgui.h"

// 单据信息表: the printed list of the stock window that opens it.
class TdjhzreportForm : public stockui::ListReportForm
{
    Q_OBJECT
public:
    explicit TdjhzreportForm(QObject* parent = nullptr);

    stockui::ListReport layout() const override;
    const data::Query& rows() const override;
};
