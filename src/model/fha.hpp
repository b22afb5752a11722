#pragma once

#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// The FHA recalculation: in two passes (the automatic title premiums on the sale price, then on
// the loan amount) the adjusted price, minimum down payment, maximum mortgage, appraisal limit,
// base loan, up-front MIP, loan amount and the loan-dependent amounts; then the down payment,
// monthly MIP, principal and interest, buyersCostAtClosing and fhaTotalPayment. The totals it
// leaves are those taken in the second pass, before that pass changed the loan-dependent amounts.
// conventionalMark is left to the loan-type derivation.
void fhaRecalculate(Worksheet& worksheet, const TitleRateTable& rates);

// One month of FHA mortgage insurance, before rounding: (loanAmount − financedFee) × 0.0004151,
// rounded once.
float monthlyMipOf(const Worksheet& worksheet);

// The FHA minimum down payment on a sale price: 3 % below $50,000, else $750 and 5 % of what is
// above $25,000.
float fhaMinimumDownOf(float salePrice);

}  // namespace closewrite
