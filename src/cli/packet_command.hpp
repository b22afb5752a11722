#pragma once

#include <optional>
#include <string>

#include "cli/cli_arguments.hpp"
#include "cli/loan_schedule.hpp"
#include "cli/saved_worksheet.hpp"
#include "model/worksheet.hpp"
#include "platform/pdf/packet_pdf.hpp"

namespace closewrite {

// The schedule as a client reads it: the payments by year with their totals (and with an extra
// payment what it saves), then every month.
PacketTable yearlyTable(const LoanSchedules& schedules);
PacketTable monthlyTable(const LoanSchedules& schedules);

// Writes the packet a client is sent, one PDF replaced whole: the estimate pages as the .pdf
// printer prints them (the seller's, the buyer's and an FHA loan's two pages with the buyer's),
// the party's chart page (loanChartOf), and for a loan (not for the seller alone) the schedule's
// pages: a party's packet carries only what that party's estimate carries, both is the agent's
// whole copy. Raises CliError: kCliBadUsage when the output is the worksheet itself or an extra
// payment is asked for in the seller's packet, which shows no loan, kCliBadFile (naming fileName)
// when the worksheet lacks what the packet needs (an extra payment without a loan, a loan without
// a schedule), kCliNotWritten (naming the output) when the PDF cannot be drawn or written.
void writePacket(const Worksheet& worksheet, const std::string& fileName, const AgentSetup& setup,
                 PacketFor forWhom, std::optional<Cents> extra, const std::string& output);

}  // namespace closewrite
