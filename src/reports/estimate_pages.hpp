#pragma once

#include <string>

#include "model/worksheet.hpp"
#include "reports/report_text.hpp"

namespace closewrite {

// The seller's estimated proceeds: one page, ending with a form feed.
ReportText renderSellerPage(const Worksheet& worksheet, const ReportSettings& settings);
void printSellerPage(ReportWriter& out);

// The two subtotals of the buyer's page 1, worked out before the choice is asked.
struct BuyerSubtotals {
    float nonRecurringCosts = 0;  // buyerNonRecurringCosts: the total less the escrows and fees
    float prepaidCosts = 0;       // buyerPrepaidCosts: the total less the non-recurring costs
};
BuyerSubtotals buyerSubtotals(const Worksheet& worksheet);

// "Conventional", "FHA" or "VA" for the loan type "1", "2" or "3" exactly as stored, else empty.
std::string loanTypeText(const std::string& loanType);

// The buyer's estimated costs: page 1 (loan and payment) and page 2 (the costs).
ReportText renderBuyerPages(const Worksheet& worksheet, const ReportSettings& settings,
                            const BuyerSubtotals& subtotals);
void printBuyerPages(ReportWriter& out, const BuyerSubtotals& subtotals);

}  // namespace closewrite
