/*
 * Checks that money is rounded to cents by two rules: stored values take ties to the even cent,
 * shown text takes them away from zero. A table of hand-picked amounts fixes both results, then a
 * large generated set compares toCents and formatMoney with the detail::twelveDigitCents
 * reference, whose flag selects the tie rule.
 */
#include "data/money.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct MoneyCase
{
    double amount;
    double stored;
    const char* shown;
};

class MoneyTable : public ::testing::TestWithParam<MoneyCase>
{
};

TEST_P(MoneyTable, StoredTiesToEvenShownHalfAwayFromZero)
{
    const MoneyCase c = GetParam();
    EXPECT_EQ(core::toCents(core::roundMoney(c.amount)), core::toCents(c.stored)) << c.amount;
    EXPECT_DOUBLE_EQ(core::roundMoney(c.amount), c.stored) << c.amount;
    EXPECT_EQ(core::formatMoney(c.amount).toStdString(), c.shown) << c.amount;
}

// Ties are judged on the decimal value, not the binary one: 2.675 is held slightly below itself,
// yet counts as 267.5 cents and is stored as 268. 2.665 is 266.5 cents, stored as 266 but shown as
// 2.67. A negative amount that rounds to zero is shown without a minus sign.
INSTANTIATE_TEST_SUITE_P(Rounding, MoneyTable,
                         ::testing::Values(MoneyCase{0.125, 0.12, "0.13"}, MoneyCase{0.375, 0.38, "0.38"},
                                           MoneyCase{2.675, 2.68, "2.68"}, MoneyCase{2.665, 2.66, "2.67"},
                                           MoneyCase{1.005, 1.0, "1.01"}, MoneyCase{0.1 + 0.2, 0.3, "0.30"},
                                           MoneyCase{37.5, 37.5, "37.50"}, MoneyCase{0.0, 0.0, "0.00"},
                                           MoneyCase{-0.125, -0.12, "-0.13"}, MoneyCase{-0.001, 0.0, "0.00"},
                                           MoneyCase{123456.785, 123456.78, "123456.79"},
                                           MoneyCase{0.004999, 0.0, "0.00"}, MoneyCase{19.999, 20.0, "20.00"}));

TEST(Money, TheShortWayGivesTheCentsOfTheDecimalForm)
{
    // Amounts as the program computes them: typed prices and quantities, products of price,
    // quantity, discount and rate, running totals; both tie rules.
    std::vector<double> amounts;
    // Steps of a tenth of a cent from -200 to 200, so every tenth amount is an exact half-cent
    // tie.
    for (int k = -200000; k <= 200000; ++k)
        amounts.push_back(k / 1000.0);
    std::mt19937_64 random(20261226);
    std::uniform_int_distribution<int> cents(0, 99999999);
    std::uniform_int_distribution<int> quantity(1, 40);
    const double rates[] = {1, 0.95, 0.9, 0.88, 0.85, 0.8, 0.75, 0.7, 0.5, 0.1, 0.15, 0.333};
    double running = 0;
    for (int i = 0; i < 60000; ++i) {
        const double price = cents(random) / 100.0;
        // The two indexes pass through all 144 pairs of rates every 144 rounds.
        const double product = price * quantity(random) * rates[i % 12] * rates[(i / 12) % 12];
        running = core::roundMoney(running + product / 1000.0);
        amounts.insert(amounts.end(), {price, -price, product, product / 1000.0, running, price * 1e4, 1e6 + price});
    }
    int differ = 0;
    for (const double a : amounts) {
        // The reference's whole cents leave formatMoney nothing to round, so the text comparison
        // tests the tie rule alone.
        if (core::toCents(a) != core::detail::twelveDigitCents(a, true) ||
            core::formatMoney(a) != core::formatMoney(double(core::detail::twelveDigitCents(a, false)) / 100.0))
            ++differ;
    }
    EXPECT_EQ(differ, 0);
}

TEST(Money, ComparesInWholeCents)
{
    // As doubles 0.1 + 0.2 and 0.3 differ, but both are 30 cents.
    EXPECT_TRUE(core::sameMoney(0.1 + 0.2, 0.3));
    EXPECT_FALSE(core::sameMoney(0.3, 0.31));
    EXPECT_EQ(core::toCents(2.675), 268);
}

} // namespace
