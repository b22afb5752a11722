#include "cli/chart_command.hpp"

#include <array>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "cli/cli_error.hpp"
#include "platform/file_system.hpp"

namespace closewrite {

namespace {

struct ClosingItem {
    const char* label = "";
    float Worksheet::*seller = nullptr;
    float Worksheet::*buyer = nullptr;
    std::string Worksheet::*name = nullptr;  // the agent's name for an OTHER item
};

using W = Worksheet;
// Items 10 to 29 of the worksheet: together they make the parties' total costs.
const std::array<ClosingItem, 20> kClosingItems{{
    {"Brokerage", &W::brokerageSeller, &W::brokerageBuyer},
    {"Legal fees", &W::legalFeesSeller, &W::legalFeesBuyer},
    {"Survey", &W::surveySeller, &W::surveyBuyer},
    {"Discount points", &W::discountSeller, &W::discountBuyer},
    {"Loan origination", &W::loanOrigSeller, &W::loanOrigBuyer},
    {"Loan balance", &W::loanBalanceSeller, &W::loanBalanceBuyer},
    {"PMI/MIP escrow", &W::mipEscrowSeller, &W::mipEscrowBuyer},
    {"Inspections", &W::inspectionsSeller, &W::inspectionsBuyer},
    {"Tax escrow", &W::taxEscrowSeller, &W::taxEscrowBuyer},
    {"Title insurance", &W::titleInsuranceSeller, &W::titleInsuranceBuyer},
    {"Hazard insurance escrow", &W::hazardEscrowSeller, &W::hazardEscrowBuyer},
    {"Transfer fee", &W::transferFeeSeller, &W::transferFeeBuyer},
    {"Other escrow", &W::otherEscrowSeller, &W::otherEscrowBuyer},
    {"Other", &W::otherCost1Seller, &W::otherCost1Buyer, &W::otherCost1Name},
    {"Other", &W::otherCost2Seller, &W::otherCost2Buyer, &W::otherCost2Name},
    {"Credit report", &W::creditReportSeller, &W::creditReportBuyer},
    {"Recording fees", &W::recordingSeller, &W::recordingBuyer},
    {"PMI/MIP/VA", &W::pmiMipVaSeller, &W::pmiMipVaBuyer},
    {"Appraisal", &W::appraisalSeller, &W::appraisalBuyer},
    {"Warranty", &W::warrantySeller, &W::warrantyBuyer},
}};

// An amount of the worksheet to the nearest cent.
Cents centsOf(float amount, const std::string& fileName) {
    const auto cents = scaledFigure(amount, 100);
    if (!cents) throw CliError(kCliBadFile, fileName + ": an amount is too large for a chart");
    return *cents;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string itemLabel(const ClosingItem& item, const Worksheet& w) {
    if (item.name == nullptr) return item.label;
    const std::string name = trimmed(toUtf8(w.*item.name));
    return name.empty() ? item.label : std::string(item.label) + ": " + name;
}

}  // namespace

LoanChart loanChartOf(const Worksheet& w, const std::string& fileName,
                      const std::optional<LoanSchedules>& schedules) {
    LoanChart chart;
    chart.subtitle = trimmed(toUtf8(w.propertyAddress));
    if (!schedules) {
        chart.title = "Sale price " + dollarsText(centsOf(w.salePrice, fileName)) + ", no loan";
    } else {
        chart.title = loanWords(schedules->loan);
        if (schedules->extra) {
            chart.subtitle += (chart.subtitle.empty() ? "" : " - ") + std::string("with ") +
                              dollarsText(*schedules->extra) + " extra principal each month";
        }
        chart.loanAmount = schedules->loan.amount;
        chart.schedule =
            schedules->withoutExtra ? schedules->withoutExtra->rows : schedules->schedule.rows;
        if (schedules->extra) chart.withExtra = schedules->schedule.rows;
    }
    for (const ClosingItem& item : kClosingItems) {
        const std::string label = itemLabel(item, w);
        chart.sellerCosts.push_back({label, centsOf(w.*item.seller, fileName)});
        chart.buyerCosts.push_back({label, centsOf(w.*item.buyer, fileName)});
    }
    chart.sellersNetProceeds = centsOf(w.sellersNetProceeds, fileName);
    chart.buyersCashAtClosing = centsOf(w.buyersCostAtClosing, fileName);
    return chart;
}

void writeLoanChart(const Worksheet& worksheet, const std::string& fileName,
                    std::optional<Cents> extra, const std::string& output) {
    const LoanChart chart =
        loanChartOf(worksheet, fileName, loanSchedulesIfAny(worksheet, fileName, extra));
    try {
        replaceFile(output, drawChart(chart, chartFormatOf(output).value_or(ChartFormat::pdf)));
    } catch (const Failure& failure) {
        // The file layer names the path itself; it is said once, at the front.
        std::string reason = failure.what();
        if (reason.starts_with(output + ": ")) reason.erase(0, output.size() + 2);
        throw CliError(kCliNotWritten, output + ": the chart cannot be written (" + reason + ")");
    }
}

}  // namespace closewrite
