#pragma once

#include <functional>

namespace closewrite {

struct Ui;

// The framed window the detail screens and the monthly assessments open over the worksheet:
// the frame, its shadow, the prompt rows P and P+1 below the panel and the EXIT/EDIT choice.

// The frame on rows 4 to shadowRow − 1, columns 13 to 67, in black on the field background,
// with a shadow two columns wide on its right and one row (shadowRow) below it.
void drawFrame(Ui& ui, int shadowRow);
// The frame with its shadow on row 18, and the panel rows 6 to 15 cleared from column 16.
void drawDetailFrame(Ui& ui);

// Black on the field background: the colours of titles, hints and the unchosen choice.
void frameTextColors(Ui& ui);

// One amount of an edit pass: the prompt rows show the current value, the line typed at the
// cell (11 wide) is read as every typed number is (parseTypedNumber: "$182,500" is 182500), and
// the value shown there with "########.##". An empty line keeps the value.
void editDetailAmount(Ui& ui, int promptRow, int row, int col, float& value);

// After an edit pass: the selection hint on row P, the two choices on row P+1, EXIT chosen.
void showDetailChoices(Ui& ui, int promptRow);

// The EXIT/EDIT selection: TAB and the arrows move the choice, ENTER on EDIT runs the edit pass
// again (which ends with EXIT chosen), ENTER on EXIT or ESC leaves. The screen is cleared in the
// normal colours on the way out.
void runDetailSelection(Ui& ui, int promptRow, const std::function<void()>& editPass);

}  // namespace closewrite
