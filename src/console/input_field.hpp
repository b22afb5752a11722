#pragma once

#include <string>

#include "console/colors.hpp"
#include "console/console.hpp"

namespace closewrite {

// One line of input at a position: the dialog step that reads it sets the position, calls
// readField, then reads fieldText. Each step has its own; nothing carries over between them.
struct InputField {
    int fieldRow = 1;
    int fieldCol = 1;
    int fieldWidth = 0;  // columns blanked in the field colours before input; 0 blanks nothing
    std::string fieldText;
};

// Blanks the field in the field colours, then reads a line over it in the normal colours with a
// block cursor.
void readField(Console& console, const ColorScheme& colors, InputField& field);

}  // namespace closewrite
