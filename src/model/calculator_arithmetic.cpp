/*
 * Picks the operation by its sign and works it in long double by widening the first operand,
 * leaving the rounding to toSingle.
 */
#include "model/calculator_arithmetic.hpp"

#include "base/single.hpp"

namespace closewrite {

float calculate(char op, float first, float second) {
    const long double a = first;
    switch (op) {
        case '+':
            return toSingle(a + second);
        case '-':
            return toSingle(a - second);
        case '*':
            return toSingle(a * second);
        default:
            return toSingle(a / second);
    }
}

}  // namespace closewrite
