#include "screens/worksheet/detail_frame.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "console/colors.hpp"
#include "console/input_field.hpp"
#include "console/keys.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

constexpr int kPanelCol = 16;
constexpr int kExitCol = 30;
constexpr int kEditCol = 46;
constexpr int kEntryWidth = 11;

void showChoices(Program& program, int choiceRow, int chosenCol) {
    Console& console = program.console;
    for (const auto& [col, text] : {std::pair{kExitCol, "←EXIT→"}, std::pair{kEditCol, "←EDIT→"}}) {
        if (col == chosenCol) {
            program.normalColors();
        } else {
            frameTextColors(program);
        }
        console.printAt(choiceRow, col, cp437(text));
    }
}

}  // namespace

void frameTextColors(Program& program) {
    program.console.color(program.colors[ColorRole::frameText]);
}

void drawFrame(Program& program, int shadowRow) {
    Console& console = program.console;
    program.normalColors();
    for (int row = 4; row <= shadowRow; ++row) {
        if (row == shadowRow) {
            console.color(program.colors[ColorRole::shadow]);
            console.printAt(row, 14, std::string(56, ' '));
            continue;
        }
        frameTextColors(program);
        console.printAt(row, 13, std::string(55, ' '));
        if (row != 4) {
            console.color(program.colors[ColorRole::shadow]);
            console.printAt(row, 68, "  ");
        }
    }
    program.normalColors();
}

void drawDetailFrame(Program& program) {
    drawFrame(program, 18);
    for (int row = 6; row <= 15; ++row)
        program.console.printAt(row, kPanelCol, std::string(49, ' '));
}

void editDetailAmount(Program& program, int promptRow, int row, int col, float& value) {
    Console& console = program.console;
    InputField field{row, col, kEntryWidth, {}};
    frameTextColors(program);
    console.printAt(promptRow, kPanelCol,
                    cp437("Press Enter ◄──┘ to Skip entry or enter a new    "));
    console.locate(promptRow + 1, kPanelCol, false);
    console.print(formatPicture("amount for entry. Current enter is $ ######.##   ", {value}));
    runStep(program, [&] {
        readField(console, program.colors, field);
        if (!field.fieldText.empty()) value = parseNumber(field.fieldText);
    });
    program.normalColors();
    console.printAt(row, col, formatPicture("########.##", {value}));
}

void showDetailChoices(Program& program, int promptRow) {
    Console& console = program.console;
    frameTextColors(program);
    console.printAt(promptRow, kPanelCol,
                    cp437("  TAB , right → or left ←  arrow keys = select   "));
    console.printAt(promptRow + 1, kPanelCol, std::string(49, ' '));
    showChoices(program, promptRow + 1, kExitCol);
}

void runDetailSelection(Program& program, int promptRow, const std::function<void()>& editPass) {
    Console& console = program.console;
    const int choiceRow = promptRow + 1;
    int chosen = kExitCol;
    while (true) {
        console.locate(choiceRow, chosen, false);
        const std::string k = console.pollKey();
        if (k.empty()) continue;
        const bool toggles = k == std::string(1, key::tab) || key::isExtended(k, key::scan::left) ||
                             key::isExtended(k, key::scan::right);
        if (toggles) {
            chosen = chosen == kExitCol ? kEditCol : kExitCol;
            showChoices(program, choiceRow, chosen);
        } else if (k == std::string(1, key::esc)) {
            break;
        } else if (k == std::string(1, key::enter)) {
            if (chosen == kExitCol) break;
            editPass();
            chosen = kExitCol;
        }
    }
    program.normalColors();
    console.cls();
}

}  // namespace closewrite
