#pragma once

#include "stock/purchasewindowgui.h"

// 采购进货: the purchase receipt window; books goods bought from a supplier into a store.
class TcgjhForm : public stock::PurchaseWindow
{
    Q_OBJECT
public:
    explicit TcgjhForm(QWidget* parent = nullptr);
    stock::DocumentKind kind() const override { return stock::DocumentKind::Purchase; }

protected:
    QString saveQuestion() const override { return QStringLiteral("确定保存进货单吗？"); }
    int editMode() const override { return 2; }
};
