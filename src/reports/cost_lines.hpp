#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/worksheet_items.hpp"
#include "reports/report_text.hpp"

namespace closewrite {

// The side of the printed cost lists, as it indexes a cost line's labels, amounts and rates.
enum class CostSide : std::size_t { seller = 0, buyer = 1 };

// The side's cost lines (see CostReportLine), the amounts at the list's column.
void printCostLines(ReportWriter& out, std::span<const CostReportLine* const> lines, CostSide side,
                    int amountColumn, std::string_view picture);

// "OTHER  - " at column 15 and the name at column 25, the line left open for its amount.
void printOtherCaption(ReportWriter& out, const std::string& name);

}  // namespace closewrite
