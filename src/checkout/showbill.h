#pragma once

#include "checkout/billbuilding.h"
#include "checkout/chargedbills.h"

// The cashier window's two ways in. Both fill 收银结帐 (syjzForm) from the bill, whose lines are
// in [临时结帐单], and show it modally; they return when it closes.

// A bill just built for a guest who is not a member (the chooser's tags, or a bill on the board).
void showCheckoutBill(const checkout::BuiltBill& bill);

// A charged bill reloaded for settling later: the member is fixed, "挂帐" is disabled, the caption
// is "挂帐单结帐" and SettlingChargedBill is set. A stored-value card pays the whole amount.
void showChargedBill(const checkout::ChargedBill& bill);
