#include "screens/worksheet/command_loop.hpp"

#include <cctype>
#include <string>
#include <string_view>

#include "base/cp437.hpp"
#include "model/codes.hpp"
#include "model/entry_effects.hpp"
#include "model/payment.hpp"
#include "model/totals.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/bottom_area.hpp"
#include "screens/worksheet/item_dialogs.hpp"
#include "screens/worksheet/mip_dialog.hpp"
#include "screens/worksheet/monthly_assessments.hpp"
#include "screens/worksheet/new_walk_through.hpp"
#include "screens/worksheet/title_dialog.hpp"
#include "screens/worksheet/value_display.hpp"
#include "screens/worksheet/worksheet_form.hpp"

namespace closewrite {

namespace {

// What the loop redraws after a command.
enum class Afterwards { nothing, values, formAndValues };

// A command word is typed in upper case or all in lower case ("FHA" or "fha", not "Fha").
struct Command {
    std::string_view text;
    void (*run)(Program&);
    Afterwards afterwards;
};

// The screen of the table under the given member.
template <WorksheetScreens::Handler WorksheetScreens::*screen>
void runScreen(Program& program) {
    openScreen(program.screens.*screen, program);
}

// A screen that needs only the desk, as a command.
template <void (*screen)(Desk&)>
void atDesk(Program& program) {
    screen(program);
}

template <int item>
void tableItem(Program& program) {
    itemDialog(program, item);
}

void clearScreenAfterFha(Ui& ui) {
    ui.normalColors();
    ui.console.cls();
}

void salesPriceCommand(Program& program) {
    itemDialog(program, 5);
    if (codeIs(program.worksheet.loanType, "2")) {
        runScreen<&WorksheetScreens::fhaWorksheet>(program);
        clearScreenAfterFha(program);
        drawWorksheetForm(program);
    }
}

void rateAndTermCommand(Program& program) {
    interestRateDialog(program);
    termDialog(program);
    runStep(program, [&] { computePayment(program.worksheet); });
}

void fhaCommand(Program& program) {
    fhaChosen(program.worksheet);
    runScreen<&WorksheetScreens::fhaWorksheet>(program);
    clearScreenAfterFha(program);
}

void calculatorCommand(Program& program) {
    runScreen<&WorksheetScreens::calculator>(program);
    program.console.locate(22, 5, false);
    program.console.print(std::string(35, ' '));
}

void nothingToDo(Program&) {}

using enum Afterwards;
constexpr Command kCommands[] = {
    {"1", tableItem<1>, nothing},
    {"2", tableItem<2>, nothing},
    {"3", tableItem<3>, nothing},
    {"4", loanTypeDialog, values},
    {"5", salesPriceCommand, values},
    {"6", downPaymentDialog, values},
    {"7", loanAmountDialog, nothing},
    {"8", rateAndTermCommand, values},
    {"9", feeFinancedDialog, values},
    {"10", tableItem<10>, values},
    {"11", runScreen<&WorksheetScreens::editLegalDetail>, formAndValues},
    {"12", tableItem<12>, values},
    {"13", tableItem<13>, values},
    {"14", tableItem<14>, values},
    {"15", runScreen<&WorksheetScreens::editMortgageBalanceDetail>, formAndValues},
    {"16", tableItem<16>, values},
    {"17", runScreen<&WorksheetScreens::editInspectionDetail>, formAndValues},
    {"18", runScreen<&WorksheetScreens::editTaxesDetail>, formAndValues},
    {"19", atDesk<titleInsuranceDialog>, values},
    {"20", runScreen<&WorksheetScreens::editInsuranceEscrowDetail>, formAndValues},
    {"21", tableItem<21>, values},
    {"22", runScreen<&WorksheetScreens::editOtherEscrowDetail>, formAndValues},
    {"23", tableItem<23>, values},
    {"24", tableItem<24>, values},
    {"25", tableItem<25>, values},
    {"26", runScreen<&WorksheetScreens::editRecordingDetail>, formAndValues},
    {"27", pmiMipVaDialog, values},
    {"28", tableItem<28>, values},
    {"29", tableItem<29>, values},
    {"30", tableItem<30>, values},
    {"31", runScreen<&WorksheetScreens::editSellerCreditsDetail>, formAndValues},
    {"32", atDesk<monthlyAssessmentsScreen>, formAndValues},
    {"A", runScreen<&WorksheetScreens::amortizationWorksheet>, formAndValues},
    {"F", runScreen<&WorksheetScreens::fileMenu>, formAndValues},
    {"N", newWalkThrough, nothing},
    {"P", runScreen<&WorksheetScreens::printEstimates>, nothing},
    {"FHA", fhaCommand, formAndValues},
    {"/", calculatorCommand, nothing},
    {"C", nothingToDo, nothing},
};

void enterWorksheet(Program& program) {
    Console& console = program.console;
    console.showCursor(false);
    program.normalColors();
    console.cls();
    drawWorksheetForm(program);
    showWorksheetValues(program);
    program.newBannerPending = true;
}

void showNewBannerOnce(Desk& desk) {
    if (!desk.newBannerPending) return;
    Console& console = desk.console;
    desk.fieldColors();
    console.printAt(
        23, 1,
        cp437("            ◄N►NEW = FILL OUT ALL THE ENTRY BLANKS IN A NEW WORKSHEET           "));
    console.tone(2000, 1);
    desk.newBannerPending = false;
    console.pause(5);
    desk.normalColors();
    console.printAt(
        23, 1, "                          Enter Choice and Press ENTER                          ");
}

std::string readCommand(Ui& ui) {
    Console& console = ui.console;
    ui.normalColors();
    console.locate(23, 57, true);
    std::string text = console.readLine();
    console.locate(23, 57, false);
    console.print("    ");
    return text;
}

bool isCommand(std::string_view typed, std::string_view word) {
    if (typed.size() != word.size()) return false;
    if (typed == word) return true;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (typed[i] != static_cast<char>(std::tolower(c))) return false;
    }
    return true;
}

// Runs one command as typed, with the redrawing that follows it; false for Q. A text that is
// no command does nothing.
bool runWorksheetCommand(Program& program, std::string_view commandText) {
    if (isCommand(commandText, "Q")) return false;
    for (const Command& command : kCommands) {
        if (!isCommand(commandText, command.text)) continue;
        runStep(program, [&] { command.run(program); });
        runStep(program, [&] {
            if (command.afterwards == formAndValues) drawWorksheetForm(program);
            if (command.afterwards != nothing) showWorksheetValues(program);
        });
        break;
    }
    return true;
}

// The screen drawn afresh from the worksheet as it stands, so that whatever a command's echo or
// a value too wide for its cell left over the form is gone; the bottom area and the menu bar
// follow. Only the cells that differ reach the terminal.
void redrawForm(Program& program) {
    program.normalColors();
    program.console.cls();
    drawWorksheetForm(program);
    drawWorksheetValues(program);
}

}  // namespace

void worksheetCommandLoop(Program& program) {
    enterWorksheet(program);
    while (true) {
        runStep(program, [&] { computeTotals(program.worksheet); });
        redrawForm(program);
        drawBottomArea(program);
        drawMenuBar(program);
        // The payment line above shows the payment as it stood before this.
        runStep(program, [&] { computePayment(program.worksheet); });
        showNewBannerOnce(program);
        if (!runWorksheetCommand(program, readCommand(program))) break;
    }
    program.console.cls();
}

}  // namespace closewrite
