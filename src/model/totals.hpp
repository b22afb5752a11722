#pragma once

#include "model/worksheet.hpp"

namespace closewrite {

// totalSellersCost and totalBuyersCost: the twenty amounts of items 10 to 29 of each column,
// added in a fixed grouping (pairs, then groups, then the groups in turn) that the single
// rounding of every partial sum makes part of the result.
void computeTotals(Worksheet& worksheet);

// sellersNetProceeds and buyersCostAtClosing from the current totals.
void computeNetResults(Worksheet& worksheet);

// The buyer's cash to close: downPayment − earnestMoney + totalBuyersCost, rounded once.
float cashToClose(const Worksheet& worksheet);

}  // namespace closewrite
