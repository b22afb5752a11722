/*
 * Paints the field's band, then hands the line to readLine, which echoes in whatever colours are
 * current.
 */
#include "console/input_field.hpp"

namespace closewrite {

void readField(Console& console, const ColorScheme& colors, InputField& field) {
    console.locate(field.fieldRow, field.fieldCol);
    console.color(colors[ColorRole::field]);
    console.printLine(std::string(static_cast<std::size_t>(std::max(0, field.fieldWidth)), ' '));
    console.color(colors[ColorRole::normal]);
    // Ending the band's line moved the cursor off the field, and readLine starts where the cursor
    // stands.
    console.locate(field.fieldRow, field.fieldCol);
    console.showCursor(true, true);
    field.fieldText = console.readLine();
}

}  // namespace closewrite
