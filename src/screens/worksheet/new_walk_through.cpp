#include "screens/worksheet/new_walk_through.hpp"

#include <string>

#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "console/entry_prompt.hpp"
#include "model/codes.hpp"
#include "model/fha.hpp"
#include "model/loan_terms.hpp"
#include "model/payment.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/bottom_area.hpp"
#include "screens/worksheet/item_dialogs.hpp"
#include "screens/worksheet/mip_dialog.hpp"
#include "screens/worksheet/monthly_assessments.hpp"
#include "screens/worksheet/title_dialog.hpp"
#include "screens/worksheet/value_display.hpp"
#include "screens/worksheet/worksheet_form.hpp"

namespace closewrite {

namespace {

void clearHelpRow(Ui& ui) {
    ui.normalColors();
    ui.console.printAt(25, 1, std::string(80, ' '));
}

void formAndValues(Desk& desk) {
    drawWorksheetForm(desk);
    showWorksheetValues(desk);
}

void detailScreen(Program& program, const WorksheetScreens::Handler& screen) {
    runStep(program, [&] { openScreen(screen, program); });
    formAndValues(program);
}

// A line read at a cell with a block cursor, after a prompt line of its own on row 23.
std::string askInPlace(Ui& ui, const std::string& prompt, int row, int col) {
    Console& console = ui.console;
    ui.fieldColors();
    console.printAt(23, 1, prompt);
    ui.normalColors();
    console.locate(row, col);
    console.showCursor(true, true);
    return console.readLine();
}

void askLoanType(Desk& desk) {
    Worksheet& w = desk.worksheet;
    w.loanType = askInPlace(
        desk,
        screenLine(formatPicture(
            "             Enter Mortgage Loan Type - Current entry is \\                     \\",
            {w.loanType})),
        3, 59);
    // Only 1 to 3 are loan types; an empty line or a larger number is a conventional loan.
    if (w.loanType.empty()) {
        w.loanType = "1";
    } else {
        runStep(desk, [&] {
            if (parseNumber(w.loanType) > 3) w.loanType = "1";
        });
    }
    desk.console.printAt(3, 59, w.loanType);
}

void askFeeFinanced(Desk& desk) {
    Worksheet& w = desk.worksheet;
    w.feeFinanced = askInPlace(
        desk,
        screenLine(formatPicture(
            " Is Mortgage Insurance Financed   -    Current entry is  &                      ",
            {w.feeFinanced})),
        5, 70);
    desk.console.locate(23, 20, false);
    desk.console.print(std::string(41, ' '));
}

void setMarksByLoanType(Program& program) {
    Worksheet& w = program.worksheet;
    if (codeIs(w.loanType, "1")) {
        setLoanTypeMarks(w, "X", "", "");
    } else if (codeIs(w.loanType, "2")) {
        setLoanTypeMarks(w, "", "X", "");
        fhaMipPercentEntry(program);
        runStep(program, [&] { openScreen(program.screens.fhaWorksheet, program); });
        program.normalColors();
        program.console.cls();
        formAndValues(program);
    } else if (codeIs(w.loanType, "3")) {
        setLoanTypeMarks(w, "", "", "X");
    }
}

void walkThroughItems(Program& program) {
    const WorksheetScreens& screens = program.screens;
    itemDialog(program, 10);
    clearHelpRow(program);
    detailScreen(program, screens.editLegalDetail);
    itemDialog(program, 12);
    itemDialog(program, 13);
    itemDialog(program, 14);
    clearHelpRow(program);
    detailScreen(program, screens.editMortgageBalanceDetail);
    itemDialog(program, 16);
    clearHelpRow(program);
    detailScreen(program, screens.editInspectionDetail);
    detailScreen(program, screens.editTaxesDetail);
    titleInsuranceDialog(program);
    clearHelpRow(program);
    detailScreen(program, screens.editInsuranceEscrowDetail);
    itemDialog(program, 21);
    runStep(program, [&] { computePayment(program.worksheet); });
    clearHelpRow(program);
    detailScreen(program, screens.editOtherEscrowDetail);
    itemDialog(program, 23);
    itemDialog(program, 24);
    itemDialog(program, 25);
    clearHelpRow(program);
    detailScreen(program, screens.editRecordingDetail);
    pmiMipVaDialog(program);
    showWorksheetValues(program);
    itemDialog(program, 28);
    itemDialog(program, 29);
    itemDialog(program, 30);
    clearPromptLine(program.console, program.colors);
    clearHelpRow(program);
    detailScreen(program, screens.editSellerCreditsDetail);
    monthlyAssessmentsScreen(program);
    formAndValues(program);
}

}  // namespace

void newWalkThrough(Program& program) {
    Worksheet& w = program.worksheet;
    newWorksheet(w);
    program.noteWorksheetUnchanged();
    formAndValues(program);
    // The totals are 0 after New; the rows are drawn without working them out.
    drawBottomArea(program);
    clearHelpRow(program);
    program.console.printAt(23, 25, std::string(30, ' '));

    itemDialog(program, 1);
    itemDialog(program, 2);
    itemDialog(program, 3);
    askLoanType(program);
    itemDialog(program, 5);
    if (codeIs(w.loanType, "2")) {
        runStep(program, [&] { w.downPayment = fhaMinimumDownOf(w.salePrice); });
    } else {
        downPaymentDialog(program);
    }
    showWorksheetValues(program);
    interestRateDialog(program);
    termDialog(program);
    askFeeFinanced(program);
    setMarksByLoanType(program);
    walkThroughItems(program);
    if (codeIs(w.loanType, "2")) {
        runStep(program, [&] { fhaRecalculate(w, program.titleRates); });
        showWorksheetValues(program);
    }
}

}  // namespace closewrite
