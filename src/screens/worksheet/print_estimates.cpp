#include "screens/worksheet/print_estimates.hpp"

#include <string>

#include "base/cp437.hpp"
#include "reports/estimate_pages.hpp"
#include "reports/fha_pages.hpp"
#include "screens/print_job.hpp"

namespace closewrite {

namespace {

constexpr int kChoiceTone = 2000;
constexpr int kChoiceTicks = 3;

std::string askChoice(Console& console) {
    console.locate(23, 20, false);
    console.tone(kChoiceTone, kChoiceTicks);
    console.printLine(cp437("◄B► Buyer ◄S► Seller ◄W► FHA Worksheet"));
    console.locate(23, 59);
    return console.readLine();
}

}  // namespace

void printFhaPages(Program& program) {
    if (!printerReady(program, 1)) {
        reportPrinterNotReady(program);
        return;
    }
    const ReportSettings settings = reportSettings(program);
    PrintJob job(program, program);
    if (!job.claim()) return;
    ReportText pages = renderFhaPages(program.worksheet, settings);
    job.send(pages);
    job.release();
}

void printEstimates(Program& program) {
    if (!printerReady(program, 1)) {
        reportPrinterNotReady(program);
        return;
    }
    const BuyerSubtotals subtotals = buyerSubtotals(program.worksheet);
    const ReportSettings settings = reportSettings(program);
    PrintJob job(program, program);
    if (!job.claim()) return;
    const std::string choice = askChoice(program.console);
    if (choice == "W" || choice == "w") {
        job.release();
        printFhaPages(program);
        return;
    }
    ReportText pages;
    if (choice == "S" || choice == "s") {
        pages = renderSellerPage(program.worksheet, settings);
    } else if (choice == "B" || choice == "b") {
        pages = renderBuyerPages(program.worksheet, settings, subtotals);
    }
    job.send(pages);
    job.release();
}

}  // namespace closewrite
