#pragma once

#include <string>

#include "cli/cli_arguments.hpp"
#include "cli/saved_worksheet.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// Prints one report of a recalculated worksheet to a printer destination, as the worksheet's
// print commands print it, without asking anything: the seller's page, the buyer's two pages,
// the two FHA pages or the amortization schedule at the regular payment. The report is put
// together whole before any of it reaches the destination. Raises CliError: kCliBadFile (naming
// fileName) when the worksheet lacks what the report needs or the report cannot be worked out,
// kCliNotWritten (naming the destination) when the destination cannot take it.
void printReport(ReportKind kind, const Worksheet& worksheet, const std::string& fileName,
                 const AgentSetup& setup, const std::string& destination);

}  // namespace closewrite
