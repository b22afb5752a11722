#pragma once

#include <string>

#include "console/colors.hpp"
#include "console/console.hpp"

namespace closewrite {

// The input position and result shared by the entry dialogs: the caller sets the position
// fields it needs, calls readField, then reads fieldText.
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
