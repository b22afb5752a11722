/*
 * Prints estimates of the worksheet through a print job: the printer is tested, then claimed, the
 * pages are rendered and sent, and the claim is released. The buyer's and seller's pages go out on
 * a claim that is already held while the choice is read. The FHA pages have a path that tests and
 * claims for itself, so it can also be called on its own.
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

std::string askChoice(Console& console) {
    console.locate(23, 20, false);
    console.tone(kChoiceTone, kChoiceTicks);
    console.printLine(cp437("◄B► Buyer ◄S► Seller ◄W► FHA Worksheet"));
    console.locate(23, 59);
    return console.readLine();
}

}  // namespace

void printFhaPages(Desk& desk, Services& services) {
    if (!printerReady(services, 1)) {
        reportPrinterNotReady(desk);
        return;
    }
    const ReportSettings settings = reportSettings(desk);
    PrintJob job(desk, services);
    if (!job.claim()) return;
    ReportText pages = renderFhaPages(desk.worksheet, settings);
    job.send(pages);
    job.release();
}

void printEstimates(Desk& desk, Services& services) {
    if (!printerReady(services, 1)) {
        reportPrinterNotReady(desk);
        return;
    }
    const BuyerSubtotals subtotals = buyerSubtotals(desk.worksheet);
    const ReportSettings settings = reportSettings(desk);
    PrintJob job(desk, services);
    if (!job.claim()) return;
    const std::string choice = askChoice(desk.console);
    if (choice == "W" || choice == "w") {
        // Given up first, because printFhaPages makes a claim of its own.
        job.release();
        printFhaPages(desk, services);
        return;
    }
    // Stays without pages when the line is none of the letters, for example empty or "BS".
    ReportText pages;
    if (choice == "S" || choice == "s") {
        pages = renderSellerPage(desk.worksheet, settings);
    } else if (choice == "B" || choice == "b") {
        pages = renderBuyerPages(desk.worksheet, settings, subtotals);
    }
    job.send(pages);
    job.release();
}

}  // namespace closewrite
