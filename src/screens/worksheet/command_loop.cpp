#include "screens/worksheet/command_loop.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437.hpp"
#include "model/entry_effects.hpp"
#include "model/totals.hpp"
#include "model/worksheet_items.hpp"
#include "screens/files/file_menu.hpp"
#include "screens/loans/calculator.hpp"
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

// What the loop redraws after a command word.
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

// A screen or dialog that needs only the desk, as a command of the tables below.
template <void (*screen)(Desk&)>
void atDesk(Program& program) {
    screen(program);
}

void clearScreenAfterFha(Ui& ui) {
    ui.normalColors();
    ui.console.cls();
}

void salesPriceCommand(Program& program) {
    itemDialog(program, 5);
    if (fhaScreenFollowsPrice(program.worksheet)) {
        runScreen<&WorksheetScreens::fhaWorksheet>(program);
        clearScreenAfterFha(program);
        drawWorksheetForm(program);
    }
}

void rateAndTermCommand(Desk& desk) {
    interestRateDialog(desk);
    termDialog(desk);
    runStep(desk, [&] { paymentFromRateAndTerm(desk.worksheet, desk.titleRates); });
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

// N clears the worksheet: one that has changed is saved or given up first, or kept.
void newCommand(Program& program) {
    if (unsavedWorksheetSettled(program, program.files)) newWalkThrough(program);
}

void nothingToDo(Program&) {}

// The items whose dialogs have steps of their own or that open a screen; every other item runs
// the dialog of its form. What follows each is in the table of items.
struct ItemHandler {
    int item;
    void (*run)(Program&);
};
constexpr ItemHandler kItemHandlers[] = {
    {4, atDesk<loanTypeDialog>},
    {5, salesPriceCommand},
    {6, atDesk<downPaymentDialog>},
    {7, atDesk<loanAmountDialog>},
    {8, atDesk<rateAndTermCommand>},
    {9, atDesk<feeFinancedDialog>},
    {11, runScreen<&WorksheetScreens::editLegalDetail>},
    {15, runScreen<&WorksheetScreens::editMortgageBalanceDetail>},
    {17, runScreen<&WorksheetScreens::editInspectionDetail>},
    {18, runScreen<&WorksheetScreens::editTaxesDetail>},
    {19, atDesk<titleInsuranceDialog>},
    {20, runScreen<&WorksheetScreens::editInsuranceEscrowDetail>},
    {22, runScreen<&WorksheetScreens::editOtherEscrowDetail>},
    {26, runScreen<&WorksheetScreens::editRecordingDetail>},
    {27, atDesk<pmiMipVaDialog>},
    {31, runScreen<&WorksheetScreens::editSellerCreditsDetail>},
    {32, atDesk<monthlyAssessmentsScreen>},
};

void runItem(Program& program, const WorksheetItem& item) {
    for (const ItemHandler& handler : kItemHandlers) {
        if (handler.item == item.item) {
            handler.run(program);
            return;
        }
    }
    itemDialog(program, item);
}

using enum Afterwards;
constexpr Command kCommands[] = {
    {"A", runScreen<&WorksheetScreens::amortizationWorksheet>, formAndValues},
    {"F", runScreen<&WorksheetScreens::fileMenu>, formAndValues},
    {"N", newCommand, nothing},
    {"P", runScreen<&WorksheetScreens::printEstimates>, nothing},
    {"FHA", fhaCommand, formAndValues},
    {"/", calculatorCommand, nothing},
    {"C", nothingToDo, nothing},
};

// Where the command is typed.
constexpr int kCommandRow = 23;
constexpr int kCommandCol = 57;

void enterWorksheet(Desk& desk) {
    Console& console = desk.console;
    console.showCursor(false);
    desk.normalColors();
    console.cls();
    drawWorksheetForm(desk);
    showWorksheetValues(desk);
    desk.newBannerPending = true;
}

void showNewBannerOnce(Desk& desk) {
    if (!desk.newBannerPending) return;
    Console& console = desk.console;
    desk.fieldColors();
    console.printAt(
        23, 1,
        cp437("            ◄N►NEW = FILL OUT ALL THE ENTRY BLANKS IN A NEW WORKSHEET           "));
    // A key ends the banner and goes to the command line, where the cursor shows it will.
    console.locate(kCommandRow, kCommandCol, true);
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
    console.locate(kCommandRow, kCommandCol, true);
    std::string text = console.readLine();
    console.locate(kCommandRow, kCommandCol, false);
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

// The item a command names: its number as shown, "1" to "32".
const WorksheetItem* itemOf(std::string_view commandText) {
    for (const WorksheetItem& item : worksheetItems()) {
        if (commandText == std::to_string(item.item)) return &item;
    }
    return nullptr;
}

void redrawAfter(Desk& desk, bool formRedrawn, bool valuesShown) {
    runStep(desk, [&] {
        if (formRedrawn) drawWorksheetForm(desk);
        if (valuesShown) showWorksheetValues(desk);
    });
}

// Q leaves the worksheet: one that has changed is saved or given up first, or kept.
bool leaveAgreed(Program& program) {
    bool agreed = false;
    runStep(program, [&] { agreed = unsavedWorksheetSettled(program, program.files); });
    return agreed;
}

// Runs one command as typed, with the redrawing that follows it; false for Q when the worksheet
// is left. A text that is no command does nothing.
bool runWorksheetCommand(Program& program, std::string_view commandText) {
    if (isCommand(commandText, "Q")) return !leaveAgreed(program);
    if (const WorksheetItem* item = itemOf(commandText)) {
        runStep(program, [&] { runItem(program, *item); });
        redrawAfter(program, item->formRedrawn, item->valuesShown);
        return true;
    }
    for (const Command& command : kCommands) {
        if (!isCommand(commandText, command.text)) continue;
        runStep(program, [&] { command.run(program); });
        redrawAfter(program, command.afterwards == formAndValues, command.afterwards != nothing);
        break;
    }
    return true;
}

// Cells of one row that a command leaves on the worksheet to stay there until something else is
// written over them: the calculator's result.
struct LastingCells {
    int row;
    int col;
    std::vector<Cell> cells;

    bool stillShown(const Screen& screen) const {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (screen.at(row, col + static_cast<int>(i)) != cells[i]) return false;
        }
        return true;
    }
};

// The calculator's result as the screen shows it after the calculator, as far as the row goes;
// nothing when the screen does not show it there.
std::optional<LastingCells> calculatorResultShown(Desk& desk) {
    const std::string text = calculatorResultText(desk.calcResult);
    const Screen& screen = desk.console.screen();
    const int col = kCalculatorResultCol;
    const int width = std::min(static_cast<int>(text.size()), Screen::kCols - col + 1);
    LastingCells shown{kCalculatorResultRow, col, {}};
    for (int i = 0; i < width; ++i) {
        const Cell& cell = screen.at(shown.row, col + i);
        if (cell.ch != static_cast<unsigned char>(text[static_cast<std::size_t>(i)])) return {};
        shown.cells.push_back(cell);
    }
    return shown;
}

// What stays on the worksheet after a command: the calculator's result after "/", and what
// stayed before as long as the command did not write over it.
std::optional<LastingCells> lastingAfter(Desk& desk, std::string_view commandText,
                                         std::optional<LastingCells> before) {
    if (commandText == "/") return calculatorResultShown(desk);
    if (before && before->stillShown(desk.console.screen())) return before;
    return {};
}

// The screen drawn afresh from the worksheet as it stands, so that whatever a command's echo or
// a value too wide for its cell left over the form is gone, with the cells that stay put back;
// the bottom area and the menu bar follow. Only the cells that differ reach the terminal.
void redrawForm(Desk& desk, const std::optional<LastingCells>& lasting) {
    Console& console = desk.console;
    desk.normalColors();
    console.cls();
    drawWorksheetForm(desk);
    drawWorksheetValues(desk);
    if (lasting) {
        for (std::size_t i = 0; i < lasting->cells.size(); ++i) {
            const Cell& cell = lasting->cells[i];
            console.color({cell.fg, cell.bg});
            console.printAt(lasting->row, lasting->col + static_cast<int>(i),
                            std::string(1, static_cast<char>(cell.ch)));
        }
        desk.normalColors();
    }
}

}  // namespace

void worksheetCommandLoop(Program& program) {
    enterWorksheet(program);
    std::optional<LastingCells> lasting;
    while (true) {
        runStep(program, [&] { computeTotals(program.worksheet); });
        redrawForm(program, lasting);
        drawBottomArea(program);
        drawMenuBar(program);
        showNewBannerOnce(program);
        const std::string commandText = readCommand(program);
        if (!runWorksheetCommand(program, commandText)) break;
        lasting = lastingAfter(program, commandText, std::move(lasting));
    }
    program.console.cls();
}

}  // namespace closewrite
