/*
 * Writes the FHA screen cell by cell at fixed rows and columns: labels from one table, figures
 * through a picture. Stored figures are printed as they are, while those worked out on the spot go
 * through showComputed, so one failure costs one cell and not the rest of the screen. The form has
 * to be drawn before the values, because the label on row 7 covers two value cells. The one
 * worksheet field assigned here is fhaTotalPayment; the edits and the recalculation belong to the
 * caller.
 */
#include "screens/worksheet/fha_screen_form.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "base/single.hpp"
#include "model/fha_allowable_costs.hpp"
#include "model/payment.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

// A fixed text and the cell of its first character. The pointer refers to a string literal, so an
// entry owns nothing.
struct FormText {
    int row;
    int col;
    const char* text;
};

// The labels after the title bar, in the order they are written.
constexpr FormText kLabels[] = {
    {3, 2, " Sale Price"},
    {3, 28, " Interest Rate"},
    {3, 54, " Years Financed"},
    {4, 2, " FHA Appraised Value"},
    {5, 2, " Closing Cost(By Buyer)"},
    {6, 2, " Closing Cost(By Seller)"},
    {8, 2, " FHA Minimum Down Payment"},
    {9, 2, " Additional Down Payment."},
    {11, 2, " Tax Escrow       ("},
    {12, 2, " Ins. Escrow      ("},
    {13, 2, " MIP Escrow       ("},
    {15, 2, " Sale Price          "},
    {16, 2, " Total Closing Cost +"},
    {17, 2, " Seller Paid Cost   -"},
    {18, 2, " Adjusted Price     ="},
    {19, 2, " Maximum Mortgage   ="},
    {20, 3, "Appraisal x "},
    {10, 41, "Payment P&I...........$"},
    {11, 41, "    Taxes.............."},
    {12, 41, "    Hzd Insurance......"},
    {13, 41, "    Mortgage Insurnce.."},
    {14, 41, "    Association Fee ..."},
    {15, 41, "    Maintenance Fee ..."},
    {16, 41, "    Other Fee ........."},
    {18, 41, "    Total Payment     $"},
    {4, 41, "Sale Price............$"},
    {5, 41, "Down Payment....... - $"},
    {6, 41, "Base Loan Amount... = $"},
    {7, 2, " Mip Financed (Y/N)    ___  %     "},
};

void showText(Ui& ui, int row, int col, std::string_view text) {
    ui.normalColors();
    ui.console.printAt(row, col, text);
}

// A figure worked out for the screen; if it cannot be, the recovery reports it and the cell
// keeps what it showed.
template <typename Compute>
void showComputed(Ui& ui, int row, int col, std::string_view picture, Compute compute) {
    // The figure is worked out before showFhaValue is entered, so a failure ends the step with
    // nothing printed.
    runStep(ui, [&] { showFhaValue(ui, row, col, picture, compute()); });
}

// Starts from the two FHA parts and not from w.downPayment, which showLoanColumn prints one row
// higher. A price of 100000 with a minimum of 3000 and 2000 additional gives 95000. The
// subtraction runs in long double and is narrowed once, at the end.
float baseLoan(const Worksheet& w) {
    return toSingle(static_cast<long double>(w.salePrice) - w.fhaMinimumDown - w.additionalDown);
}

float twoMonthsMip(const Worksheet& w) {
    return toSingle(static_cast<long double>(w.monthlyMip) * 2);
}

// Treats the buyer's escrow as two months of premium, the counterpart of twoMonthsMip: an escrow
// of 80 shows as 40 in the monthly column.
float halfMipEscrow(const Worksheet& w) {
    return toSingle(static_cast<long double>(w.mipEscrowBuyer) / 2);
}

void showMipEscrow(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    showComputed(desk, 13, 21, "#####.##", [&] { return twoMonthsMip(w); });
    showFhaValue(desk, 13, 29, ")#####.##", w.mipEscrowBuyer);
}

void showLtvLabel(Desk& desk) {
    // Continues "Appraisal x " from the label table, which fills columns 3 to 14 of row 20.
    showText(desk, 20, 15, desk.worksheet.fhaLtvLabel + " =");
}

// The loan column from the down payment to the MIP escrow, as both the values and the figures
// after the seller's check write it.
void showLoanColumn(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    showFhaValue(desk, 5, 64, "#######.##", w.downPayment);
    showComputed(desk, 6, 64, "#######.##", [&] { return baseLoan(w); });
}

void showMonthlyColumn(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    showFhaValue(desk, 10, 65, "######.##", w.monthlyPrincipalInterest);
    // Rewrites the left half of row 13 as well; showFhaLoanFigures has no other call that does so.
    showMipEscrow(desk);
    showComputed(desk, 13, 65, "######.##", [&] { return halfMipEscrow(w); });
}

}  // namespace

void showFhaValue(Ui& ui, int row, int col, std::string_view picture, float value) {
    showText(ui, row, col, formatPicture(picture, {value}));
}

void drawFhaForm(Desk& desk) {
    Console& console = desk.console;
    const Worksheet& w = desk.worksheet;
    console.showCursor(false);
    showText(desk, 2, 1, std::string(79, ' '));
    desk.fieldColors();
    console.printAt(
        1, 1, "                                 FHA ACQUISITION                             ");
    // Goes over the blank tail of the title text, so it has to be printed after it.
    console.printAt(1, 63, "DATE:  " + dateText());
    for (const FormText& label : kLabels) showText(desk, label.row, label.col, label.text);
    // The row 7 label has its three underscores in columns 25 to 27, and the answer replaces the
    // middle one. Drawing the labels later would wipe it out.
    showText(desk, 7, 26, upperCase(w.feeFinanced));
    showFhaValue(desk, 7, 32, "##.###", w.fhaMipPercent);
    showText(desk, 7, 41, "Mortgage Insurance:....");
    showText(desk, 8, 41, "Amount Financed:......$");
}

void showFhaValues(Desk& desk) {
    Worksheet& w = desk.worksheet;
    showFhaValue(desk, 3, 16, "$#######.##", w.salePrice);
    showFhaValue(desk, 3, 46, "% ##.##", w.interestRate);
    showFhaValue(desk, 3, 74, "##", w.termYears);
    showFhaValue(desk, 4, 28, "#######.##", w.fhaAppraisedValue);
    showComputed(desk, 5, 29, "######.##", [&] { return fhaAllowableBuyerCosts(w); });
    showFhaValue(desk, 8, 29, "######.##", w.fhaMinimumDown);
    showFhaValue(desk, 9, 30, "#####.##", w.additionalDown);
    showText(desk, 17, 64, "----------");
    // In this right-hand column the seven-digit pictures start at 64 and the six-digit ones at 65,
    // which puts the decimal points together in column 71. The blank that opens " #####.##" for
    // taxes and insurance serves the same alignment.
    showFhaValue(desk, 4, 64, "#######.##", w.salePrice);
    showLoanColumn(desk);
    // Printed here as well as by drawFhaForm, because after an edit the values are redrawn without
    // the form.
    showFhaValue(desk, 7, 32, "##.###", w.fhaMipPercent);
    showFhaValue(desk, 7, 65, "######.##", w.financedFee);
    showFhaValue(desk, 8, 64, "#######.##", w.loanAmount);
    showMonthlyColumn(desk);
    showFhaValue(desk, 14, 65, "######.##", w.associationFee);
    showFhaValue(desk, 15, 65, "######.##", w.maintenanceFee);
    showFhaValue(desk, 16, 65, "######.##", w.otherMonthlyFee);
    showFhaValue(desk, 15, 27, "$#######.##", w.salePrice);
    // Both parties' costs together: 2000 for the buyer and 3000 for the seller show as 5000, and
    // row 17 then lists the seller's 3000 to be taken off. The adjusted price on row 18 is not
    // summed from these cells but read from the worksheet.
    showComputed(desk, 16, 27, "$#######.##", [&] {
        return toSingle(static_cast<long double>(fhaAllowableBuyerCosts(w)) +
                        fhaAllowableSellerCosts(w));
    });
    showComputed(desk, 17, 27, "$#######.##", [&] { return fhaAllowableSellerCosts(w); });
    showFhaValue(desk, 18, 27, "$#######.##", w.fhaAdjustedPrice);
    showFhaValue(desk, 19, 27, "$#######.##", w.fhaMaximumMortgage);
    showLtvLabel(desk);
    showFhaValue(desk, 20, 27, "$#######.##", w.fhaAppraisalLimit);
    showComputed(desk, 18, 65, "######.##", [&] {
        // Stored as well as shown. If the sum fails, the assignment is skipped and the field keeps
        // its former amount.
        w.fhaTotalPayment = monthlyPaymentSum(w);
        return w.fhaTotalPayment;
    });
    showFhaValue(desk, 11, 21, "#####.##)", w.yearlyTaxesBuyer);
    // Starts in column 29, where the yearly amount's picture has just put its closing bracket;
    // both pictures carry the bracket, so it is written twice in the same place.
    showFhaValue(desk, 11, 29, ")#####.##", w.taxEscrowBuyer);
    showFhaValue(desk, 12, 21, "#####.##)", w.yearlyInsuranceBuyer);
    showFhaValue(desk, 12, 29, ")#####.##", w.hazardEscrowBuyer);
    showMipEscrow(desk);
    showFhaValue(desk, 12, 65, " #####.##", w.monthlyInsurance);
    showFhaValue(desk, 11, 65, " #####.##", w.monthlyTaxes);
}

void showFhaLoanFigures(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    desk.console.showCursor(false);
    showComputed(desk, 5, 29, "######.##", [&] { return fhaAllowableBuyerCosts(w); });
    showLtvLabel(desk);
    // As wide as the "$" picture of showFhaValues but with a blank in front, so the dollar sign
    // disappears from this cell until the values are next drawn in full.
    showFhaValue(desk, 20, 27, " #######.##", w.fhaAppraisalLimit);
    showText(desk, 7, 26, upperCase(w.feeFinanced));
    showFhaValue(desk, 8, 29, "######.##", w.fhaMinimumDown);
    showText(desk, 17, 64, "----------");
    showLoanColumn(desk);
    showFhaValue(desk, 7, 65, "######.##", w.financedFee);
    showFhaValue(desk, 8, 64, "#######.##", w.loanAmount);
    showMonthlyColumn(desk);
}

}  // namespace closewrite
