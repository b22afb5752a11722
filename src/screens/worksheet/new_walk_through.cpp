#include "screens/worksheet/new_walk_through.hpp"

#include <functional>
#include <span>
#include <string>

#include "base/picture.hpp"
#include "console/entry_prompt.hpp"
#include "model/entry_effects.hpp"
#include "model/fha.hpp"
#include "model/loan_type.hpp"
#include "model/totals.hpp"
#include "model/worksheet_items.hpp"
#include "screens/files/worksheet_hold.hpp"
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

// Rows 17 to 21 as the worksheet now stands: its totals, net results and payment.
void showBottomArea(Desk& desk) {
    runStep(desk, [&] { computeTotals(desk.worksheet); });
    drawBottomArea(desk);
}

void detailScreen(Program& program, const WorksheetScreens::Handler& screen) {
    runStep(program, [&] { openScreen(screen, program); });
    formAndValues(program);
}

// The steps of the walk-through in their order. After each the bottom area shows the worksheet
// as it then stands, so that the form behind the next prompt is whole and its figures current.
using Step = std::function<void()>;
void runSteps(Program& program, std::span<const Step> steps) {
    for (const Step& step : steps) {
        step();
        showBottomArea(program);
    }
}

// A text item asked in a form of its own: its walk-through prompt on row 23, the line read in
// place at its cell with a block cursor.
std::string askInPlace(Desk& desk, const WorksheetItem& item) {
    Console& console = desk.console;
    desk.fieldColors();
    console.printAt(23, 1,
                    screenLine(formatPicture(item.walkThroughPrompt, {desk.worksheet.*item.text})));
    desk.normalColors();
    console.locate(item.row, item.cols[0]);
    console.showCursor(true, true);
    return console.readLine();
}

void askLoanType(Desk& desk) {
    const WorksheetItem& item = *worksheetItem(4);
    Worksheet& w = desk.worksheet;
    w.loanType = askInPlace(desk, item);
    runStep(desk, [&] { walkThroughLoanTypeTyped(w); });
    desk.console.printAt(item.row, item.cols[0], w.loanType);
}

void askFeeFinanced(Desk& desk) {
    desk.worksheet.feeFinanced = askInPlace(desk, *worksheetItem(9));
    desk.console.locate(23, 20, false);
    desk.console.print(std::string(41, ' '));
}

// The marks as item 4 sets them; item 27, which item 4 would ask next, comes later in the
// walk-through's order. (The FHA down payments item 4 clears for a conventional loan are still
// 0 after New.)
void setMarksByLoanType(Program& program) {
    if (loanTypeEntered(program.worksheet) != LoanTypeFollowUp::fhaMipPercent) return;
    fhaMipPercentEntry(program);
    runStep(program, [&] { openScreen(program.screens.fhaWorksheet, program); });
    program.normalColors();
    program.console.cls();
    formAndValues(program);
}

void walkThroughItems(Program& program) {
    const WorksheetScreens& screens = program.screens;
    const Step items[] = {
        [&] { itemDialog(program, 10); },
        [&] {
            clearHelpRow(program);
            detailScreen(program, screens.editLegalDetail);
        },
        [&] { itemDialog(program, 12); },
        [&] { itemDialog(program, 13); },
        [&] { itemDialog(program, 14); },
        [&] {
            clearHelpRow(program);
            detailScreen(program, screens.editMortgageBalanceDetail);
        },
        [&] { itemDialog(program, 16); },
        [&] {
            clearHelpRow(program);
            detailScreen(program, screens.editInspectionDetail);
        },
        [&] { detailScreen(program, screens.editTaxesDetail); },
        [&] { titleInsuranceDialog(program); },
        [&] {
            clearHelpRow(program);
            detailScreen(program, screens.editInsuranceEscrowDetail);
        },
        [&] { itemDialog(program, 21); },
        [&] {
            clearHelpRow(program);
            detailScreen(program, screens.editOtherEscrowDetail);
        },
        [&] { itemDialog(program, 23); },
        [&] { itemDialog(program, 24); },
        [&] { itemDialog(program, 25); },
        [&] {
            clearHelpRow(program);
            detailScreen(program, screens.editRecordingDetail);
        },
        [&] {
            pmiMipVaDialog(program);
            showWorksheetValues(program);
        },
        [&] { itemDialog(program, 28); },
        [&] { itemDialog(program, 29); },
        [&] { itemDialog(program, 30); },
        [&] {
            clearPromptLine(program.console, program.colors);
            clearHelpRow(program);
            detailScreen(program, screens.editSellerCreditsDetail);
        },
        [&] {
            monthlyAssessmentsScreen(program);
            formAndValues(program);
        },
    };
    runSteps(program, items);
}

}  // namespace

void newWalkThrough(Program& program) {
    Worksheet& w = program.worksheet;
    newWorksheet(w);
    program.noteWorksheetUnchanged();
    releaseWorksheetHold(program);
    formAndValues(program);
    showBottomArea(program);
    clearHelpRow(program);
    program.console.printAt(23, 25, std::string(30, ' '));

    const Step first[] = {
        [&] { itemDialog(program, 1); },
        [&] { itemDialog(program, 2); },
        [&] { itemDialog(program, 3); },
        [&] { askLoanType(program); },
        [&] { itemDialog(program, 5); },
        // For an FHA loan the down payment is not typed, as with item 6; here it is the FHA
        // minimum.
        [&] {
            if (entersAdditionalDown(w)) {
                runStep(program, [&] { w.downPayment = fhaMinimumDownOf(w.salePrice); });
            } else {
                downPaymentDialog(program);
            }
            showWorksheetValues(program);
        },
        [&] { interestRateDialog(program); },
        [&] { termDialog(program); },
        [&] { askFeeFinanced(program); },
        [&] { setMarksByLoanType(program); },
    };
    runSteps(program, first);
    walkThroughItems(program);
    if (isFhaLoan(w)) {
        runStep(program, [&] { fhaRecalculate(w, program.titleRates); });
        showWorksheetValues(program);
        showBottomArea(program);
    }
}

}  // namespace closewrite
