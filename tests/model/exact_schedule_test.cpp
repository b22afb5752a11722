// The cent-exact schedule against figures worked out apart from it (an exact-fraction model of
// the same rules: interest to the cent half away from zero, the last payment the balance plus
// its interest, in the term's last month at the latest), and its identities on random loans.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "base/failure.hpp"
#include "model/exact_schedule.hpp"

namespace closewrite {
namespace {

struct KnownSchedule {
    const char* loan;
    ExactLoan terms;
    Cents extra;
    ScheduleTotals totals;
    ScheduleRow first, twelfth, beforeLast, last;
};

// Figures from the fraction model, run apart from this code.
const KnownSchedule kKnown[] = {
    // The payment rounds down: the 360th payment takes the cents left over.
    {"250000 at 7.25% for 30 years",
     {25000000, {7250, 3}, 360, 170544},
     0,
     {360, 61395948, 36395948},
     {1, 170544, 151042, 19502, 0, 24980498},
     {12, 170544, 149706, 20838, 0, 24758037},
     {359, 170544, 2043, 168501, 0, 169627},
     {360, 170652, 1025, 169627, 0, 0}},
    {"100000 at 6% for 30 years, 100.00 extra",
     {10000000, {6000, 3}, 360, 59955},
     10000,
     {252, 17593804, 7593804},
     {1, 59955, 50000, 9955, 10000, 9980045},
     {12, 59955, 48875, 11080, 10000, 9753845},
     {251, 59955, 522, 59433, 10000, 34924},
     {252, 35099, 175, 34924, 0, 0}},
    {"180000 at 6.5% for 15 years",
     {18000000, {6500, 3}, 180, 156799},
     0,
     {180, 28223910, 10223910},
     {1, 156799, 97500, 59299, 0, 17940701},
     {12, 156799, 93870, 62929, 0, 17266826},
     {179, 156799, 1685, 155114, 0, 156044},
     {180, 156889, 845, 156044, 0, 0}},
    // A payment well above the term's: paid off in 54 months, the last payment one cent.
    {"20000 at 4% for 5 years, paying 412.30",
     {2000000, {4000, 3}, 60, 41230},
     0,
     {54, 2185191, 185191},
     {1, 41230, 6667, 34563, 0, 1965437},
     {12, 41230, 5378, 35852, 0, 1577552},
     {53, 41230, 137, 41093, 0, 1},
     {54, 1, 0, 1, 0, 0}},
};

TEST(ExactSchedule, MatchesTheFiguresWorkedOutApart) {
    for (const KnownSchedule& known : kKnown) {
        SCOPED_TRACE(known.loan);
        const ExactSchedule schedule = exactSchedule(known.terms, known.extra);
        EXPECT_EQ(schedule.totals, known.totals);
        ASSERT_EQ(schedule.rows.size(), static_cast<std::size_t>(known.totals.payments));
        EXPECT_EQ(schedule.rows.front(), known.first);
        EXPECT_EQ(schedule.rows[11], known.twelfth);
        EXPECT_EQ(schedule.rows[schedule.rows.size() - 2], known.beforeLast);
        EXPECT_EQ(schedule.rows.back(), known.last);
    }
}

TEST(ExactSchedule, InterestRoundsHalfAwayFromZero) {
    struct Case {
        Cents balance;
        DecimalRate rate;
        Cents interest;
    };
    // 60.00 at 0.1 % is half a cent a month; 1.00 at 6 % a month is exactly half a cent too.
    for (const Case& c :
         {Case{6000, {100, 3}, 1}, Case{-6000, {1, 1}, -1}, Case{5999, {100, 3}, 0},
          Case{100, {6, 0}, 1}, Case{99, {6000, 3}, 0}, Case{25000000, {725, 2}, 151042},
          Case{25000000, {64375, 4}, 134115}, Case{25000000, {6438, 3}, 134125}}) {
        EXPECT_EQ(monthInterest(c.balance, c.rate), c.interest)
            << c.balance << " at " << c.rate.digits << "e-" << c.rate.decimals;
    }
}

TEST(ExactSchedule, IsRefusedWithoutALoanOrWithAPaymentThatNeverEndsIt) {
    struct Case {
        const char* why;
        ExactLoan loan;
        Cents extra;
    };
    const Case cases[] = {
        {"no amount", {0, {6500, 3}, 360, 126414}, 0},
        {"no rate", {20000000, {0, 3}, 360, 126414}, 0},
        {"no term", {20000000, {6500, 3}, 0, 126414}, 0},
        {"negative amount", {-20000000, {6500, 3}, 360, 126414}, 0},
        {"payment is the interest", {20000000, {6500, 3}, 360, 108333}, 0},
        {"payment below the interest, extra or not", {20000000, {6500, 3}, 360, 100000}, 50000},
        {"negative extra", {20000000, {6500, 3}, 360, 126414}, -1},
        {"amount beyond the pictures",
         {std::numeric_limits<Cents>::max(), {6500, 3}, 360, 126414},
         0},
        {"term beyond a century", {20000000, {6500, 3}, 1201, 126414}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(exactSchedule(c.loan, c.extra), Failure) << c.why;
    }
}

TEST(ExactSchedule, APaymentTooSmallIsNamedWithTheFirstInterest) {
    try {
        exactSchedule({20000000, {6500, 3}, 360, 100000});
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(),
                     "the payment 1000.00 does not cover the first month's interest 1083.33");
    }
}

// The level payment of a loan to the cent, worked in floating point: only the schedule itself
// is held to whole cents.
Cents floatingPayment(Cents amount, std::int64_t rate, int months) {
    const long double r = rate / 1200000.0L;
    return std::llroundl(amount * r / (1 - std::pow(1 + r, -static_cast<long double>(months))));
}

TEST(ExactSchedule, HoldsItsIdentitiesOnRandomLoans) {
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<Cents> amounts(100000, 500000000);
    std::uniform_int_distribution<std::int64_t> rates(125, 18000);
    std::uniform_int_distribution<int> years(1, 40);
    std::uniform_int_distribution<int> overpay(-3, 3);
    std::uniform_int_distribution<Cents> extras(0, 50000);
    for (int trial = 0; trial < 2000; ++trial) {
        ExactLoan loan{amounts(random), {rates(random), 3}, 12 * years(random), 0};
        // A cent or so off the level payment either way: the schedule must end in the term.
        loan.payment =
            floatingPayment(loan.amount, loan.rate.digits, loan.months) + overpay(random);
        const Cents extra = trial % 2 == 0 ? 0 : extras(random);
        SCOPED_TRACE(std::to_string(loan.amount) + " at " + std::to_string(loan.rate.digits) +
                     " for " + std::to_string(loan.months) + " paying " +
                     std::to_string(loan.payment) + " extra " + std::to_string(extra));
        const ExactSchedule schedule = exactSchedule(loan, extra);
        ASSERT_FALSE(schedule.rows.empty());
        ASSERT_LE(schedule.rows.size(), static_cast<std::size_t>(loan.months));
        Cents balance = loan.amount, paid = 0, interest = 0;
        for (const ScheduleRow& row : schedule.rows) {
            ASSERT_EQ(row.number, &row - schedule.rows.data() + 1);
            ASSERT_EQ(row.interest, monthInterest(balance, loan.rate));
            ASSERT_EQ(row.payment, row.interest + row.principal);
            ASSERT_EQ(row.balance, balance - row.principal - row.extra);
            ASSERT_LT(row.balance, balance);
            ASSERT_GE(row.balance, 0);
            ASSERT_LE(row.extra, extra);
            if (&row != &schedule.rows.back()) {
                ASSERT_EQ(row.payment, loan.payment);
                ASSERT_GT(row.balance, 0);
            }
            balance = row.balance;
            paid += row.payment + row.extra;
            interest += row.interest;
        }
        EXPECT_EQ(schedule.rows.back().balance, 0);
        EXPECT_EQ(schedule.totals,
                  (ScheduleTotals{static_cast<int>(schedule.rows.size()), paid, interest}));
        EXPECT_EQ(paid, loan.amount + interest);
    }
}

TEST(ExactSchedule, AnExtraPaymentNeverCostsInterestOrTime) {
    const ExactLoan loan{20000000, {6500, 3}, 360, 126414};
    ScheduleTotals before = exactSchedule(loan).totals;
    for (Cents extra : {1, 100, 10000, 30000, 20000000}) {
        const ScheduleTotals totals = exactSchedule(loan, extra).totals;
        EXPECT_LE(totals.interest, before.interest) << extra;
        EXPECT_LE(totals.payments, before.payments) << extra;
        before = totals;
    }
    // An extra payment larger than the loan pays it off in the first month.
    EXPECT_EQ(exactSchedule(loan, 20000000).totals, (ScheduleTotals{1, 20108333, 108333}));
}

// Level payments from an exact-fraction model run apart from this code: amount × r ÷ (1 −
// (1 + r)^−n), r the rate ÷ 1200, to the cent half away from zero.
TEST(LevelPayment, IsTheExactPaymentToTheCent) {
    struct Case {
        Cents amount;
        DecimalRate rate;
        int months;
        Cents payment;  // the exact payment in the comment
    };
    for (const Case& c : {
             Case{25055000, {11875, 3}, 480, 250156},  // 250155.5007: a single would give .55
             Case{25000000, {64375, 4}, 360, 156991},  // 156990.8303
             Case{20000000, {65, 1}, 360, 126414},     // 126413.6047
             Case{25000000, {49, 5}, 360, 69450},      // 69449.5629: next to no interest
             Case{150, {12, 0}, 1, 152},               // 151.5 exactly: half a cent goes up
             Case{50, {12, 0}, 1, 51},                 // 50.5 exactly
             Case{12345678, {33, 1}, 7, 1783122},      // 1783121.9143
             Case{10000000, {1, 3}, 1200, 8338},       // 8337.5042
             Case{9999999999999, {9999999, 3}, 1200, 83333324999992},  // 83333324999991.67
         }) {
        EXPECT_EQ(levelPayment(c.amount, c.rate, c.months), c.payment)
            << c.amount << " at " << rateText(c.rate) << " for " << c.months;
    }
}

// The whole schedule at a rate of four decimals, from the same model: each month's interest at
// 6.4375 %, not at the 6.438 % three decimals would make of it.
TEST(ExactSchedule, TakesTheRateWithAllItsDecimals) {
    const ExactSchedule schedule = exactSchedule(atLevelPayment(25000000, {64375, 4}, 360));
    EXPECT_EQ(schedule.rows.front(), (ScheduleRow{1, 156991, 134115, 22876, 0, 24977124}));
    EXPECT_EQ(schedule.rows.back(), (ScheduleRow{360, 156828, 837, 155991, 0, 0}));
    EXPECT_EQ(schedule.totals.interest, 31516597);
    const ExactSchedule forty = exactSchedule(atLevelPayment(25055000, {11875, 3}, 480));
    EXPECT_EQ(forty.rows.front(), (ScheduleRow{1, 250156, 247940, 2216, 0, 25052784}));
    EXPECT_EQ(forty.rows.back(), (ScheduleRow{480, 244329, 2394, 241935, 0, 0}));
    EXPECT_EQ(forty.totals.interest, 95014053);
}

TEST(DecimalRate, IsTheShortestDecimalThatReadsBackAsTheNumber) {
    struct Case {
        float percent;
        DecimalRate rate;
        const char* text;
    };
    for (const Case& c : {Case{6.4375f, {64375, 4}, "6.4375"}, Case{6.4f, {64, 1}, "6.4"},
                          Case{0.00049f, {49, 5}, "0.00049"}, Case{7.25f, {725, 2}, "7.25"},
                          Case{30, {30, 0}, "30"}, Case{0, {0, 0}, "0"},
                          Case{9999.999f, {9999999, 3}, "9999.999"}}) {
        const auto rate = decimalRateOf(c.percent);
        ASSERT_TRUE(rate) << c.text;
        EXPECT_EQ(*rate, c.rate) << c.text;
        EXPECT_EQ(rateText(*rate), c.text);
    }
    EXPECT_EQ(rateText({725, 2}, 3), "7.250");
    EXPECT_EQ(rateText({49, 5}, 3), "0.00049");
    EXPECT_FALSE(decimalRateOf(-1));
    EXPECT_FALSE(decimalRateOf(1e-20f));
    EXPECT_FALSE(decimalRateOf(3e38f));
    EXPECT_FALSE(decimalRateOf(std::numeric_limits<float>::infinity()));
}

TEST(ExactSchedule, APaymentOfOnlyTheInterestIsRefusedAsSuch) {
    try {
        exactSchedule({20000000, {6500, 3}, 360, 108333});
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(),
                     "the payment 1083.33 pays the first month's interest 1083.33 "
                     "and none of the loan");
    }
}

TEST(Cents, ShowAsDollarsAndCents) {
    struct Case {
        Cents cents;
        const char* plain;
        const char* dollars;
    };
    for (const Case& c :
         {Case{0, "0.00", "$0.00"}, Case{5, "0.05", "$0.05"}, Case{-5, "-0.05", "-$0.05"},
          Case{100, "1.00", "$1.00"}, Case{99999, "999.99", "$999.99"},
          Case{100000, "1000.00", "$1,000.00"}, Case{-123456789, "-1234567.89", "-$1,234,567.89"},
          Case{std::numeric_limits<Cents>::min(), "-92233720368547758.08",
               "-$92,233,720,368,547,758.08"}}) {
        EXPECT_EQ(centsText(c.cents), c.plain);
        EXPECT_EQ(dollarsText(c.cents), c.dollars);
    }
}

}  // namespace
}  // namespace closewrite
