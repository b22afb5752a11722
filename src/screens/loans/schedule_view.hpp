#pragma once

#include "model/amortization_state.hpp"
#include "screens/desk.hpp"

namespace closewrite {

// The schedule on the screen: the first pass on row 19 with the payment in force (the reduced
// payment of a balloon, the extra payment, the adjusted rates), in the adjustable-rate, balloon
// and extra-payment modes the regular schedule on row 20 for comparison, then the summary.
void scheduleView(Desk& desk, AmortizationState& state);

}  // namespace closewrite
