/*
 * Lets the user pick a saved net sheet and shows it on the worksheet form with a summary below.
 * The file is read into the program's own worksheet, not into a separate one, so the form and
 * totals code can be used as it is. The price is that the viewed fields must be emptied
 * afterwards, which a guard object does on each way out. What those fields held before the viewer
 * was opened is not brought back.
 */
#include "files/net_sheet_viewer.hpp"

#include <string>

#include "base/single.hpp"
#include "console/picture.hpp"
#include "files/net_sheet_files.hpp"
#include "shell/program.hpp"
#include "shell/recovery.hpp"
#include "worksheet/totals.hpp"
#include "worksheet/value_display.hpp"
#include "worksheet/worksheet_form.hpp"

namespace closewrite {

namespace {

constexpr const char* kAmount = "$######.##";

// The fields the viewer clears on its way out: the cost items, earnest money, totals, price,
// loan and percents, the parties, codes and marks, and most spare texts.
void clearViewedWorksheet(Worksheet& w) {
    for (float* amount :
         {// Items 10 to 29 in both columns and the earnest money.
          &w.earnestMoney, &w.warrantySeller, &w.recordingSeller, &w.creditReportSeller,
          &w.pmiMipVaSeller, &w.otherCost2Seller, &w.taxEscrowSeller, &w.otherEscrowSeller,
          &w.transferFeeSeller, &w.hazardEscrowSeller, &w.titleInsuranceSeller, &w.appraisalSeller,
          &w.otherCost1Seller, &w.inspectionsSeller, &w.mipEscrowSeller, &w.loanBalanceSeller,
          &w.loanOrigSeller, &w.discountSeller, &w.surveySeller, &w.legalFeesSeller,
          &w.brokerageSeller, &w.warrantyBuyer, &w.recordingBuyer, &w.creditReportBuyer,
          &w.pmiMipVaBuyer, &w.otherCost2Buyer, &w.taxEscrowBuyer, &w.otherEscrowBuyer,
          &w.transferFeeBuyer, &w.hazardEscrowBuyer, &w.titleInsuranceBuyer, &w.appraisalBuyer,
          &w.otherCost1Buyer, &w.inspectionsBuyer, &w.mipEscrowBuyer, &w.loanBalanceBuyer,
          &w.loanOrigBuyer, &w.discountBuyer, &w.surveyBuyer, &w.legalFeesBuyer, &w.brokerageBuyer,
          // Totals, price and loan.
          &w.totalSellersCost, &w.totalBuyersCost, &w.salePrice, &w.downPayment, &w.loanAmount,
          &w.sellersNetProceeds, &w.buyersCostAtClosing,
          // The percents.
          &w.brokeragePercentSeller, &w.brokeragePercentBuyer, &w.discountPointsSeller,
          &w.discountPointsBuyer, &w.loanOrigPercentSeller, &w.loanOrigPercentBuyer,
          &w.pmiMipVaPercentSeller, &w.pmiMipVaPercentBuyer}) {
        *amount = 0;
    }
    // Of the spare texts, 1 to 21 and 37 are emptied; the others stay as they are.
    for (std::string* text :
         {&w.sellerName,     &w.buyerName,        &w.propertyAddress, &w.spareText1,
          &w.otherCost1Name, &w.feeFinanced,      &w.otherCost2Name,  &w.loanType,
          &w.spareText2,     &w.spareText3,       &w.spareText4,      &w.spareText5,
          &w.spareText6,     &w.spareText7,       &w.spareText8,      &w.spareText9,
          &w.spareText10,    &w.spareText11,      &w.spareText12,     &w.spareText13,
          &w.spareText14,    &w.spareText15,      &w.spareText16,     &w.spareText17,
          &w.spareText18,    &w.spareText19,      &w.spareText20,     &w.spareText21,
          &w.fhaMark,        &w.conventionalMark, &w.titlePaidBy,     &w.spareText37}) {
        text->clear();
    }
}

// Clears the viewed fields however the viewer is left.
class ClearOnExit {
  public:
    explicit ClearOnExit(Worksheet& worksheet) : worksheet_(worksheet) {}
    ~ClearOnExit() { clearViewedWorksheet(worksheet_); }
    // A copy would empty the worksheet when it was destroyed, perhaps while the original was still
    // guarding it.
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;

  private:
    Worksheet& worksheet_;
};

// The summary's two columns: a label and its amount.
constexpr int kLeftLabel = 3, kLeftAmount = 30, kRightLabel = 45, kRightAmount = 70;

// Label and amount are each placed by their own locate, since printLine ends the line and moves
// the cursor off the row. The amounts thus line up whatever the length of the label.
void showFigure(Console& console, int row, int labelCol, int amountCol, const char* label,
                float value) {
    console.locate(row, labelCol);
    console.printLine(label);
    console.locate(row, amountCol);
    console.printLine(formatPicture(kAmount, {value}));
}

void showSummary(Program& program) {
    Worksheet& w = program.worksheet;
    // Goes first: the two steps below use the cost totals and then put their own figures into
    // sellersNetProceeds and buyersCostAtClosing.
    runStep(program, [&] { computeTotals(w); });
    // The buyer's figure here leaves the earnest money out, unlike the worksheet's.
    runStep(program, [&] {
        // With credits of 500, costs of 8000 and a price of 100000 the seller nets 92500. The sum
        // is formed in long double and passed through toSingle once, at the end.
        w.sellersNetProceeds =
            toSingle(static_cast<long double>(w.sellerCredits) - w.totalSellersCost + w.salePrice);
    });
    runStep(program, [&] {
        // Costs of 3000 and 20000 down give 23000, whatever earnest money was paid.
        w.buyersCostAtClosing =
            toSingle(static_cast<long double>(w.totalBuyersCost) + w.downPayment);
    });
    Console& console = program.console;
    program.normalColors();
    showFigure(console, 18, kLeftLabel, kLeftAmount, "TOTAL SELLERS COST", w.totalSellersCost);
    showFigure(console, 18, kRightLabel, kRightAmount, "TOTAL BUYERS COST ", w.totalBuyersCost);
    showFigure(console, 19, kLeftLabel, kLeftAmount, "SELLING PRICE     ", w.salePrice);
    showFigure(console, 19, kRightLabel, kRightAmount, "DOWN PAYMENT      ", w.downPayment);
    showFigure(console, 20, kLeftLabel, kLeftAmount, "NET PROCEEDS      ", w.sellersNetProceeds);
    showFigure(console, 20, kRightLabel, kRightAmount, "BUYERS COST       ", w.buyersCostAtClosing);
}

}  // namespace

void viewNetSheet(Program& program) {
    // Set up before the first question, so that quitting and a missing file clear the fields too.
    ClearOnExit clearOnExit(program.worksheet);
    Console& console = program.console;
    showNetSheetListing(program);
    askNetFileName(program);
    // Tested before the file lookup, so that a quit answer is not reported as a file not found.
    if (isQuitAnswer(program.netFileName)) return;
    if (!program.files.fileExists(netSheetFileName(program))) {
        console.locate(23, 20, false);
        console.print("              File Not Found                        ");
        console.pause(5);
        return;
    }
    readNetSheetFile(program);
    // The colours come before the clear, because clearing fills the screen with the current pair.
    program.normalColors();
    console.cls();
    drawWorksheetForm(program);
    showWorksheetValues(program);
    // Comes after the form's values are drawn, because it changes two of the worksheet's figures.
    showSummary(program);
    console.locate(23, 22);
    console.print("     Press ENTER To Continue     ");
    // Taken whole, so that a key without a character leaves nothing for the set-up menu.
    console.waitWholeKey();
}

}  // namespace closewrite
