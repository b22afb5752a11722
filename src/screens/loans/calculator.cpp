/*
 * Reads a number, an operator and a second number on row 22, with the prompts on row 23, and shows
 * the result. The result belongs to the caller and changes only when an operator was chosen and
 * the calculation succeeded, so it lasts from one use to the next. The second number is asked for
 * even when ESC or ENTER was given as the operator.
 */
#include "screens/loans/calculator.hpp"

#include <cctype>
#include <string>

#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "console/keys.hpp"
#include "model/calculator_arithmetic.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

float readNumber(Ui& ui, int col) {
    ui.console.locate(22, col);
    const std::string typed = ui.console.readLine();
    float value = 0;
    // An entry that cannot be parsed counts as 0, and the calculation goes on with it.
    runStep(ui, [&] { value = parseTypedNumber(typed); });
    return value;
}

// ESC and ENTER are taken as they are (no operation); a key without a character is dropped
// whole so that its scan code is not taken for an operator.
char readOperator(Console& console) {
    while (true) {
        const Key k = console.waitAnswerKey();
        if (k.isExtended()) continue;
        const char c = k.ch;
        if (c == key::esc || c == key::enter || c == '+' || c == '-' || c == '/' || c == '*') {
            return c;
        }
    }
}

}  // namespace

std::string calculatorResultText(float result) {
    return formatPicture("=######.##", {result});
}

void calculator(Ui& ui, float& result) {
    Console& console = ui.console;
    console.printAt(22, 1, std::string(77, ' '));
    ui.fieldColors();
    console.printAt(22, 5, std::string(10, ' '));
    console.printAt(23, 25, "     Enter First Variable     ");
    ui.normalColors();
    const float first = readNumber(ui, 5);
    console.printAt(22, 5, std::string(9, ' '));
    // Printed over the typed text, so the screen shows the number as it was parsed, to two
    // decimals.
    console.printAt(22, 5, formatPicture("#######.##", {first}));

    ui.fieldColors();
    console.printAt(22, 20, " ");
    console.printAt(23, 25, "      Enter   +  -   /  *     ");
    ui.normalColors();
    console.locate(22, 20);
    const char op = readOperator(console);
    console.printAt(22, 20, std::string(1, op));

    ui.fieldColors();
    console.printAt(22, 25, std::string(9, ' '));
    console.printAt(23, 25, "     Enter Second Variable    ");
    ui.normalColors();
    const float second = readNumber(ui, 25);
    console.printAt(22, 25, formatPicture("######.##", {second}));

    // With 12 left from an earlier use, typing 5, ENTER and 3 does no arithmetic and shows 12
    // again; a failure in calculate leaves the old result too.
    if (op != key::esc && op != key::enter) {
        runStep(ui, [&] { result = calculate(op, first, second); });
    }
    console.printAt(kCalculatorResultRow, kCalculatorResultCol, calculatorResultText(result));
    console.printAt(23, 30, std::string(21, ' '));
    ui.normalColors();
    console.locate(22, 50);
}

}  // namespace closewrite
