/*
 * Shows the parts of the monthly payment in a window and lets the user enter the three fees. The
 * window is drawn once; an edit pass then follows the step list of item 32, storing amounts in the
 * worksheet and running the effects that depend on them, and finally reprints the total. The first
 * pass runs unasked, later ones through the EXIT/EDIT selection.
 */
#include "screens/worksheet/monthly_assessments.hpp"

#include <string>

#include "base/picture.hpp"
#include "base/single.hpp"
#include "model/detail_steps.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_frame.hpp"

namespace closewrite {

namespace {

constexpr int kPromptRow = 16;
constexpr int kLabelCol = 16;
constexpr int kValueCol = 36;
constexpr const char* kValue = "########.##";

void showValue(Ui& ui, int row, float value) {
    ui.normalColors();
    ui.console.printAt(row, kValueCol, formatPicture(kValue, {value}));
}

void drawWindow(Desk& desk) {
    Console& console = desk.console;
    const Worksheet& w = desk.worksheet;
    drawDetailFrame(desk);
    frameTextColors(desk);
    console.printAt(5, 24, "       MONTHLY ASSESSMENTS      ");
    desk.normalColors();
    // Stays 0 if the halving fails, so that the PMI/MIP line can still be printed.
    float halfMipEscrow = 0;
    runStep(desk,
            [&] { halfMipEscrow = toSingle(static_cast<long double>(w.mipEscrowBuyer) / 2); });
    // The amounts are copied when the table is built, so the half escrow has to be ready by now,
    // and later edits do not reach these lines.
    const struct {
        int row;
        const char* label;
        float value;
    } lines[] = {
        {7, " Pri & Int.     ", w.monthlyPrincipalInterest},
        {8, " Taxes          ", w.monthlyTaxes},
        {9, " Insurance      ", w.monthlyInsurance},
        {10, " PMI/MIP        ", halfMipEscrow},
        {11, " ASSOCIATION FEE", w.associationFee},
        {12, " MAINTENANCE FEE", w.maintenanceFee},
        {13, " OTHER          ", w.otherMonthlyFee},
    };
    for (const auto& line : lines) {
        desk.normalColors();
        console.printAt(line.row, kLabelCol, line.label);
        showValue(desk, line.row, line.value);
    }
    desk.normalColors();
    console.printAt(14, kValueCol, "-----------");
    std::string total = " TOTAL PAYMENT";
    // Padded to 49 characters, the row is blanked from column 16 to 64; the total then goes over
    // the blanks at column 36, so it has to be printed second.
    total.resize(49, ' ');
    console.printAt(15, kLabelCol, total);
    showValue(desk, 15, w.totalMonthlyPayment);
    frameTextColors(desk);
    console.printAt(
        23, 1, "               These items are added to the monthly payment only                ");
}

void editPass(Desk& desk) {
    Worksheet& w = desk.worksheet;
    // The fees, then the payment with them (item 32's steps).
    for (const DetailStep& step : detailScreen(32)->steps) {
        if (step.kind == DetailStep::Kind::amount) {
            // The entry works directly on the worksheet field that the step points to, so an
            // effect later in the list sees the new amount.
            editDetailAmount(desk, kPromptRow, step.row, kValueCol, w.*step.number);
        } else {
            runStep(desk, [&] { step.effect(w, desk.titleRates); });
        }
    }
    showValue(desk, 15, w.totalMonthlyPayment);
    // Row 16 held the entry prompts during the pass and now takes the choices.
    showDetailChoices(desk, kPromptRow);
}

}  // namespace

void monthlyAssessmentsScreen(Desk& desk) {
    drawWindow(desk);
    editPass(desk);
    runDetailSelection(desk, kPromptRow, [&] { editPass(desk); });
}

}  // namespace closewrite
