#pragma once

#include "model/amortization_state.hpp"
#include "screens/desk.hpp"

namespace closewrite {

// Option 4: the rates of the 2nd to 5th year, then the adjustable-rate calculation.
void adjustableRateMortgage(Desk& desk, AmortizationState& state);

// The entry of the four rates, one key at a time: ENTER on a year reads its rate, any other
// character passes over it (a cursor key, two characters, passes over two years).
void enterAdjustableRates(Ui& ui, AmortizationState& state);

// The payments of the 2nd to 5th year over the first five years of the loan; the rate and term
// of the worksheet are put back at the end.
void calculateAdjustableRate(Desk& desk, AmortizationState& state);

}  // namespace closewrite
