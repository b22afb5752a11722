/*
 * Prints the second FHA page, from heading to page number, out of figures stored in the worksheet.
 * The entry function works out the seller's and buyer's allowable sums once, rounds them to single
 * and hands them down, so the subtotals, the buyer's other costs and the closing total rest on the
 * same two values. The sections share nothing but the writer and its current line, so the order of
 * the calls is the order on paper.
 */
#include "model/fha_allowable_costs.hpp"
#include "model/worksheet_items.hpp"
#include "reports/fha_pages.hpp"
#include "reports/printer_conventions.hpp"

namespace closewrite {

namespace {

// A caption can hold 33 characters, since 15 + 33 = 48; with one more, tabTo would end the line
// and put both amounts on the next.
void twoColumnLine(ReportWriter& out, std::string_view caption, std::string_view picture,
                   float seller, float buyer) {
    out.tabTo(15);
    out.print(caption);
    amountAt(out, 48, picture, seller);
    amountAt(out, 65, picture, buyer);
    out.endLine();
}

void heading(ReportWriter& out) {
    out.lines(3, "  ");
    out.tabTo(15);
    out.print("           FHA ACQUISITION: ALLOWABLE CLOSING COST");
    out.line("  ");
    out.lines(2, "  ");
    buyerHeadingLines(out, "BUYER:", "Date", "ADDRESS:", 24);
    out.line("  ");
    ruleLine(out);
    out.line("  ");
}

void figures(ReportWriter& out) {
    const Worksheet& w = out.worksheet();
    const std::array<std::pair<std::string_view, float>, 6> lines{{
        {"SALE PRICE...................... (A)", w.salePrice},
        {"MAXIMUM MORTGAGE................ (E)", w.fhaMaximumMortgage},
        {"FHA MINIMUM DOWN PAYMENT........ (G)", w.fhaMinimumDown},
        {"ADDITIONAL DOWN PAYMENT ........ (H)", w.additionalDown},
        {"MORTGAGE INSURANCE PREMIUM ..... (J)", w.financedFee},
        {"AMOUNT FINANCED ................ (K)", w.loanAmount},
    }};
    for (const auto& [caption, amount] : lines) captionLine(out, caption, 65, "$######.##", amount);
    out.line("  ");
    ruleLine(out);
    out.line("  ");
}

void allowableCosts(ReportWriter& out, float seller, float buyer) {
    const Worksheet& w = out.worksheet();
    out.tabTo(15);
    out.print("ALLOWABLE COST..................");
    out.tabTo(48);
    // Both headings are padded to the ten characters of the amount pictures, so they sit squarely
    // over their columns.
    out.print("    SELLER");
    lineAt(out, 65, "    BUYER ");
    out.line("  ");
    for (const CostReportLine* cost : fhaPageLines()) {
        twoColumnLine(out, cost->fhaLabel, "#######.##", w.*cost->amounts[0], w.*cost->amounts[1]);
    }
    out.line("  ");
    twoColumnLine(out, "SUB-TOTAL FHA ALLOWABLE.........", "$######.##", seller, buyer);
}

void buyerCosts(ReportWriter& out, float buyer) {
    const Worksheet& w = out.worksheet();
    // The total less the prepaid costs one by one, then less the allowable costs.
    long double other = w.totalBuyersCost;
    // The difference stays in long double and is rounded once when printed. With a total of 5,000,
    // prepaid lines of 1,200 and an allowable sum of 1,500, the line shows 2,300.
    for (const CostReportLine* cost : fhaLessLines()) other -= w.*cost->amounts[1];
    captionLine(out, "OTHER CLOSING COST PAID BY BUYER ", 65, "$######.##",
                printedFigure(other - buyer));
    out.line();
    for (const CostReportLine* cost : prepaidCostLines()) {
        out.tabTo(15);
        out.print(cost->fhaLabel);
        if (cost->name != nullptr) {
            out.tabTo(25);
            out.print(w.*cost->name);
        }
        // Each prepaid line brings its own picture, unlike the allowable lines above, which share
        // one.
        amountAt(out, 65, cost->fhaPicture, w.*cost->amounts[1]);
        out.endLine();
    }
    out.line();
}

void cashAndTotals(ReportWriter& out, float seller, float buyer) {
    const Worksheet& w = out.worksheet();
    captionLine(out, "FHA MINIMUM DOWN PAYMENT........ (G)", 65, "$######.##", w.fhaMinimumDown);
    captionLine(out, "ADDITIONAL DOWN PAYMENT BY BUYER (H)", 65, "$######.##", w.additionalDown);
    out.line();
    lineAt(out, 65, " ---------");
    out.line();
    // The first operand is widened so that the whole sum is formed before the single rounding:
    // 5,000 of costs, 2,500 minimum and 1,000 additional down payment give 8,500.
    captionLine(out, "TOTAL CASH REQUIRED @ CLOSING", 65, "$######.##",
                printedFigure(static_cast<long double>(w.totalBuyersCost) + w.fhaMinimumDown +
                              w.additionalDown));
    out.line(" ");
    out.line();
    ruleLine(out);
    out.line(" ");
    captionLine(out, "SELLER PAID CLOSING COST........", 65, "$######.##", seller);
    captionLine(out, "BUYER PAID CLOSING COST.........", 65, "$######.##", buyer);
    lineAt(out, 65, " ---------");
    captionLine(out, "TOTAL ALLOWABLE CLOSING COST.... (B)", 65, "$######.##",
                printedFigure(static_cast<long double>(seller) + buyer));
}

}  // namespace

void printFhaAllowancePage(ReportWriter& out) {
    const float seller = printedFigure(fhaAllowableSellerSum(out.worksheet()));
    const float buyer = printedFigure(fhaAllowableBuyerSum(out.worksheet()));
    sendPrinterSetup(out);
    heading(out);
    figures(out);
    allowableCosts(out, seller, buyer);
    buyerCosts(out, buyer);
    cashAndTotals(out, seller, buyer);
    out.lines(2, " ");
    out.lines(2, "");
    // The disclaimer lines are about 100 characters long and start at column 25, so the small
    // pitch must be on before them; endLastPage switches it off again.
    sendCondensedPitch(out);
    printClosingBlock(out);
    endLastPage(out);
}

}  // namespace closewrite
