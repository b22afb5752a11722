/*
 * Runs the amortization screen as a loop that draws the menu, reads one key and carries out its
 * option, until Q. The AmortizationState lives only as long as that loop, so the options start
 * afresh at each visit, while the loan and payment figures stay in the desk's worksheet.
 * readChoice returns only keys from the list it is given, so the list and the switch after it have
 * to be changed together.
 */
#include "screens/loans/amortization_worksheet.hpp"

#include <string>
#include <string_view>

#include "screens/loans/adjustable_rate.hpp"
#include "screens/loans/amortization_options.hpp"
#include "screens/loans/amortization_screen.hpp"
#include "screens/loans/calculator.hpp"
#include "screens/loans/printed_schedule.hpp"
#include "screens/loans/schedule_view.hpp"

namespace closewrite {

namespace {

// Waits for a key among the choices (upper case) with the cursor shown at row 25; other keys
// are ignored. The cursor is hidden again afterwards.
char readChoice(Ui& ui, int col, std::string_view choices) {
    ui.console.locate(25, col, false);
    const Console::CursorShown shown(ui.console);
    while (true) {
        ui.console.locate(25, col);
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

void amortizeChoices(Desk& desk, Services& services, AmortizationState& state) {
    showChoicesBar(desk);
    switch (readChoice(desk, 77, "PVQ")) {
        // The view on the screen is given the option state; the printing works from the desk and
        // the services alone.
        case 'P':
            printAmortizationSchedule(desk, services);
            break;
        case 'V':
            scheduleView(desk, state);
            break;
        default:
            break;
    }
}

void amortizationWorksheet(Desk& desk, Services& services) {
    Console& console = desk.console;
    AmortizationState state;
    drawAmortizationScreen(desk, state);
    while (true) {
        // Title and box are written on each pass because the options use the same part of the
        // screen for their notes and prompts.
        desk.normalColors();
        showModeTitle(desk, state.calcMode);
        showMenuAndHelpBox(desk);
        switch (readChoice(desk, 78, "123456789A/PVQ")) {
            case '1':
                enterAdditionalPayment(desk, state);
                if (state.additionalPayment > 0) scheduleView(desk, state);
                break;
            case '2':
                enterIrregularPayment(desk, state);
                // An irregular payment above the regular one comes back as an additional payment,
                // so either amount leads to the schedule.
                if (state.irregularPayment > 0 || state.additionalPayment > 0) {
                    scheduleView(desk, state);
                }
                break;
            case '3':
                enterAvailablePayment(desk, state);
                break;
            case '4':
                adjustableRateMortgage(desk, state);
                break;
            case 'A':
                amortizeChoices(desk, services, state);
                break;
            case '/':
                calculator(desk, desk.calcResult);
                // Takes away what the calculator leaves: the two numbers and the operator within
                // columns 5 to 34 of row 22, and the ends of its prompt on row 23.
                console.printAt(22, 5, std::string(30, ' '));
                console.printAt(23, 20, std::string(40, ' '));
                break;
            case 'Q':
                desk.normalColors();
                console.cls();
                return;
            default:  // 5 to 9, P and V do nothing here
                break;
        }
    }
}

}  // namespace closewrite
