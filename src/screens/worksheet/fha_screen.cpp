/*
 * Shows the worksheet's FHA figures on a full screen and lets the user correct two of the inputs
 * behind them. Opening draws the form, recalculates, judges the seller's share of the costs and
 * refreshes the totals, then recalculates once more before the keys are read. After that a small
 * loop moves between EXIT and EDIT, and EDIT stores its entries straight into the worksheet, so
 * leaving has nothing to save or undo. Calculations and parsing run inside runStep, while the
 * worksheet and the desk's sellerCostPercent carry the state from one step to the next.
 */
#include "screens/worksheet/fha_screen.hpp"

#include <string>
#include <string_view>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "base/single.hpp"
#include "console/colors.hpp"
#include "console/input_field.hpp"
#include "console/keys.hpp"
#include "model/fha.hpp"
#include "model/fha_allowable_costs.hpp"
#include "model/totals.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/fha_screen_form.hpp"

namespace closewrite {

namespace {

// The column constants give the first cell of each choice word; the key loop parks the cursor on
// the same cells.
constexpr int kChoiceRow = 24;
constexpr int kEditCol = 30;
constexpr int kExitCol = 46;
// In percent and compared strictly: costs of 6000 on a maximum mortgage of 100000 give exactly 6
// and raise no warning, 6500 give 6.5 and do.
constexpr float kSellerShareLimit = 6;

enum class Choice { exit, edit };

void recalculate(Desk& desk) {
    runStep(desk, [&] { fhaRecalculate(desk.worksheet, desk.titleRates); });
}

// Row 25 in the field colours, never past column 80, so that the screen does not scroll.
void showBottomLine(Ui& ui, std::string_view text) {
    ui.fieldColors();
    // The cut counts bytes, so the text must already be in code page 437, where one byte fills one
    // cell.
    ui.console.printAt(25, 1, text.substr(0, 80));
}

const std::string& returnHelp() {
    static const std::string text =
        cp437("            Press Enter ◄──┘ to return to the Sales/Purchase Worksheet          ");
    return text;
}

const std::string& editHelp() {
    static const std::string text =
        cp437("        Press Enter ◄──┘ to EDIT Appraisal and Additional Down Payment          ");
    return text;
}

// The word comes in as UTF-8 and is converted here, unlike the bottom line, whose callers convert
// it.
void showChoiceWord(Ui& ui, int col, std::string_view word, bool chosen) {
    if (chosen) {
        ui.normalColors();
    } else {
        ui.console.color(ui.colors[ColorRole::frameText]);
    }
    ui.console.printAt(kChoiceRow, col, cp437(word));
}

void showChoice(Ui& ui, Choice choice) {
    if (choice == Choice::edit) {
        showChoiceWord(ui, kExitCol, "←EXIT→", false);
        showChoiceWord(ui, kEditCol, "←EDIT→", true);
        showBottomLine(ui, editHelp());
    } else {
        showChoiceWord(ui, kEditCol, "←EDIT→", false);
        showChoiceWord(ui, kExitCol, "←EXIT→", true);
        showBottomLine(ui, returnHelp());
    }
}

void showKeyBar(Ui& ui) {
    ui.fieldColors();
    // Filling the whole row also wipes the seller cost warning that judgeSellerShare may have
    // printed from column 25.
    ui.console.printAt(kChoiceRow, 1, std::string(80, ' '));
    showBottomLine(ui, returnHelp());
    showChoiceWord(ui, kEditCol, "←EDIT→", false);
    showChoiceWord(ui, kExitCol, "←EXIT→", true);
    showBottomLine(ui, cp437(" Press Enter ◄──┘ to EXIT Worksheet or the TAB or ←→ arrow keys to "
                             "Select EDIT  "));
}

// The seller's allowable costs in percent of the maximum mortgage, judged only while the seller
// pays anything at all; otherwise the share of an earlier visit stands. The amount on row 6 is
// written here only, in the alert colours when the share is above 6 %.
void judgeSellerShare(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    Console& console = desk.console;
    // Stays 0 if the sum below fails, so there is still an amount to print.
    float sellerCosts = 0;
    runStep(desk, [&] { sellerCosts = fhaAllowableSellerCosts(w); });
    if (w.totalSellersCost > 0) {
        runStep(desk, [&] {
            // Worked out in long double and narrowed to float at the end; the assignment comes
            // last, so a failure before it leaves the earlier percentage.
            desk.sellerCostPercent =
                toSingle(static_cast<long double>(sellerCosts) / w.fhaMaximumMortgage * 100);
        });
    }
    const std::string amount = formatPicture("######.##", {sellerCosts});
    if (desk.sellerCostPercent > kSellerShareLimit) {
        desk.alertColors();
        console.printAt(24, 25, "    Seller Closing Cost > 6 %    ");
        console.tone(1750, 1);
        console.printAt(6, 29, amount);
    } else {
        desk.normalColors();
        console.printAt(6, 29, amount);
    }
    desk.normalColors();
}

// One amount of the EDIT choice. An empty line keeps the value exactly; any other is filtered
// to ".0123456789-" and parsed.
void enterFhaAmount(Ui& ui, int row, int col, int width, std::string_view shown, float& value) {
    showBottomLine(ui, formatPicture("                    The Current entry  Amount is $ #######.##"
                                     "                   ",
                                     {value}));
    ui.normalColors();
    // The field starts empty rather than holding the value, which is how an untouched entry can be
    // told from a typed one.
    InputField field{row, col, width, {}};
    readField(ui.console, ui.colors, field);
    if (!field.fieldText.empty()) {
        runStep(ui, [&] { value = parseTypedNumber(field.fieldText); });
    }
    showFhaValue(ui, row, col, shown, value);
    ui.console.printAt(23, 1, std::string(80, ' '));
}

void editFhaEntries(Desk& desk) {
    Worksheet& w = desk.worksheet;
    // Each width equals the length of its picture, 10 and 8 characters, so the value shown covers
    // exactly the cells typed in.
    enterFhaAmount(desk, 4, 28, 10, "#######.##", w.fhaAppraisedValue);
    enterFhaAmount(desk, 9, 30, 8, "#####.##", w.additionalDown);
    showBottomLine(desk, editHelp());
    desk.normalColors();
    // Both entries are in before the single recalculation, and the figures are shown only after
    // it.
    recalculate(desk);
    showFhaValues(desk);
}

void runKeyLoop(Desk& desk) {
    Console& console = desk.console;
    // Must match the choice showKeyBar has highlighted, since the loop draws the words only when
    // the choice changes.
    Choice choice = Choice::exit;
    while (true) {
        // The cursor waits on the word ENTER would choose.
        console.showCursor(false);
        console.locate(kChoiceRow, choice == Choice::edit ? kEditCol : kExitCol);
        const Key k = console.waitAnswerKey();
        if (k.is(key::tab) || k.isExtended(key::scan::left) || k.isExtended(key::scan::right)) {
            // With two choices either arrow does the same as TAB.
            choice = choice == Choice::exit ? Choice::edit : Choice::exit;
            showChoice(desk, choice);
        } else if (k.is(key::esc)) {
            return;
        } else if (k.is(key::enter)) {
            if (choice == Choice::exit) return;
            // The choice stays on EDIT, so another ENTER starts the entries again.
            editFhaEntries(desk);
        }
    }
}

}  // namespace

void fhaWorksheet(Desk& desk) {
    Console& console = desk.console;
    desk.normalColors();
    console.cls();
    drawFhaForm(desk);
    desk.normalColors();
    console.printAt(23, 25, std::string(30, ' '));
    showFhaValues(desk);
    recalculate(desk);
    showFhaValues(desk);
    judgeSellerShare(desk);
    showFhaLoanFigures(desk);
    runStep(desk, [&] { computeTotals(desk.worksheet); });
    showFhaValue(desk, 18, 65, "######.##", desk.worksheet.fhaTotalPayment);
    // Every visit works the figures out twice; the seller's share was judged after the first.
    drawFhaForm(desk);
    recalculate(desk);
    showFhaValues(desk);
    showKeyBar(desk);
    runKeyLoop(desk);
    desk.normalColors();
    console.cls();
}

}  // namespace closewrite
