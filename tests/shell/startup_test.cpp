/*
 * Runs loadSettingsAndGreet on a headless console and checks the settings it leaves in the program
 * together with the box it draws. The settings come from a file in the Scenario's temporary
 * directory, so a test writes that file, or leaves it out, before the call. A key must be queued
 * beforehand too, since the box waits for one and an empty script raises ScriptExhausted. The hint
 * is gone by the end and is found through frameWith.
 */
#include "shell/startup.hpp"

#include <gtest/gtest.h>

#include "base/cp437.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::Scenario;

const char* const kHint = "RUN SET UP TO CHANGE DEFAULT SETTINGS ";

TEST(Startup, WithoutSettingsFileTakesDefaultsAndShowsTheHint) {
    Scenario s;
    // The 5000 ms idle outlasts the 3000 ms for which the hint stands, so the x cannot arrive
    // before the box is drawn.
    s.terminal.idle(Millis(5000));
    s.type("x");
    loadSettingsAndGreet(s.program, s.files);

    const auto* hint = s.frameWith(24, kHint);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(textAt(hint->screen, 24, 23, 38), kHint);
    EXPECT_EQ(hint->screen.at(24, 23).fg, 14);
    EXPECT_FALSE(hint->screen.cursorVisible());
    const auto* box = s.frameWith(3, "CLOSEWRITE   Version 1.45");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->at - hint->at, Millis(3000));

    EXPECT_EQ(s.program.settings.monochrome, 0);
    EXPECT_EQ(s.program.settings.printerType, 1);
    EXPECT_EQ(s.program.settings.agentName, "    ** ? ** ");
    EXPECT_TRUE(s.program.colors == deriveColorScheme(DisplayMode::colour));
    EXPECT_TEXT(s.screen(), 10, 46, "    ** ? **                   ");
    EXPECT_TEXT(s.screen(), 24, 20, "Press ◄ ENTER ►");
    // Falling back to the defaults writes no settings file.
    EXPECT_EQ(s.dir.listing(), "");
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
}

TEST(Startup, DrawsTheDoubleFrame) {
    Scenario s;
    s.type("x");
    loadSettingsAndGreet(s.program, s.files);
    std::string rule;
    // A loop, because ═ takes several bytes in UTF-8. With the left corner at column 5, the 71
    // cells fill columns 6 to 76 and the right corner lands on 77.
    for (int i = 0; i < 71; ++i) rule += "═";
    EXPECT_EQ(s.row(2), "    ╔" + rule + "╗");
    EXPECT_EQ(s.row(23), "    ╚" + rule + "╝");
    EXPECT_TEXT(s.screen(), 4, 1, "    ║");
    EXPECT_TEXT(s.screen(), 4, 77, "║");
    EXPECT_EQ(s.at(9, 6, 71), std::string(71, ' '));
    EXPECT_EQ(s.at(11, 6, 71), std::string(71, ' '));
    EXPECT_TEXT(s.screen(), 3, 32, "CLOSEWRITE   Version 1.45");
    EXPECT_EQ(s.screen().at(3, 32), (Cell{'C', 14, 1}));
}

// The box does not promise that ENTER alone keeps every entry: it names the screens where an
// empty entry is 0, inside the frame.
TEST(Startup, TheBoxSaysWhereAnEmptyEntryIsZero) {
    Scenario s;
    s.type("x");
    loadSettingsAndGreet(s.program, s.files);
    std::string text;
    // Columns 7 to 76 leave out the frame; the added blank keeps the last word of a row apart from
    // the first of the next.
    for (int row = 12; row <= 22; ++row) text += s.at(row, 7, 70) + " ";
    for (const char* place : {"title rates", "set-up 3 and 4", "amortization", "calculator"}) {
        EXPECT_NE(text.find(place), std::string::npos) << place;
    }
    EXPECT_NE(text.find("0 in"), std::string::npos);
    for (int row = 3; row <= 22; ++row) EXPECT_TEXT(s.screen(), row, 77, "║") << row;
}

// The box points to the command line's tools, and while the agent's name is not set, to the
// command that sets it.
TEST(Startup, TheBoxTellsOfTheCommandLineAndHowToSetTheName) {
    struct Case {
        const char* settings;  // nullptr: no settings file
        bool hint;
    };
    // Blanks around the name do not count: the placeholder with or without them, an empty name and
    // a blank one all bring the hint. The whole name must match, so ** ? ** Pat counts as set.
    for (const Case& c : {Case{nullptr, true}, Case{"0,1,\"    ** ? ** \"\r\n", true},
                          Case{"0,1,\"** ? **\"\r\n", true}, Case{"0,1,\"\"\r\n", true},
                          Case{"0,1,\"   \"\r\n", true}, Case{"0,1,\"Pat Agent\"\r\n", false},
                          Case{"0,1,\"** ? ** Pat\"\r\n", false}}) {
        const char* name = c.settings == nullptr ? "no file" : c.settings;
        Scenario s;
        if (c.settings != nullptr) s.dir.write("AGENT.INI", c.settings);
        s.terminal.idle(Millis(5000));
        s.type("x");
        loadSettingsAndGreet(s.program, s.files);
        EXPECT_EQ(s.at(20, 7, 70),
                  "Schedules, charts, sweeps and scripts work from the command line:     ")
            << name;
        EXPECT_EQ(s.at(21, 7, 70),
                  "   closewrite --help                           lists its commands     ")
            << name;
        EXPECT_EQ(s.at(22, 7, 70),
                  c.hint
                      ? "   closewrite settings agentName=\"Your Name\"   sets your name         "
                      : std::string(70, ' '))
            << name;
        EXPECT_TEXT(s.screen(), 22, 77, "║") << name;
    }
}

TEST(Startup, ReadsTheSettingsFileAndUpperCasesTheName) {
    Scenario s;
    s.dir.write("AGENT.INI", "1,2,\"Jane Q. Agent, Realty\"\r\n");
    s.press(Key::extended(key::scan::down));  // a key without a character is consumed whole
    loadSettingsAndGreet(s.program, s.files);
    EXPECT_EQ(s.frameWith(24, kHint), nullptr);
    // No hint means no pause, and the queued key is there at once, so the clock has not moved.
    EXPECT_EQ(s.terminal.now(), Millis(0));
    EXPECT_EQ(s.program.settings.monochrome, 1);
    EXPECT_EQ(s.program.settings.printerType, 2);
    // The comma inside the quotes belongs to the name, and the setting keeps its case; only the
    // box shows capitals.
    EXPECT_EQ(s.program.settings.agentName, "Jane Q. Agent, Realty");
    EXPECT_TRUE(s.program.colors == deriveColorScheme(DisplayMode::monochrome));
    EXPECT_TEXT(s.screen(), 10, 46, "JANE Q. AGENT, REALTY         ");
    EXPECT_TEXT(s.screen(), 24, 22, "Press ◄ ENTER ►");
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
}

TEST(Startup, LongNameIsCutToThirtyColumns) {
    Scenario s;
    // The lower-case file name is found as well as AGENT.INI.
    s.dir.write("agent.ini", "0,1,\"abcdefghijklmnopqrstuvwxyz0123456789\"\r\n");
    s.type("\r");
    loadSettingsAndGreet(s.program, s.files);
    // The 26 letters and 0123 make 30 cells, columns 46 to 75; then come a blank and the frame at
    // 77.
    EXPECT_TEXT(s.screen(), 10, 46, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 ║");
}

// A settings file that holds too little keeps what it holds, shows the hint and is left alone.
TEST(Startup, DamagedSettingsFileKeepsWhatItHolds) {
    struct Case {
        const char* bytes;
        float monochrome, printerType;
        const char* name;
    };
    // A lone 1 leaves the printer type and the name at their defaults. The field abc gives 0
    // without stopping the fields after it, and so does 1E39, which is beyond the range of a float
    // (about 3.4E38).
    for (const Case& c :
         {Case{"1\r\n", 1, 1, "    ** ? ** "}, Case{"1,0", 1, 0, "    ** ? ** "},
          Case{"abc,2,\"Ann\"\r\n", 0, 2, "Ann"}, Case{"1E39,2,\"Ann\"\r\n", 0, 2, "Ann"},
          Case{"", 0, 1, "    ** ? ** "}}) {
        Scenario s;
        s.dir.write("AGENT.INI", c.bytes);
        s.type("x");
        loadSettingsAndGreet(s.program, s.files);
        EXPECT_NE(s.frameWith(24, kHint), nullptr) << c.bytes;
        EXPECT_EQ(s.program.settings.monochrome, c.monochrome) << c.bytes;
        EXPECT_EQ(s.program.settings.printerType, c.printerType) << c.bytes;
        EXPECT_EQ(s.program.settings.agentName, c.name) << c.bytes;
        EXPECT_TEXT(s.screen(), 24, 20, "Press ◄ ENTER ►") << c.bytes;
        EXPECT_EQ(s.dir.read("AGENT.INI"), c.bytes);
    }
}

}  // namespace
}  // namespace closewrite
