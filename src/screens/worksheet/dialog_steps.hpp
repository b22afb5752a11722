#pragma once

#include <string>
#include <string_view>

namespace closewrite {

struct Ui;

// The steps the worksheet's entry dialogs are made of. Each works on the UI's console in its
// colours; an entry or a computation that fails is reported by the recovery and the dialog goes
// on with its next step, the value as it was.

// Row 23: the prompt from its column on an 80-column line; row 25: the help line of the standard
// entry prompt. Both in the field colours.
void showPrompt(Ui& ui, std::string_view prompt, int promptCol);

// A number typed at a cell: an empty line keeps the value, any other is filtered to
// ".0123456789-" and parsed.
void enterNumber(Ui& ui, int row, int col, int width, float& value);
// A text typed at a cell: an empty line keeps it, any other replaces it as typed.
void enterText(Ui& ui, int row, int col, int width, std::string& text);
// A line read with the cursor shown at a cell, nothing painted; an empty line keeps the text.
void enterTextInPlace(Ui& ui, int row, int col, std::string& text);

// A value or text at a cell through a picture, in the normal colours.
void showValue(Ui& ui, int row, int col, std::string_view picture, float value);
void showText(Ui& ui, int row, int col, std::string_view text);
void showSpaces(Ui& ui, int row, int col, int count);
// Cells painted in the field colours, ready for an entry over them.
void paintCells(Ui& ui, int row, int col, int count);
// Row 23 as 80 spaces in the normal colours.
void clearPrompt(Ui& ui);

}  // namespace closewrite
