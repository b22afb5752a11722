/*
 * Works a loan out month by month, keeping one screen row current for each pass by writing the new
 * month over the last. scheduleView checks the figures, settles the payment in force and resets
 * payoffMonths; ScheduleRun then carries the running balance through AmortizationState and hands
 * back the interest totals, which showSummary turns into text. The order matters: the first pass
 * leaves payoffMonths and finalBalance in the state, the second pass does not touch them, and the
 * summary reads them. Both passes can change the worksheet's monthly payment, so the summary works
 * it out again.
 */
#include "screens/loans/schedule_view.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/picture.hpp"
#include "base/single.hpp"
#include "console/keys.hpp"
#include "model/amortization_math.hpp"
#include "screens/loans/amortization_screen.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

constexpr int kFirstPassRow = 19;
constexpr int kSecondPassRow = 20;

// One line of a schedule, as it was worked out for its month.
struct ScheduleLine {
    // Month 0 with zero figures is what row 19 shows when the first month already fails.
    int month = 0;
    float balance = 0;
    float interest = 0;
    float principal = 0;
    float payment = 0;
    float totalInterest = 0;
};

void writeLine(Console& console, int row, const ScheduleLine& line) {
    console.printAt(
        row, 1,
        formatPicture(
            "  ###    #######.##     #####.##       #####.##      #####.##     ########.##",
            {line.month, line.balance, line.interest, line.principal, line.payment,
             line.totalInterest}));
}

// The non-waiting check for ESC; any other key waiting is dropped.
bool escPressed(Console& console) {
    return console.pollKey() == Key::character(key::esc);
}

// Blocks until a key comes, and the key is not looked at: ESC pressed here ends the pause, not the
// schedule.
void anniversaryPause(Console& console) {
    promptTone(console);
    console.waitWholeKey();
}

// True at whole years up to and including last: with last 48, months 12, 24, 36 and 48 pass and
// month 60 does not.
bool isAnniversary(int month, int last) {
    return month % 12 == 0 && month <= last;
}

// The default text, about the pauses at 12 to 60 months, serves the modes without a case of their
// own, the adjustable rate among them.
void showHelpText(Ui& ui, CalculationMode mode) {
    ui.normalColors();
    switch (mode) {
        case CalculationMode::balloon:
            showBoxText(ui, " The program calculates the     ", " BALANCE DUE at the end of the  ",
                        " term and it also calculates    ", " the regular payment schelule.  ");
            break;
        case CalculationMode::extraPayment:
            showBoxText(ui, " The program is calculating the ", " INTEREST SAVINGS w/extra pmt.  ",
                        " and also the interest cost for ", " the regular payment schedule.  ");
            break;
        default:
            showBoxText(ui, " The program stops at 12, 24    ", " 36, 48 and 60 months, press    ",
                        " (ENTER ◄──┘) to continue to    ", " the next display pause.        ");
            break;
    }
}

// Holds references only, so the desk and the state must outlive it. Each pass restarts
// amortBalance from a loan amount; the other results stay in the caller's state after the run.
class ScheduleRun {
  public:
    ScheduleRun(Desk& desk, AmortizationState& state)
        : desk_(desk), console_(desk.console), w_(desk.worksheet), state_(state) {}

    // The schedule with the payment in force; gives its total interest, without the final
    // month's.
    float firstPass() {
        float total = 0;
        ScheduleLine line;
        // The total and the line go in by reference, so a failure part way is reported and the
        // months reached before it still count.
        runStep(desk_, [&] { firstPassMonths(total, line); });
        // Needed for the final month, which returns from the loop before its line is written;
        // after other endings it repeats the line last shown.
        writeLine(console_, kFirstPassRow, line);
        return total;
    }

    // The regular schedule of the loan; gives its total interest.
    float secondPass(float loan) {
        float total = 0;
        runStep(desk_, [&] { secondPassMonths(loan, total); });
        return total;
    }

  private:
    void firstPassMonths(float& total, ScheduleLine& line) {
        const bool anniversaries = state_.calcMode == CalculationMode::regular ||
                                   state_.calcMode == CalculationMode::loanBalance ||
                                   state_.calcMode == CalculationMode::adjustableRate;
        const float extra = state_.additionalPayment;
        // The term may hold a fraction of a year: 2.5 years give 30 months, while 2.3 years give
        // about 27.6, and the pass then ends after month 27.
        const long double lastMonth = static_cast<long double>(w_.termYears) * 12;
        float rate = w_.interestRate;
        float yearsLeft = w_.termYears;
        float payment = w_.monthlyPrincipalInterest;
        state_.amortBalance = w_.loanAmount;
        int month = 1;
        while (true) {
            const MonthStep step = monthStep(state_.amortBalance, rate, payment, total, extra);
            state_.monthStartBalance = step.startBalance;
            state_.monthEndBalance = step.endBalance;
            // Filled before a rate change is looked at, so an anniversary month shows the payment
            // it was worked out with and the new payment first appears a month later.
            line = {month,
                    step.endBalance,
                    step.interest,
                    step.principal,
                    toSingle(static_cast<long double>(extra) + payment),
                    step.runningTotal};
            // The final month is left out of both the count and the total: a loan whose final
            // month is number 100 gives payoffMonths 99.
            if (step.finalMonth) {
                state_.amortBalance = 0;
                state_.finalBalance = 0;
                state_.payoffMonths = month - 1;
                return;
            }
            writeLine(console_, kFirstPassRow, line);
            // Stopping here leaves the total and amortBalance as they were before this month, and
            // payoffMonths at the 0 set by scheduleView.
            if (escPressed(console_)) return;
            if (anniversaries) {
                if (isAnniversary(month, 48)) {
                    // Month 12 reads armRate[0], month 24 armRate[1] and month 48 armRate[3]. An
                    // entry of 0 keeps the rate and the payment as they are.
                    const float newRate = state_.armRate[month / 12 - 1];
                    if (newRate > 0) {
                        yearsLeft = toSingle(static_cast<long double>(yearsLeft) - 1);
                        rate = newRate;
                        // The new payment is worked out from the balance still owed at the end of
                        // this month, not from the original loan, and goes to the worksheet as the
                        // payment in force.
                        payment = monthlyPaymentFor(state_.monthEndBalance, rate, yearsLeft);
                        w_.monthlyPrincipalInterest = payment;
                    }
                }
                if (isAnniversary(month, 60)) anniversaryPause(console_);
            }
            console_.locate(23, 65, false);
            // Only now does the month count: its interest joins the total and its end balance
            // becomes the next month's start.
            total = step.runningTotal;
            state_.amortBalance = state_.monthEndBalance;
            ++month;
            // The month has already moved on, so a 30-year term stops at 361 with payoffMonths
            // 360. What is still owed then becomes finalBalance, the amount due on a balloon.
            if (month > lastMonth) {
                writeLine(console_, kFirstPassRow, line);
                state_.finalBalance = state_.amortBalance;
                state_.payoffMonths = month - 1;
                return;
            }
            if (escPressed(console_)) return;
            if (state_.amortBalance == 0) return;
        }
    }

    // The comparison schedule: the worksheet's rate throughout, the regular payment and no extra.
    // It does not use the step's finalMonth, so the balance tests at the bottom of the loop decide
    // when it ends.
    void secondPassMonths(float loan, float& total) {
        const bool pauses = state_.calcMode == CalculationMode::adjustableRate;
        // Month 60 pauses only when the term runs beyond it: a 5-year loan gives exactly 60 and
        // does not stop there, a 6-year loan gives 72 and does.
        const bool pauseAtSixty = static_cast<long double>(w_.termYears) * 12 > 60;
        const float payment = monthlyPaymentFor(w_.loanAmount, w_.interestRate, w_.termYears);
        w_.monthlyPrincipalInterest = payment;
        state_.amortBalance = loan;
        int month = 1;
        while (true) {
            const float startedAt = state_.amortBalance;
            const MonthStep step = monthStep(startedAt, w_.interestRate, payment, total, 0);
            state_.monthStartBalance = step.startBalance;
            state_.monthEndBalance = step.endBalance;
            writeLine(console_, kSecondPassRow,
                      {month, step.endBalance, step.interest, step.principal, payment,
                       step.runningTotal});
            if (pauses && (isAnniversary(month, 48) || (month == 60 && pauseAtSixty))) {
                anniversaryPause(console_);
            }
            console_.locate(23, 65, false);
            total = step.runningTotal;
            state_.amortBalance = state_.monthEndBalance;
            ++month;
            if (escPressed(console_)) return;
            // A remainder under 1 counts as paid out: with 0.40 left the pass ends, this month's
            // interest already in the total.
            if (state_.amortBalance == payment || state_.amortBalance < 1) return;
            // This pass has no end of term: a balance that a month does not lower would never
            // pay out.
            if (!(state_.amortBalance < startedAt)) return;
        }
    }

    Desk& desk_;
    Console& console_;
    Worksheet& w_;
    AmortizationState& state_;
};

void showSummary(Desk& desk, AmortizationState& state, float firstTotal, float secondTotal) {
    Console& console = desk.console;
    Worksheet& w = desk.worksheet;
    runStep(desk, [&] {
        // Puts the regular payment back on the worksheet, which may still hold a reduced payment
        // or one from a rate change.
        w.monthlyPrincipalInterest = monthlyPaymentFor(w.loanAmount, w.interestRate, w.termYears);
    });
    const std::string blank(31, ' ');
    // A reduced payment comes first: when both amounts are set, the balloon text is shown and the
    // extra payment is not mentioned.
    if (state.irregularPayment > 0) {
        float years = 0;
        // Months become years with one decimal: 84 months show as 7.0 and 90 as 7.5.
        runStep(desk, [&] { years = toSingle(state.payoffMonths / 12.0L); });
        const std::string due =
            formatPicture(" $######.## due in ##.# years   ", {state.finalBalance, years});
        console.printAt(10, 41, " A reduced payment will result  ");
        console.printAt(11, 41, " in a baloon payment of         ");
        console.printAt(12, 41, due);
        console.printAt(13, 41, blank);
        console.printAt(15, 41, cp437(" press (ENTER ◄──┘) to continue "));
    } else if (state.additionalPayment > 0) {
        // Whole years by integer division, then the months left over: 275 months give 22 years and
        // 275 - 264 = 11 months.
        const int years = state.payoffMonths / 12;
        const int months = state.payoffMonths - 12 * years;
        float saving = 0;
        runStep(desk,
                [&] { saving = toSingle(static_cast<long double>(secondTotal) - firstTotal); });
        console.printAt(10, 41, " The extra payment will save    ");
        console.printAt(11, 41, formatPicture(" you $######.##, and the loan   ", {saving}));
        console.printAt(12, 41, formatPicture(" will pay out in ## years ## mo.", {years, months}));
        console.printAt(13, 41, blank);
        console.printAt(15, 41, cp437(" press (ENTER ◄──┘) to continue "));
    } else {
        for (int row = 10; row <= 12; ++row) console.printAt(row, 41, blank);
        console.printAt(13, 41, std::string(32, ' '));
        console.printAt(15, 41, cp437(" press (ENTER ◄─┘) to continue  "));
    }
    promptTone(console);
    console.waitWholeKey();
    // The summary text on rows 10 to 13 stays for the caller's screen; the key prompt and the
    // schedule rows are blanked.
    console.printAt(15, 41, std::string(32, ' '));
    for (int row = 17; row <= 18; ++row) console.printAt(row, 1, std::string(79, ' '));
    for (int row = 19; row <= 23; ++row) console.printAt(row, 1, std::string(78, ' '));
}

}  // namespace

void scheduleView(Desk& desk, AmortizationState& state) {
    Console& console = desk.console;
    Worksheet& w = desk.worksheet;
    showHelpText(desk, state.calcMode);
    // The help text is already up at this point, so a worksheet without a loan, rate or term shows
    // it and nothing more. Figures that are not a number fail the test too.
    if (!(w.loanAmount > 0 && w.interestRate > 0 && w.termYears > 0)) return;

    // Cleared because a pass ended by ESC or a failure does not set it, and the summary would
    // otherwise read the count of an earlier schedule.
    state.payoffMonths = 0;
    console.locate(23, 1, false);
    console.print(std::string(78, ' '));
    console.printAt(
        18, 1, "  No.     BALANCE       INTEREST       PRINCIPAL     PAYMENT    TOTAL INTEREST  ");
    console.printAt(25, 1, std::string(80, ' '));

    if (!runStep(desk, [&] {
            // A reduced payment replaces the worked-out one for the first pass. If the payment
            // cannot be worked out, the failure is reported and no schedule runs.
            w.monthlyPrincipalInterest =
                state.irregularPayment > 0
                    ? state.irregularPayment
                    : monthlyPaymentFor(w.loanAmount, w.interestRate, w.termYears);
        })) {
        return;
    }
    const float loan = w.loanAmount;

    ScheduleRun run(desk, state);
    float firstTotal = run.firstPass();
    // Stays 0 in the modes that run no second pass.
    float secondTotal = 0;
    const CalculationMode mode = state.calcMode;
    if (mode == CalculationMode::adjustableRate || mode == CalculationMode::balloon ||
        mode == CalculationMode::extraPayment) {
        secondTotal = run.secondPass(loan);
    }
    showSummary(desk, state, firstTotal, secondTotal);
}

}  // namespace closewrite
