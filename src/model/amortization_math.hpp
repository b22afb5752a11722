#pragma once

namespace closewrite {

// Every amount of the amortization tools is cut to the cent with this unit (the single nearest
// to one hundredth, slightly below it).
inline constexpr float kCent = 0.01f;

// The level monthly payment of a balance at an annual rate in percent over a number of years:
// B / ((1 − v) × 1200) × r with v = (1 + r / 1200)^(−12 × years), in that order, rounded once.
// With no years left the divisor is 0 and the overflow failure is raised.
float monthlyPaymentFor(float balance, float rate, float years);

// The payment per 1000 of loan: r / ((1 − v) × 1200) × 1000, v as above.
float paymentPerThousand(float rate, float years);

// balance × rate / 1200: the interest of the first month.
float firstMonthInterest(float balance, float rate);

// One month of a schedule.
struct MonthStep {
    float startBalance = 0;  // the balance at the start of the month, cut to cents
    float interest = 0;
    float runningTotal = 0;  // interest so far, this month's included
    float principal = 0;
    float endBalance = 0;     // 0 in the final month
    bool finalMonth = false;  // the balance was not above the payment
};

// A month of balance at rate with payment paid and extra on top (the extra is taken from the
// uncut balance). interestSoFar is the running total before this month.
MonthStep monthStep(float balance, float rate, float payment, float interestSoFar, float extra);

}  // namespace closewrite
