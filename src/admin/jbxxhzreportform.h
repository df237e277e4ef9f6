#pragma once

#include "stock/listreportgui.h"

// 交班信息汇总表: the list of handovers as the handover window's history grid shows them.
class TjbxxhzreportForm : public stockui::ListReportForm
{
    Q_OBJECT
public:
    explicit TjbxxhzreportForm(QObject* parent = nullptr);

    stockui::ListReport layout() const override;
    const data::Query& rows() const override;
};
