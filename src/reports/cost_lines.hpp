#pragma once

#include <span>
#include <string_view>

#include "model/worksheet_items.hpp"
#include "reports/report_text.hpp"

namespace closewrite {

// The side of the printed cost lists, as it indexes a cost line's labels, amounts and rates.
enum class CostSide : std::size_t { seller = 0, buyer = 1 };

// The side's cost lines (see CostReportLine), the amounts at the list's column.
void printCostLines(ReportWriter& out, std::span<const CostReportLine* const> lines, CostSide side,
                    int amountColumn, std::string_view picture);

}  // namespace closewrite
