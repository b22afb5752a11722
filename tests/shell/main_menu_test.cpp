#include "shell/main_menu.hpp"

#include <gtest/gtest.h>

#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::kDefaultRates;
using testing::Scenario;

// A scenario whose directory already holds both files, so that start-up goes straight on.
struct MenuScenario : Scenario {
    MenuScenario() {
        dir.write("AGENT.INI", "0,1,\"Pat\"\r\n");
        dir.write("PTITLE.DST", kDefaultRates);
        type("\r");  // past the start-up box
    }
};

TEST(MainMenu, DrawsTheMenuAndQuits) {
    MenuScenario s;
    s.type("q");
    EXPECT_EQ(runProgram(s.program), 0);
    const auto* menu = s.frameWith(9, "SALES / PURCHASE  WORKSHEET");
    ASSERT_NE(menu, nullptr);
    const Screen& m = menu->screen;
    for (int row : {2, 3, 4, 5, 19, 21}) EXPECT_EQ(m.at(row, 1), (Cell{0xB0, 15, 1})) << row;
    EXPECT_TEXT(m, 3, 31, "   CLOSEWRITE 1.45  ");
    EXPECT_EQ(m.at(3, 31), (Cell{' ', 14, 1}));
    EXPECT_TEXT(m, 4, 31, " REAL ESTATE PROGRAM ");
    EXPECT_TEXT(m, 9, 20, "◄1►     SALES / PURCHASE  WORKSHEET ");
    EXPECT_TEXT(m, 11, 20, "◄2►     SYSTEM SET UP FILE/DEFAULTS");
    EXPECT_TEXT(m, 13, 20, "◄Q►     QUIT/EXIT and RETURN TO DOS");
    EXPECT_EQ(rowUtf8(m, 10), "");
    EXPECT_EQ(rowUtf8(m, 12), "");
    EXPECT_TEXT(m, 20, 30, " Your Selection Please ");
    EXPECT_EQ(m.at(20, 30), (Cell{' ', 14, 1}));
    EXPECT_EQ(m.at(20, 29), (Cell{0xB0, 15, 1}));
    // The cursor waits for the choice right after the prompt.
    EXPECT_EQ(m.cursorRow(), 20);
    EXPECT_EQ(m.cursorCol(), 52);
    EXPECT_TRUE(m.cursorVisible());
    // The exit clears the screen.
    EXPECT_EQ(s.row(9), "");
}

TEST(MainMenu, RefusedChoiceChangesThePromptForTheRun) {
    MenuScenario s;
    s.type("4");
    s.type("2").type("q");  // into the set-up menu and back
    s.type("Q");
    EXPECT_EQ(runProgram(s.program), 0);
    const auto* refused = s.frameWith(20, "Invalid Choice! Select Again.");
    ASSERT_NE(refused, nullptr);
    EXPECT_TEXT(refused->screen, 20, 30, " Invalid Choice! Select Again. ");
    // After the set-up menu the main menu still shows the refusal.
    const auto& frames = s.terminal.frames();
    const Screen& last = frames[frames.size() - 2].screen;
    EXPECT_TEXT(last, 9, 20, "◄1►");
    EXPECT_TEXT(last, 20, 30, " Invalid Choice! Select Again. ");
}

TEST(MainMenu, OtherKeysDoNothingAtAll) {
    MenuScenario s;
    s.type("x7 ").press(Key::extended(key::scan::pageDown)).press(Key::extended(key::scan::f1));
    s.press(Key::character(key::esc)).type("\r");
    s.type("q");
    EXPECT_EQ(runProgram(s.program), 0);
    EXPECT_TRUE(s.terminal.tones().empty());
    EXPECT_EQ(s.frameWith(20, "Invalid"), nullptr);
    // One frame for the box, one for the menu, one for the cleared screen at the exit.
    EXPECT_EQ(s.terminal.frames().size(), 3u);
}

}  // namespace
}  // namespace closewrite
