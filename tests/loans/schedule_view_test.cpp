/*
 * Runs the on-screen amortization schedule from queued keys and checks the frames it showed, its
 * tones and the worksheet it leaves behind. The first pass writes its current month on row 19;
 * balloon, extra payment and adjustable rate views add a second pass with the regular schedule on
 * row 20. A summary then waits for a key before the worksheet returns. All keys are queued before
 * the call in the order they will be wanted, with idle polls between them so that the checks for
 * ESC during a pass don't swallow an answer meant for a later pause.
 */
#include "screens/loans/schedule_view.hpp"

#include <gtest/gtest.h>

#include "loans/loan_scenario.hpp"
#include "screens/loans/amortization_worksheet.hpp"

namespace closewrite {
namespace {

using testing::LoanScenario;

// Schedule lines as worked out apart from this code (float32 storage, 80-bit arithmetic).
constexpr const char* kRegular12 =
    "   12      99444.09       829.10          48.47        877.57         9974.92";
// The balance is what remains after the month's payment, unlike the beginning balance of the
// printed schedule. Month 24 repays 53.55, so its interest is taken on 98829.98 + 53.55 =
// 98883.53; at 10 % that is 824.029, cut to 824.02.
constexpr const char* kRegular24 =
    "   24      98829.98       824.02          53.55        877.57        19891.64";
constexpr const char* kRegular36 =
    "   36      98151.55       818.42          59.15        877.57        29744.05";
constexpr const char* kRegular48 =
    "   48      97402.07       812.22          65.35        877.57        39525.41";
constexpr const char* kRegular60 =
    "   60      96574.14       805.38          72.19        877.57        49228.30";
constexpr const char* kRegular360 =
    "  360          0.00         7.19         870.38        877.57       215918.55";

// Row 15 tells the summary's prompt from the help text, which also says "to continue" but on row
// 12. The last match is taken because one run can open the view several times.
const HeadlessTerminal::Frame* summaryFrame(const LoanScenario& s) {
    return s.lastFrameWith(15, "to continue");
}

TEST(ScheduleView, RegularLoanPausesAtTheFirstFiveAnniversaries) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    s.type("AV");
    // One answer for each of months 12, 24, 36, 48 and 60; the sixth, below, is for the summary
    // and Q then leaves the worksheet.
    for (int pause = 0; pause < 5; ++pause) s.answer();
    s.answer().type("Q");
    amortizationWorksheet(s.program, s.program);

    for (const char* figures : {kRegular12, kRegular24, kRegular36, kRegular48, kRegular60}) {
        EXPECT_NE(s.frameWith(19, figures), nullptr) << figures;
    }
    EXPECT_EQ(s.tonesOf(1200), 6);  // five pauses and the summary
    const auto* summary = summaryFrame(s);
    ASSERT_NE(summary, nullptr);
    const Screen& shown = summary->screen;
    EXPECT_EQ(rowUtf8(shown, 19), kRegular360);
    EXPECT_EQ(rowUtf8(shown, 20), "");
    EXPECT_TEXT(shown, 18, 1,
                "  No.     BALANCE       INTEREST       PRINCIPAL     PAYMENT    TOTAL INTEREST  ");
    // A regular loan has no closing message, so the summary has to blank the help text that stood
    // on these rows.
    for (int row = 10; row <= 13; ++row)
        EXPECT_EQ(textAt(shown, row, 41, 32), std::string(32, ' '));
    EXPECT_TEXT(shown, 15, 41, " press (ENTER ◄─┘) to continue  ");
    EXPECT_EQ(rowUtf8(shown, 25), "");

    // Back on the worksheet: the schedule rows are cleared and the menu is back.
    const Screen& after = s.terminal.frames().back().screen;
    for (int row = 17; row <= 23; ++row) EXPECT_EQ(rowUtf8(after, row), "") << row;
    EXPECT_TEXT(after, 25, 13, "◄/► Calculator");
    // An exact comparison of floats: viewing the schedule may not disturb the stored payment, not
    // even in its last bit.
    EXPECT_EQ(s.program.worksheet.monthlyPrincipalInterest, 877.5716f);
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
}

TEST(ScheduleView, HelpTextByMode) {
    struct Case {
        CalculationMode mode;
        const char* rows[4];
    } const cases[] = {
        {CalculationMode::balloon,
         {" The program calculates the     ", " BALANCE DUE at the end of the  ",
          " term and it also calculates    ", " the regular payment schelule.  "}},
        {CalculationMode::extraPayment,
         {" The program is calculating the ", " INTEREST SAVINGS w/extra pmt.  ",
          " and also the interest cost for ", " the regular payment schedule.  "}},
        {CalculationMode::regular,
         {" The program stops at 12, 24    ", " 36, 48 and 60 months, press    ",
          " (ENTER ◄──┘) to continue to    ", " the next display pause.        "}},
        {CalculationMode::loanBalance, {" The program stops at 12, 24    ", nullptr}},
        {CalculationMode::adjustableRate, {" The program stops at 12, 24    ", nullptr}},
    };
    for (const Case& c : cases) {
        // Without a term the view shows its help text and nothing else.
        LoanScenario s(100000.0f, 10.0f, 0.0f);
        AmortizationState state;
        state.calcMode = c.mode;
        scheduleView(s.program, state);
        // A null row ends the check. The last two modes list only their first line, which is
        // enough to tell that they share the regular text.
        for (int row = 0; row < 4 && c.rows[row] != nullptr; ++row) {
            EXPECT_TEXT(s.screen(), 10 + row, 41, c.rows[row]) << static_cast<int>(c.mode);
        }
        EXPECT_EQ(s.row(18), "");
        EXPECT_TRUE(s.terminal.tones().empty());
    }
}

// Month 60 is both a stopping point and the end of this 5-year loan. Only the summary may wait
// there: a pause as well would sound a sixth tone and use up one more key.
TEST(ScheduleView, FinalMonthEndsThePassWithoutItsPause) {
    LoanScenario s(10000.0f, 10.0f, 5.0f);
    s.type("AV");
    for (int pause = 0; pause < 4; ++pause) s.answer();
    s.answer().type("Q");
    amortizationWorksheet(s.program, s.program);
    EXPECT_EQ(s.tonesOf(1200), 5);  // 12, 24, 36, 48 and the summary
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
    const auto* summary = summaryFrame(s);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(rowUtf8(summary->screen, 19),
              "   60          0.00         1.75         210.72        212.47         2747.81");
}

// The leading 2 picks the option and 850 is the reduced payment; the entry opens the view without
// AV. Since 850 is below the regular 877.57, the first pass still owes 62321.42 at month 360, and
// that is the balance due.
TEST(ScheduleView, BalloonShowsBothSchedulesAndTheBalanceDue) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    s.type("2850\r").answer().type("Q");
    amortizationWorksheet(s.program, s.program);
    const auto* summary = summaryFrame(s);
    ASSERT_NE(summary, nullptr);
    const Screen& shown = summary->screen;
    EXPECT_EQ(rowUtf8(shown, 19),
              "  360      62321.42       522.07         327.92        850.00       268320.19");
    EXPECT_EQ(rowUtf8(shown, 20), kRegular360);
    EXPECT_TEXT(shown, 10, 41, " A reduced payment will result  ");
    EXPECT_TEXT(shown, 11, 41, " in a baloon payment of         ");
    EXPECT_TEXT(shown, 12, 41, " $ 62321.42 due in 30.0 years   ");
    EXPECT_TEXT(shown, 13, 41, std::string(31, ' '));
    EXPECT_TEXT(shown, 15, 41, " press (ENTER ◄──┘) to continue ");
    EXPECT_EQ(s.tonesOf(1200), 2);  // the entry's prompt and the summary: no pauses
    // The regular payment is back in force, the reduced one kept for the next view.
    EXPECT_EQ(s.program.worksheet.monthlyPrincipalInterest, 877.5716f);
    EXPECT_TEXT(s.terminal.frames().back().screen, 6, 62, "$   850.00");
}

// The leading 1 picks the option and 100 is added to the regular 877.57, giving 977.57 a month.
TEST(ScheduleView, ExtraPaymentShowsTheInterestSaving) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    s.type("1100\r").answer().type("Q");
    amortizationWorksheet(s.program, s.program);
    const auto* summary = summaryFrame(s);
    ASSERT_NE(summary, nullptr);
    const Screen& shown = summary->screen;
    EXPECT_EQ(rowUtf8(shown, 19),
              "  231          0.00         4.73         872.84        977.57       125414.52");
    EXPECT_EQ(rowUtf8(shown, 20), kRegular360);
    EXPECT_TEXT(shown, 10, 41, " The extra payment will save    ");
    // The saving is the regular total interest less the total at month 230: 215918.55 - 125409.80
    // = 90508.75. The 19 years 2 months on the next row are those same 230 months.
    EXPECT_TEXT(shown, 11, 41, " you $ 90508.75, and the loan   ");
    EXPECT_TEXT(shown, 12, 41, " will pay out in 19 years  2 mo.");
    EXPECT_TEXT(shown, 13, 41, std::string(31, ' '));
    EXPECT_TEXT(shown, 15, 41, " press (ENTER ◄──┘) to continue ");
    // The line before the final month: the total interest the saving is counted from.
    EXPECT_NE(s.frameWith(19,
                          "  230        568.70        12.77         864.80        977.57 "
                          "      125409.80"),
              nullptr);
}

// ESC ends only the first pass. The regular view goes straight to its summary with the month it
// had reached, while the balloon view still runs its second pass to month 360.
TEST(ScheduleView, EscEndsTheFirstPassAtOnce) {
    struct Case {
        const char* name;
        const char* option;  // the keys that open the view
        int month;           // the month at whose check ESC is waiting
        const char* row19;
        bool secondPass;
    } const cases[] = {
        {"regular", "AV", 5,
         "    5      99775.09       831.84          45.73        877.57         4162.93", false},
        {"balloon", "2850\r", 1,
         "    1      99983.33       833.33          16.67        850.00          833.33", true},
    };
    for (const Case& c : cases) {
        LoanScenario s(100000.0f, 10.0f, 30.0f);
        // Each month polls the keyboard twice, so 2 * (5 - 1) = 8 idle polls carry the run through
        // month 4 and ESC is found at the first check of month 5.
        s.type(c.option).idles(2 * (c.month - 1)).type("\x1b").answer().type("Q");
        amortizationWorksheet(s.program, s.program);
        const auto* summary = summaryFrame(s);
        ASSERT_NE(summary, nullptr) << c.name;
        EXPECT_EQ(rowUtf8(summary->screen, 19), c.row19) << c.name;
        EXPECT_EQ(rowUtf8(summary->screen, 20), c.secondPass ? kRegular360 : "") << c.name;
        EXPECT_EQ(s.terminal.keysLeft(), 0u) << c.name;
    }
}

TEST(ScheduleView, EscInTheFirstPassKeepsTheBalanceOfAnEarlierView) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    // A full balloon view, then one left with ESC at month 3; then one left at once.
    s.type("2850\r").answer();
    // Four idle polls cover months 1 and 2. The amount shown afterwards is still the 62321.42 of
    // the completed view, while the years read 0.0, so the two are not kept alike.
    s.type("AV").idles(4).type("\x1b").answer();
    s.type("Q");
    amortizationWorksheet(s.program, s.program);
    const auto* second = summaryFrame(s);
    ASSERT_NE(second, nullptr);
    EXPECT_TEXT(second->screen, 12, 41, " $ 62321.42 due in  0.0 years   ");
    EXPECT_EQ(rowUtf8(second->screen, 20), kRegular360);

    // A fresh scenario has no earlier view to take a balance from, so leaving at month 1 shows
    // 0.00.
    LoanScenario first(100000.0f, 10.0f, 30.0f);
    first.type("2850\r\x1b").answer().type("Q");
    amortizationWorksheet(first.program, first.program);
    const auto* none = summaryFrame(first);
    ASSERT_NE(none, nullptr);
    EXPECT_TEXT(none->screen, 12, 41, " $     0.00 due in  0.0 years   ");
}

TEST(ScheduleView, AdjustableRatePausesInBothPasses) {
    LoanScenario s(100000.0f, 10.0f, 30.0f);
    s.type("4\r11\rxxx\r");  // an 11 % rate from the 2nd year
    s.type("AV");
    // Five pauses in each of the two passes. The extra tones counted below are the one for the
    // rate entry and the one for the summary.
    for (int pause = 0; pause < 10; ++pause) s.answer();
    s.answer().type("Q");
    amortizationWorksheet(s.program, s.program);
    EXPECT_EQ(s.tonesOf(1200), 1 + 10 + 1);
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
    // From the 13th month the 11 % payment over 29 years is in force.
    EXPECT_NE(s.frameWith(19,
                          "   24      98942.37       907.37          43.94        951.31 "
                          "       20888.91"),
              nullptr);
    const auto* summary = summaryFrame(s);
    ASSERT_NE(summary, nullptr);
    // Row 19 ends with the adjusted schedule and its higher total interest; row 20 repeats the
    // unadjusted loan for comparison.
    EXPECT_EQ(rowUtf8(summary->screen, 19),
              "  360          0.00         8.55         942.76        951.31       241577.72");
    EXPECT_EQ(rowUtf8(summary->screen, 20), kRegular360);
    EXPECT_TEXT(summary->screen, 15, 41, " press (ENTER ◄─┘) to continue  ");
    // The first pass works with 11 % and a payment of 951.31, so the view has to put the original
    // rate and payment back before it returns to the worksheet.
    EXPECT_EQ(s.program.worksheet.interestRate, 10.0f);
    EXPECT_EQ(s.program.worksheet.monthlyPrincipalInterest, 877.5716f);
}

}  // namespace
}  // namespace closewrite
