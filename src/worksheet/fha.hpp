#pragma once

#include "setup/title_rate_table.hpp"
#include "worksheet/worksheet.hpp"

namespace closewrite {

// The FHA recalculation: in two passes (the automatic title premiums on the sale price, then on
// the loan amount) the adjusted price, minimum down payment, maximum mortgage, appraisal limit,
// base loan, up-front MIP, loan amount and the loan-dependent amounts; then the down payment,
// monthly MIP, principal and interest, buyersCostAtClosing and fhaTotalPayment. The totals it
// leaves are those taken in the second pass, before that pass changed the loan-dependent amounts.
// conventionalMark is left to the loan-type derivation.
void fhaRecalculate(Worksheet& worksheet, const TitleRateTable& rates);

}  // namespace closewrite
