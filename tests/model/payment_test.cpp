/*
 * Pins computePayment, which takes the loan, the yearly rate in percent and the term in years from
 * a Worksheet and writes the monthly payment, its interest and principal parts and the total back
 * into it. Results are compared as exact singles, so a change in the order or precision of the
 * arithmetic shows even when the cents agree. Input that allows no payment leaves the old figures
 * in place, while a division by zero inside the formula raises a Failure.
 */
#include "model/payment.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "base/failure.hpp"

namespace closewrite {
namespace {

struct PaymentCase {
    const char* name;
    float loanAmount, interestRate, termYears;
    std::uint32_t principalInterest, interest, principal;  // bit patterns
};

// Interest is loan x rate / 1200, so 100000 x 10 / 1200 = 833.3333. Principal is the difference of
// the two singles as stored: 877.5716 less 833.3333 leaves 44.23828.
TEST(WorksheetPayment, PrincipalAndInterestOfTheFirstPayment) {
    const PaymentCase cases[] = {
        // 877.57, 833.33 and 44.24 on the screen.
        {"100000 at 10 % for 30 years", 100000.0f, 10.0f, 30.0f, 0x445b6495, 0x44505555,
         0x4230f400},
        {"the FHA loan of 79407", 79407.0f, 10.0f, 30.0f, 0x442e369c, 0x44256e66, 0x420c8360},
        {"123456.78 at 7.125 % for 15 years", 123456.78f, 7.125f, 15.0f, 0x448bc9eb, 0x44374194,
         0x43c0a484},
    };
    for (const PaymentCase& c : cases) {
        Worksheet w;
        w.loanAmount = c.loanAmount;
        w.interestRate = c.interestRate;
        w.termYears = c.termYears;
        computePayment(w);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(w.monthlyPrincipalInterest), c.principalInterest)
            << c.name;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(w.monthlyInterest), c.interest) << c.name;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(w.monthlyPrincipal), c.principal) << c.name;
        // No escrow or fee is set, so the total has nothing to add to the payment.
        EXPECT_EQ(w.totalMonthlyPayment, w.monthlyPrincipalInterest) << c.name;
    }
    Worksheet w;
    w.loanAmount = 100000.0f;
    w.interestRate = 10.0f;
    w.termYears = 30.0f;
    computePayment(w);
    EXPECT_EQ(w.monthlyPrincipalInterest, 877.5716f);
    EXPECT_EQ(w.monthlyInterest, 833.3333f);
    EXPECT_EQ(w.monthlyPrincipal, 44.23828f);
}

// 877.57 + 150.25 + 48.50 + 101 / 2 + 25 + 10 + 5.55 = 1167.37; with monthlyMip added it would be
// 1266.37.
TEST(WorksheetPayment, TotalAddsEscrowsHalfTheMipEscrowAndAssessments) {
    Worksheet w;
    w.loanAmount = 100000.0f;
    w.interestRate = 10.0f;
    w.termYears = 30.0f;
    w.monthlyTaxes = 150.25f;
    w.monthlyInsurance = 48.5f;
    w.mipEscrowBuyer = 101.0f;  // two months
    w.associationFee = 25.0f;
    w.maintenanceFee = 10.0f;
    w.otherMonthlyFee = 5.55f;
    w.monthlyMip = 99.0f;  // the FHA estimate is not part of the worksheet payment
    computePayment(w);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(w.totalMonthlyPayment), 0x4491ebe4u);  // 1167.37
}

TEST(WorksheetPayment, KeepsThePreviousFiguresWithoutLoanRateOrTerm) {
    const struct {
        const char* name;
        float loanAmount, interestRate, termYears;
    } cases[] = {
        {"rate 0", 100000.0f, 0.0f, 30.0f}, {"negative rate", 100000.0f, -1.0f, 30.0f},
        {"no loan", 0.0f, 10.0f, 30.0f},    {"negative loan", -5.0f, 10.0f, 30.0f},
        {"term 0", 100000.0f, 10.0f, 0.0f},
    };
    for (const auto& c : cases) {
        Worksheet w;
        w.loanAmount = c.loanAmount;
        w.interestRate = c.interestRate;
        w.termYears = c.termYears;
        // Four different marks make a partial update visible. The total must stay 4.5 although
        // taxes of 100 are set, so it is not redone from the old payment either.
        w.monthlyPrincipalInterest = 1.5f;
        w.monthlyInterest = 2.5f;
        w.monthlyPrincipal = 3.5f;
        w.totalMonthlyPayment = 4.5f;
        w.monthlyTaxes = 100.0f;
        computePayment(w);
        EXPECT_EQ(w.monthlyPrincipalInterest, 1.5f) << c.name;
        EXPECT_EQ(w.monthlyInterest, 2.5f) << c.name;
        EXPECT_EQ(w.monthlyPrincipal, 3.5f) << c.name;
        EXPECT_EQ(w.totalMonthlyPayment, 4.5f) << c.name;
    }
}

TEST(WorksheetPayment, ARateTooSmallToGrowTheLoanRaisesOverflow) {
    // 1 + rate / 1200 is 1 even in extended precision: the divisor is 0.
    Worksheet w;
    w.loanAmount = 100000.0f;
    w.interestRate = 1e-30f;
    w.termYears = 30.0f;
    // A rate above 0 gets past the check that keeps the old figures, so the failure has to come
    // from the calculation itself.
    try {
        computePayment(w);
        FAIL() << "no failure raised";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::overflow);
    }
}

}  // namespace
}  // namespace closewrite
