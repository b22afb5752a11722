/*
 * Fills in the two title premiums of item 19, calculated from the rate table or typed by hand. One
 * choice picks the path: the calculating one asks for the seller's column and then the buyer's at
 * a shared answer cell, the typing one marks both columns as typed and reads two numbers.
 * Positions, texts and the worksheet fields to use come from the item's table entry, and the
 * amounts live in the desk's worksheet.
 */
#include "screens/worksheet/title_dialog.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "console/entry_prompt.hpp"
#include "console/input_field.hpp"
#include "model/codes.hpp"
#include "model/entry_effects.hpp"
#include "model/worksheet_items.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/dialog_steps.hpp"

namespace closewrite {

namespace {

const WorksheetItem& titleItem() {
    return *worksheetItem(19);
}

// Relies on the table entry of item 19 having its titleSteps set.
const TitleSteps& steps() {
    return *titleItem().titleSteps;
}

// Column 0 is the seller's and column 1 the buyer's; the index picks both the screen column and
// the worksheet field, so the two lists must keep the same order.
void showPremium(Desk& desk, std::size_t column) {
    const WorksheetItem& item = titleItem();
    showValue(desk, item.row, item.cols[column], item.picture,
              desk.worksheet.*item.numbers[column]);
}

void showBothPremiums(Desk& desk) {
    showPremium(desk, 0);
    showPremium(desk, 1);
}

void clearAnswerCell(Ui& ui) {
    showSpaces(ui, titleItem().row, steps().answerCol, steps().answerWidth);
}

// The prompt and help lines of one column of the calculating path.
void showRateLines(Desk& desk, float firstBandRate, std::size_t column) {
    Console& console = desk.console;
    desk.fieldColors();
    console.printAt(23, 1,
                    screenLine(formatPicture(steps().ratePrompt,
                                             {firstBandRate, desk.titleRates.titleBinderFee}),
                               steps().ratePromptCol));
    console.printAt(25, 1, screenLine(cp437(steps().answerHelps[column]), steps().answerHelpCol));
}

void signalAnswer(Ui& ui) {
    Console& console = ui.console;
    ui.normalColors();
    console.locate(titleItem().row, steps().answerCol, false);
    console.tone(1500, 3);
    console.print(std::string(static_cast<std::size_t>(steps().answerWidth), ' '));
}

// Reads the answer for one column at the answer cell: only the column's letter, once,
// calculates; every other answer deletes the column's amount.
bool answerCalculates(Ui& ui, std::size_t column) {
    Console& console = ui.console;
    console.locate(titleItem().row, steps().answerCol);
    console.showCursor(true, true);
    return codeIs(filterChars(console.readLine(), steps().answerChars),
                  std::string(1, steps().answerLetters[column]));
}

// The calculation is a step of its own, so a failure that runStep handles does not cut the dialog
// short.
void calculateColumn(Desk& desk, bool calculate, TitleSide side) {
    runStep(desk, [&] { titleColumnAnswered(desk.worksheet, desk.titleRates, side, calculate); });
}

void calculatePremiums(Desk& desk) {
    const TitleRateTable& rates = desk.titleRates;
    clearPrompt(desk);
    showRateLines(desk, rates.titleRateOwner1, 0);
    signalAnswer(desk);
    // The answer is read while the argument is evaluated, before anything is calculated. The
    // seller's result is then shown before the buyer's question is asked.
    calculateColumn(desk, answerCalculates(desk, 0), TitleSide::seller);
    showPremium(desk, 0);

    // Its blanks also wipe the seller's answer from the cell both questions share.
    signalAnswer(desk);
    showRateLines(desk, rates.titleRateBuyer1, 1);
    calculateColumn(desk, answerCalculates(desk, 1), TitleSide::buyer);
    clearAnswerCell(desk);
    // Until here only the seller's amount has been shown.
    showBothPremiums(desk);
}

void typePremium(Desk& desk, const NumberEntry& entry) {
    // A reference into the worksheet, so the typed number lands there directly and the value shown
    // below is read after the entry.
    float& premium = desk.worksheet.*entry.field;
    showPrompt(desk, formatPicture(entry.prompt, {desk.worksheet.*entry.promptValue}),
               entry.promptCol);
    clearAnswerCell(desk);
    enterNumber(desk, entry.row, entry.col, entry.width, premium);
    showValue(desk, entry.row, entry.shownCol, entry.picture, desk.worksheet.*entry.shown);
}

void typePremiums(Desk& desk) {
    // Both columns count as typed from here on, even when both entries are skipped.
    titleTypedChosen(desk.worksheet);
    for (const NumberEntry& entry : titleItem().entries) typePremium(desk, entry);
}

}  // namespace

void titleInsuranceDialog(Desk& desk) {
    Console& console = desk.console;
    const WorksheetItem& item = titleItem();
    const TitleSteps& title = steps();
    showEntryPrompt(console, desk.colors, item.prompt, item.promptCol,
                    screenLine(cp437(title.choiceHelp), item.promptCol));
    desk.normalColors();
    console.showCursor(false);
    console.tone(750, 1);
    InputField field{title.choiceRow, title.choiceCol, 0, {}};
    readField(console, desk.colors, field);
    // The choice stays in field.fieldText, so its cell can be blanked before a path is taken.
    showSpaces(desk, title.choiceRow, title.choiceCol, title.choiceWidth);
    if (codeIs(field.fieldText, "A")) {
        calculatePremiums(desk);
    } else if (codeIs(field.fieldText, "M")) {
        typePremiums(desk);
    } else {
        // Only a redraw: this path calls nothing that changes the worksheet.
        showBothPremiums(desk);
    }
    clearPrompt(desk);
}

}  // namespace closewrite
