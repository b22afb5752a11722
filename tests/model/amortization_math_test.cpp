/*
 * Checks the single-precision loan arithmetic: the level payment, the first month's interest, the
 * payment per thousand and the step from one month's balance to the next. Figures are compared
 * with EXPECT_EQ, so a result one float step off fails, and a changed order of rounding shows up
 * here. Payments found in the first test come back as inputs to the month steps.
 */
#include "model/amortization_math.hpp"

#include <gtest/gtest.h>

#include "base/failure.hpp"

namespace closewrite {
namespace {

// The figures below were worked out apart from this code, with float32 storage and 80-bit
// arithmetic emulated. A cut to the cent is a multiple of the single 0.01, so 833.33 is the
// single 833.32996 rather than the single nearest to 833.33.

TEST(AmortizationMath, LevelPayment) {
    struct Case {
        float balance, rate, years, payment;
    } const cases[] = {
        {100000.0f, 10.0f, 30.0f, 877.5716f},
        {10000.0f, 10.0f, 5.0f, 212.47044f},
        {85000.0f, 7.5f, 15.0f, 787.9605f},
        {10000.0f, 10.0f, 1.0f, 879.1589f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monthlyPaymentFor(c.balance, c.rate, c.years), c.payment)
            << c.balance << " at " << c.rate << " for " << c.years;
    }
    // 100000 x 10 / 1200, left uncut here; monthStep cuts the same interest to 833.32996.
    EXPECT_EQ(firstMonthInterest(100000.0f, 10.0f), 833.3333f);
}

TEST(AmortizationMath, PaymentPerThousandCarriesTheLoanOfAnAvailablePayment) {
    const float perThousand = paymentPerThousand(10.0f, 30.0f);
    EXPECT_EQ(perThousand, 8.775716f);
    // The division runs in long double and is narrowed once at the end; dividing in float could
    // land on a neighbouring value.
    EXPECT_EQ(static_cast<float>(877.57f / static_cast<long double>(perThousand) * 1000),
              99999.82f);
}

TEST(AmortizationMath, NoYearsLeftIsAnOverflow) {
    try {
        // No years means no months to spread the loan over, so even a zero balance must end in a
        // Failure, not a number.
        monthlyPaymentFor(0.0f, 12.0f, 0.0f);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::overflow);
    }
}

// Cut, not rounded: in the 10000 case 879.1589 - 83.33 = 795.8289 becomes 795.82. In the final
// month 877.5716 - 7.19 gives 870.38 of principal, more than the 863.83 owed, so the end balance
// is 0 and finalMonth is set while principal still shows 870.38.
TEST(AmortizationMath, MonthStepCutsEachFigureToTheCent) {
    struct Case {
        const char* name;
        float balance, rate, payment, soFar, extra;
        MonthStep expected;
    } const cases[] = {
        {"first month of 100000 at 10 %",
         100000.0f,
         10.0f,
         877.5716f,
         0.0f,
         0.0f,
         {100000.0f, 833.32996f, 833.32996f, 44.239998f, 99955.76f, false}},
        {"with 100 extra",
         100000.0f,
         10.0f,
         877.5716f,
         0.0f,
         100.0f,
         {100000.0f, 833.32996f, 833.32996f, 44.239998f, 99855.76f, false}},
        {"first month of 10000 at 10 % over a year",
         10000.0f,
         10.0f,
         879.1589f,
         0.0f,
         0.0f,
         {10000.0f, 83.33f, 83.33f, 795.82f, 9204.18f, false}},
        {"the final month of the 30 years",
         863.83173f,
         10.0f,
         877.5716f,
         215911.36f,
         0.0f,
         {863.82996f, 7.19f, 215918.55f, 870.38f, 0.0f, true}},
    };
    for (const Case& c : cases) {
        const MonthStep got = monthStep(c.balance, c.rate, c.payment, c.soFar, c.extra);
        EXPECT_EQ(got.startBalance, c.expected.startBalance) << c.name;
        EXPECT_EQ(got.interest, c.expected.interest) << c.name;
        EXPECT_EQ(got.runningTotal, c.expected.runningTotal) << c.name;
        EXPECT_EQ(got.principal, c.expected.principal) << c.name;
        EXPECT_EQ(got.endBalance, c.expected.endBalance) << c.name;
        EXPECT_EQ(got.finalMonth, c.expected.finalMonth) << c.name;
    }
}

}  // namespace
}  // namespace closewrite
