#include "reports/cost_lines.hpp"

#include "reports/printer_conventions.hpp"

namespace closewrite {

void printOtherCaption(ReportWriter& out, const std::string& name) {
    out.tabTo(15);
    out.print("OTHER  - ");
    out.tabTo(25);
    out.print(name);
}

void printCostLines(ReportWriter& out, std::span<const CostLine> lines, int amountColumn,
                    std::string_view picture) {
    const Worksheet& w = out.worksheet();
    for (const CostLine& cost : lines) {
        out.tabTo(15);
        out.print(cost.label);
        if (cost.name != nullptr) {
            out.tabTo(25);
            out.print(w.*cost.name);
        }
        if (cost.rate != nullptr) {
            out.tabTo(cost.rateColumn);
            out.print(plainNumber(w.*cost.rate));
            out.print(cost.unit);
        }
        amountAt(out, amountColumn, picture, w.*cost.amount);
        out.endLine();
    }
}

}  // namespace closewrite
