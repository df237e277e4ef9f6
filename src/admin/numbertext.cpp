/*
 * Checks box text against an ASCII pattern before Qt converts it in the C locale, so the result
 * doesn't depend on the machine's regional settings. Both readers share one throwing helper, and
 * plainNumber goes the other way.
 */
#include "admin/numbertext.h"

#include "data/error.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace admin {

namespace {

[[noreturn]] void refuse(const QString& text, const QString& caption, const QString& kind)
{
    // The three-argument arg fills every placeholder in one pass, so a "%1" typed into the box is
    // shown as typed.
    throw data::Error(QStringLiteral("“%1”中的“%2”不是有效的%3！").arg(caption, text, kind));
}

} // namespace

double decimalFromText(const QString& text, const QString& caption)
{
    // Takes "5", "5." and ".5", but not ".", "-1" or "1e3".
    static const QRegularExpression plain(QStringLiteral("^(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString trimmed = text.trimmed();
    bool ok = plain.match(trimmed).hasMatch();
    const double value = ok ? QLocale::c().toDouble(trimmed, &ok) : 0.0;
    // Digits alone can still exceed the range of a double.
    if (!ok || !std::isfinite(value))
        refuse(text, caption, QStringLiteral("数值"));
    return value;
}

int integerFromText(const QString& text, const QString& caption)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString trimmed = text.trimmed();
    bool ok = digits.match(trimmed).hasMatch();
    // "2147483648" matches the pattern but fails here, one past the largest int.
    const int value = ok ? QLocale::c().toInt(trimmed, &ok) : 0;
    if (!ok)
        refuse(text, caption, QStringLiteral("整数"));
    return value;
}

QString plainNumber(double value)
{
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace admin
