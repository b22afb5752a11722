#pragma once

#include <string>

#include "screens/ui.hpp"

namespace closewrite {

// One sum on rows 22 and 23 of whatever screen is open: a first number, an operator (+ - / *;
// ESC or ENTER makes none) and a second number. The result is shown at row 22, column 40 and
// kept in result (the program keeps it for the run) until the next operation replaces it; a
// division by zero or an overflow is reported and leaves it as it was.
void calculator(Ui& ui, float& result);

// Where the result is shown, and its text there: the caller's screen keeps it until something
// is written over it.
inline constexpr int kCalculatorResultRow = 22;
inline constexpr int kCalculatorResultCol = 40;
std::string calculatorResultText(float result);

}  // namespace closewrite
