#pragma once

#include "stock/listreportgui.h"

// 单据明细报表: the printed list of the stock window that opens it.
class TdjmxreportForm : public stockui::ListReportForm
{
    Q_OBJECT
public:
    explicit TdjmxreportForm(QObject* parent = nullptr);

    stockui::ListReport layout() const override;
    const data::Query& rows() const override;
};
