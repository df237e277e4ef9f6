#pragma once

#include <QString>

// What the number boxes of the settings window and the catalogue dialogs hold, read without a window.
namespace admin {

// The value of a decimal box's text (blanks around it ignored): digits with at most one ".",
// nothing else, so no sign, exponent or "inf" gets through a pasted or programmatic text. Any
// other text throws the conversion error, which names the box by its caption.
double decimalFromText(const QString& text, const QString& caption);
// The same for a box of whole numbers: digits only, within the range of an int.
int integerFromText(const QString& text, const QString& caption);
// A stored number as a box shows it: the shortest decimal that reads back as the same value,
// never in exponent form (the boxes could not read that back).
QString plainNumber(double value);

} // namespace admin
