/*
 * Turns each cost record into one printed line by following its member pointers into the
 * worksheet, with the side as array index. A null name or rate pointer leaves that part out and
 * the amount still lands in its column.
 */
#include "reports/cost_lines.hpp"

#include "reports/printer_conventions.hpp"

namespace closewrite {

void printCostLines(ReportWriter& out, std::span<const CostReportLine* const> lines, CostSide side,
                    int amountColumn, std::string_view picture) {
    const Worksheet& w = out.worksheet();
    const auto s = static_cast<std::size_t>(side);
    for (const CostReportLine* cost : lines) {
        out.tabTo(15);
        out.print(cost->labels[s]);
        if (cost->name != nullptr) {
            out.tabTo(25);
            out.print(w.*cost->name);
        }
        // The rate pointer is tested per side, so the same cost can show a rate for one party and
        // none for the other.
        if (cost->rates[s] != nullptr) {
            out.tabTo(cost->rateColumn);
            out.print(plainNumber(w.*cost->rates[s]));
            out.print(cost->unit);
        }
        amountAt(out, amountColumn, picture, w.*cost->amounts[s]);
        out.endLine();
    }
}

}  // namespace closewrite
