#pragma once

#include "stock/purchasewindowgui.h"

// 采购退货: the purchase return window; books goods sent back to a supplier out of a store.
class TcgthForm : public stock::PurchaseWindow
{
    Q_OBJECT
public:
    explicit TcgthForm(QWidget* parent = nullptr);
    stock::DocumentKind kind() const override { return stock::DocumentKind::Return; }

protected:
    QString saveQuestion() const override { return QStringLiteral("确定保存退货单吗？"); }
    int editMode() const override { return 3; }
};
