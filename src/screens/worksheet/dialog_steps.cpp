#include "screens/worksheet/dialog_steps.hpp"

#include "base/picture.hpp"
#include "console/entry_prompt.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

void showPrompt(Program& program, std::string_view prompt, int promptCol) {
    showEntryPrompt(program.console, program.colors, prompt, promptCol);
    program.normalColors();
}

void enterNumber(Program& program, int row, int col, int width, float& value) {
    runStep(program, [&] {
        readNumberEntry(program.console, program.colors, row, col, width, value);
    });
}

void enterText(Program& program, int row, int col, int width, std::string& text) {
    readTextEntry(program.console, program.colors, row, col, width, text);
}

void enterTextInPlace(Program& program, int row, int col, std::string& text) {
    Console& console = program.console;
    program.normalColors();
    console.locate(row, col);
    console.showCursor(true, true);
    std::string line = console.readLine();
    if (!line.empty()) text = std::move(line);
}

void showValue(Program& program, int row, int col, std::string_view picture, float value) {
    program.normalColors();
    program.console.printAt(row, col, formatPicture(picture, {value}));
}

void showText(Program& program, int row, int col, std::string_view text) {
    program.normalColors();
    program.console.printAt(row, col, text);
}

void showSpaces(Program& program, int row, int col, int count) {
    showText(program, row, col, std::string(static_cast<std::size_t>(count), ' '));
}

void paintCells(Program& program, int row, int col, int count) {
    program.fieldColors();
    program.console.printAt(row, col, std::string(static_cast<std::size_t>(count), ' '));
    program.normalColors();
}

void clearPrompt(Program& program) {
    clearPromptLine(program.console, program.colors);
}

}  // namespace closewrite
