#pragma once

#include <string>

#include "model/worksheet.hpp"
#include "reports/printout.hpp"

namespace closewrite {

// The seller's estimated proceeds: one page, ending with a form feed.
void printSellerPage(Printout& out);

// The two subtotals of the buyer's page 1, worked out before the choice is asked.
struct BuyerSubtotals {
    float nonRecurringCosts = 0;  // buyerNonRecurringCosts: the total less the escrows and fees
    float prepaidCosts = 0;       // buyerPrepaidCosts: the total less the non-recurring costs
};
BuyerSubtotals buyerSubtotals(const Worksheet& worksheet);

// "Conventional", "FHA" or "VA" for the loan type "1", "2" or "3" exactly as stored, else empty.
std::string loanTypeText(const std::string& loanType);

// The buyer's estimated costs: page 1 (loan and payment) and page 2 (the costs).
void printBuyerPages(Printout& out, const BuyerSubtotals& subtotals);

}  // namespace closewrite
