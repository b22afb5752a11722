#include "screens/loans/amortization_options.hpp"

#include "base/picture.hpp"
#include "base/single.hpp"
#include "model/amortization_math.hpp"
#include "screens/loans/amortization_screen.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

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

void recalculatePayment(Program& program, AmortizationState& state) {
    Worksheet& w = program.worksheet;
    if (loanIsComplete(w)) {
        runStep(program, [&] {
            if (state.irregularPayment > 0) {
                w.monthlyPrincipalInterest =
                    monthlyPaymentFor(w.loanAmount, w.interestRate, w.termYears);
                splitPayment(w);
            }
        });
        runStep(program, [&] {
            if (state.irregularPayment > 0 && state.irregularPayment > w.monthlyInterest) {
                w.monthlyPrincipalInterest = state.irregularPayment;
                state.additionalPayment = 0;
            } else {
                w.monthlyPrincipalInterest =
                    monthlyPaymentFor(w.loanAmount, w.interestRate, w.termYears);
                state.irregularPayment = 0;
            }
        });
        program.console.printAt(11, 28, formatPicture("$####.##", {w.monthlyPrincipalInterest}));
        runStep(program, [&] { splitPayment(w); });
        state.availablePayment = 0;
    }
    showPaymentFigures(program);
    showOptionAmounts(program, state);
}

void enterAdditionalPayment(Program& program, AmortizationState& state) {
    state.additionalPayment = 0;
    state.additionalPayment = readOptionAmount(program, 5);
    showOptionAmount(program, 5, state.additionalPayment);
    if (state.additionalPayment > 0) {
        takeOption(program, state, &AmortizationState::additionalPayment,
                   CalculationMode::extraPayment);
    } else {
        setMode(program, state, CalculationMode::regular);
    }
    recalculatePayment(program, state);
}

void enterIrregularPayment(Program& program, AmortizationState& state) {
    Console& console = program.console;
    state.irregularPayment = 0;
    program.fieldColors();
    showBoxText(program, " If Payment is Smaller than the ", " Regular Payment the loan will  ",
                " have a Balance Due at end of   ", " Term. (Balloon Note)           ");
    promptTone(console);
    state.irregularPayment = readOptionAmount(program, 6);

    const Worksheet& w = program.worksheet;
    const float interest = w.monthlyInterest;
    const float payment = w.monthlyPrincipalInterest;
    const float typed = state.irregularPayment;
    if (interest < typed && typed < payment) {
        takeOption(program, state, &AmortizationState::irregularPayment, CalculationMode::balloon);
    } else if (typed > payment) {
        runStep(program, [&] {
            state.additionalPayment = toSingle(static_cast<long double>(typed) - payment);
        });
        state.irregularPayment = 0;
        setMode(program, state, CalculationMode::extraPayment);
    } else if (typed < interest) {
        state.additionalPayment = 0;
        state.irregularPayment = 0;
        program.fieldColors();
        showBoxText(program, " PAYMENT MUST be more than      ", " INTEREST DUE each month.       ",
                    " press (ENTER ◄─┘) to continue  ", " and Enter New Payment Amount.  ");
        promptTone(console);
        program.normalColors();
        console.waitWholeKey();
        setMode(program, state, CalculationMode::regular);
    }
    showOptionAmount(program, 6, state.irregularPayment);
    recalculatePayment(program, state);
}

void enterAvailablePayment(Program& program, AmortizationState& state) {
    Worksheet& w = program.worksheet;
    state.availablePayment = 0;
    program.fieldColors();
    showBoxText(program, " With this Entry you will       ", " Calculate a New Loan Balance.  ",
                " Enter the New Payment Amount   ", " and press (ENTER ◄─┘).         ");
    state.availablePayment = readOptionAmount(program, 7, true);
    showOptionAmount(program, 7, state.availablePayment);
    if (state.availablePayment > 0) {
        takeOption(program, state, &AmortizationState::availablePayment,
                   CalculationMode::loanBalance);
    } else {
        setMode(program, state, CalculationMode::regular);
    }
    if (w.interestRate > 0 && w.termYears > 0 && state.availablePayment > 0) {
        runStep(program, [&] {
            const float perThousand = paymentPerThousand(w.interestRate, w.termYears);
            w.loanAmount =
                toSingle(static_cast<long double>(state.availablePayment) / perThousand * 1000);
            state.irregularPayment = 0;
            w.monthlyPrincipalInterest = state.availablePayment;
        });
    }
    program.console.printAt(11, 28, formatPicture("$####.##", {w.monthlyPrincipalInterest}));
    runStep(program, [&] { splitPayment(w); });
    showLoanAmount(program);
    showPaymentFigures(program);
    showOptionAmounts(program, state);
}

}  // namespace closewrite
