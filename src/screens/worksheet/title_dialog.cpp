#include "screens/worksheet/title_dialog.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "console/entry_prompt.hpp"
#include "console/input_field.hpp"
#include "model/codes.hpp"
#include "model/entry_effects.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/dialog_steps.hpp"

namespace closewrite {

namespace {

constexpr const char* kAmount = "######.##";
constexpr int kTitleRow = 16;
constexpr int kAnswerCol = 16;
constexpr int kSellerCol = 20;
constexpr int kBuyerCol = 31;

void showBothPremiums(Program& program) {
    const Worksheet& w = program.worksheet;
    showValue(program, kTitleRow, kSellerCol, kAmount, w.titleInsuranceSeller);
    showValue(program, kTitleRow, kBuyerCol, kAmount, w.titleInsuranceBuyer);
}

// The prompt and help lines of one column of the calculating path.
void showRateLines(Program& program, float firstBandRate, const char* help) {
    Console& console = program.console;
    program.fieldColors();
    console.printAt(23, 1,
                    screenLine(formatPicture("*FHA Allowable Cost -   $#.## per $1000 + $###.## "
                                             "(Binder Fee)",
                                             {firstBandRate, program.titleRates.titleBinderFee}),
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

void calculateColumn(Program& program, bool calculate, TitleSide side) {
    runStep(program,
            [&] { titleColumnAnswered(program.worksheet, program.titleRates, side, calculate); });
}

void calculatePremiums(Program& program) {
    Worksheet& w = program.worksheet;
    const TitleRateTable& rates = program.titleRates;
    clearPrompt(program);
    showRateLines(program, rates.titleRateOwner1,
                  "Press Enter ◄──┘ to Delete entry or S to Auto Calculate Seller Title Insurance");
    signalAnswer(program);
    calculateColumn(program, answerIs(program, 'S'), TitleSide::seller);
    showValue(program, kTitleRow, kSellerCol, kAmount, w.titleInsuranceSeller);

    signalAnswer(program);
    showRateLines(program, rates.titleRateBuyer1,
                  "Press Enter ◄──┘ to Delete entry or B to Auto Calculate Buyer Title Insurance.");
    calculateColumn(program, answerIs(program, 'B'), TitleSide::buyer);
    showSpaces(program, kTitleRow, kAnswerCol, 2);
    showBothPremiums(program);
}

void typePremium(Ui& ui, const char* prompt, int col, float& premium) {
    showPrompt(ui, formatPicture(prompt, {premium}), 2);
    showSpaces(ui, kTitleRow, kAnswerCol, 2);
    enterNumber(ui, kTitleRow, col, 9, premium);
    showValue(ui, kTitleRow, col, kAmount, premium);
}

void typePremiums(Program& program) {
    Worksheet& w = program.worksheet;
    // Both columns count as typed from here on, even when both entries are skipped.
    titleTypedChosen(w);
    typePremium(program,
                "Enter Sellers Title Insurance Cost, The Current entry amount is $######.##",
                kSellerCol, w.titleInsuranceSeller);
    typePremium(program,
                "Enter Buyers Title Insurance Cost, The Current entry amount is $######.##",
                kBuyerCol, w.titleInsuranceBuyer);
}

}  // namespace

void titleInsuranceDialog(Program& program) {
    Console& console = program.console;
    showEntryPrompt(
        console, program.colors, "Press <A> to Auto Calculate  or  <M> to Manually enter cost.", 9,
        screenLine(cp437("Press Enter ◄──┘ to Skip entry. * FHA Allowable Closing Cost."), 9));
    program.normalColors();
    console.showCursor(false);
    console.tone(750, 1);
    InputField field{23, 76, 0, {}};
    readField(console, program.colors, field);
    showSpaces(program, 23, 76, 2);
    if (codeIs(field.fieldText, "A")) {
        calculatePremiums(program);
    } else if (codeIs(field.fieldText, "M")) {
        typePremiums(program);
    } else {
        showBothPremiums(program);
    }
    clearPrompt(program);
}

}  // namespace closewrite
