#include "data/money.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Rounding, MoneyTable,
                         ::testing::Values(MoneyCase{0.125, 0.12, "0.13"}, MoneyCase{0.375, 0.38, "0.38"},
                                           MoneyCase{2.675, 2.68, "2.68"}, MoneyCase{2.665, 2.66, "2.67"},
                                           MoneyCase{1.005, 1.0, "1.01"}, MoneyCase{0.1 + 0.2, 0.3, "0.30"},
                                           MoneyCase{37.5, 37.5, "37.50"}, MoneyCase{0.0, 0.0, "0.00"},
                                           MoneyCase{-0.125, -0.12, "-0.13"}, MoneyCase{-0.001, 0.0, "0.00"},
                                           MoneyCase{123456.785, 123456.78, "123456.79"},
                                           MoneyCase{0.004999, 0.0, "0.00"}, MoneyCase{19.999, 20.0, "20.00"}));

TEST(Money, ComparesInWholeCents)
{
    EXPECT_TRUE(core::sameMoney(0.1 + 0.2, 0.3));
    EXPECT_FALSE(core::sameMoney(0.3, 0.31));
    EXPECT_EQ(core::toCents(2.675), 268);
}

} // namespace
