#pragma once

#include "stock/listreportgui.h"

// 供货商信息: the printed list of the stock window that opens it.
class TghsxxreportForm : public stockui::ListReportForm
{
    Q_OBJECT
public:
    explicit TghsxxreportForm(QObject* parent = nullptr);

    stockui::ListReport layout() const override;
    const data::Query& rows() const override;
};
