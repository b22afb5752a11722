/*
 * Takes the rates for the 2nd to 5th year and works out the payment each one brings within the
 * first 60 months. The entry fills state.armRate and settles the mode; the calculation then steps
 * month by month and changes the payment at the anniversaries. The worksheet's own rate, term and
 * payment serve as the running values of that walk, so the calculation keeps the rate and term
 * aside, puts them back and works out the regular payment again before it returns. Index 0 of the
 * rate and payment arrays is the 2nd year.
 */
#include "screens/loans/adjustable_rate.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "base/single.hpp"
#include "console/input_field.hpp"
#include "console/keys.hpp"
#include "model/amortization_math.hpp"
#include "screens/loans/amortization_screen.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

constexpr const char* kYearNames[] = {"2nd", "3rd", "4th", "5th"};

// The pictures of this line and of the payment line are both laid out for 32 columns from column
// 41, so either one covers the other and the entry field at column 64.
std::string rateLine(int year, float rate) {
    return std::string(kYearNames[year]) + formatPicture(" year Int. Rate      ###.##  ", {rate});
}

std::string paymentLine(int year, float payment) {
    return std::string(kYearNames[year]) +
           formatPicture(" year Payment        #####.##", {payment});
}

void showPaymentAndSplit(Desk& desk) {
    Worksheet& w = desk.worksheet;
    // Two separate steps, so that after a failure in the payment the split is still worked out,
    // from the payment the worksheet holds.
    runStep(desk, [&] {
        w.monthlyPrincipalInterest = monthlyPaymentFor(w.loanAmount, w.interestRate, w.termYears);
    });
    runStep(desk, [&] {
        w.monthlyInterest = firstMonthInterest(w.loanAmount, w.interestRate);
        w.monthlyPrincipal =
            toSingle(static_cast<long double>(w.monthlyPrincipalInterest) - w.monthlyInterest);
    });
    showPaymentFigures(desk);
}

// The anniversary of month m applies the year's rate, if it has one, to the months that follow.
void applyAnniversary(Desk& desk, AmortizationState& state, int year) {
    Worksheet& w = desk.worksheet;
    const float rate = state.armRate[year];
    if (!(rate > 0)) {
        state.armPayment[year] = 0;
        return;
    }
    // A 30-year loan with a rate for the 2nd year has 29 years left at month 12, and the balance
    // at the end of that month is spread over them.
    w.termYears = toSingle(static_cast<long double>(w.termYears) - 1);
    // With no years left the payment cannot be worked out: the failure is reported and the
    // months go on at the rate and payment already in force.
    runStep(desk, [&] {
        // Worked out before anything is stored, so a failure leaves the old rate and the old
        // payment together.
        const float payment = monthlyPaymentFor(state.monthEndBalance, rate, w.termYears);
        state.armPayment[year] = payment;
        w.monthlyPrincipalInterest = payment;
        w.interestRate = rate;
    });
}

}  // namespace

void enterAdjustableRates(Ui& ui, AmortizationState& state) {
    Console& console = ui.console;
    ui.normalColors();
    console.showCursor(false);
    for (int year = 0; year < 4; ++year) {
        console.printAt(10 + year, 41, rateLine(year, state.armRate[year]));
    }
    showModeTitle(ui, CalculationMode::adjustableRate);
    console.printAt(
        22, 5, cp437(" Press ENTER ◄──┘ to select entry item or Press DOWN ↓ or ESC to SKIP "));
    promptTone(console);

    for (int year = 0; year < 4; ++year) {
        const int row = 10 + year;
        console.locate(row, 64, true);
        // A cursor key comes as two characters, 0 and its scan code: DOWN passes over two years.
        if (console.waitKey() != key::enter) continue;
        InputField field{row, 64, 8, {}};
        readField(console, ui.colors, field);
        // An entry that cannot be parsed leaves the year's former rate, which the next line then
        // shows again.
        runStep(ui, [&] { state.armRate[year] = parseTypedNumber(field.fieldText); });
        console.printAt(row, 41, rateLine(year, state.armRate[year]));
    }
    console.showCursor(false);

    // A negative rate counts as none: with only -3 typed, the mode goes back to regular and the
    // whole array is zeroed.
    bool anyRate = false;
    for (const float rate : state.armRate) anyRate = anyRate || rate > 0;
    if (anyRate) {
        state.calcMode = CalculationMode::adjustableRate;
        state.irregularPayment = 0;
        state.availablePayment = 0;
        state.additionalPayment = 0;
    } else {
        state.calcMode = CalculationMode::regular;
        state.armRate.fill(0);
    }
    showModeTitle(ui, state.calcMode);
}

void calculateAdjustableRate(Desk& desk, AmortizationState& state) {
    Console& console = desk.console;
    Worksheet& w = desk.worksheet;
    console.printAt(22, 5, std::string(75, ' '));
    if (w.loanAmount > 0 && w.interestRate > 0 && w.termYears > 0) {
        const float rate = w.interestRate;
        const float years = w.termYears;
        showPaymentAndSplit(desk);

        // A failure in a month abandons the rest of the five years; the worksheet's rate and
        // term are put back below whatever happened.
        runStep(desk, [&] {
            state.amortBalance = w.loanAmount;
            float interestSoFar = 0;
            int month = 1;
            while (true) {
                const MonthStep step = monthStep(state.amortBalance, w.interestRate,
                                                 w.monthlyPrincipalInterest, interestSoFar, 0);
                state.monthStartBalance = step.startBalance;
                state.monthEndBalance = step.endBalance;
                // Months 12, 24, 36 and 48 give the indexes 0 to 3, the 2nd to the 5th year; month
                // 60 ends the walk and brings no new rate. applyAnniversary reads monthEndBalance,
                // so that has to be stored first.
                if (month % 12 == 0 && month <= 48) applyAnniversary(desk, state, month / 12 - 1);
                interestSoFar = step.runningTotal;
                ++month;
                state.amortBalance = state.monthEndBalance;
                if (month > 60) break;
                // Months 2 to 60 put the marks in columns 42 to 71, one column for two months,
                // inside the 32 columns blanked at the end.
                console.printAt(15, 41 + month / 2, cp437("►"));
                console.refresh();  // the marks show the progress as it is made
                if (state.amortBalance == w.monthlyPrincipalInterest || state.amortBalance < 1) {
                    break;
                }
            }
        });

        w.interestRate = rate;
        w.termYears = years;
        showPaymentAndSplit(desk);
        for (int year = 0; year < 4; ++year) {
            console.printAt(10 + year, 41, paymentLine(year, state.armPayment[year]));
        }
    }
    console.locate(15, 41, false);
    console.print(cp437(" press (ENTER ◄─┘) to continue  "));
    console.waitWholeKey();
    // This takes away the mode title as well; the loop of amortizationWorksheet writes it again
    // before the next choice.
    console.printAt(15, 41, std::string(32, ' '));
}

void adjustableRateMortgage(Desk& desk, AmortizationState& state) {
    state.calcMode = CalculationMode::rateEntry;
    if (state.irregularPayment > 0 || state.additionalPayment > 0 || state.availablePayment > 0) {
        state.irregularPayment = 0;
        state.additionalPayment = 0;
        state.availablePayment = 0;
        showOptionAmounts(desk, state);
    }
    enterAdjustableRates(desk, state);
    calculateAdjustableRate(desk, state);
}

}  // namespace closewrite
