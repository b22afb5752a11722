/*
 * Draws the shadowed window, reads single amounts in it and runs the EXIT/EDIT choice below it.
 * Both the amount prompt and the choices use the same two rows, so showing one replaces the other.
 * An edit pass is expected to end with showDetailChoices, because runDetailSelection starts with
 * EXIT chosen and draws nothing until a key moves the choice.
 */
#include "screens/worksheet/detail_frame.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "console/colors.hpp"
#include "console/input_field.hpp"
#include "console/keys.hpp"
#include "screens/recovery.hpp"
#include "screens/ui.hpp"

namespace closewrite {

namespace {

constexpr int kPanelCol = 16;
constexpr int kExitCol = 30;
constexpr int kEditCol = 46;
constexpr int kEntryWidth = 11;

void showChoices(Ui& ui, int choiceRow, int chosenCol) {
    Console& console = ui.console;
    // Both choices are redrawn at each change, so the old one loses its highlight. EDIT is drawn
    // last and its colours stay set.
    for (const auto& [col, text] : {std::pair{kExitCol, "←EXIT→"}, std::pair{kEditCol, "←EDIT→"}}) {
        if (col == chosenCol) {
            ui.normalColors();
        } else {
            frameTextColors(ui);
        }
        console.printAt(choiceRow, col, cp437(text));
    }
}

}  // namespace

void frameTextColors(Ui& ui) {
    ui.console.color(ui.colors[ColorRole::frameText]);
}

void drawFrame(Ui& ui, int shadowRow) {
    Console& console = ui.console;
    ui.normalColors();
    // The shadow is offset one row down and to the right: row 4 has none beside it, and the bottom
    // strip runs from column 14 to 69 under a frame ending at 67.
    for (int row = 4; row <= shadowRow; ++row) {
        if (row == shadowRow) {
            console.color(ui.colors[ColorRole::shadow]);
            console.printAt(row, 14, std::string(56, ' '));
            continue;
        }
        frameTextColors(ui);
        console.printAt(row, 13, std::string(55, ' '));
        if (row != 4) {
            console.color(ui.colors[ColorRole::shadow]);
            console.printAt(row, 68, "  ");
        }
    }
    ui.normalColors();
}

void drawDetailFrame(Ui& ui) {
    drawFrame(ui, 18);
    for (int row = 6; row <= 15; ++row) ui.console.printAt(row, kPanelCol, std::string(49, ' '));
}

void editDetailAmount(Ui& ui, int promptRow, int row, int col, float& value) {
    Console& console = ui.console;
    InputField field{row, col, kEntryWidth, {}};
    frameTextColors(ui);
    console.printAt(promptRow, kPanelCol,
                    cp437("Press Enter ◄──┘ to Skip entry or enter a new    "));
    console.locate(promptRow + 1, kPanelCol, false);
    console.print(formatPicture("amount for entry. Current enter is $ ######.##   ", {value}));
    runStep(ui, [&] {
        readField(console, ui.colors, field);
        // An empty line skips the parse, so the old value survives; a typed 0 does replace it.
        if (!field.fieldText.empty()) value = parseTypedNumber(field.fieldText);
    });
    ui.normalColors();
    // Written even after a skip, because the entry was read in this same cell.
    console.printAt(row, col, formatPicture("########.##", {value}));
}

void showDetailChoices(Ui& ui, int promptRow) {
    Console& console = ui.console;
    frameTextColors(ui);
    console.printAt(promptRow, kPanelCol,
                    cp437("  TAB , right → or left ←  arrow keys = select   "));
    console.printAt(promptRow + 1, kPanelCol, std::string(49, ' '));
    showChoices(ui, promptRow + 1, kExitCol);
}

void runDetailSelection(Ui& ui, int promptRow, const std::function<void()>& editPass) {
    Console& console = ui.console;
    const int choiceRow = promptRow + 1;
    int chosen = kExitCol;
    while (true) {
        console.locate(choiceRow, chosen, false);
        const std::optional<Key> k = console.pollKey();
        if (!k) continue;
        const bool toggles =
            k->is(key::tab) || k->isExtended(key::scan::left) || k->isExtended(key::scan::right);
        // With two choices left and right do the same thing, so TAB and both arrows share one
        // toggle.
        if (toggles) {
            chosen = chosen == kExitCol ? kEditCol : kExitCol;
            showChoices(ui, choiceRow, chosen);
        } else if (k->is(key::esc)) {
            break;
        } else if (k->is(key::enter)) {
            if (chosen == kExitCol) break;
            editPass();
            // The pass leaves EXIT highlighted, so the choice is reset to match. Otherwise the
            // next ENTER would start another pass while the screen shows EXIT.
            chosen = kExitCol;
        }
    }
    ui.normalColors();
    console.cls();
}

}  // namespace closewrite
