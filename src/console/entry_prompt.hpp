#pragma once

#include <string>
#include <string_view>

#include "console/colors.hpp"
#include "console/console.hpp"
#include "console/input_field.hpp"

namespace closewrite {

// A full 80-column line with the text from a column on: spaces before it and after it. A text
// that runs past column 80 gives up trailing spaces first, so that the line stays on its row
// whenever it can.
std::string screenLine(std::string_view text, int startCol = 1);

// Writes the text in the middle of a row as a whole 80-column line, blanks either side (a text
// longer than the row is cut), with the cursor hidden; the cursor then stands one blank after the
// text, where an answer's key is awaited.
void showCentred(Console& console, int row, std::string_view text);

// The help line of the standard entry prompt (CP437).
const std::string& skipEntryHelp();

// Row 23: the prompt line; row 25: the help line (staying on the line); both in the field
// colours. The prompt is placed from its column as an 80-column line; the help line is written
// as given.
void showEntryPrompt(Console& console, const ColorScheme& colors, std::string_view prompt,
                     int promptCol, std::string_view help = skipEntryHelp());
// Row 25 alone, in the field colours, staying on the line.
void showHelpLine(Console& console, const ColorScheme& colors,
                  std::string_view help = skipEntryHelp());

// Reads a number with readField at a row, column and width. An empty line keeps the value;
// any other line keeps only the characters of ".0123456789-" and is parsed, so a line without
// digits gives 0. Returns whether a line was typed. A number beyond the float range raises the
// overflow failure before anything is stored.
bool readNumberEntry(Console& console, const ColorScheme& colors, int row, int col, int width,
                     float& value);

// Reads a text with readField; an empty line keeps the text, any other replaces it as typed.
bool readTextEntry(Console& console, const ColorScheme& colors, int row, int col, int width,
                   std::string& text);

// Row 23 as 80 spaces in the normal colours.
void clearPromptLine(Console& console, const ColorScheme& colors);

}  // namespace closewrite
