/*
 * Gives the shared purchase window its return captions, with amounts receivable.
 */
#include "stock/cgthform.h"

TcgthForm::TcgthForm(QWidget* parent)
    : PurchaseWindow(QStringLiteral("cgthForm"), QStringLiteral("采购退货"), QStringLiteral("退货"),
                     QStringLiteral("应收帐款："), QStringLiteral("实收帐款："), parent)
{
}
