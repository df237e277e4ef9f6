/*
 * Gives the shared purchase window its receipt captions, with amounts payable.
 */
#include "stock/cgjhform.h"

TcgjhForm::TcgjhForm(QWidget* parent)
    : PurchaseWindow(QStringLiteral("cgjhForm"), QStringLiteral("采购进货"), QStringLiteral("采购"),
                     QStringLiteral("应付帐款："), QStringLiteral("实付帐款："), parent)
{
}
