#pragma once

#include <optional>
#include <string>

#include "cli/cli_arguments.hpp"
#include "cli/loan_schedule.hpp"
#include "model/worksheet.hpp"
#include "platform/chart/loan_chart.hpp"

namespace closewrite {

// The party a chart or a packet is made for, as --for names it.
ChartParty chartPartyOf(PacketFor forWhom);

// The schedules a party's chart (and packet) draws: none for the seller, whose estimate shows no
// loan, nor for a worksheet without a loan. Raises CliError: kCliBadUsage when an extra payment
// is asked for in the seller's `what` ("chart", "packet"), which shows no loan to pay it on;
// kCliBadFile naming the file as loanSchedulesIfAny does.
std::optional<LoanSchedules> chartSchedules(const Worksheet& worksheet, const std::string& fileName,
                                            std::optional<Cents> extra, ChartParty party,
                                            const std::string& what);

// The chart of a worksheet for a party: for the buyer its loan from the exact schedules (none
// for a cash sale), the buyer's closing costs by item (items 10 to 29) and the cash at closing;
// for the seller the sale price, the seller's costs by item, the credits and the net proceeds;
// for both all of it, the seller's way from the price to the proceeds left out for the loan.
// Nothing of the other party goes into a party's chart. Raises CliError (kCliBadFile) naming the
// file when an amount is too large to be drawn.
LoanChart loanChartOf(const Worksheet& worksheet, const std::string& fileName,
                      const std::optional<LoanSchedules>& schedules,
                      ChartParty party = ChartParty::both);

// Draws the party's chart of a worksheet into the file `output` (its ending gives the format),
// replacing it whole. Raises CliError: kCliBadUsage for an extra payment in the seller's chart,
// kCliBadFile when the worksheet's loan has no schedule or an extra payment is asked for without
// a loan, kCliNotWritten when the file cannot be written.
void writeLoanChart(const Worksheet& worksheet, const std::string& fileName,
                    std::optional<Cents> extra, const std::string& output,
                    ChartParty party = ChartParty::both);

}  // namespace closewrite
