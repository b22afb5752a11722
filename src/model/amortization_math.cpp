/*
 * Works out loan payments and the single months of a schedule, calculating in long double and
 * passing results through toSingle. monthStep keeps no state, so a schedule hands its endBalance
 * and runningTotal to the next call.
 */
#include "model/amortization_math.hpp"

#include <cmath>

#include "base/single.hpp"
#include "model/rounding.hpp"

namespace closewrite {

namespace {

// (1 − (1 + r / 1200)^(−12 × years)) × 1200, kept in extended precision.
long double annuityDivisor(float rate, float years) {
    // A rate of 12 over 30 years gives a growth of 1.01 and 360 months.
    const long double growth = 1 + static_cast<long double>(rate) / 1200;
    const long double months = static_cast<long double>(years) * 12;
    return (1 - std::pow(growth, -months)) * 1200;
}

}  // namespace

float monthlyPaymentFor(float balance, float rate, float years) {
    return toSingle(balance / annuityDivisor(rate, years) * rate);
}

float paymentPerThousand(float rate, float years) {
    return toSingle(rate / annuityDivisor(rate, years) * 1000);
}

float firstMonthInterest(float balance, float rate) {
    return toSingle(static_cast<long double>(balance) * rate / 1200);
}

MonthStep monthStep(float balance, float rate, float payment, float interestSoFar, float extra) {
    MonthStep month;
    month.startBalance = roundDownTolerant(balance, kCent);
    // Interest is taken on the balance cut to cents, while the end balance below comes from the
    // uncut one. For 100000 at 12 percent with 1028.61 paid, interest is 1000, principal 28.61 and
    // the end balance about 99971.39.
    const float interest = firstMonthInterest(month.startBalance, rate);
    month.interest = roundDownTolerant(interest, kCent);
    month.runningTotal = toSingle(static_cast<long double>(month.interest) + interestSoFar);
    month.principal =
        roundDownTolerant(toSingle(static_cast<long double>(payment) - month.interest), kCent);
    // A balance equal to the payment is final too, and endBalance then stays 0.
    month.finalMonth = !(balance > payment);
    if (!month.finalMonth) {
        month.endBalance = toSingle(static_cast<long double>(balance) - month.principal - extra);
    }
    return month;
}

}  // namespace closewrite
