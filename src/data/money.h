#pragma once

#include <QString>

namespace core {

// Stored amounts: to the cent, ties to even, after reducing the binary value to its 12-digit
// decimal so that 2.675 counts as the tie it reads as. 0.125 -> 0.12, 0.375 -> 0.38.
double roundMoney(double amount);
// Amounts on screen: "0.00", half away from zero on the decimal value (0.125 -> "0.13").
QString formatMoney(double amount);
// Whole cents, for comparing amounts (never compare doubles with ==).
qint64 toCents(double amount);
bool sameMoney(double a, double b);

namespace detail {
// The cents of the value's 12-digit decimal written out in full: what the functions above give,
// by the long way (for tests).
qint64 twelveDigitCents(double amount, bool tiesToEven);
} // namespace detail

} // namespace core
