/*
 * Draws the prompt and help rows of a dialog step and reads the answer typed to it. Both readers
 * go through one helper that runs readField on a fresh InputField, and they touch the caller's
 * variable only when a line was typed. Colours are console state: showCentred prints in whichever
 * pair is current, while the other drawing functions select theirs first and do not restore the
 * old one.
 */
#include "console/entry_prompt.hpp"

#include <algorithm>
#include <utility>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "console/screen.hpp"

namespace closewrite {

std::string screenLine(std::string_view text, int startCol) {
    // A column of 1 or less gives no leading spaces.
    std::string line(static_cast<std::size_t>(std::max(0, startCol - 1)), ' ');
    line += text;
    const auto width = static_cast<std::size_t>(Screen::kCols);
    // Only trailing spaces are dropped, so a longer text still comes back over 80 characters and
    // wraps when printed.
    if (line.size() < width) {
        line.append(width - line.size(), ' ');
    } else {
        while (line.size() > width && line.back() == ' ') line.pop_back();
    }
    return line;
}

void showCentred(Console& console, int row, std::string_view text) {
    const auto width = static_cast<std::size_t>(Screen::kCols);
    const std::string_view shown = text.substr(0, width);
    // An odd spare column falls on the right: 11 characters get 34 blanks before them, fill
    // columns 35 to 45, and leave the cursor at 47.
    const std::size_t before = (width - shown.size()) / 2;
    std::string line(before, ' ');
    line += shown;
    line.resize(width, ' ');
    console.locate(row, 1, false);
    console.print(line);
    console.locate(row, static_cast<int>(std::min(before + shown.size() + 2, width)));
}

const std::string& skipEntryHelp() {
    static const std::string help =
        cp437("        Press Enter ◄──┘ to Skip entry and leave current entry unchanged        ");
    return help;
}

void showHelpLine(Console& console, const ColorScheme& colors, std::string_view help) {
    console.color(colors[ColorRole::field]);
    // Printed without ending the line, since a line ended on row 25 scrolls the screen.
    console.printAt(25, 1, help);
}

void showEntryPrompt(Console& console, const ColorScheme& colors, std::string_view prompt,
                     int promptCol, std::string_view help) {
    console.color(colors[ColorRole::field]);
    console.printAt(23, 1, screenLine(prompt, promptCol));
    showHelpLine(console, colors, help);
}

namespace {

// readField at a row, column and width, from the normal colours: the line typed.
std::string readEntryLine(Console& console, const ColorScheme& colors, int row, int col,
                          int width) {
    console.color(colors[ColorRole::normal]);
    InputField field{row, col, width, {}};
    readField(console, colors, field);
    return std::move(field.fieldText);
}

}  // namespace

bool readNumberEntry(Console& console, const ColorScheme& colors, int row, int col, int width,
                     float& value) {
    const std::string line = readEntryLine(console, colors, row, col, width);
    if (line.empty()) return false;
    // A failure raised while parsing leaves the old value in place.
    value = parseTypedNumber(line);
    return true;
}

bool readTextEntry(Console& console, const ColorScheme& colors, int row, int col, int width,
                   std::string& text) {
    std::string line = readEntryLine(console, colors, row, col, width);
    if (line.empty()) return false;
    text = std::move(line);
    return true;
}

void clearPromptLine(Console& console, const ColorScheme& colors) {
    console.color(colors[ColorRole::normal]);
    console.printAt(23, 1, std::string(Screen::kCols, ' '));
}

}  // namespace closewrite
