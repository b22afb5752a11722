#include "model/payment.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "base/failure.hpp"
#include "model/cents.hpp"
#include "model/level_payment.hpp"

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
        // As the screen keeps it: no loan, no payment, whatever an earlier loan paid; the
        // escrows stay as they are.
        settlePayment(w);
        EXPECT_EQ(w.monthlyPrincipalInterest, 0) << c.name;
        EXPECT_EQ(w.monthlyInterest, 0) << c.name;
        EXPECT_EQ(w.monthlyPrincipal, 0) << c.name;
        EXPECT_EQ(w.totalMonthlyPayment, 0) << c.name;
        EXPECT_EQ(w.monthlyTaxes, 100.0f) << c.name;
    }
}

TEST(WorksheetPayment, SettledForALoanAsComputed) {
    Worksheet computed;
    computed.loanAmount = 100000.0f;
    computed.interestRate = 10.0f;
    computed.termYears = 30.0f;
    computed.monthlyTaxes = 100.0f;
    computed.associationFee = 25.0f;
    Worksheet settled = computed;
    computePayment(computed);
    settlePayment(settled);
    EXPECT_EQ(settled.monthlyPrincipalInterest, computed.monthlyPrincipalInterest);
    EXPECT_EQ(settled.monthlyPrincipal, computed.monthlyPrincipal);
    EXPECT_EQ(settled.monthlyInterest, computed.monthlyInterest);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(settled.totalMonthlyPayment), 0x447aa495u);  // 1002.57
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

// The worksheet's payment line against the payment the exact schedule pays (the lender's level
// payment worked exactly and rounded to the cent), over a spread of loans: whole-dollar amounts
// from 10,000 to 100,000,000 evenly on a logarithmic scale, every eighth of a percent from 3 to
// 12 and terms of 10 to 40 years. The single-precision payment is off by a few parts in a
// hundred million, so it shows a cent or more away, either way, the more often the larger the
// payment. What the manual page and the README say of it is this measure.
TEST(WorksheetPayment, TheShownPaymentAgainstTheExactSchedulesPayment) {
    struct Band {
        long loans = 0, above = 0, below = 0;
        Cents most = 0;  // the largest difference either way
    };
    Band bands[4];  // payments under 1,000, under 10,000, under 100,000, and from 100,000
    constexpr int kLoans = 40000;
    constexpr int kTerms[] = {10, 15, 20, 25, 30, 40};
    for (int i = 0; i < kLoans; ++i) {
        const auto dollars = std::llround(std::pow(10.0, 4.0 + 4.0 * i / kLoans));
        const float rate = 3.0f + static_cast<float>((i * 37) % 73) / 8;
        const int years = kTerms[i % 6];
        Worksheet w;
        w.loanAmount = static_cast<float>(dollars);
        w.interestRate = rate;
        w.termYears = static_cast<float>(years);
        computePayment(w);
        const Cents exact = levelPayment(dollars * 100, *decimalRateOf(rate), years * 12);
        const Cents off = shownCents(w.monthlyPrincipalInterest) - exact;
        Band& band = bands[exact < 100000 ? 0 : exact < 1000000 ? 1 : exact < 10000000 ? 2 : 3];
        ++band.loans;
        band.above += off > 0 ? 1 : 0;
        band.below += off < 0 ? 1 : 0;
        band.most = std::max(band.most, off < 0 ? -off : off);
    }
    // Each band is off in both directions, by a cent below 100,000 a month.
    const struct {
        double fewest, most;  // percent of the loans off
        Cents cents;          // by at most
    } measured[] = {{0, 0.3, 1}, {0.5, 2, 1}, {5, 15, 1}, {40, 100, 12}};
    for (std::size_t b = 0; b < std::size(bands); ++b) {
        const Band& band = bands[b];
        const double off =
            100.0 * static_cast<double>(band.above + band.below) / static_cast<double>(band.loans);
        EXPECT_GT(band.above, 0) << b;
        EXPECT_GT(band.below, 0) << b;
        EXPECT_GE(off, measured[b].fewest) << b;
        EXPECT_LE(off, measured[b].most) << b;
        EXPECT_LE(band.most, measured[b].cents) << b;
    }
    EXPECT_GT(bands[3].most, 1);
}

}  // namespace
}  // namespace closewrite
