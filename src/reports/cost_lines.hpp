#pragma once

#include <span>
#include <string>
#include <string_view>

#include "reports/report_text.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// One line of a cost list: the label at column 15, then, for some lines, a name from column 25
// or a percent as a plain number from its column followed by its unit, and the amount at the
// list's column.
struct CostLine {
    CostLine(std::string_view label, float Worksheet::*amount) : label(label), amount(amount) {}
    CostLine(std::string_view label, float Worksheet::*amount, std::string Worksheet::*name)
        : label(label), amount(amount), name(name) {}
    CostLine(std::string_view label, float Worksheet::*amount, float Worksheet::*rate,
             int rateColumn, std::string_view unit)
        : label(label), amount(amount), rate(rate), rateColumn(rateColumn), unit(unit) {}

    std::string_view label;
    float Worksheet::*amount;
    std::string Worksheet::*name = nullptr;
    float Worksheet::*rate = nullptr;
    int rateColumn = 0;
    std::string_view unit;
};

void printCostLines(ReportWriter& out, std::span<const CostLine> lines, int amountColumn,
                    std::string_view picture);

// "OTHER  - " at column 15 and the name at column 25, the line left open for its amount.
void printOtherCaption(ReportWriter& out, const std::string& name);

}  // namespace closewrite
