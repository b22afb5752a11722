#pragma once

#include "model/worksheet.hpp"
#include "reports/printout.hpp"
#include "screens/program.hpp"

namespace closewrite {

// Page 1, "FHA ACQUISITION: WORKSHEET": tests the printer itself (the not-ready report when it is
// not ready), claims it and leaves it claimed for page 2.
void printFhaWorksheetPage(Printout& out);
// Page 2, "FHA ACQUISITION: ALLOWABLE CLOSING COST": its own set-up bytes, and the release at
// the end. It prints only on the claim page 1 made.
void printFhaAllowancePage(Printout& out);
// Both pages, one after the other.
void printFhaPages(Program& program);

}  // namespace closewrite
