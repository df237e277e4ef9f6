#include "data/money.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace core {

namespace {

enum class Tie
{
    ToEven,
    AwayFromZero
};

// Rounds to whole cents on the 12-significant-digit decimal form of the value, so that a value
// such as 2.675 (held in binary as 2.67499999...) is treated as the decimal it was typed as.
qint64 twelveDigitCents(double amount, Tie tie)
{
    if (!std::isfinite(amount) || amount == 0.0)
        return 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.11e", std::fabs(amount)); // d.ddddddddddde+XX
    qint64 mantissa = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            mantissa = mantissa * 10 + (*p - '0');
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // value = mantissa * 10^(exponent - 11); cents = value * 100 = mantissa * 10^(exponent - 9)
    const int shift = exponent - 9;
    qint64 cents;
    if (shift >= 0) {
        if (shift > 8)
            return amount < 0 ? -(qint64(1) << 62) : (qint64(1) << 62); // far beyond any amount
        cents = mantissa;
        for (int i = 0; i < shift; ++i)
            cents *= 10;
    } else if (shift < -12) {
        cents = 0;
    } else {
        qint64 divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        cents = mantissa / divisor;
        const qint64 rest = mantissa % divisor;
        const qint64 twice = rest * 2;
        if (twice > divisor || (twice == divisor && (tie == Tie::AwayFromZero || cents % 2 != 0)))
            ++cents;
    }
    return amount < 0 ? -cents : cents;
}

// The same, without writing the decimal out where it cannot matter: under a million the 12-digit
// decimal lies within 5e-7 of the value, so a value whose cents stand clearly off a half has
// the same nearest cent either way. Reports round once per record over a year of records.
qint64 decimalCents(double amount, Tie tie)
{
    const double magnitude = std::fabs(amount);
    if (magnitude < 1e6) {
        const double cents = magnitude * 100.0;
        const double nearest = std::nearbyint(cents);
        if (std::fabs(cents - nearest) < 0.49) {
            const auto whole = qint64(nearest);
            return amount < 0 ? -whole : whole;
        }
    }
    return twelveDigitCents(amount, tie);
}

} // namespace

namespace detail {
qint64 twelveDigitCents(double amount, bool tiesToEven)
{
    return core::twelveDigitCents(amount, tiesToEven ? Tie::ToEven : Tie::AwayFromZero);
}
} // namespace detail

double roundMoney(double amount)
{
    return double(decimalCents(amount, Tie::ToEven)) / 100.0;
}

QString formatMoney(double amount)
{
    const qint64 cents = decimalCents(amount, Tie::AwayFromZero);
    const qint64 whole = std::llabs(cents);
    QString text = QString::number(whole / 100) + QLatin1Char('.') +
                   QString::number(whole % 100).rightJustified(2, QLatin1Char('0'));
    return cents < 0 ? QLatin1Char('-') + text : text;
}

qint64 toCents(double amount)
{
    return decimalCents(amount, Tie::ToEven);
}

bool sameMoney(double a, double b)
{
    return toCents(a) == toCents(b);
}

} // namespace core
