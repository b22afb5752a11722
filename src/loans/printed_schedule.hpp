#pragma once

#include <functional>

#include "reports/printout.hpp"
#include "screens/program.hpp"

namespace closewrite {

// The full regular schedule of the worksheet's loan on the printer, at the payment in force on
// the amortization worksheet, with a summary after every twelfth payment. ESC stops it.
void printAmortizationSchedule(Program& program);

// The pages of the schedule after the printer's set-up bytes and before the form feed: the
// header, then the payment lines until no payment is left or stop() says so (asked after each
// payment).
void printScheduleLines(Printout& out, const std::function<bool()>& stop);

}  // namespace closewrite
