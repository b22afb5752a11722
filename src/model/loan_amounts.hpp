#pragma once

#include "model/worksheet.hpp"

namespace closewrite {

// The amounts figured on the base loan (loanAmount − financedFee): intangible tax, deed and note
// stamps, and the sums of items 11 and 26 that contain them, in that order.
void updateLoanDependentAmounts(Worksheet& worksheet);

// The discount (item 13) and loan origination (item 14) amounts from their percents, on the full
// loanAmount.
void updateLoanPercentAmounts(Worksheet& worksheet);

}  // namespace closewrite
