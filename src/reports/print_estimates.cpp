/*
 * Runs the print dialogue: it checks the printer, claims it, asks which report is wanted and
 * prints that one. An answer that matches no choice prints nothing and just gives the claim back.
 */
#include "reports/print_estimates.hpp"

#include <string>

#include "console/cp437.hpp"
#include "reports/estimate_pages.hpp"
#include "reports/fha_pages.hpp"
#include "reports/printer_conventions.hpp"
#include "reports/printout.hpp"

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

void printEstimates(Program& program) {
    if (!printerReady(program, 1)) {
        reportPrinterNotReady(program);
        return;
    }
    const BuyerSubtotals subtotals = buyerSubtotals(program.worksheet);
    Printout out(program);
    if (!out.claim()) return;
    const std::string choice = askChoice(program.console);
    if (choice == "W" || choice == "w") {
        // The FHA pages claim the printer through a Printout of their own, so this claim has to go
        // first. The release at the end then finds nothing pending and nothing claimed, and does
        // nothing.
        out.release();
        printFhaPages(program);
    } else if (choice == "S" || choice == "s") {
        printSellerPage(out);
    } else if (choice == "B" || choice == "b") {
        printBuyerPages(out, subtotals);
    }
    out.release();
}

}  // namespace closewrite
