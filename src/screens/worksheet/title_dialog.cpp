#include "screens/worksheet/title_dialog.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "console/entry_prompt.hpp"
#include "console/input_field.hpp"
#include "model/codes.hpp"
#include "model/entry_effects.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/dialog_steps.hpp"

namespace closewrite {

namespace {

constexpr const char* kAmount = "######.##";
constexpr int kTitleRow = 16;
constexpr int kAnswerCol = 16;
constexpr int kSellerCol = 20;
constexpr int kBuyerCol = 31;

void showBothPremiums(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    showValue(desk, kTitleRow, kSellerCol, kAmount, w.titleInsuranceSeller);
    showValue(desk, kTitleRow, kBuyerCol, kAmount, w.titleInsuranceBuyer);
}

// The prompt and help lines of one column of the calculating path.
void showRateLines(Desk& desk, float firstBandRate, const char* help) {
    Console& console = desk.console;
    desk.fieldColors();
    console.printAt(23, 1,
                    screenLine(formatPicture("*FHA Allowable Cost -   $#.## per $1000 + $###.## "
                                             "(Binder Fee)",
                                             {firstBandRate, desk.titleRates.titleBinderFee}),
                               12));
    console.printAt(25, 1, screenLine(cp437(help), 2));
}

void signalAnswer(Ui& ui) {
    Console& console = ui.console;
    ui.normalColors();
    console.locate(kTitleRow, kAnswerCol, false);
    console.tone(1500, 3);
    console.print("  ");
}

// Reads the answer for one column at the answer cell: only the letter given, once, calculates;
// every other answer deletes the column's amount.
bool answerIs(Ui& ui, char letter) {
    Console& console = ui.console;
    console.locate(kTitleRow, kAnswerCol);
    console.showCursor(true, true);
    return codeIs(filterChars(console.readLine(), "BbSs"), std::string(1, letter));
}

void calculateColumn(Desk& desk, bool calculate, TitleSide side) {
    runStep(desk, [&] { titleColumnAnswered(desk.worksheet, desk.titleRates, side, calculate); });
}

void calculatePremiums(Desk& desk) {
    Worksheet& w = desk.worksheet;
    const TitleRateTable& rates = desk.titleRates;
    clearPrompt(desk);
    showRateLines(desk, rates.titleRateOwner1,
                  "Press Enter ◄──┘ to Delete entry or S to Auto Calculate Seller Title Insurance");
    signalAnswer(desk);
    calculateColumn(desk, answerIs(desk, 'S'), TitleSide::seller);
    showValue(desk, kTitleRow, kSellerCol, kAmount, w.titleInsuranceSeller);

    signalAnswer(desk);
    showRateLines(desk, rates.titleRateBuyer1,
                  "Press Enter ◄──┘ to Delete entry or B to Auto Calculate Buyer Title Insurance.");
    calculateColumn(desk, answerIs(desk, 'B'), TitleSide::buyer);
    showSpaces(desk, kTitleRow, kAnswerCol, 2);
    showBothPremiums(desk);
}

void typePremium(Ui& ui, const char* prompt, int col, float& premium) {
    showPrompt(ui, formatPicture(prompt, {premium}), 2);
    showSpaces(ui, kTitleRow, kAnswerCol, 2);
    enterNumber(ui, kTitleRow, col, 9, premium);
    showValue(ui, kTitleRow, col, kAmount, premium);
}

void typePremiums(Desk& desk) {
    Worksheet& w = desk.worksheet;
    // Both columns count as typed from here on, even when both entries are skipped.
    titleTypedChosen(w);
    typePremium(desk, "Enter Sellers Title Insurance Cost, The Current entry amount is $######.##",
                kSellerCol, w.titleInsuranceSeller);
    typePremium(desk, "Enter Buyers Title Insurance Cost, The Current entry amount is $######.##",
                kBuyerCol, w.titleInsuranceBuyer);
}

}  // namespace

void titleInsuranceDialog(Desk& desk) {
    Console& console = desk.console;
    showEntryPrompt(
        console, desk.colors, "Press <A> to Auto Calculate  or  <M> to Manually enter cost.", 9,
        screenLine(cp437("Press Enter ◄──┘ to Skip entry. * FHA Allowable Closing Cost."), 9));
    desk.normalColors();
    console.showCursor(false);
    console.tone(750, 1);
    InputField field{23, 76, 0, {}};
    readField(console, desk.colors, field);
    showSpaces(desk, 23, 76, 2);
    if (codeIs(field.fieldText, "A")) {
        calculatePremiums(desk);
    } else if (codeIs(field.fieldText, "M")) {
        typePremiums(desk);
    } else {
        showBothPremiums(desk);
    }
    clearPrompt(desk);
}

}  // namespace closewrite
