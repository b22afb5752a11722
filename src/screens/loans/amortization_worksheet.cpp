#include "screens/loans/amortization_worksheet.hpp"

#include <string>
#include <string_view>

#include "screens/loans/printed_schedule.hpp"
#include "screens/loans/adjustable_rate.hpp"
#include "screens/loans/amortization_options.hpp"
#include "screens/loans/amortization_screen.hpp"
#include "screens/loans/calculator.hpp"
#include "screens/loans/schedule_view.hpp"

namespace closewrite {

namespace {

// Waits for a key among the choices (upper case); other keys are ignored.
char readChoice(Ui& ui, int col, std::string_view choices) {
    while (true) {
        ui.console.locate(25, col, false);
        const char k = readCommandKey(ui.console);
        if (k != '\0' && choices.find(k) != std::string_view::npos) return k;
    }
}

void showChoicesBar(Ui& ui) {
    showKeyBar(ui, 2,
               {"  ◄", "P", "► Print Amortization schedule  ◄", "V",
                "► View Amortization schedule ◄", "Q", "► Quit    "});
}

}  // namespace

void amortizeChoices(Program& program, AmortizationState& state) {
    showChoicesBar(program);
    switch (readChoice(program, 77, "PVQ")) {
        case 'P':
            printAmortizationSchedule(program);
            break;
        case 'V':
            scheduleView(program, state);
            break;
        default:
            break;
    }
}

void amortizationWorksheet(Program& program) {
    Console& console = program.console;
    AmortizationState state;
    drawAmortizationScreen(program, state);
    while (true) {
        program.normalColors();
        showModeTitle(program, state.calcMode);
        showMenuAndHelpBox(program);
        switch (readChoice(program, 78, "123456789A/PVQ")) {
            case '1':
                enterAdditionalPayment(program, state);
                if (state.additionalPayment > 0) scheduleView(program, state);
                break;
            case '2':
                enterIrregularPayment(program, state);
                if (state.irregularPayment > 0 || state.additionalPayment > 0) {
                    scheduleView(program, state);
                }
                break;
            case '3':
                enterAvailablePayment(program, state);
                break;
            case '4':
                adjustableRateMortgage(program, state);
                break;
            case 'A':
                amortizeChoices(program, state);
                break;
            case '/':
                calculator(program, program.calcResult);
                console.printAt(22, 5, std::string(30, ' '));
                console.printAt(23, 20, std::string(40, ' '));
                break;
            case 'Q':
                program.normalColors();
                console.cls();
                return;
            default:  // 5 to 9, P and V do nothing here
                break;
        }
    }
}

}  // namespace closewrite
