#pragma once

#include "model/worksheet.hpp"
#include "reports/report_text.hpp"

namespace closewrite {

// The two FHA pages, one after the other, each with its own set-up bytes: page 1 "FHA
// ACQUISITION: WORKSHEET", page 2 "FHA ACQUISITION: ALLOWABLE CLOSING COST". A printer takes them
// on one claim.
ReportText renderFhaPages(const Worksheet& worksheet, const ReportSettings& settings);

// The pages one by one.
void printFhaWorksheetPage(ReportWriter& out);
void printFhaAllowancePage(ReportWriter& out);

}  // namespace closewrite
