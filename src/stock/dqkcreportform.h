#pragma once

#include "stock/listreportgui.h"

// 当前库存报表: the printed list of the stock window that opens it.
class TdqkcreportForm : public stockui::ListReportForm
{
    Q_OBJECT
public:
    explicit TdqkcreportForm(QObject* parent = nullptr);
    // The view the stock window shows: all stores or one store.
    const data::Query* Dataset = nullptr;

    stockui::ListReport layout() const override;
    const data::Query& rows() const override;
};
