#pragma once

namespace closewrite {

// The calculator's one operation: first + - * or / second, worked in long double and rounded
// once. A division by zero or a result beyond a float raises the overflow failure. Any other
// operator divides (the screen passes only these four).
float calculate(char op, float first, float second);

}  // namespace closewrite
