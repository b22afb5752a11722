/*
 * Prints worksheet reports in stages: test the printer, render the chosen pages into a ReportText,
 * then claim the printer, send and release. Rendering finishes before the claim, so the printer is
 * held just for the sending. Both public functions share one claim-and-send helper.
 */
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

// The choice is read before the printer is claimed, so that a choice of nothing leaves no trace
// at the destination; row 23 is blank again once it is read.
std::string askChoice(Console& console) {
    console.locate(23, 20, false);
    console.tone(kChoiceTone, kChoiceTicks);
    // Converted to CP437, an arrow takes one column, so the prompt fills 38 columns, 20 to 57, and
    // the answer at 59 follows one blank.
    console.printLine(cp437("◄B► Buyer ◄S► Seller ◄W► FHA Worksheet"));
    console.locate(23, 59);
    std::string choice = console.readLine();
    console.locate(23, 1, false);
    console.print(std::string(80, ' '));
    return choice;
}

void printPages(Ui& ui, Services& services, ReportText& pages) {
    PrintJob job(ui, services);
    // A refused claim drops the rendered pages: nothing is sent and release is not called.
    if (!job.claim()) return;
    job.send(pages);
    job.release();
}

}  // namespace

void printFhaPages(Desk& desk, Services& services) {
    if (!printerReady(services, 1)) {
        reportPrinterNotReady(desk);
        return;
    }
    ReportText pages = renderFhaPages(desk.worksheet, reportSettings(desk, services.files));
    printPages(desk, services, pages);
}

void printEstimates(Desk& desk, Services& services) {
    if (!printerReady(services, 1)) {
        reportPrinterNotReady(desk);
        return;
    }
    const BuyerSubtotals subtotals = buyerSubtotals(desk.worksheet);
    const ReportSettings settings = reportSettings(desk, services.files);
    const std::string choice = askChoice(desk.console);
    if (choice == "W" || choice == "w") {
        // This path tests the printer and gathers its settings afresh, so the subtotals and
        // settings taken above go unused.
        printFhaPages(desk, services);
        return;
    }
    ReportText pages;
    if (choice == "S" || choice == "s") {
        pages = renderSellerPage(desk.worksheet, settings);
    } else if (choice == "B" || choice == "b") {
        pages = renderBuyerPages(desk.worksheet, settings, subtotals);
    } else {
        return;
    }
    printPages(desk, services, pages);
}

}  // namespace closewrite
