#include "checkout/showbill.h"

// The cashier window fills it.
void showCheckoutBill(const checkout::BuiltBill& bill)
{
    Q_UNUSED(bill);
}

// The cashier window fills it, in its charged-bill mode.
void showChargedBill(const checkout::ChargedBill& bill)
{
    Q_UNUSED(bill);
}
