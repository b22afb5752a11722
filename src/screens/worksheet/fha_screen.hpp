#pragma once

namespace closewrite {

struct Desk;

// The FHA acquisition worksheet: the FHA figures of the worksheet on a screen of their own, with
// the check of the seller's share of the closing costs and the entries of the appraised value
// and the additional down payment. It runs the FHA recalculation twice on the way in, once more
// after each edit, and judges the seller's share (program.sellerCostPercent) once per visit.
// It returns with the whole screen cleared in the normal colours.
void fhaWorksheet(Desk& desk);

}  // namespace closewrite
