/*
 * Scripted keys drive the amortization worksheet, and the screens, the option state and the
 * worksheet figures are compared with fixed values. Keys are queued on a LoanScenario before the
 * call. Some tests run amortizationWorksheet, whose keys name an option and end with Q to leave
 * it; others call the option functions directly with an AmortizationState, so their keys begin
 * with the option's own entry. Screens passed on the way are looked up among the terminal's
 * frames, while the scenario's screen shows what is left at the end. The usual loan is 100000 at
 * 10% over 30 years, which pays 877.57 a month, 833.33 of it interest.
 */
#include "screens/loans/amortization_worksheet.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "base/number_text.hpp"
#include "loans/loan_scenario.hpp"
#include "screens/loans/adjustable_rate.hpp"
#include "screens/loans/amortization_options.hpp"

namespace closewrite {
namespace {

using testing::LoanScenario;

// With no option chosen the payment splits into 100000 * 10 / 1200 = 833.33 of interest and the
// remaining 44.24 of principal, and the three optional amounts are zero.
TEST(AmortizationWorksheet, ShowsTheWorksheetLoanInModeOne) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    s.type("Q");
    amortizationWorksheet(s.program, s.program);
    // Fatal on purpose, since back() on an empty list is undefined.
    ASSERT_FALSE(s.terminal.frames().empty());
    // The last frame still holds the worksheet, although Q has cleared the live screen by now;
    // that one is read through the scenario further down.
    const Screen& shown = s.terminal.frames().back().screen;
    EXPECT_TEXT(shown, 2, 27, " AMORTIZATION WORKSHEET");
    EXPECT_TEXT(shown, 3, 29, "  DATE  " + dateText());
    EXPECT_TEXT(shown, 5, 5, "LOAN BALANCE...     $ 100000.00");
    EXPECT_TEXT(shown, 7, 5, "INTEREST RATE..     $     10.00");
    EXPECT_TEXT(shown, 9, 5, "YEARS FINANCED.     $     30.00");
    EXPECT_TEXT(shown, 11, 5, "MONTHLY PAYMENT..      $ 877.57");
    EXPECT_TEXT(shown, 13, 5, "INTEREST PORTION.      $ 833.33");
    EXPECT_TEXT(shown, 15, 5, "PRINCIPAL PORTION      $  44.24");
    EXPECT_TEXT(shown, 5, 40, "◄1► ADDITIONAL PAYMENT$     0.00");
    EXPECT_TEXT(shown, 6, 40, "◄2► IRREGULAR PAYMENT $     0.00");
    EXPECT_TEXT(shown, 7, 40, "◄3► AVALIABLE PAYMENT $     0.00");
    EXPECT_TEXT(shown, 8, 40, "◄4► ADJUSTABLE RATE MORTGAGE");
    EXPECT_TEXT(shown, 9, 40, "┌────────────────────────────────┐");
    EXPECT_TEXT(shown, 10, 40, "│ Press the No. (inside the ◄ ►) │");
    EXPECT_TEXT(shown, 13, 40, "│ ◄ ►) to make a Menu choice.    │");
    EXPECT_TEXT(shown, 14, 40, "└────────────────────────────────┘");
    EXPECT_TEXT(shown, 15, 41, "    REGULAR LOAN CALCULATIONS   ");
    EXPECT_TEXT(shown, 25, 1,
                "            ◄/► Calculator   ◄A► Amortize    ◄#► Change    ◄Q► Quit        ");
    // The bar starts in column 1 with twelve blanks, so its first bracket is in column 13 and the
    // key itself in column 14. Only the key is bright (15); the bracket keeps the normal 14.
    EXPECT_EQ(shown.at(25, 14), (Cell{'/', 15, 1}));
    EXPECT_EQ(shown.at(25, 13).fg, 14);
    // The cursor waits for the choice at the end of the key bar.
    EXPECT_TRUE(shown.cursorVisible());
    EXPECT_EQ(shown.cursorRow(), 25);
    EXPECT_EQ(shown.cursorCol(), 78);
    // Q clears the screen in the normal colours.
    EXPECT_EQ(s.row(2), "");
    EXPECT_EQ(s.screen().at(1, 1), (Cell{' ', 14, 1}));
}

// Digits outside 1 to 4 and letters that belong to the amortize choices are passed over without a
// tone. The final lower-case q shows that letters are taken in either case.
TEST(AmortizationWorksheet, OnlyItsKeysAreTaken) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    // A cursor or function key is never taken for the letter of its scan code: Page Down
    // (81, "Q") does not leave, F7 (65, "A") does not open the choices.
    s.type("5x9PV").press(Key::extended(81)).press(Key::extended(65)).type("q");
    amortizationWorksheet(s.program, s.program);
    // Nothing left means that the screen read past all the refused keys and ended at the last one;
    // leaving at Page Down would have kept two keys unread.
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
    EXPECT_EQ(s.frameWith(25, "Print Amortization schedule"), nullptr);
    EXPECT_TRUE(s.terminal.tones().empty());
}

// 12.5 * 4 gives 50, which stays on row 22 with its equals sign in column 40, while the entry row
// below is blanked. The result is also kept in the program's calcResult.
TEST(AmortizationWorksheet, CalculatorLeavesItsResultAndTidiesTheRows) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    s.type("/12.5\r*4\rQ");
    amortizationWorksheet(s.program, s.program);
    const auto* after = s.lastFrameWith(22, "=    50.00");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(textAt(after->screen, 22, 1, 49), std::string(39, ' ') + "=    50.00");
    EXPECT_EQ(textAt(after->screen, 23, 20, 40), std::string(40, ' '));
    EXPECT_TEXT(after->screen, 15, 41, "    REGULAR LOAN CALCULATIONS   ");
    EXPECT_EQ(s.program.calcResult, 50.0f);
}

// Each option is started from a state another option could have left, to pin which old values it
// clears and which it keeps. Both matter: an empty option 3 returns to regular mode yet keeps the
// irregular payment of 850 and the rates.
TEST(AmortizationWorksheet, ModeTransitions) {
    AmortizationState balloon;
    balloon.calcMode = CalculationMode::balloon;
    balloon.irregularPayment = 850.0f;
    // Four different non-zero rates, so that a cleared rate cannot be mistaken for one left alone.
    balloon.armRate = {1.0f, 2.0f, 3.0f, 4.0f};
    AmortizationState adjustable;
    adjustable.calcMode = CalculationMode::adjustableRate;
    adjustable.armRate = {1.0f, 2.0f, 3.0f, 4.0f};
    AmortizationState extra;
    extra.calcMode = CalculationMode::extraPayment;
    extra.additionalPayment = 100.0f;
    extra.availablePayment = 5.0f;
    struct Case {
        const char* name;
        char option;
        const char* keys;
        AmortizationState start;
        CalculationMode mode;
        // The values expected afterwards. The last is the 2nd-year rate, element 0 of armRate, and
        // stands for whether the rates were cleared, kept or entered.
        float additional, irregular, available, payment, loan, armRate2;
    } const cases[] = {
        {"1 with an amount", '1', "100\r", balloon, CalculationMode::extraPayment, 100.0f, 0.0f,
         0.0f, 877.5716f, 100000.0f, 0.0f},
        {"1 empty", '1', "\r", extra, CalculationMode::regular, 0.0f, 0.0f, 0.0f, 877.5716f,
         100000.0f, 0.0f},
        {"1 negative", '1', "-5\r", adjustable, CalculationMode::regular, -5.0f, 0.0f, 0.0f,
         877.5716f, 100000.0f, 1.0f},
        {"2 between interest and payment", '2', "850\r", adjustable, CalculationMode::balloon, 0.0f,
         850.0f, 0.0f, 850.0f, 100000.0f, 0.0f},
        {"2 above the payment", '2', "900\r", balloon, CalculationMode::extraPayment, 22.428406f,
         0.0f, 0.0f, 877.5716f, 100000.0f, 1.0f},
        {"2 below the interest", '2', "800\r\r", extra, CalculationMode::regular, 0.0f, 0.0f, 0.0f,
         877.5716f, 100000.0f, 0.0f},
        {"2 exactly the payment", '2', "877.5716\r", extra, CalculationMode::extraPayment, 0.0f,
         877.5716f, 0.0f, 877.5716f, 100000.0f, 0.0f},
        {"3 with an amount", '3', "877.57\r", adjustable, CalculationMode::loanBalance, 0.0f, 0.0f,
         877.57f, 877.57f, 99999.82f, 0.0f},
        {"3 empty", '3', "\r", balloon, CalculationMode::regular, 0.0f, 850.0f, 0.0f, 877.5716f,
         100000.0f, 1.0f},
        {"4 with a rate", '4', "\r12\rxxx\r", balloon, CalculationMode::adjustableRate, 0.0f, 0.0f,
         0.0f, 877.5716f, 100000.0f, 12.0f},
        {"4 without a rate", '4', "xxxx\r", extra, CalculationMode::regular, 0.0f, 0.0f, 0.0f,
         877.5716f, 100000.0f, 0.0f},
    };
    // For option 2 the amount decides the mode: 850 lies between the interest and the payment and
    // makes a balloon; 900 is above the payment, so the excess 900 - 877.5716 = 22.4284 becomes an
    // additional payment; 800 would not cover the interest and is refused, its second ENTER
    // answering the message. For option 3, 877.57 is a fraction below the full payment and so
    // carries a loan of only 99999.82.
    for (const Case& c : cases) {
        // A fresh scenario for each case, as the options change the worksheet's loan amount and
        // payment.
        LoanScenario s(100000.0f, 10.0f, 30.0f);
        AmortizationState state = c.start;
        s.type(c.keys);
        // The functions are called without the menu, so the typed keys hold no option digit.
        switch (c.option) {
            case '1':
                enterAdditionalPayment(s.program, state);
                break;
            case '2':
                enterIrregularPayment(s.program, state);
                break;
            case '3':
                enterAvailablePayment(s.program, state);
                break;
            default:
                adjustableRateMortgage(s.program, state);
        }
        const Worksheet& w = s.program.worksheet;
        EXPECT_EQ(state.calcMode, c.mode) << c.name;
        EXPECT_EQ(state.additionalPayment, c.additional) << c.name;
        EXPECT_EQ(state.irregularPayment, c.irregular) << c.name;
        EXPECT_EQ(state.availablePayment, c.available) << c.name;
        EXPECT_EQ(state.armRate[0], c.armRate2) << c.name;
        EXPECT_EQ(w.monthlyPrincipalInterest, c.payment) << c.name;
        EXPECT_EQ(w.loanAmount, c.loan) << c.name;
        // Worked out in long double and narrowed once, because EXPECT_EQ compares floats exactly;
        // a different order of rounding could miss by the last bit.
        EXPECT_EQ(w.monthlyInterest, static_cast<float>(c.loan * 10.0L / 1200)) << c.name;
        EXPECT_EQ(w.monthlyPrincipal,
                  static_cast<float>(static_cast<long double>(c.payment) - w.monthlyInterest))
            << c.name;
        // The options may change the payment and the loan amount, but must leave the rate and the
        // term as they were, even after option 4 has calculated with other rates.
        EXPECT_EQ(w.interestRate, 10.0f) << c.name;
        EXPECT_EQ(w.termYears, 30.0f) << c.name;
        EXPECT_EQ(s.terminal.keysLeft(), 0u) << c.name;
    }
}

TEST(AmortizationWorksheet, OptionFiguresOnTheScreen) {
    struct Case {
        // The first character chooses the option and the rest is its entry: "2850" is option 2
        // with 850, which leaves 850 - 833.33 = 16.67 of principal.
        const char* keys;
        int row, col;
        const char* text;
    } const cases[] = {
        {"2850\r", 11, 28, "$ 850.00"},
        {"2850\r", 15, 28, "$  16.67"},
        {"2900\r", 5, 62, "$    22.43"},
        {"2900\r", 6, 62, "$     0.00"},
        {"3877.57\r", 5, 25, "$  99999.82"},
        {"3877.57\r", 7, 62, "$   877.57"},
        {"3877.57\r", 15, 41, "    LOAN BALANCE CALCULATIONS   "},
    };
    for (const Case& c : cases) {
        LoanScenario s(100000.0f, 10.0f, 30.0f);
        s.type(c.keys).answer().type("Q");
        amortizationWorksheet(s.program, s.program);
        // The figures as they stand when the screen waits for its next command.
        const auto& frames = s.terminal.frames();
        // With a single frame, back() would be the screen as first shown, before the option ran.
        ASSERT_GE(frames.size(), 2u);
        EXPECT_TEXT(frames.back().screen, c.row, c.col, c.text) << c.keys;
    }
}

// Option texts share the panel at column 41. Help and messages are blue on grey (1 on 7); the
// adjustable rate lines keep the screen's normal 14 on 1, and payment lines later take the place
// of the rate lines.
TEST(AmortizationWorksheet, HelpTextsAndMessagesOfTheOptions) {
    struct Case {
        const char* keys;
        int row;  // column 41
        const char* text;
        int fg, bg;
    } const cases[] = {
        {"2\r\r", 10, " If Payment is Smaller than the ", 1, 7},
        {"2\r\r", 13, " Term. (Balloon Note)           ", 1, 7},
        {"2800\r\r", 10, " PAYMENT MUST be more than      ", 1, 7},
        {"2800\r\r", 12, " press (ENTER ◄─┘) to continue  ", 1, 7},
        {"2800\r\r", 13, " and Enter New Payment Amount.  ", 1, 7},
        {"3\r", 11, " Calculate a New Loan Balance.  ", 1, 7},
        {"3\r", 13, " and press (ENTER ◄─┘).         ", 1, 7},
        {"4xxxx\r", 10, "2nd year Int. Rate        0.00  ", 14, 1},
        {"4xxxx\r", 12, "4th year Payment            0.00", 14, 1},
        {"4xxxx\r", 15, " press (ENTER ◄─┘) to continue  ", 14, 1},
    };
    for (const Case& c : cases) {
        LoanScenario s(100000.0f, 10.0f, 30.0f);
        s.type(c.keys).type("Q");
        amortizationWorksheet(s.program, s.program);
        const auto* shown = s.frameWith(c.row, c.text);
        // A missing text ends the whole test, so the cases after it do not run.
        ASSERT_NE(shown, nullptr) << c.keys << " " << c.text;
        EXPECT_TEXT(shown->screen, c.row, 41, c.text) << c.keys;
        EXPECT_EQ(shown->screen.at(c.row, 42).fg, c.fg) << c.keys << " " << c.text;
        EXPECT_EQ(shown->screen.at(c.row, 42).bg, c.bg) << c.keys << " " << c.text;
    }
}

// For each of the four years ENTER opens the rate field and another key skips the year. A cursor
// key arrives as two reads, so DOWN skips two years: in the first case it passes the 2nd and the
// 3rd, and the 12 lands on the 4th.
TEST(AmortizationWorksheet, AdjustableRatesAreReadOneKeyAtATime) {
    const Key down = Key::extended(key::scan::down);
    struct Case {
        const char* name;
        std::optional<Key> first;  // pressed before the keys typed
        std::string keys;
        std::array<float, 4> rates;
        const char* payments[4];
        CalculationMode mode;
    } const cases[] = {
        {"down on the 2nd year passes the 3rd too",
         down,
         "\r12\rx",
         {0, 0, 12.0f, 0},
         {"    0.00", "    0.00", " 1013.28", "    0.00"},
         CalculationMode::adjustableRate},
        {"only a 3rd-year rate",
         std::nullopt,
         "x\r12\rxx",
         {0, 12.0f, 0, 0},
         {"    0.00", " 1020.28", "    0.00", "    0.00"},
         CalculationMode::adjustableRate},
        {"three of the years",
         std::nullopt,
         "\r11\r\r12\rx\r13\r",
         {11.0f, 12.0f, 0, 13.0f},
         {"  951.31", " 1025.65", "    0.00", " 1094.64"},
         CalculationMode::adjustableRate},
        {"none",
         std::nullopt,
         std::string(4, '\x1b'),
         {0, 0, 0, 0},
         {"    0.00", "    0.00", "    0.00", "    0.00"},
         CalculationMode::regular},
    };
    for (const Case& c : cases) {
        LoanScenario s(100000.0f, 10.0f, 30.0f);
        AmortizationState state;
        if (c.first) s.press(*c.first);
        // The added ENTER answers the continue prompt that follows the payments.
        s.type(c.keys).type("\r");
        adjustableRateMortgage(s.program, state);
        EXPECT_EQ(state.armRate, c.rates) << c.name;
        EXPECT_EQ(state.calcMode, c.mode) << c.name;
        const auto* shown = s.lastFrameWith(15, "press (ENTER");
        ASSERT_NE(shown, nullptr) << c.name;
        for (int year = 0; year < 4; ++year) {
            // Rows 10 to 13 hold the 2nd to the 5th year. With three rates, about 99444 is still
            // owed after twelve regular payments; over 29 years at 11% that gives 951.31. A year
            // later about 98942 over 28 years at 12% gives 1025.65. Skipped years show zero.
            EXPECT_EQ(textAt(shown->screen, 10 + year, 65, 8), c.payments[year]) << c.name;
        }
        EXPECT_EQ(textAt(shown->screen, 22, 5, 75), std::string(75, ' ')) << c.name;
        // Progress marks over the title, in columns 42 to 71.
        std::string marks;
        for (int i = 0; i < 30; ++i) marks += "►";
        const auto* progress = s.lastFrameWith(15, marks);
        ASSERT_NE(progress, nullptr) << c.name;
        EXPECT_EQ(textAt(progress->screen, 15, 42, 30), marks) << c.name;
        const Worksheet& w = s.program.worksheet;
        // The payments are calculated with other rates, terms and balances, so the worksheet's own
        // figures must be back in place afterwards.
        EXPECT_EQ(w.interestRate, 10.0f) << c.name;
        EXPECT_EQ(w.termYears, 30.0f) << c.name;
        EXPECT_EQ(w.monthlyPrincipalInterest, 877.5716f) << c.name;
        EXPECT_EQ(s.terminal.keysLeft(), 0u) << c.name;
        EXPECT_EQ(textAt(s.screen(), 15, 41, 32), std::string(32, ' ')) << c.name;
    }
}

// DOWN on the 5th year: its scan code is still to be read when the rate entry ends, and it
// answers the continue prompt after the payments at once, before the prompt is even shown; the
// key typed after it is left unread.
TEST(AmortizationWorksheet, DownOnTheLastYearLeavesItsScanCodeForTheContinuePrompt) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    AmortizationState state;
    s.type("xxx").press(Key::extended(key::scan::down)).type("z");
    adjustableRateMortgage(s.program, state);
    EXPECT_EQ(state.armRate, (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(state.calcMode, CalculationMode::regular);
    EXPECT_EQ(s.lastFrameWith(15, "press (ENTER"), nullptr);
    EXPECT_EQ(textAt(s.screen(), 15, 41, 32), std::string(32, ' '));
    EXPECT_EQ(s.terminal.keysLeft(), 1u);
    // Reading the z shows that the one key left is the typed one, not the second half of DOWN.
    EXPECT_EQ(s.console.waitKey(), 'z');
}

// The x skips the 2nd year, ENTER opens the 3rd, and the two x's after the rate skip the rest
// before the last ENTER continues.
TEST(AmortizationWorksheet, RateEntryPromptAndField) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    AmortizationState state;
    s.type("x\r");
    s.type("7.25\rxx\r");
    adjustableRateMortgage(s.program, state);
    // The wait for the 2nd year's key.
    const HeadlessTerminal::Frame* prompt = nullptr;
    for (const auto& frame : s.terminal.frames()) {
        // A visible cursor on row 10 singles out the wait, as other frames may show the same row
        // without waiting there.
        if (frame.screen.cursorVisible() && frame.screen.cursorRow() == 10) {
            prompt = &frame;
            break;
        }
    }
    ASSERT_NE(prompt, nullptr);
    EXPECT_TEXT(prompt->screen, 22, 5,
                " Press ENTER ◄──┘ to select entry item or Press DOWN ↓ or ESC to SKIP ");
    EXPECT_TEXT(prompt->screen, 15, 41, "    ADJUSTABLE RATE MORTGAGE    ");
    EXPECT_EQ(prompt->screen.cursorCol(), 64);
    const auto* typed = s.frameWith(11, "7.25");
    ASSERT_NE(typed, nullptr);
    // Column 68 tells the open field from the finished line: in the finished line the rate starts
    // in column 67, which puts its decimal point here.
    EXPECT_EQ(typed->screen.at(11, 68), (Cell{' ', 1, 7}));  // the field's blank
    ASSERT_NE(s.frameWith(11, "3rd year Int. Rate        7.25"), nullptr);
    EXPECT_EQ(state.armRate[1], 7.25f);
}

// A one-year loan has no term left once its first year is paid, so the 5% for the 2nd year cannot
// give a payment. One tone and a message report it, the payment shows as zero, and the worksheet
// keeps its rate, term and 879.1589.
TEST(AmortizationWorksheet, NoYearsLeftForARateGoesToTheRecovery) {
    LoanScenario s(10000.0f, 10.0f, 1.0f);
    AmortizationState state;
    s.type("\r5\rxxx\r");
    adjustableRateMortgage(s.program, state);
    EXPECT_EQ(s.tonesOf(2500), 1);
    ASSERT_NE(s.frameWith(23, "Invalid Entry Try Again"), nullptr);
    const auto* shown = s.lastFrameWith(15, "press (ENTER");
    ASSERT_NE(shown, nullptr);
    EXPECT_TEXT(shown->screen, 10, 41, "2nd year Payment            0.00");
    EXPECT_EQ(s.program.worksheet.termYears, 1.0f);
    EXPECT_EQ(s.program.worksheet.interestRate, 10.0f);
    EXPECT_EQ(s.program.worksheet.monthlyPrincipalInterest, 879.1589f);
}

TEST(AmortizationWorksheet, WithoutARateNothingIsComputed) {
    LoanScenario s(100000.0f, 0.0f, 30.0f);
    Worksheet& w = s.program.worksheet;
    // An arbitrary payment that this loan would not produce, so finding 12 again at the end proves
    // that no option recalculated it.
    w.monthlyPrincipalInterest = 12.0f;
    AmortizationState state;
    s.type("100\r");
    enterAdditionalPayment(s.program, state);
    s.type("500\r");
    enterAvailablePayment(s.program, state);
    s.type("xxxx\r");
    adjustableRateMortgage(s.program, state);
    EXPECT_EQ(w.monthlyPrincipalInterest, 12.0f);
    EXPECT_EQ(w.loanAmount, 100000.0f);
    // Still all zeros, as no year was given a rate and no payment was worked out.
    EXPECT_EQ(state.armPayment, (std::array<float, 4>{}));
    // Only the continue line: the rate lines stay where the payments would have been shown.
    const auto* shown = s.lastFrameWith(15, "press (ENTER");
    ASSERT_NE(shown, nullptr);
    EXPECT_TEXT(shown->screen, 10, 41, "2nd year Int. Rate        0.00  ");
    EXPECT_TEXT(shown->screen, 11, 28, "$  12.00");
    EXPECT_EQ(s.tonesOf(1200), 2);  // the prompts of options 3 and 4
}

}  // namespace
}  // namespace closewrite
