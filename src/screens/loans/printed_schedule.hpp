#pragma once

#include "screens/desk.hpp"
#include "screens/services.hpp"

namespace closewrite {

// The full regular schedule of the worksheet's loan on the printer, at the payment in force on
// the amortization worksheet, with a summary after every twelfth payment. The lines go to the
// printer as they are worked out; ESC (looked for after each payment) stops it.
void printAmortizationSchedule(Desk& desk, Services& services);

}  // namespace closewrite
