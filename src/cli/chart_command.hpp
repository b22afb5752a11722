#pragma once

#include <optional>
#include <string>

#include "cli/loan_schedule.hpp"
#include "model/worksheet.hpp"
#include "platform/chart/loan_chart.hpp"

namespace closewrite {

// The chart of a worksheet: its loan from the exact schedules (none for a cash sale), and the
// seller's and the buyer's closing costs by item (items 10 to 29) with the seller's net
// proceeds and the buyer's cash at closing.
// Raises CliError (kCliBadFile) naming the file when an amount is too large to be drawn.
LoanChart loanChartOf(const Worksheet& worksheet, const std::string& fileName,
                      const std::optional<LoanSchedules>& schedules);

// Draws the chart of a worksheet into the file `output` (its ending gives the format), replacing
// it whole. Raises CliError: kCliBadFile when the worksheet's loan has no schedule or an extra
// payment is asked for without a loan, kCliNotWritten when the file cannot be written.
void writeLoanChart(const Worksheet& worksheet, const std::string& fileName,
                    std::optional<Cents> extra, const std::string& output);

}  // namespace closewrite
