/*
 * Prints the FHA worksheet page as a chain of worked sums, lettered (A) to (M), and then has the
 * allowance page follow on the same Printout. Most results are read from the worksheet, while a
 * few intermediate figures are worked out here so that the steps on paper lead to them. The page
 * checks the printer, claims it and sends the set-up bytes before any text. The claim is not given
 * back here by a call: the Printout's destructor releases one that is still open.
 */
#include "console/picture.hpp"
#include "reports/fha_pages.hpp"
#include "reports/printer_conventions.hpp"
#include "worksheet/fha_allowable_costs.hpp"

namespace closewrite {

namespace {

// The stored maximum already contains the 500, so it is taken off to show the product and then
// added back on paper. A stored maximum of 57,500 for an adjusted price of 60,000 prints as
// 57,000, then + 500.00, and appraisal() prints the 57,500 as (E).
void maximumMortgageAt95(Printout& out) {
    const Worksheet& w = out.worksheet();
    captionLine(out, "FHA ADJUSTED PRICE - IF ABOVE $50,000  (D)", 65, "$######.##",
                w.fhaAdjustedPrice);
    out.tabTo(15);
    out.print("            MAXIMUM MORTGAGE IS 95 %");
    // Lines that begin with an operator start at column 64 and are eleven characters wide, those
    // without one start at 65 and are ten wide, so both end at column 74 and the decimals line up.
    lineAt(out, 64, "x       .95");
    out.tabTo(15);
    out.print("            OF ACQUISITION       ");
    lineAt(out, 65, "----------");
    amountAt(out, 65, "$######.##",
             printedFigure(static_cast<long double>(w.fhaMaximumMortgage) - 500));
    out.endLine();
    lineAt(out, 64, "+    500.00");
    lineAt(out, 65, "----------");
}

// Nothing is added after the product in this case, so the block stops at the rule and the (E) line
// from appraisal() stands directly below as the result.
void maximumMortgageAt97(Printout& out) {
    const Worksheet& w = out.worksheet();
    captionLine(out, "FHA ADJUSTED PRICE - IF ABOVE $50,000  (D)", 65, "$######.##",
                w.fhaAdjustedPrice);
    out.tabTo(15);
    out.print("           MAXIMUM MORTGAGE IS 97 % ");
    lineAt(out, 64, "x       .97");
    out.tabTo(15);
    out.print("           OF ACQUISITION      ");
    lineAt(out, 65, "----------");
}

void appraisal(Printout& out) {
    const Worksheet& w = out.worksheet();
    captionLine(out, "MAXIMUM MORTGAGE                       (E)", 65, "$######.##",
                w.fhaMaximumMortgage);
    out.line("  ");
    captionLine(out, "FHA APPRAISED VALUE                    (F)        ", 65, "$######.##",
                w.fhaAppraisedValue);
    out.tabTo(15);
    out.print("Appraisal x ");
    // The label's length counts towards column 65: one too long would make the tab end the line
    // and drop the amount to the next.
    out.print(w.fhaLtvLabel);
    out.print(" =            ");
    amountAt(out, 65, "$######.##", w.fhaAppraisalLimit);
    out.endLine();
    out.line("  ");
}

// (B) holds both parties' allowable costs and (C) takes the seller's share out again, which leaves
// the price plus the buyer's share. With 60,000, a seller sum of 1,800 and a buyer sum of 1,200,
// the lines read 60,000 + 3,000 - 1,800. The adjusted price (D) that follows is the stored one and
// is not worked out from these lines.
void acquisition(Printout& out) {
    const Worksheet& w = out.worksheet();
    const float seller = printedFigure(fhaAllowableSellerSum(w));
    const float buyer = printedFigure(fhaAllowableBuyerSum(w));
    captionLine(out, "TOTAL SALE PRICE                       (A)        ", 65, "$######.##",
                w.salePrice);
    captionLine(out, "PLUS: TOTAL ALLOWABLE CLOSING COSTS    (B)", 65, "$######.##",
                printedFigure(static_cast<long double>(buyer) + seller));
    captionLine(out, "LESS: SELLER PAID CLOSING COSTS        (C)", 64, "- ######.##", seller);
    out.tabTo(65);
    out.print("----------");
    out.line(" ");
    // The maximum mortgage was worked at 95 % above $50,000 of adjusted price, else at 97 %.
    if (w.fhaAdjustedPrice > 50000.0f) {
        maximumMortgageAt95(out);
    } else {
        // An adjusted price of exactly 50,000 comes here, because the test above is strict.
        maximumMortgageAt97(out);
    }
    appraisal(out);
}

void financing(Printout& out) {
    const Worksheet& w = out.worksheet();
    // The base loan comes from the stored down payment as a whole, while the page shows the
    // subtraction in two steps, (G) and (H). A price of 60,000 with 3,000 down gives 57,000,
    // printed once as a result and again as the start of the next sum.
    const float baseLoan = printedFigure(static_cast<long double>(w.salePrice) - w.downPayment);
    captionLine(out, "TOTAL SALE PRICE                       (A)        ", 65, "$######.##",
                w.salePrice);
    captionLine(out, "LESS: FHA MINIMUM DOWN PAYMENT         (G)", 64, "- ######.##",
                w.fhaMinimumDown);
    captionLine(out, "LESS: ADDITIONAL DOWN PAYMENT          (H)", 64, "- ######.##",
                w.additionalDown);
    lineAt(out, 65, "----------");
    captionLine(out, "BASE LOAN AMOUNT                       (I)", 64, "= ######.##", baseLoan);
    // The percentage is turned into a factor to suit the multiplication shown: 3.8 prints as .038.
    captionLine(out, "MORTAGE INSURANCE PREMIUM FACTOR  ", 64, "x      .###",
                printedFigure(w.fhaMipPercent / 100.0L));
    lineAt(out, 65, "----------");
    captionLine(out, "MORTGAGE INSURANCE PREMIUM             (J)", 65, "$######.##", w.financedFee);
    captionLine(out, "BASE LOAN AMOUNT                       (I)", 64, "+ ######.##", baseLoan);
    lineAt(out, 65, "----------");
    captionLine(out, "AMOUNT FINANCED (INCLUDING MIP)        (K)", 65, "$######.##", w.loanAmount);
}

void investment(Printout& out) {
    const Worksheet& w = out.worksheet();
    captionLine(out, "CALCULATED FHA (min) DOWN PAYMENT      (G)", 65, "$######.##",
                w.fhaMinimumDown);
    captionLine(out, "ADDITIONAL DOWN PAYMENT BY PURCHASER   (H)", 65, "$######.##",
                w.additionalDown);
    // The three escrows are taken out of the buyer's total because they get lines of their own
    // below. A total of 4,000 with escrows of 300, 600 and 60 shows 3,040 here; the investment (M)
    // then adds the full 4,000 to the down payment, so no escrow counts twice.
    captionLine(out, "CLOSING COST (PAID BY PURCHASER)       (L)", 65, " ######.##",
                printedFigure(static_cast<long double>(w.totalBuyersCost) - w.hazardEscrowBuyer -
                              w.taxEscrowBuyer - w.mipEscrowBuyer));
    captionLine(out, "INSURANCE ESCROW                          ", 65, " ######.##",
                w.hazardEscrowBuyer);
    captionLine(out, "TAX ESCROW                                ", 65, " ######.##",
                w.taxEscrowBuyer);
    captionLine(out, "MIP ESCROW                                ", 65, " ######.##",
                w.mipEscrowBuyer);
    lineAt(out, 65, "----------");
    captionLine(out, "TOTAL INVESTMENT                       (M)", 65, "$######.##",
                printedFigure(static_cast<long double>(w.downPayment) + w.totalBuyersCost));
}

void monthlyPayment(Printout& out) {
    const Worksheet& w = out.worksheet();
    lineAt(
        out, 15,
        formatPicture("FINANCING FOR ## YEARS @ ##.## % INTEREST ", {w.termYears, w.interestRate}));
    captionLine(out,
                formatPicture("Monthly Payment $####.## Pri.  $####.## Int.",
                              {w.monthlyPrincipal, w.monthlyInterest}),
                64, "$#######.##", w.monthlyPrincipalInterest);
    captionLine(out, "TAXES", 65, "    ###.##", w.monthlyTaxes);
    captionLine(out, "INSURANCE", 65, "    ###.##", w.monthlyInsurance);
    // The monthly figure is half of the stored escrow, so an escrow of 60 prints as 30.
    captionLine(out, "MONTHLY MORTGAGE INSURANCE", 65, "    ###.##",
                printedFigure(w.mipEscrowBuyer / 2.0L));
    captionLine(out, "ASSOCIATION FEE ", 65, "    ###.##", w.associationFee);
    captionLine(out, "MAINTENANCE FEE ", 65, "    ###.##", w.maintenanceFee);
    captionLine(out, "OTHER FEE ", 65, "    ###.##", w.otherMonthlyFee);
    lineAt(out, 65, "----------");
    // The total is the stored payment, not a sum of the lines above, so a line added to this list
    // does not change it.
    captionLine(out, "TOTAL ESTIMATED PAYMENT", 65, "$  ####.##", w.fhaTotalPayment);
}

void sectionRule(Printout& out) {
    out.line();
    ruleLine(out);
    out.line();
}

}  // namespace

void printFhaWorksheetPage(Printout& out) {
    Program& program = out.program();
    // Readiness is tested before the claim, so a printer that is not ready gets its message while
    // there is no claim to give back.
    if (!printerReady(program, 1)) {
        reportPrinterNotReady(program);
        return;
    }
    if (!out.claim()) return;
    sendPrinterSetup(out);
    out.lines(3, "  ");
    out.tabTo(15);
    out.print("               FHA ACQUISITION: WORKSHEET");
    out.line("  ");
    out.lines(2, "  ");
    buyerHeadingLines(out, "BUYER ", "DATE", "ADDRESS:", 24);
    ruleLine(out);
    out.line("  ");

    acquisition(out);
    ruleLine(out);
    out.line("  ");
    financing(out);
    sectionRule(out);
    investment(out);
    sectionRule(out);
    monthlyPayment(out);

    out.tabTo(15);
    out.line(" ");
    // These lines push the page number towards the foot of the page; a line added to a section
    // above moves it down unless this count shrinks with it.
    out.lines(12, " ");
    out.line(kPageOneOfTwo);
    formFeed(out);
}

void printFhaPages(Program& program) {
    Printout out(program);
    printFhaWorksheetPage(out);
    printFhaAllowancePage(out);
}

}  // namespace closewrite
