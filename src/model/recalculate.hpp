#pragma once

#include <functional>

#include "base/failure.hpp"
#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// Told of each step of a recalculation that failed; the steps after it still run, as they do on
// the worksheet screen.
using StepFailed = std::function<void(const Failure&)>;

// What the worksheet screen works out before it shows the item values: the loan-type derivation
// (an FHA loan's FHA recalculation included), the amounts that follow the loan and its percents,
// and who pays the title policy.
void settleWorksheetValues(Worksheet& worksheet, const TitleRateTable& rates,
                           const StepFailed& stepFailed);

// The worksheet as its screen shows it once opened: the values settled, then the totals, the net
// results and the payment, in the order of the screen's first pass.
void recalculateWorksheet(Worksheet& worksheet, const TitleRateTable& rates,
                          const StepFailed& stepFailed);

}  // namespace closewrite
