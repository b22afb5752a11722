/*
 * Prints the buyer's two-page cost estimate from a Worksheet. The subtotals come from
 * buyerSubtotals and are passed in by the caller; the other amounts are read from the worksheet,
 * with only small adjustments made while printing. Page one carries the loan, the monthly payment
 * and the cash needed to close, and page two itemises the costs. Page one also sends the printer
 * setup, so it has to be printed first.
 */
#include <array>
#include <vector>

#include "base/picture.hpp"
#include "model/loan_type.hpp"
#include "reports/cost_lines.hpp"
#include "reports/estimate_pages.hpp"
#include "reports/printer_conventions.hpp"

namespace closewrite {

namespace {

// The buyer's non-recurring costs: the cost lines that are not prepaid, in their order.
std::vector<const CostReportLine*> nonRecurringLines() {
    // The pointers are borrowed from the costReportLines table; no line is copied.
    std::vector<const CostReportLine*> lines;
    for (const CostReportLine* line : costReportLines()) {
        if (line->prepaidPlace == 0) lines.push_back(line);
    }
    return lines;
}

// Shared by both pages so that their headings stay identical.
void buyerHeading(ReportWriter& out) {
    buyerHeadingLines(out, "BUYER: ", "Date", "PROPERTY ADDRESS:", 34);
}

void paymentLines(ReportWriter& out) {
    const Worksheet& w = out.worksheet();
    // Mortgage insurance is the one figure worked out here: half of mipEscrowBuyer, so 90.00
    // prints as 45.00. The others print as the worksheet holds them.
    const std::array<std::pair<std::string_view, float>, 6> lines{{
        {"Taxes....................................", w.monthlyTaxes},
        {"Hzd. Insurance...........................", w.monthlyInsurance},
        {"Mortgage Insurance.......................", printedFigure(w.mipEscrowBuyer / 2.0L)},
        {"Association Fee .........................", w.associationFee},
        {"Maintenance Fee .........................", w.maintenanceFee},
        {"Other Fee ...............................", w.otherMonthlyFee},
    }};
    for (const auto& [caption, amount] : lines)
        captionLine(out, caption, 64, "########.## ", amount);
}

// Lays the page out top to bottom with fixed runs of blank lines. Totals are read from the
// worksheet rather than added up from the lines printed above them, so a new line here does not
// alter any total.
void printBuyerPageOne(ReportWriter& out, const BuyerSubtotals& subtotals) {
    const Worksheet& w = out.worksheet();
    sendPrinterSetup(out);
    out.lines(4, "  ");
    out.tabTo(15);
    out.print("                   BUYER'S ESTIMATED COSTS  ");
    out.line(" ");
    out.line(" ");
    out.lines(3, "  ");
    buyerHeading(out);
    out.tabTo(15);
    out.print("LOAN TYPE:");
    lineAt(out, 26, loanTypeText(w.loanType));
    ruleLine(out);
    out.line("  ");

    captionLine(out, "CONTRACT SALES PRICE ....................", 64, "$#######.##", w.salePrice);
    out.line(" ");
    captionLine(out, "LESS: DOWN PAYMENT ....... ...........(-)", 64, " #######.##", w.downPayment);
    lineAt(out, 65, "----------");
    // The worksheet's loan amount includes the financed fee, so the base loan is found by
    // subtraction: 101,500 less 1,500 prints 100,000. The cast makes the subtraction run in long
    // double before printedFigure gets the result.
    captionLine(out, "BASE LOAN AMOUNT ..................... = ", 64, "$#######.##",
                printedFigure(static_cast<long double>(w.loanAmount) - w.financedFee));
    out.line("  ");
    captionLine(out, "PLUS: FHA MIP/PMI/VA FEE FINANCED.....(+)", 64, "########.##", w.financedFee);
    lineAt(out, 65, "----------");
    captionLine(out, "TOTAL ESTIMATED LOAN WITH MIP/PMI/VA . = ", 64, "$#######.## ", w.loanAmount);
    ruleLine(out);
    out.lines(2, "  ");

    out.print("                                 ESTIMATED MONTHLY PAYMENT");
    out.line("  ");
    out.lines(2, "  ");
    captionLine(out, "MORTGAGE LOAN INTEREST RATE..............", 64, "%#######.##",
                w.interestRate);
    out.line("  ");
    captionLine(out, "MORTGAGE LOAN TERM IN YEARS..............", 64, " ##########", w.termYears);
    out.line("  ");
    captionLine(out, "MORTGAGE LOAN AMOUNT ....................", 64, "$#######.##", w.loanAmount);
    out.lines(2, "  ");
    // The caption carries figures of its own: formatPicture fills its two pictures with principal
    // and interest, and captionLine then adds the combined payment in the amount column.
    captionLine(out,
                formatPicture("Monthly Payment(Pri. $####.##  Int. $####.##)",
                              {w.monthlyPrincipal, w.monthlyInterest}),
                64, "$#######.##", w.monthlyPrincipalInterest);
    paymentLines(out);
    lineAt(out, 65, "----------");
    captionLine(out, "TOTAL ESTIMATED MONTHLY PAYMENT..........", 64, "$#######.## ",
                w.totalMonthlyPayment);
    out.line(" ");
    ruleLine(out);
    out.lines(2, " ");

    captionLine(out, "DOWN PAYMENT ...............................", 64, "$#######.##",
                w.downPayment);
    out.line(" ");
    captionLine(out, "SUBTOTAL - NON-RECURRING COSTS .............", 64, "$#######.##",
                subtotals.nonRecurringCosts);
    out.line(" ");
    captionLine(out, "SUBTOTAL - PREPAID ESCROW ..................", 64, "$#######.##",
                subtotals.prepaidCosts);
    out.line(" ");
    captionLine(out, "LESS: EARNEST MONEY DEPOSITED ..............", 64, "$#######.##",
                w.earnestMoney);
    lineAt(out, 65, "----------");
    captionLine(out, "ESTIMATED CASH REQUIRED TO CLOSE ...........", 64, "$#######.##",
                w.buyersCostAtClosing);
    // The count of blank lines is fixed, so any line added or removed above moves the page footer
    // unless this is adjusted.
    out.lines(16, " ");
    out.line(kPageOneOfTwo);
    out.line(" ");
    formFeed(out);
}

// Itemises the buyer's side of the costs in two groups, non-recurring and prepaid, followed by the
// worksheet's total. It relies on page one's form feed to start on a fresh sheet.
void printBuyerPageTwo(ReportWriter& out) {
    const Worksheet& w = out.worksheet();
    out.lines(4, " ");
    out.print("                                 BUYER'S ESTIMATED COSTS  ");
    out.line(" ");
    out.lines(4, " ");
    buyerHeading(out);
    out.line("  ");
    ruleLine(out);
    out.line("  ");

    out.print("                              ESTIMATED NON-RECURRING COSTS ");
    out.line("  ");
    out.line("  ");
    printCostLines(out, nonRecurringLines(), CostSide::buyer, 65, "#######.##");
    out.line("  ");
    out.print("                                 ESTIMATED PREPAID COSTS    ");
    out.line("  ");
    out.line("  ");
    printCostLines(out, prepaidCostLines(), CostSide::buyer, 65, "#######.##");
    lineAt(out, 65, "----------");
    captionLine(out, "TOTAL ESTIMATED BUYER'S COST................", 64, "$#######.##",
                w.totalBuyersCost);
    out.lines(2, " ");
    lineAt(out, 15, "* FHA Allowable Closing Cost ");
    out.lines(4, " ");
    // Sent after the cost tables so that the pitch change applies from the closing block on.
    sendCondensedPitch(out);
    printClosingBlock(out);
    endLastPage(out);
}

}  // namespace

// Splits the buyer's total into non-recurring and prepaid parts. Neither part is summed for itself
// alone: each is what remains of the total once the other is taken away, so costs in the total
// that are not among the prepaid lines count as non-recurring.
BuyerSubtotals buyerSubtotals(const Worksheet& w) {
    BuyerSubtotals subtotals;
    // The prepaid costs added up first, then taken from the total.
    const auto prepaid = prepaidSubtotalLines();
    // The sum starts from the first line without a check, so prepaidSubtotalLines must not be
    // empty. Each amounts entry is a pointer to a Worksheet member, applied to w here.
    long double prepaidSum = w.*prepaid[0]->amounts[1];
    for (std::size_t i = 1; i < prepaid.size(); ++i) prepaidSum += w.*prepaid[i]->amounts[1];
    // With a total of 5,000.00 and prepaid lines adding up to 1,200.25, this gives 3,799.75.
    subtotals.nonRecurringCosts = printedFigure(w.totalBuyersCost - prepaidSum);
    // Taken from the figure just stored rather than from prepaidSum, so any adjustment
    // printedFigure made there is carried over and the two subtotals still account for the total.
    subtotals.prepaidCosts =
        printedFigure(static_cast<long double>(w.totalBuyersCost) - subtotals.nonRecurringCosts);
    return subtotals;
}

// A type that is none of these three gives empty text, which leaves the place after the LOAN TYPE
// caption blank.
std::string loanTypeText(const std::string& loanType) {
    const LoanType type = loanTypeOf(loanType);
    if (type == LoanType::conventional) return "Conventional";
    if (type == LoanType::fha) return "FHA";
    if (type == LoanType::va) return "VA";
    return "";
}

void printBuyerPages(ReportWriter& out, const BuyerSubtotals& subtotals) {
    printBuyerPageOne(out, subtotals);
    printBuyerPageTwo(out);
}

ReportText renderBuyerPages(const Worksheet& worksheet, const ReportSettings& settings,
                            const BuyerSubtotals& subtotals) {
    // The lambda holds references to this function's arguments, so it may be used only while this
    // call is running.
    return renderReport(worksheet, settings,
                        [&](ReportWriter& out) { printBuyerPages(out, subtotals); });
}

}  // namespace closewrite
