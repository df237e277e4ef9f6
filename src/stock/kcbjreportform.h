#pragma once

#include "stock/listreportgui.h"

// 库存报警商品: the printed list of the stock window that opens it.
class TkcbjreportForm : public stockui::ListReportForm
{
    Q_OBJECT
public:
    explicit TkcbjreportForm(QObject* parent = nullptr);

    stockui::ListReport layout() const override;
    const data::Query& rows() const override;
};
