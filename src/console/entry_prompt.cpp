#include "console/entry_prompt.hpp"

#include <algorithm>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "console/screen.hpp"

namespace closewrite {

std::string screenLine(std::string_view text, int startCol) {
    std::string line(static_cast<std::size_t>(std::max(0, startCol - 1)), ' ');
    line += text;
    const auto width = static_cast<std::size_t>(Screen::kCols);
    if (line.size() < width) {
        line.append(width - line.size(), ' ');
    } else {
        while (line.size() > width && line.back() == ' ') line.pop_back();
    }
    return line;
}

const std::string& skipEntryHelp() {
    static const std::string help =
        cp437("        Press Enter ◄──┘ to Skip entry and leave current entry unchanged        ");
    return help;
}

void showHelpLine(Console& console, const ColorScheme& colors, std::string_view help) {
    console.color(colors[ColorRole::field]);
    console.printAt(25, 1, help);
}

void showEntryPrompt(Console& console, const ColorScheme& colors, std::string_view prompt,
                     int promptCol, std::string_view help) {
    console.color(colors[ColorRole::field]);
    console.printAt(23, 1, screenLine(prompt, promptCol));
    showHelpLine(console, colors, help);
}

namespace {

// readField at a row, column and width, from the normal colours; whether a line was typed.
bool readEntryLine(Console& console, const ColorScheme& colors, InputField& field, int row, int col,
                   int width) {
    console.color(colors[ColorRole::normal]);
    field.fieldRow = row;
    field.fieldCol = col;
    field.fieldWidth = width;
    readField(console, colors, field);
    return !field.fieldText.empty();
}

}  // namespace

bool readNumberEntry(Console& console, const ColorScheme& colors, InputField& field, int row,
                     int col, int width, float& value) {
    if (!readEntryLine(console, colors, field, row, col, width)) return false;
    field.fieldText = filterChars(field.fieldText, kAmountChars);
    value = parseNumber(field.fieldText);
    return true;
}

bool readTextEntry(Console& console, const ColorScheme& colors, InputField& field, int row, int col,
                   int width, std::string& text) {
    if (!readEntryLine(console, colors, field, row, col, width)) return false;
    text = field.fieldText;
    return true;
}

void clearPromptLine(Console& console, const ColorScheme& colors) {
    console.color(colors[ColorRole::normal]);
    console.printAt(23, 1, std::string(Screen::kCols, ' '));
}

}  // namespace closewrite
