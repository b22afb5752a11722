#pragma once

#include "model/amortization_state.hpp"
#include "screens/desk.hpp"
#include "screens/services.hpp"

namespace closewrite {

// The amortization worksheet on the worksheet's loan, until Q; the screen is then cleared in the
// normal colours. The payment figures it wrote stay in the worksheet; the rate and the term are
// always as they were.
void amortizationWorksheet(Desk& desk, Services& services);

// Key A: print or view the schedule, or neither (Q).
void amortizeChoices(Desk& desk, Services& services, AmortizationState& state);

}  // namespace closewrite
