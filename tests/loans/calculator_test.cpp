#include "screens/loans/calculator.hpp"

#include <gtest/gtest.h>

#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::Scenario;

TEST(Calculator, OneOperationShowsItsResultAndKeepsIt) {
    struct Case {
        const char* keys;
        float before;
        const char* shown;  // row 22, from column 40
        float after;
        bool failure;  // the recovery's message and tone
    } const cases[] = {
        {"12.5\r*4\r", 0.0f, "=    50.00", 50.0f, false},
        {"10\r-25\r", 0.0f, "=   -15.00", -15.0f, false},
        {"$1,000\r+x2y\r", 0.0f, "=  1002.00", 1002.0f, false},
        {"7\r/0\r", 0.0f, "=     0.00", 0.0f, true},
        {"7\r/0\r", 50.0f, "=    50.00", 50.0f, true},
        {"3\r\r4\r", 50.0f, "=    50.00", 50.0f, false},
        {"3\r\x1b"
         "4\r",
         50.0f, "=    50.00", 50.0f, false},
        {"3\rq%+4\r", 0.0f, "=     7.00", 7.0f, false},  // keys that are no operator wait on
        {"1000000\r+1\r", 0.0f, "=%1000001.00", 1000001.0f, false},
        {"300000000000000000000000000000000000000\r*2\r", 5.0f, "=     5.00", 5.0f, true},
    };
    for (const Case& c : cases) {
        Scenario s;
        s.program.normalColors();
        s.console.cls();
        s.program.calcResult = c.before;
        s.type(c.keys);
        calculator(s.program, s.program.calcResult);
        EXPECT_TEXT(s.screen(), 22, 40, c.shown) << c.keys;
        EXPECT_EQ(s.program.calcResult, c.after) << c.keys;
        EXPECT_EQ(s.frameWith(23, "Invalid Entry Try Again") != nullptr, c.failure) << c.keys;
        EXPECT_EQ(s.terminal.tones().size(), c.failure ? 1u : 0u) << c.keys;
        EXPECT_EQ(s.terminal.keysLeft(), 0u) << c.keys;
    }
}

TEST(Calculator, EntriesAndPromptsOnTheBottomRows) {
    Scenario s;
    s.program.normalColors();
    s.console.cls();
    s.console.showCursor(false);
    s.type("1234567\r-1234567\r");
    calculator(s.program, s.program.calcResult);
    const Screen& screen = s.screen();
    // The second number has one digit position fewer than the first.
    EXPECT_TEXT(screen, 22, 5, "1234567.00");
    EXPECT_TEXT(screen, 22, 20, "-");
    EXPECT_TEXT(screen, 22, 25, "%1234567.00");
    EXPECT_TEXT(screen, 22, 40, "=     0.00");

    const auto* first = s.frameWith(23, "Enter First Variable");
    ASSERT_NE(first, nullptr);
    EXPECT_TEXT(first->screen, 23, 25, "     Enter First Variable     ");
    EXPECT_EQ(first->screen.at(23, 25), (Cell{' ', 1, 7}));
    EXPECT_EQ(first->screen.at(22, 14), (Cell{' ', 1, 7}));  // the entry box
    // The cursor shows where each entry is typed and where the operator goes, though the
    // worksheet had hidden it.
    EXPECT_TRUE(first->screen.cursorVisible());
    EXPECT_EQ(first->screen.cursorRow(), 22);
    EXPECT_EQ(first->screen.cursorCol(), 5);
    const auto* op = s.frameWith(23, "Enter   +  -   /  *");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->screen.cursorVisible());
    EXPECT_EQ(op->screen.cursorRow(), 22);
    EXPECT_EQ(op->screen.cursorCol(), 20);
    ASSERT_NE(s.frameWith(23, "Enter Second Variable"), nullptr);

    // The middle of the prompt is blanked in the normal colours; its ends keep the field's.
    EXPECT_TEXT(screen, 23, 25, "     " + std::string(21, ' ') + "   ");
    EXPECT_EQ(screen.at(23, 30), (Cell{' ', 14, 1}));
    EXPECT_EQ(screen.at(23, 29), (Cell{' ', 1, 7}));
    EXPECT_EQ(screen.at(23, 51), (Cell{' ', 1, 7}));
    EXPECT_EQ(screen.cursorRow(), 22);
    EXPECT_EQ(screen.cursorCol(), 50);
    EXPECT_EQ(screen.fg(), 14);
}

TEST(Calculator, AKeyWithoutACharacterIsNoOperator) {
    Scenario s;
    // Alt+X comes as 0 and scan code 45, the code of "-".
    s.type("9\r").press(Key::extended(45)).type("*2\r");
    calculator(s.program, s.program.calcResult);
    EXPECT_EQ(s.program.calcResult, 18.0f);
}

TEST(Calculator, TheResultIsKeptFromOneUseToTheNext) {
    Scenario s;
    s.type("2\r*21\r");
    calculator(s.program, s.program.calcResult);
    s.type("1\r\r1\r");
    calculator(s.program, s.program.calcResult);
    EXPECT_TEXT(s.screen(), 22, 40, "=    42.00");
    EXPECT_EQ(s.program.calcResult, 42.0f);
}

}  // namespace
}  // namespace closewrite
