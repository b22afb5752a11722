#include "screens/loans/calculator.hpp"

#include <cctype>
#include <string>

#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "base/single.hpp"
#include "console/keys.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

constexpr std::string_view kAllowed = ".0123456789-";

float readNumber(Program& program, int col) {
    program.console.locate(22, col);
    const std::string typed = program.console.readLine();
    float value = 0;
    runStep(program, [&] { value = parseNumber(filterChars(typed, kAllowed)); });
    return value;
}

// ESC and ENTER are taken as they are (no operation); a key without a character is dropped
// whole so that its scan code is not taken for an operator.
char readOperator(Console& console) {
    while (true) {
        const std::string k = console.waitKey();
        const char c = k[0];
        if (c == '\0') {
            console.waitKey();
            continue;
        }
        if (c == key::esc || c == key::enter || c == '+' || c == '-' || c == '/' || c == '*') {
            return c;
        }
    }
}

long double operate(char op, float first, float second) {
    switch (op) {
        case '+':
            return static_cast<long double>(first) + second;
        case '-':
            return static_cast<long double>(first) - second;
        case '*':
            return static_cast<long double>(first) * second;
        default:
            return static_cast<long double>(first) / second;
    }
}

}  // namespace

void calculator(Program& program) {
    Console& console = program.console;
    console.printAt(22, 1, std::string(77, ' '));
    program.fieldColors();
    console.printAt(22, 5, std::string(10, ' '));
    console.printAt(23, 25, "     Enter First Variable     ");
    program.normalColors();
    const float first = readNumber(program, 5);
    console.printAt(22, 5, std::string(9, ' '));
    console.printAt(22, 5, formatPicture("#######.##", {first}));

    program.fieldColors();
    console.printAt(22, 20, " ");
    console.printAt(23, 25, "      Enter   +  -   /  *     ");
    program.normalColors();
    console.locate(22, 20);
    const char op = readOperator(console);
    console.printAt(22, 20, std::string(1, op));

    program.fieldColors();
    console.printAt(22, 25, std::string(9, ' '));
    console.printAt(23, 25, "     Enter Second Variable    ");
    program.normalColors();
    const float second = readNumber(program, 25);
    console.printAt(22, 25, formatPicture("######.##", {second}));

    if (op != key::esc && op != key::enter) {
        runStep(program, [&] { program.calcResult = toSingle(operate(op, first, second)); });
    }
    console.printAt(22, 40, formatPicture("=######.##", {program.calcResult}));
    console.printAt(23, 30, std::string(21, ' '));
    program.normalColors();
    console.locate(22, 50);
}

}  // namespace closewrite
