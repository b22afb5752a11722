#pragma once

#include <functional>

#include "model/worksheet.hpp"
#include "reports/report_text.hpp"

namespace closewrite {

// The full regular schedule of the worksheet's loan at its monthly payment, with a summary after
// every twelfth payment: the printer's set-up bytes, the header, every payment and the form
// feed. Raises Failure when a figure cannot be worked out.
ReportText renderSchedule(const Worksheet& worksheet, const ReportSettings& settings);

// The schedule in its parts, for a printer that is sent it as it goes: the set-up bytes and the
// header; then the payment lines until no payment is left or goOn() (asked after each payment's
// lines, the last one's too) says no, raising Failure when a figure cannot be worked out (the
// lines before it written); then the form feed (formFeed).
void printScheduleStart(ReportWriter& out);
void printSchedulePayments(ReportWriter& out, const std::function<bool()>& goOn);

}  // namespace closewrite
