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

} // namespace core
