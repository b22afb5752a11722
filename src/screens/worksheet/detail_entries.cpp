/*
 * Gives the detail screens their shared steps for showing texts and amounts and for asking for new
 * ones. A question shows the current entry in a two-row prompt, reads a line at the cell and
 * stores it through the caller's reference; an empty line keeps the old value. Reading a number
 * does not show it again, so the caller does that, as enterChargeRate does.
 */
#include "screens/worksheet/detail_entries.hpp"

#include <string>
#include <utility>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "console/input_field.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_frame.hpp"

namespace closewrite {

namespace {

constexpr int kNameWidth = 20;

// Leaves the frame's text colours set; readDetailLine goes back to the normal ones before the
// field is read.
void showPromptRows(Ui& ui, int promptRow, std::string_view secondRow) {
    Console& console = ui.console;
    frameTextColors(ui);
    console.printAt(promptRow, kDetailPanelCol,
                    cp437("Press Enter ◄──┘ to Skip entry or enter a new    "));
    console.locate(promptRow + 1, kDetailPanelCol, false);
    console.print(secondRow);
}

// The line typed at a cell of the given width, from the normal colours.
std::string readDetailLine(Ui& ui, int row, int col, int width) {
    InputField field{row, col, width, {}};
    ui.normalColors();
    readField(ui.console, ui.colors, field);
    // A member of a local object is not moved by a plain return, so the move saves a copy.
    return std::move(field.fieldText);
}

}  // namespace

void showDetailTitle(Ui& ui, std::string_view title) {
    frameTextColors(ui);
    ui.console.printAt(5, 24, title);
}

void showDetailText(Ui& ui, int row, int col, std::string_view text) {
    ui.normalColors();
    ui.console.printAt(row, col, text);
}

void showPanelLine(Ui& ui, int row, std::string_view text) {
    std::string line(text);
    // Padding wipes what a longer line left in the panel; a text wider than the panel is not cut.
    if (line.size() < kDetailPanelWidth) line.resize(kDetailPanelWidth, ' ');
    showDetailText(ui, row, kDetailPanelCol, line);
}

void showDetailValue(Ui& ui, int row, int col, float value, std::string_view picture) {
    showDetailText(ui, row, col, formatPicture(picture, {value}));
}

void showDetailPair(Ui& ui, int row, float seller, float buyer) {
    showDetailValue(ui, row, kDetailSellerCol, seller);
    showDetailValue(ui, row, kDetailBuyerCol, buyer);
}

void clearCommandPrompt(Ui& ui) {
    showDetailText(ui, 23, kDetailPanelCol, std::string(45, ' '));
}

// A number that cannot be taken goes to the recovery and the value stays as it was.
void readDetailNumber(Ui& ui, int promptRow, int row, int col, int width, float& value) {
    showPromptRows(ui, promptRow,
                   formatPicture("amount for entry. Current enter is $ ######.##   ", {value}));
    const std::string text = readDetailLine(ui, row, col, width);
    if (!text.empty()) runStep(ui, [&] { value = parseTypedNumber(text); });
    ui.normalColors();
}

void enterDetailName(Ui& ui, int promptRow, int row, std::string& name) {
    showPromptRows(ui, promptRow,
                   formatPicture("cost name, Current entry is \\                   \\", {name}));
    std::string typed = readDetailLine(ui, row, kDetailPanelCol, kNameWidth);
    if (!typed.empty()) name = std::move(typed);
    // Shown after a skipped entry as well, to put the kept name back over the input field.
    showDetailText(ui, row, kDetailPanelCol, formatPicture("\\                    \\", {name}));
}

// The charge comes by value, but its rates and amounts must refer to the caller's own data: the
// effect gets only the worksheet and title rates, and its result is read back through the charge.
void enterChargeRate(Desk& desk, int promptRow, int row, OneSidedCharge charge, Side side) {
    const bool seller = side == Side::seller;
    float& rate = seller ? charge.rateSeller : charge.rateBuyer;

    // Both sides type their rate in the same column, so the coloured blank over one side's amount
    // marks whose rate is wanted.
    desk.fieldColors();
    desk.console.printAt(row, (seller ? kDetailSellerCol : kDetailBuyerCol) + 1,
                         std::string(10, ' '));
    readDetailNumber(desk, promptRow, row, kDetailRateCol, 4, rate);
    // Runs after a skipped entry too, working the amount out again from the kept rate.
    runStep(desk, [&] {
        (seller ? charge.fromSellerRate : charge.fromBuyerRate)(desk.worksheet, desk.titleRates);
    });
    // Writes both amounts, which also covers the blanked cells.
    showDetailPair(desk, row, charge.seller, charge.buyer);
}

void showChargeRate(Ui& ui, int row, float rate) {
    showDetailValue(ui, row, kDetailRateCol, rate, ".###");
}

}  // namespace closewrite
