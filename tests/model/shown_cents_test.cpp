// The figures as the screens show them, to the cent: the one rounding every output takes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/cents.hpp"

namespace closewrite {
namespace {

// The exact values of the singles worked out by hand (Python's decimal.Decimal of the float):
// 14000.005 is 14000.0048828125, 2.675 is 2.67499995..., 1.005 is 1.00499999..., 0.125 and
// 1234.5 are exact.
TEST(ShownCents, RoundAsThePicturesRoundTheSingle) {
    const struct {
        float amount;
        Cents cents;
    } cases[] = {
        {14000.005f, 1400000}, {2.675f, 267},
        {1.005f, 100},         {0.125f, 13},
        {-0.125f, -13},        {0.004f, 0},
        {-0.004f, 0},          {1234.5f, 123450},
        {82210.2f, 8221020},   {99999999.99f, 10000000000},
        {-16176, -1617600},    {0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(shownCents(c.amount), c.cents) << c.amount;
    // Far beyond any picture, and what is no number.
    EXPECT_EQ(shownCents(1e30f), kMostShownUnits);
    EXPECT_EQ(shownCents(-std::numeric_limits<float>::infinity()), -kMostShownUnits);
    EXPECT_EQ(shownCents(std::nanf("")), 0);
}

TEST(ShownCents, UnitsOfOtherDecimalsAndTheirText) {
    EXPECT_EQ(shownUnits(6.4375f, 3), 6438);  // a tie, away from zero
    EXPECT_EQ(shownUnits(6.5f, 3), 6500);
    EXPECT_EQ(shownUnits(29.5f, 0), 30);
    EXPECT_EQ(unitsText(6438, 3), "6.438");
    EXPECT_EQ(unitsText(-5, 2), "-0.05");
    EXPECT_EQ(unitsText(30, 0), "30");
    EXPECT_EQ(unitsText(0, 2), "0.00");
    EXPECT_EQ(centsText(-123405), "-1234.05");
    EXPECT_EQ(dollarsText(-123405), "-$1,234.05");
}

}  // namespace
}  // namespace closewrite
