#include "model/exact_schedule.hpp"

#include <algorithm>
#include <string>

#include "base/failure.hpp"

namespace closewrite {

namespace {

// Products of a balance and a rate outgrow 64 bits at the largest amounts the pictures hold.
__extension__ using Wide = __int128;

// The largest amount in cents the worksheet's amount pictures show (11 digits of dollars), and
// rates below 10,000 % with at most kMostRateDecimals decimals: their products fit the wide
// integer.
constexpr Cents kLargestAmount = 99'999'999'999'99;
constexpr std::int64_t kRateLimit = 10'000;

bool rateFits(const DecimalRate& rate) {
    return rate.decimals >= 0 && rate.decimals <= kMostRateDecimals &&
           rate.digits < kRateLimit * rateScale(rate);
}
// A century of months keeps the sums of the largest payments within 64 bits.
constexpr int kLongestTerm = 1200;

Wide roundedQuotient(Wide numerator, Wide divisor) {
    const Wide half = divisor / 2;
    return numerator >= 0 ? (numerator + half) / divisor : -((-numerator + half) / divisor);
}

[[noreturn]] void notALoan(const std::string& why) {
    throw Failure(FailureKind::other, why);
}

void checkTerms(const ExactLoan& loan) {
    if (loan.amount <= 0 || loan.rate.digits <= 0 || loan.months <= 0) {
        notALoan("no loan: the amount, the rate and the term must all be above 0");
    }
    if (loan.amount > kLargestAmount || !rateFits(loan.rate)) {
        notALoan("the loan is too large for a schedule");
    }
    if (loan.months > kLongestTerm) notALoan("the term is longer than 100 years");
}

void checkLoan(const ExactLoan& loan, Cents extra) {
    checkTerms(loan);
    if (loan.payment > kLargestAmount || extra > kLargestAmount) {
        notALoan("the loan is too large for a schedule");
    }
    if (extra < 0) notALoan("the extra payment cannot be negative");
    if (loan.payment <= 0) {
        notALoan("the loan is too small for a schedule: its payment is " + centsText(loan.payment));
    }
    const Cents interest = monthInterest(loan.amount, loan.rate);
    if (loan.payment == interest) {
        notALoan("the payment " + centsText(loan.payment) + " pays the first month's interest " +
                 centsText(interest) + " and none of the loan");
    }
    if (loan.payment < interest) {
        notALoan("the payment " + centsText(loan.payment) +
                 " does not cover the first month's interest " + centsText(interest));
    }
}

}  // namespace

Cents monthInterest(Cents balance, const DecimalRate& rate) {
    return static_cast<Cents>(roundedQuotient(static_cast<Wide>(balance) * rate.digits,
                                              static_cast<Wide>(1200) * rateScale(rate)));
}

ExactLoan atLevelPayment(Cents amount, const DecimalRate& rate, int months) {
    ExactLoan loan{amount, rate, months, 0};
    checkTerms(loan);
    loan.payment = levelPayment(amount, rate, months);
    return loan;
}

ExactSchedule exactSchedule(const ExactLoan& loan, Cents extra) {
    checkLoan(loan, extra);
    ExactSchedule schedule;
    schedule.rows.reserve(static_cast<std::size_t>(loan.months));
    Cents balance = loan.amount;
    for (int number = 1; balance > 0; ++number) {
        ScheduleRow row;
        row.number = number;
        row.interest = monthInterest(balance, loan.rate);
        row.principal = loan.payment - row.interest;
        // The balance only falls: the payment covers the first month's interest, and the
        // interest falls with the balance.
        if (row.principal >= balance || number == loan.months) {
            row.principal = balance;
        } else {
            row.extra = std::min(extra, balance - row.principal);
        }
        row.payment = row.interest + row.principal;
        balance -= row.principal + row.extra;
        row.balance = balance;
        schedule.totals.paid += row.payment + row.extra;
        schedule.totals.interest += row.interest;
        schedule.rows.push_back(row);
    }
    schedule.totals.payments = static_cast<int>(schedule.rows.size());
    return schedule;
}

}  // namespace closewrite
