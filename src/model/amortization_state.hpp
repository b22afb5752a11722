#pragma once

#include <array>

namespace closewrite {

enum class CalculationMode {
    regular = 1,
    loanBalance = 2,
    adjustableRate = 3,
    balloon = 4,
    extraPayment = 5,
    rateEntry = 6,  // while the adjustable rates are typed; it has no title
};

// What the amortization worksheet holds while it is open; it starts at zero on entry and is
// lost when the screen is left.
struct AmortizationState {
    float additionalPayment = 0;        // paid each month on top of the regular payment
    float irregularPayment = 0;         // a reduced payment that leaves a balloon
    float availablePayment = 0;         // the payment the buyer can afford
    std::array<float, 4> armRate{};     // the rates of the 2nd to 5th year; 0 is no change
    std::array<float, 4> armPayment{};  // the payments of the 2nd to 5th year
    CalculationMode calcMode = CalculationMode::regular;

    // The work balances of a schedule: at the start of the month being worked, that balance
    // cut to cents, and after the month's payment.
    float amortBalance = 0;
    float monthStartBalance = 0;
    float monthEndBalance = 0;

    // Recorded when the first pass of a schedule view ends. payoffMonths goes back to 0 at the
    // start of each view; finalBalance keeps the last recorded balance for the whole stay.
    int payoffMonths = 0;
    float finalBalance = 0;
};

}  // namespace closewrite
