/*
 * Runs the set-up menu on scripted keys and checks what it leaves behind. Each test queues keys in
 * a Scenario, calls setupMenu, and then looks at the recorded frames, the files in the scenario's
 * directory and the program's settings and colours. The keys have to be queued before the call,
 * because setupMenu comes back only after its q; a script that ends sooner throws ScriptExhausted,
 * which one test uses on purpose.
 */
#include "screens/setup/setup_menu.hpp"

#include <gtest/gtest.h>

#include "model/settings_file.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::Scenario;

TEST(SetupMenu, DrawsItsChoices) {
    Scenario s;
    s.type("q");
    setupMenu(s.program, s.files);
    // Leaving with q draws no further frame, so the last one is the menu as it waited for the key.
    const Screen& m = s.terminal.frames().back().screen;
    EXPECT_TEXT(m, 5, 20, "      SET UP SYSTEM DATA FILES    ");
    EXPECT_TEXT(m, 8, 20, "◄1►    CHANGE TITLE INSURANCE DATA    ");
    EXPECT_TEXT(m, 9, 20, "◄2►    VIEW FILES ON DISK                ");
    EXPECT_TEXT(m, 10, 20, "◄3►    SET DISPLAY COLOR OPTIONS");
    EXPECT_TEXT(m, 11, 20, "◄4►    SET UP PRINTER           ");
    EXPECT_TEXT(m, 12, 20, "◄5►    About CLOSEWRITE Support ");
    EXPECT_TEXT(m, 13, 20, "◄Q►    QUIT");
    EXPECT_TEXT(m, 20, 30, " Your Selection Please ");
    // The prompt takes 23 columns from column 30, so column 52 is its closing blank, just after
    // the words.
    EXPECT_EQ(m.cursorRow(), 20);
    EXPECT_EQ(m.cursorCol(), 52);
    // Six blanks from column 20 put the S of the heading at column 26.
    EXPECT_EQ(m.at(5, 26), (Cell{'S', 14, 1}));
}

TEST(SetupMenu, DisplayOptionWritesTheFileAndSwitchesColours) {
    Scenario s;
    s.type("3").type("1\r").type("q");
    setupMenu(s.program, s.files);
    // The scenario starts without this file, so the save creates it. The fields are the monochrome
    // number, the printer type and the quoted name; only the first was typed here.
    EXPECT_EQ(s.dir.read("AGENT.INI"), "1,1,\"    ** ? ** \"\r\n");
    EXPECT_EQ(s.program.settings.monochrome, 1);
    EXPECT_TRUE(s.program.colors == deriveColorScheme(DisplayMode::monochrome));
    // The menu has been redrawn by the end of the run, so the prompt has to be looked up among the
    // earlier frames. The lookup gives null when no frame has the text on that row, hence the
    // assertion before the pointer is used.
    const auto* prompt = s.frameWith(18, "for MONOCHROME");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TEXT(prompt->screen, 18, 15, "ENTER ◄ 1 ► for MONOCHROME  OR ◄ 0 ► for COLOR ");
    EXPECT_EQ(prompt->screen.at(18, 15), (Cell{'E', 7, 4}));
    // The menu comes back in the monochrome colours.
    EXPECT_EQ(s.terminal.frames().back().screen.at(5, 26), (Cell{'S', 7, 0}));
}

TEST(SetupMenu, PrinterOptionKeepsTheNameAndRefusesText) {
    Scenario s;
    s.dir.write("agent.ini", "0,1,\"  Lee, Broker \"\r\n");
    s.program.settings = {0, 1, "  Lee, Broker "};
    s.type("4").type("abc\r");
    s.type("2\r").type("q");
    setupMenu(s.program, s.files);
    // The save must go into the existing lower-case file. A second file named AGENT.INI beside it
    // would show up as another line of the listing.
    EXPECT_EQ(s.dir.listing(), "agent.ini\n");
    EXPECT_EQ(s.dir.read("agent.ini"), "0,2,\"  Lee, Broker \"\r\n");
    EXPECT_EQ(s.program.settings.printerType, 2);
    const auto* redo = s.frameWith(19, "Redo from start");
    ASSERT_NE(redo, nullptr);
    // The refused text stays after its prompt on row 18, the message takes row 19 and the prompt
    // comes again on row 20, where 2 is then accepted.
    EXPECT_TEXT(redo->screen, 18, 10,
                "ENTER ◄0► EPSON LQ-2500  ◄1► IBM PROPRINTER  ◄2► LASERJET abc");
    EXPECT_EQ(rowUtf8(redo->screen, 19), "Redo from start");
    EXPECT_TEXT(redo->screen, 20, 1, "ENTER ◄0►");
}

TEST(SetupMenu, RedoOnTheLastRowScrollsFirst) {
    // Four refusals bring the prompt to row 25; the fifth answer is typed there and must
    // scroll up with its prompt before the message comes on the row below it.
    Scenario s;
    // Each refusal moves the prompt down two rows: 18, 20, 22, 24. The fourth message lands on row
    // 25 and the next prompt scrolls it to 24. After the e, one scroll makes room for the message
    // and another for the new prompt, so the fifth prompt goes from row 25 to 23.
    s.type("4").type("a\r").type("b\r").type("c\r").type("d\r").type("e\r").type("2\r").type("q");
    setupMenu(s.program, s.files);
    EXPECT_EQ(s.program.settings.printerType, 2);
    const auto* fifth = s.frameWith(23, "LASERJET e");
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(rowUtf8(fifth->screen, 22), "Redo from start");
    EXPECT_EQ(rowUtf8(fifth->screen, 23),
              "ENTER ◄0► EPSON LQ-2500  ◄1► IBM PROPRINTER  ◄2► LASERJET e");
    EXPECT_EQ(rowUtf8(fifth->screen, 24), "Redo from start");
    EXPECT_EQ(rowUtf8(fifth->screen, 25),
              "ENTER ◄0► EPSON LQ-2500  ◄1► IBM PROPRINTER  ◄2► LASERJET");
}

TEST(SetupMenu, TheCursorShowsWhereTheNumberIsTyped) {
    for (const char* option : {"3", "4"}) {
        Scenario s;
        s.type(option).type("7").type("\b").type("1\r").type("q");
        setupMenu(s.program, s.files);
        // Neither prompt contains a 7, so only the typed digit can match. The backspace then
        // removes it and the answer that counts is 1.
        const auto* typing = s.frameWith(18, "7");
        ASSERT_NE(typing, nullptr) << option;
        EXPECT_TRUE(typing->screen.cursorVisible()) << option;
        EXPECT_EQ(typing->screen.cursorRow(), 18) << option;
        // Back at the menu the cursor waits for the next choice after the prompt.
        const Screen& menu = s.terminal.frames().back().screen;
        EXPECT_TRUE(menu.cursorVisible()) << option;
        EXPECT_EQ(menu.cursorRow(), 20) << option;
        EXPECT_EQ(menu.cursorCol(), 52) << option;
    }
}

// A hand-written agent.ini may hold a name with double quotes (unquoted); the file has no escape
// for them, so a save writes them as apostrophes and the whole name comes back.
TEST(SetupMenu, ANameWithDoubleQuotesSurvivesASave) {
    Scenario s;
    s.dir.write("agent.ini", "0,1,Lee \"Bud\" Broker\r\n");
    ASSERT_EQ(readSettingsText(s.dir.read("agent.ini"), s.program.settings), "");
    EXPECT_EQ(s.program.settings.agentName, "Lee \"Bud\" Broker");
    s.type("4").type("2\r").type("q");
    setupMenu(s.program, s.files);
    EXPECT_EQ(s.dir.read("agent.ini"), "0,2,\"Lee 'Bud' Broker\"\r\n");
    // Reading into fresh settings makes sure that the name comes from the file and not from
    // memory.
    Settings reread;
    ASSERT_EQ(readSettingsText(s.dir.read("agent.ini"), reread), "");
    EXPECT_EQ(reread.agentName, "Lee 'Bud' Broker");
}

TEST(SetupMenu, NothingIsWrittenUntilANumberIsTyped) {
    Scenario s;
    s.type("3").type("abc\r");
    // The refused text brings the prompt back and the script ends there, so the exception is the
    // expected way out. The empty listing shows that no file was made before a number was
    // accepted.
    EXPECT_THROW(setupMenu(s.program, s.files), ScriptExhausted);
    EXPECT_EQ(s.dir.listing(), "");
}

TEST(SetupMenu, EmptyLineIsZeroAndAnyNumberIsStored) {
    struct Case {
        const char* typed;
        float monochrome;
        bool mono;
    };
    // Blanks around a number are ignored. The stored number need not be 0 or 1, and the colours
    // follow its sign: 2 and 5 give monochrome, 0 and -1 do not.
    for (const Case& c : {Case{"\r", 0, false}, Case{"2\r", 2, true}, Case{" 5 \r", 5, true},
                          Case{"-1\r", -1, false}}) {
        Scenario s;
        s.type("3").type(c.typed).type("q");
        setupMenu(s.program, s.files);
        EXPECT_EQ(s.program.settings.monochrome, c.monochrome) << c.typed;
        EXPECT_EQ(s.program.colors == deriveColorScheme(DisplayMode::monochrome), c.mono)
            << c.typed;
    }
}

TEST(SetupMenu, RefusedChoiceLastsForTheStay) {
    Scenario s;
    s.type("6").type("3").type("0\r");
    s.type("x").press(Key::extended(key::scan::down));
    // The first q ends the first stay and the second one is left for the second call below.
    s.type("q").type("q");
    setupMenu(s.program, s.files);
    // This reference points into the recorded frames, so it is used up before the second call adds
    // more of them.
    const Screen& afterValid = s.terminal.frames().back().screen;
    EXPECT_TEXT(afterValid, 20, 30, " Invalid Choice! Select Again. ");
    setupMenu(s.program, s.files);
    EXPECT_EQ(textAt(s.terminal.frames().back().screen, 20, 30, 23), " Your Selection Please ");
}

TEST(SetupMenu, FailedSaveIsReportedAndTheValueKept) {
    Scenario s;
    // A directory that already has the file's name makes the save fail.
    std::filesystem::create_directory(s.dir.path() / "AGENT.INI");
    s.type("4").type("0\r").type("q");
    setupMenu(s.program, s.files);
    EXPECT_EQ(s.program.settings.printerType, 0);
    EXPECT_NE(s.frameWith(23, "Invalid Entry Try Again"), nullptr);
    EXPECT_EQ(s.terminal.tones().size(), 1u);
}

TEST(SetupMenu, InformationPagesGoOnWithAnyKey) {
    Scenario s;
    s.type("5").type("\r").press(Key::extended(key::scan::down)).type("z").type("q");
    setupMenu(s.program, s.files);
    int pages = 0;
    for (const auto& f : s.terminal.frames()) {
        if (rowUtf8(f.screen, 23) == "                              press ENTER to continue")
            ++pages;
    }
    // Enter, the down arrow and z each turn one page, and the q is left for the menu. An ignored
    // key would leave a page open and shift the keys after it.
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
}

}  // namespace
}  // namespace closewrite
