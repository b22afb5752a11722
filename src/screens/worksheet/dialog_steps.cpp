/*
 * Small building blocks that an entry dialog calls in turn to prompt, paint, read and show at
 * given cells. They keep no state: the console and colours come from the Ui, and what is typed
 * goes straight into the caller's variable.
 */
#include "screens/worksheet/dialog_steps.hpp"

#include "base/picture.hpp"
#include "console/entry_prompt.hpp"
#include "screens/recovery.hpp"
#include "screens/ui.hpp"

namespace closewrite {

void showPrompt(Ui& ui, std::string_view prompt, int promptCol) {
    showEntryPrompt(ui.console, ui.colors, prompt, promptCol);
    ui.normalColors();
}

void enterNumber(Ui& ui, int row, int col, int width, float& value) {
    runStep(ui, [&] { readNumberEntry(ui.console, ui.colors, row, col, width, value); });
}

void enterText(Ui& ui, int row, int col, int width, std::string& text) {
    readTextEntry(ui.console, ui.colors, row, col, width, text);
}

void enterTextInPlace(Ui& ui, int row, int col, std::string& text) {
    Console& console = ui.console;
    ui.normalColors();
    console.locate(row, col);
    console.showCursor(true, true);
    std::string line = console.readLine();
    if (!line.empty()) text = std::move(line);
}

void showValue(Ui& ui, int row, int col, std::string_view picture, float value) {
    ui.normalColors();
    ui.console.printAt(row, col, formatPicture(picture, {value}));
}

void showText(Ui& ui, int row, int col, std::string_view text) {
    ui.normalColors();
    ui.console.printAt(row, col, text);
}

void showSpaces(Ui& ui, int row, int col, int count) {
    // The count must be zero or more: the cast turns a negative one into a huge size, for which
    // std::string throws.
    showText(ui, row, col, std::string(static_cast<std::size_t>(count), ' '));
}

void paintCells(Ui& ui, int row, int col, int count) {
    ui.fieldColors();
    ui.console.printAt(row, col, std::string(static_cast<std::size_t>(count), ' '));
    // Back to the normal colours, so that the field colours stay on these cells and do not run on
    // into whatever is printed next.
    ui.normalColors();
}

void clearPrompt(Ui& ui) {
    clearPromptLine(ui.console, ui.colors);
}

}  // namespace closewrite
