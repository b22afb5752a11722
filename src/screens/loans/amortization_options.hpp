#pragma once

#include "model/amortization_state.hpp"
#include "screens/desk.hpp"

namespace closewrite {

// Option 1: the additional monthly payment, then the recalculation.
void enterAdditionalPayment(Desk& desk, AmortizationState& state);
// Option 2: the irregular payment, classified against the first month's interest and the
// payment in force, then the recalculation.
void enterIrregularPayment(Desk& desk, AmortizationState& state);
// Option 3: the available payment and the loan balance it carries.
void enterAvailablePayment(Desk& desk, AmortizationState& state);

// The payment in force after options 1 and 2: the reduced payment of a balloon, or else the
// regular one; then the screen's figures.
void recalculatePayment(Desk& desk, AmortizationState& state);

}  // namespace closewrite
