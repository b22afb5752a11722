/*
 * Reads one payment option, settles the mode it puts the loan in and brings the worksheet's
 * payment, interest and principal into line with it. Additional and irregular payments end in
 * recalculatePayment, which works from the loan to the payment; the available payment goes the
 * other way and replaces the loan amount. takeOption drops the competing amounts and the
 * adjustable rates before the figures are worked out, because recalculatePayment decides by what
 * still stands in the state.
 */
#include "screens/loans/amortization_options.hpp"

#include "base/picture.hpp"
#include "base/single.hpp"
#include "model/amortization_math.hpp"
#include "screens/loans/amortization_screen.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

// A rate or term of 0 counts as incomplete; recalculatePayment then keeps the worksheet's payment
// and only redraws.
bool loanIsComplete(const Worksheet& w) {
    return w.loanAmount > 0 && w.interestRate > 0 && w.termYears > 0;
}

void setMode(Ui& ui, AmortizationState& state, CalculationMode mode) {
    state.calcMode = mode;
    showModeTitle(ui, mode);
}

// One option taken: the other two options and the adjustable rates are cleared, and the mode is
// the option's.
void takeOption(Ui& ui, AmortizationState& state, float AmortizationState::*option,
                CalculationMode mode) {
    // With irregularPayment named, for example, additionalPayment and availablePayment go to 0 and
    // the amount just typed stays.
    for (float AmortizationState::*other :
         {&AmortizationState::additionalPayment, &AmortizationState::irregularPayment,
          &AmortizationState::availablePayment}) {
        if (other != option) state.*other = 0;
    }
    state.armRate.fill(0);
    setMode(ui, state, mode);
}

// monthlyInterest and monthlyPrincipal of the payment in force.
void splitPayment(Worksheet& w) {
    w.monthlyInterest = firstMonthInterest(w.loanAmount, w.interestRate);
    w.monthlyPrincipal =
        toSingle(static_cast<long double>(w.monthlyPrincipalInterest) - w.monthlyInterest);
}

}  // namespace

void recalculatePayment(Desk& desk, AmortizationState& state) {
    Worksheet& w = desk.worksheet;
    if (loanIsComplete(w)) {
        runStep(desk, [&] {
            // The irregular payment is measured against the interest of the loan as it is now, so
            // the split is renewed before the comparison in the next step.
            if (state.irregularPayment > 0) {
                w.monthlyPrincipalInterest =
                    monthlyPaymentFor(w.loanAmount, w.interestRate, w.termYears);
                splitPayment(w);
            }
        });
        runStep(desk, [&] {
            // With interest of 500, an irregular payment of 550 is put in force, 50 of it
            // principal; at 500 or less the regular payment comes back and the irregular amount is
            // dropped.
            if (state.irregularPayment > 0 && state.irregularPayment > w.monthlyInterest) {
                w.monthlyPrincipalInterest = state.irregularPayment;
                state.additionalPayment = 0;
            } else {
                w.monthlyPrincipalInterest =
                    monthlyPaymentFor(w.loanAmount, w.interestRate, w.termYears);
                state.irregularPayment = 0;
            }
        });
        desk.console.printAt(11, 28, formatPicture("$####.##", {w.monthlyPrincipalInterest}));
        runStep(desk, [&] { splitPayment(w); });
        state.availablePayment = 0;
    }
    showPaymentFigures(desk);
    showOptionAmounts(desk, state);
}

void enterAdditionalPayment(Desk& desk, AmortizationState& state) {
    state.additionalPayment = 0;
    state.additionalPayment = readOptionAmount(desk, 5);
    showOptionAmount(desk, 5, state.additionalPayment);
    if (state.additionalPayment > 0) {
        // This has to come before recalculatePayment: an irregular payment still standing there
        // could take over and set the additional amount to 0.
        takeOption(desk, state, &AmortizationState::additionalPayment,
                   CalculationMode::extraPayment);
    } else {
        setMode(desk, state, CalculationMode::regular);
    }
    recalculatePayment(desk, state);
}

void enterIrregularPayment(Desk& desk, AmortizationState& state) {
    Console& console = desk.console;
    state.irregularPayment = 0;
    desk.fieldColors();
    showBoxText(desk, " If Payment is Smaller than the ", " Regular Payment the loan will  ",
                " have a Balance Due at end of   ", " Term. (Balloon Note)           ");
    promptTone(console);
    state.irregularPayment = readOptionAmount(desk, 6);

    const Worksheet& w = desk.worksheet;
    const float interest = w.monthlyInterest;
    const float payment = w.monthlyPrincipalInterest;
    const float typed = state.irregularPayment;
    // With interest 500 and payment 600, an entry of 550 makes a balloon, 650 becomes the regular
    // 600 with 50 additional, and 400 is refused with a message and puts the mode back to regular.
    if (interest < typed && typed < payment) {
        takeOption(desk, state, &AmortizationState::irregularPayment, CalculationMode::balloon);
    } else if (typed > payment) {
        runStep(desk, [&] {
            state.additionalPayment = toSingle(static_cast<long double>(typed) - payment);
        });
        // Zeroed so that recalculatePayment works out the regular payment; its other branch would
        // clear the additional amount just set.
        state.irregularPayment = 0;
        setMode(desk, state, CalculationMode::extraPayment);
    } else if (typed < interest) {
        state.additionalPayment = 0;
        state.irregularPayment = 0;
        desk.fieldColors();
        showBoxText(desk, " PAYMENT MUST be more than      ", " INTEREST DUE each month.       ",
                    " press (ENTER ◄─┘) to continue  ", " and Enter New Payment Amount.  ");
        promptTone(console);
        desk.normalColors();
        console.waitWholeKey();
        setMode(desk, state, CalculationMode::regular);
    }
    showOptionAmount(desk, 6, state.irregularPayment);
    recalculatePayment(desk, state);
}

void enterAvailablePayment(Desk& desk, AmortizationState& state) {
    Worksheet& w = desk.worksheet;
    state.availablePayment = 0;
    desk.fieldColors();
    showBoxText(desk, " With this Entry you will       ", " Calculate a New Loan Balance.  ",
                " Enter the New Payment Amount   ", " and press (ENTER ◄─┘).         ");
    state.availablePayment = readOptionAmount(desk, 7, true);
    showOptionAmount(desk, 7, state.availablePayment);
    if (state.availablePayment > 0) {
        takeOption(desk, state, &AmortizationState::availablePayment, CalculationMode::loanBalance);
    } else {
        setMode(desk, state, CalculationMode::regular);
    }
    if (w.interestRate > 0 && w.termYears > 0 && state.availablePayment > 0) {
        runStep(desk, [&] {
            // The loan is the available payment divided by the payment on each 1000 of loan, times
            // 1000: 800 at 8 per thousand carries 100000.
            const float perThousand = paymentPerThousand(w.interestRate, w.termYears);
            w.loanAmount =
                toSingle(static_cast<long double>(state.availablePayment) / perThousand * 1000);
            state.irregularPayment = 0;
            w.monthlyPrincipalInterest = state.availablePayment;
        });
    }
    desk.console.printAt(11, 28, formatPicture("$####.##", {w.monthlyPrincipalInterest}));
    // recalculatePayment is not called here, since it would work the payment out from the loan and
    // clear availablePayment; only the split is renewed, on the new loan amount.
    runStep(desk, [&] { splitPayment(w); });
    showLoanAmount(desk);
    showPaymentFigures(desk);
    showOptionAmounts(desk, state);
}

}  // namespace closewrite
