/*
 * Prints the seller's page from figures the worksheet already holds. Nothing is added up here, so
 * the totals must be settled before printSellerPage runs. renderSellerPage passes that function to
 * renderReport, and the page is then written strictly from top to bottom, from the set-up bytes to
 * the form feed.
 */
#include "reports/cost_lines.hpp"
#include "reports/estimate_pages.hpp"
#include "reports/printer_conventions.hpp"

namespace closewrite {

namespace {

// The caption has columns 17 to 34, so 18 characters are the most that fit before the amount.
void creditLine(ReportWriter& out, std::string_view caption, float amount) {
    out.tabTo(17);
    out.print(caption);
    amountAt(out, 35, "$#######.##", amount);
    out.endLine();
}

}  // namespace

void printSellerPage(ReportWriter& out) {
    const Worksheet& w = out.worksheet();
    sendPrinterSetup(out);
    out.lines(3, "  ");
    out.tabTo(15);
    out.print("                  SELLER'S ESTIMATED PROCEEDS");
    out.line("  ");
    out.line("  ");
    out.lines(2, " ");
    out.lines(2, "  ");

    out.tabTo(15);
    out.print("SELLER: ");
    out.tabTo(25);
    out.print(w.sellerName);
    out.tabTo(60);
    out.print("Date");
    lineAt(out, 65, out.date());

    out.tabTo(15);
    out.print("ADDRESS:");
    out.tabTo(25);
    out.print(w.propertyAddress);
    lineAt(out, 65, "  ");
    ruleLine(out);
    out.line("  ");

    captionLine(out, "CONTRACT SALES PRICE..........", 64, "$#######.##", w.salePrice);
    // The blank leading this picture stands where the others have "$": 11 characters from column
    // 64 end in column 74, as do the 10 dashes from column 65.
    captionLine(out, "LESS: ESTIMATED SELLER'S COST.", 64, " #######.##", w.totalSellersCost);
    captionLine(out, "CREDITS ......................", 64, " #######.##", w.sellerCredits);
    lineAt(out, 65, "----------");
    captionLine(out, "ESTIMATED NET PROCEEDS........", 64, "$#######.##", w.sellersNetProceeds);
    ruleLine(out);
    out.line("  ");

    out.print("                                 SELLER'S ESTIMATED COSTS ");
    out.line("  ");
    out.line("  ");
    printCostLines(out, costReportLines(), CostSide::seller, 65, "#######.##");
    lineAt(out, 65, "----------");
    // This is the worksheet's own total, not a sum of the lines just printed.
    captionLine(out, "TOTAL ESTIMATED SELLER'S COST ", 64, "$#######.##", w.totalSellersCost);
    out.line();
    out.line(" ");

    lineAt(out, 15, "CREDITS:");
    creditLine(out, "TAXES", w.creditTaxes);
    creditLine(out, "INTEREST", w.creditInterest);
    creditLine(out, "OTHER", w.creditOther);
    out.line(" ");
    lineAt(out, 15, "* FHA Allowable Closing Cost ");

    sendCondensedPitch(out);
    printClosingBlock(out);
    formFeed(out);
}

ReportText renderSellerPage(const Worksheet& worksheet, const ReportSettings& settings) {
    return renderReport(worksheet, settings, printSellerPage);
}

}  // namespace closewrite
