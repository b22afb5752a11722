// Item 32: the monthly assessments window.
#include "screens/worksheet/monthly_assessments.hpp"

#include <gtest/gtest.h>

#include "worksheet_scenario.hpp"

namespace closewrite {
namespace {

using testing::WorksheetScenario;

// Keys handed to press(); inside the strings given to type() and run(), Enter is written as \r.
const Key kTab = Key::character(key::tab);
const Key kEsc = Key::character(key::esc);
const Key kEnter = Key::character(key::enter);

// A loan of 100,000 at 10 % over 30 years pays 877.5716 a month (877.57 shown).
struct AssessmentsScenario : WorksheetScenario {
    // Before any of the three fees the total is 877.5716 + 100 + 30 + 30 = 1037.5716; the expected
    // totals of the tests on this scenario are that plus their fees.
    AssessmentsScenario() {
        w().loanType = "1";
        w().salePrice = 100000;
        w().interestRate = 10;
        w().termYears = 30;
        w().monthlyTaxes = 100;
        w().monthlyInsurance = 30;
        // The window shows this escrow of 60 as 30.00 a month, so half of it enters the payment.
        w().mipEscrowBuyer = 60;
    }
};

TEST(MonthlyAssessments, FeesAddToThePayment) {
    AssessmentsScenario s;
    // 32 opens the window, 25 and 10 answer the first two fees, a bare Enter leaves the third at
    // 0, and the last Enter accepts EXIT.
    s.run("32\r25\r10\r\r\r");
    EXPECT_EQ(s.w().associationFee, 25);
    EXPECT_EQ(s.w().maintenanceFee, 10);
    EXPECT_EQ(s.w().otherMonthlyFee, 0);
    // The sum of the singles, rounded once: 877.5716 + 100 + 30 + 30 + 25 + 10.
    EXPECT_EQ(s.w().totalMonthlyPayment, 1072.571533203125f);
    const auto* selection = s.frameWith(16, "TAB , right");
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(textAt(selection->screen, 15, 36, 11), "    1072.57");
    // Back on the worksheet, the payment line has the assessments in.
    EXPECT_EQ(s.lastAt(21, 65, 15), " = Pmt $1072.57");
    EXPECT_EQ(s.lastAt(1, 29, 26), "SALES / PURCHASE WORKSHEET");
}

// Without a loan there is no payment to add the assessments to: the total stays 0, in the window
// and on the payment line.
TEST(MonthlyAssessments, WithoutALoanThereIsNoPaymentToAddTo) {
    WorksheetScenario s;
    // A tax that is not 0 gives the test its point: adding up the assessments alone would show
    // 125.00 once the fee of 25 is in.
    s.w().monthlyTaxes = 100;
    s.run("32\r25\r\r\r\r");
    EXPECT_EQ(s.w().associationFee, 25);
    EXPECT_EQ(s.w().totalMonthlyPayment, 0);
    const auto* selection = s.frameWith(16, "TAB , right");
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(textAt(selection->screen, 15, 36, 11), "       0.00");
    EXPECT_EQ(s.lastAt(21, 65, 15), " = Pmt $   0.00");
}

TEST(MonthlyAssessments, Window) {
    AssessmentsScenario s;
    s.w().otherMonthlyFee = 4.5f;
    s.run("32\r\r\r\r\r");
    // The three fees are entered at rows 11, 12 and 13 of column 36, so this is the window as it
    // stands before the first answer.
    const Screen* first = s.waitingAt(11, 36);
    ASSERT_NE(first, nullptr);
    const Screen& m = *first;
    EXPECT_TEXT(m, 5, 24, "       MONTHLY ASSESSMENTS      ");
    EXPECT_EQ(m.at(5, 31), (Cell{'M', 0, 7}));
    // Labels from column 16, values in 11 columns from column 36.
    const std::string gap(4, ' ');
    // The association fee has only its label here, because its value columns are already painted
    // as the entry field.
    const std::string lines[] = {
        " Pri & Int.     " + gap + "     877.57",
        " Taxes          " + gap + "     100.00",
        " Insurance      " + gap + "      30.00",
        " PMI/MIP        " + gap + "      30.00",
        " ASSOCIATION FEE",
        " MAINTENANCE FEE" + gap + "       0.00",
        " OTHER          " + gap + "       4.50",
        std::string(20, ' ') + "-----------",
    };
    for (int i = 0; i < 8; ++i) {
        // Column 16 plus 31 columns ends at 46, the last column of the values; cutting to the
        // expected length lets the short association line match on its label alone.
        EXPECT_EQ(textAt(m, 7 + i, 16, 31).substr(0, lines[i].size()), lines[i]) << 7 + i;
    }
    EXPECT_EQ(m.at(7, 16), (Cell{' ', 14, 1}));
    // The total as the worksheet's payment line showed it, the other fee in.
    EXPECT_EQ(textAt(m, 15, 16, 49),
              " TOTAL PAYMENT      " + std::string(4, ' ') + "1042.07" + std::string(18, ' '));
    // Frame and shadow.
    EXPECT_EQ(m.at(4, 13), (Cell{' ', 0, 7}));
    // The frame runs from (4, 13) to (17, 67). Its shadow starts one row lower, fills the two
    // columns to the right and goes along row 18 from column 14, which leaves (18, 13) outside it.
    EXPECT_EQ(m.at(17, 67), (Cell{' ', 0, 7}));
    EXPECT_EQ(m.at(4, 68).bg, 1);  // no shadow beside the top row
    EXPECT_EQ(m.at(5, 68), (Cell{' ', 0, 0}));
    EXPECT_EQ(m.at(17, 69), (Cell{' ', 0, 0}));
    EXPECT_EQ(m.at(18, 14), (Cell{' ', 0, 0}));
    EXPECT_EQ(m.at(18, 69), (Cell{' ', 0, 0}));
    EXPECT_NE(m.at(18, 13), (Cell{' ', 0, 0}));
    EXPECT_TEXT(m, 23, 1,
                "               These items are added to the monthly payment only                ");
    EXPECT_EQ(m.at(23, 1), (Cell{' ', 0, 7}));
    // The prompt rows, and the field painted for the entry.
    EXPECT_TEXT(m, 16, 16, "Press Enter ◄──┘ to Skip entry or enter a new    ");
    EXPECT_TEXT(m, 17, 16, "amount for entry. Current enter is $      0.00   ");
    EXPECT_EQ(m.at(16, 16), (Cell{'P', 0, 7}));
    // Column 46 is the last of the 11 entry columns (36 + 10), so the whole field is painted and
    // not just the cell under the cursor.
    EXPECT_EQ(m.at(11, 46), (Cell{' ', 1, 7}));
    // Each prompt quotes the stored value of its own fee: 0.00 for the first, 4.50 for the third.
    EXPECT_TEXT(*s.waitingAt(13, 36), 17, 16, "amount for entry. Current enter is $      4.50   ");

    // After the third fee: the selection with EXIT chosen.
    const auto* selection = s.frameWith(16, "TAB , right");
    ASSERT_NE(selection, nullptr);
    const Screen& c = selection->screen;
    EXPECT_TEXT(c, 16, 16, "  TAB , right → or left ←  arrow keys = select   ");
    EXPECT_TEXT(c, 17, 30, "←EXIT→");
    EXPECT_TEXT(c, 17, 46, "←EDIT→");
    // The colours tell which choice is active: 14 on 1 for the chosen one, 0 on 7 for the other.
    EXPECT_EQ(c.at(17, 31), (Cell{'E', 14, 1}));
    EXPECT_EQ(c.at(17, 47), (Cell{'E', 0, 7}));
    EXPECT_EQ(c.at(17, 16), (Cell{' ', 0, 7}));
    EXPECT_FALSE(c.cursorVisible());
    // The cursor is hidden but still placed on the chosen label, at column 30 for EXIT and 46 for
    // EDIT.
    EXPECT_EQ(c.cursorRow(), 17);
    EXPECT_EQ(c.cursorCol(), 30);
    EXPECT_TEXT(c, 15, 36, "    1042.07");
}

TEST(MonthlyAssessments, EnterOnEveryFeeKeepsThemAndEnterOnExitLeaves) {
    AssessmentsScenario s;
    // Three different amounts, so that a fee stored in another's field would show.
    s.w().associationFee = 5;
    s.w().maintenanceFee = 6;
    s.w().otherMonthlyFee = 7;
    s.type("32\r\r\r\r\r");
    s.run();
    EXPECT_EQ(s.w().associationFee, 5);
    EXPECT_EQ(s.w().maintenanceFee, 6);
    EXPECT_EQ(s.w().otherMonthlyFee, 7);
    // 1037.5716 + 5 + 6 + 7, compared exactly as a float.
    EXPECT_EQ(s.w().totalMonthlyPayment, 1055.571533203125f);
    // One prompt took the 32 and the other follows the window, so the keys left it exactly once.
    EXPECT_EQ(s.promptScreens().size(), 2u);
}

TEST(MonthlyAssessments, EscLeavesAndKeepsWhatWasEntered) {
    AssessmentsScenario s;
    // Esc comes at the EXIT and EDIT selection, after all three fees have been answered.
    s.type("32\r25\r\r\r").press(kEsc);
    s.run();
    EXPECT_EQ(s.w().associationFee, 25);
    EXPECT_EQ(s.promptScreens().size(), 2u);
}

TEST(MonthlyAssessments, EditRunsThePassAgainAndEndsOnExit) {
    // With only two choices, Tab and either arrow each move from EXIT to EDIT.
    for (const Key& toggle :
         {kTab, Key::extended(key::scan::right), Key::extended(key::scan::left)}) {
        AssessmentsScenario s;
        s.type("32\r\r\r\r").press(toggle);
        s.type("x");  // ignored
        // Enter on EDIT asks for the three fees again. The last Enter leaves without another
        // toggle, which shows that the selection comes back with EXIT chosen.
        s.press(kEnter).type("1\r2\r3\r").press(kEnter);
        s.run();
        EXPECT_EQ(s.w().associationFee, 1);
        EXPECT_EQ(s.w().maintenanceFee, 2);
        EXPECT_EQ(s.w().otherMonthlyFee, 3);
        EXPECT_EQ(s.w().totalMonthlyPayment, 1043.571533203125f);
        const auto* edit = s.frameWith(17, "←EDIT→");
        ASSERT_NE(edit, nullptr);
        // The frame after the toggle shows EDIT chosen.
        bool sawEditChosen = false;
        // Both labels are on row 17 whichever is chosen, so finding the EDIT text proves nothing;
        // the colours of both and the cursor column must agree within one frame.
        for (const auto& frame : s.terminal.frames()) {
            if (frame.screen.at(17, 47) == Cell{'E', 14, 1} &&
                frame.screen.at(17, 31) == Cell{'E', 0, 7} && frame.screen.cursorCol() == 46) {
                sawEditChosen = true;
            }
        }
        EXPECT_TRUE(sawEditChosen);
        EXPECT_EQ(s.promptScreens().size(), 2u);
    }
}

// The fees are read as the worksheet's dialogs read a typed amount.
TEST(MonthlyAssessments, FeesAreReadAsTheWorksheetReadsThem) {
    struct Case {
        const char* typed;
        float stored;
    };
    // A dollar sign, commas and a leading blank are passed over, a minus sign is kept, and text
    // that is no number reads as 0.
    for (const Case& c : {Case{"1,500", 1500}, Case{"$150", 150}, Case{"$1,250.50", 1250.5f},
                          Case{"abc", 0}, Case{"-12.5", -12.5f}, Case{" 40", 40}}) {
        AssessmentsScenario s;
        // Starting from 99 separates an entry read as 0, such as "abc", from a bare Enter, which
        // would keep the old fee.
        s.w().associationFee = 99;
        s.run(std::string("32\r") + c.typed + "\r\r\r\r");
        EXPECT_EQ(s.w().associationFee, c.stored) << c.typed;
    }
}

}  // namespace
}  // namespace closewrite
