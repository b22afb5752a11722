/*
 * Takes a report from worksheet to printer destination in a fixed order: check that the worksheet
 * suits the report, open the port and ask its status, render all the bytes, then deliver them.
 * Rendering ends before delivery begins, so a figure that cannot be worked out sends no report
 * bytes. Failures on the worksheet's side end as kCliBadFile and those of the destination as
 * kCliNotWritten.
 */
#include "cli/report_command.hpp"

#include "base/failure.hpp"
#include "base/number_text.hpp"
#include "cli/cli_error.hpp"
#include "cli/report_delivery.hpp"
#include "cli/saved_worksheet.hpp"
#include "model/codes.hpp"
#include "model/loan_type.hpp"
#include "platform/printer/printer_destination.hpp"
#include "reports/estimate_pages.hpp"
#include "reports/fha_pages.hpp"
#include "reports/printer_conventions.hpp"
#include "reports/schedule_pages.hpp"

namespace closewrite {

namespace {

// The longest term the worksheet's term entry takes (three digits); a schedule beyond it would
// run on for millions of lines.
constexpr float kLongestTerm = 999;

[[noreturn]] void badFile(const std::string& fileName, const std::string& why) {
    throw CliError(kCliBadFile, fileName + ": " + why);
}

// The seller's and buyer's reports pass without a check; the other two have conditions of their
// own.
void checkReportFits(ReportKind kind, const Worksheet& w, const std::string& fileName) {
    if (kind == ReportKind::fha && !isFhaLoan(w)) {
        badFile(fileName, std::string("the fha report is for an FHA loan, not a ") +
                              (loanTypeOf(w) == LoanType::va ? "VA" : "conventional") + " loan");
    }
    if (kind != ReportKind::schedule) return;
    // Written as a negated "all above 0" so that a NaN, which compares false with everything, is
    // refused along with zero and negative figures. Put as "any at or below 0" it would let a NaN
    // through.
    if (!(w.loanAmount > 0 && w.interestRate > 0 && w.termYears > 0)) {
        badFile(fileName, "no loan to amortize (the loan amount, rate and term must be above 0)");
    }
    if (w.termYears > kLongestTerm) badFile(fileName, "the term is longer than 999 years");
}

std::string reportBytes(ReportKind kind, const Worksheet& worksheet,
                        const ReportSettings& settings) {
    switch (kind) {
        case ReportKind::seller:
            return renderSellerPage(worksheet, settings).bytes();
        case ReportKind::buyer:
            return renderBuyerPages(worksheet, settings, buyerSubtotals(worksheet)).bytes();
        case ReportKind::fha:
            return renderFhaPages(worksheet, settings).bytes();
        case ReportKind::schedule:
            return renderSchedule(worksheet, settings).bytes();
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new kind is not handled.
    return {};
}

}  // namespace

void printReport(ReportKind kind, const Worksheet& worksheet, const std::string& fileName,
                 const AgentSetup& setup, const std::string& destination) {
    checkReportFits(kind, worksheet, fileName);
    // A destination starting with '|' is not compared as a path. A file that does not exist yet
    // passes too, since isSameFile is false for it.
    if (!destination.starts_with('|') && isSameFile(destination, fileName)) {
        throw CliError(kCliBadUsage,
                       destination + ": the printer destination is the worksheet file");
    }
    // No screen waits here: the command is given time to finish, so that its exit status counts;
    // one still running then is ended, and the report has failed.
    const auto port =
        makePrinterPort(destination, {.finish = std::chrono::seconds(10), .endUnfinished = true});
    // Asked before rendering, so a destination that is not ready is reported ahead of any fault in
    // the figures.
    if (!statusIsReady(port->status())) {
        throw CliError(kCliNotWritten, destination + ": the printer destination cannot be written");
    }
    const ReportSettings settings{.printer = printerModel(setup.settings.printerType),
                                  .agentName = setup.settings.agentName,
                                  .date = dateText()};
    std::string bytes;
    try {
        bytes = reportBytes(kind, worksheet, settings);
    } catch (const Failure&) {
        badFile(fileName, "the report cannot be worked out; nothing was printed");
    }
    try {
        deliverReport(*port, destination, bytes);
    } catch (const Failure& failure) {
        // A failure of the file itself names it already.
        const std::string what = failure.what();
        throw CliError(kCliNotWritten,
                       what.starts_with(destination + ": ") ? what : destination + ": " + what);
    }
}

}  // namespace closewrite
