#pragma once

#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// The loan-type derivation: from loanType, feeFinanced and the item-27 percents it sets the loan
// amount, the financed fee, the item-27 amounts and the loan-type marks; an FHA loan runs the FHA
// recalculation. An empty or unknown code is a conventional loan without financed fee, and
// feeFinanced becomes "N". Callers run updateLoanDependentAmounts() after it.
void deriveLoanTerms(Worksheet& worksheet, const TitleRateTable& rates);

// The three loan-type marks of the worksheet form, each "X" or empty.
void setLoanTypeMarks(Worksheet& worksheet, const char* conventional, const char* fha,
                      const char* va);

}  // namespace closewrite
