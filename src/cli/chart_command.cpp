/*
 * Turns a worksheet into a chart for the seller, the buyer or both, and writes it to a file.
 * Control runs from the loan schedules, which a seller's chart goes without, to a filled chart
 * structure, and from there to drawing and replacing the output. Amounts taken from the worksheet
 * pass through one conversion to cents that raises an error when a figure does not fit. The steps
 * share no state: worksheet, file name and party are handed along, the file name serving only for
 * messages.
 */
#include "cli/chart_command.hpp"

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "cli/cli_error.hpp"
#include "model/worksheet_items.hpp"
#include "platform/file_system.hpp"

namespace closewrite {

namespace {

// An amount of the worksheet to the nearest cent.
Cents centsOf(float amount, const std::string& fileName) {
    const auto cents = scaledFigure(amount, 100);
    if (!cents) throw CliError(kCliBadFile, fileName + ": an amount is too large for a chart");
    return *cents;
}

// Strips spaces only, not tabs; text that is empty or all spaces gives "". For "  ab " the first
// kept index is 2 and the last 3, so 3 - 2 + 1 = 2 characters remain.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The bar's label: the item's, and after it the cost's own name when it has one.
std::string itemLabel(const WorksheetItem& item, const Worksheet& w) {
    if (item.text == nullptr) return item.cost.chartLabel;
    // The member pointer picks this item's name field in the worksheet; a blank name falls back to
    // the plain label, so no label ends in a dangling ": ".
    const std::string name = trimmed(toUtf8(w.*item.text));
    return name.empty() ? item.cost.chartLabel : std::string(item.cost.chartLabel) + ": " + name;
}

}  // namespace

ChartParty chartPartyOf(PacketFor forWhom) {
    switch (forWhom) {
        case PacketFor::seller:
            return ChartParty::seller;
        case PacketFor::buyer:
            return ChartParty::buyer;
        case PacketFor::both:
            break;
    }
    return ChartParty::both;
}

std::optional<LoanSchedules> chartSchedules(const Worksheet& w, const std::string& fileName,
                                            std::optional<Cents> extra, ChartParty party,
                                            const std::string& what) {
    if (party != ChartParty::seller) return loanSchedulesIfAny(w, fileName, extra);
    if (extra) {
        throw CliError(kCliBadUsage, "--extra pays more on the buyer's loan, which the seller's " +
                                         what + " does not show");
    }
    return std::nullopt;
}

LoanChart loanChartOf(const Worksheet& w, const std::string& fileName,
                      const std::optional<LoanSchedules>& schedules, ChartParty party) {
    LoanChart chart;
    chart.party = party;
    chart.subtitle = trimmed(toUtf8(w.propertyAddress));
    // Each flag excludes only the opposite party, so for both parties the two are true and both
    // sets of costs are filled.
    const bool forSeller = party != ChartParty::buyer;
    const bool forBuyer = party != ChartParty::seller;
    if (!forBuyer) {
        chart.title = "Sale price " + dollarsText(centsOf(w.salePrice, fileName));
        chart.salePrice = centsOf(w.salePrice, fileName);
        chart.totalSellersCost = centsOf(w.totalSellersCost, fileName);
        chart.sellerCredits = centsOf(w.sellerCredits, fileName);
    } else if (!schedules) {
        chart.title = "Sale price " + dollarsText(centsOf(w.salePrice, fileName)) + ", no loan";
    } else {
        chart.title = loanWords(schedules->loan);
        if (schedules->extra) {
            chart.subtitle += (chart.subtitle.empty() ? "" : " - ") + std::string("with ") +
                              dollarsText(*schedules->extra) + " extra principal each month";
        }
        chart.loanAmount = schedules->loan.amount;
        // With an extra payment, schedule.rows already includes it, so the plain loan comes from
        // withoutExtra and the accelerated rows go into withExtra.
        chart.schedule =
            schedules->withoutExtra ? schedules->withoutExtra->rows : schedules->schedule.rows;
        if (schedules->extra) chart.withExtra = schedules->schedule.rows;
    }
    // The bars of the cost items, which together make the parties' total costs.
    for (const WorksheetItem* item : costItems()) {
        const std::string label = itemLabel(*item, w);
        if (forSeller) {
            // Index 0 holds the seller's amount and 1 the buyer's. Zero amounts are kept, so for
            // both parties the two lists match in order and labels.
            chart.sellerCosts.push_back({label, centsOf(w.*item->cost.amounts[0], fileName)});
        }
        if (forBuyer) {
            chart.buyerCosts.push_back({label, centsOf(w.*item->cost.amounts[1], fileName)});
        }
    }
    if (forSeller) chart.sellersNetProceeds = centsOf(w.sellersNetProceeds, fileName);
    if (forBuyer) chart.buyersCashAtClosing = centsOf(w.buyersCostAtClosing, fileName);
    return chart;
}

void writeLoanChart(const Worksheet& worksheet, const std::string& fileName,
                    std::optional<Cents> extra, const std::string& output, ChartParty party) {
    // Built before the try, so errors in the worksheet or usage keep their own code and the output
    // is still untouched.
    const LoanChart chart = loanChartOf(
        worksheet, fileName, chartSchedules(worksheet, fileName, extra, party, "chart"), party);
    try {
        // An ending that names no known format is drawn as PDF.
        replaceFile(output, drawChart(chart, chartFormatOf(output).value_or(ChartFormat::pdf)));
    } catch (const Failure& failure) {
        // The file layer names the path itself; it is said once, at the front.
        std::string reason = failure.what();
        // For output "a.pdf", the reason "a.pdf: disk full" loses 5 + 2 characters and becomes
        // "disk full".
        if (reason.starts_with(output + ": ")) reason.erase(0, output.size() + 2);
        throw CliError(kCliNotWritten, output + ": the chart cannot be written (" + reason + ")");
    }
}

}  // namespace closewrite
