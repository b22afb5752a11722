#pragma once

#include <cstdint>
#include <vector>

#include "model/cents.hpp"
#include "model/level_payment.hpp"

namespace closewrite {

// A loan as the exact schedule takes it: the amount, the yearly rate in percent, the term in
// months and the regular monthly principal and interest.
struct ExactLoan {
    Cents amount = 0;
    DecimalRate rate;
    int months = 0;
    Cents payment = 0;
};

// One month: payment = interest + principal, and the balance is the last one less the principal
// and the extra principal.
struct ScheduleRow {
    int number = 0;
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents balance = 0;
    bool operator==(const ScheduleRow&) const = default;
};

struct ScheduleTotals {
    int payments = 0;
    Cents paid = 0;  // payments and extra principal
    Cents interest = 0;
    bool operator==(const ScheduleTotals&) const = default;
};

struct ExactSchedule {
    std::vector<ScheduleRow> rows;
    ScheduleTotals totals;
};

// The month's interest on a balance: balance × rate ÷ 1200 to the cent, half away from zero.
Cents monthInterest(Cents balance, const DecimalRate& rate);

// The loan with its payment the level payment of the amount, the rate and the months (see
// levelPayment). Raises the program's Failure as exactSchedule does for a loan that is not one
// or is beyond its limits.
ExactLoan atLevelPayment(Cents amount, const DecimalRate& rate, int months);

// The schedule month by month in whole cents. Each month the regular payment goes to the
// interest and the principal, then `extra` (at most what is left) to the principal. The loan is
// paid off in the term's last month at the latest: the last payment is the remaining balance
// plus its interest. Raises the program's Failure when the loan is not one (amount, rate or term
// not above 0), is beyond the worksheet's pictures or a term of 100 years, or the payment does
// not pay off some of the loan in the first month.
ExactSchedule exactSchedule(const ExactLoan& loan, Cents extra = 0);

}  // namespace closewrite
