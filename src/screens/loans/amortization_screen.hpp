#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/amortization_state.hpp"
#include "screens/desk.hpp"

namespace closewrite {

// The fixed parts and the values of the amortization worksheet screen.
void drawAmortizationScreen(Desk& desk, const AmortizationState& state);

// The title of the mode at row 15, column 41 (mode 6 has none and writes nothing).
void showModeTitle(Ui& ui, CalculationMode mode);
// A key bar on row 25 from a column: the parts alternate between texts in the normal colours
// (CP437) and the letters of the keys in the hot colour on the normal background, a text first.
void showKeyBar(Ui& ui, int col, std::initializer_list<std::string_view> parts);
// The menu bar on row 25 and the help box on rows 9 to 14.
void showMenuAndHelpBox(Ui& ui);

// The loan balance at row 5, column 25.
void showLoanAmount(Desk& desk);
// The payment, its interest and principal at rows 11, 13 and 15, column 28.
void showPaymentFigures(Desk& desk);
// One option amount at its row (5, 6 or 7), column 62; showOptionAmounts writes all three.
void showOptionAmount(Ui& ui, int row, float amount);
void showOptionAmounts(Ui& ui, const AmortizationState& state);

// Four texts at rows 10 to 13, column 41, in the colours in force.
void showBoxText(Ui& ui, std::string_view row10, std::string_view row11, std::string_view row12,
                 std::string_view row13);

// The amount typed for an option: the typed text is echoed in the field colours over 8 blanks at
// row, column 64; filtered to ".0123456789-" and parsed; an empty or failed entry gives 0. With
// toneBeforeReading the prompt tone sounds between the blanking and the reading.
float readOptionAmount(Ui& ui, int row, bool toneBeforeReading = false);

// Waits for one key, with the cursor shown where it stands, and returns its character
// upper-cased. A key without a character comes back
// as 0, its scan code dropped, so that a cursor or function key is never taken for a letter.
char readCommandKey(Console& console);

// The prompt tone of the amortization screens.
void promptTone(Console& console);

}  // namespace closewrite
