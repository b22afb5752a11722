/*
 * Tests the editor of the title insurance rates and the loading of their file, PTITLE.DST. Most
 * tests queue keys, run titleRateEditor and compare frames, cursor positions, rates in memory and
 * the bytes of the file; one goes through the whole program instead. The file is a single line of
 * nine numbers: four buyer rates, the binder fee, then four owner rates, so an edited cell shows
 * up as one changed field. The editor takes its values from the file when it opens and saves them
 * when it is left, so the file must be in place before the call.
 */
#include "screens/setup/title_rate_editor.hpp"

#include <gtest/gtest.h>

#include "screens/setup/setup_files.hpp"
#include "shell/main_menu.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::kDefaultRates;
using testing::Scenario;

const Key kDown = Key::extended(key::scan::down);
const Key kUp = Key::extended(key::scan::up);
const Key kLeft = Key::extended(key::scan::left);
const Key kRight = Key::extended(key::scan::right);
const Key kEsc = Key::character(key::esc);

// Starts with the default rates on disk, so that the editor opens on a known table. A test that
// needs other rates writes the file again before the call.
struct EditorScenario : Scenario {
    EditorScenario() { dir.write("PTITLE.DST", kDefaultRates); }
    // The cursor position each time the editor waited for a key.
    std::vector<std::pair<int, int>> cursorTrail() const {
        std::vector<std::pair<int, int>> trail;
        for (const auto& f : terminal.frames()) {
            // A frame counts only when its cursor is both visible and a block; frames with a
            // hidden cursor or another shape are left out of the trail.
            if (f.screen.cursorVisible() && f.screen.cursorBlock())
                trail.emplace_back(f.screen.cursorRow(), f.screen.cursorCol());
        }
        return trail;
    }
};

TEST(TitleRateEditor, DrawsTheTableAndSavesOnEsc) {
    EditorScenario s;
    s.dir.write("PTITLE.DST", "3,2.5,2.5,1.5,25,4,3,2,1.5");  // no line end: rewritten whole
    s.press(kEsc);
    titleRateEditor(s.program, s.files);
    const Screen& e = s.terminal.frames().front().screen;
    EXPECT_TEXT(e, 3, 30, "TITLE INSURANCE ");
    EXPECT_TEXT(e, 5, 10, "LOAN BALANCE DIVIDED BY 1000 * COST PER THOUSAND + ADD ON COST");
    EXPECT_TEXT(e, 8, 58, "BUYER     OWNER");
    EXPECT_EQ(rowUtf8(e, 9), std::string(30, ' ') + "Less than $100,000        $  3.00      4.00");
    EXPECT_EQ(rowUtf8(e, 10), std::string(30, ' ') + "$100,000 - $500,000       $  2.50      3.00");
    EXPECT_EQ(rowUtf8(e, 11), std::string(30, ' ') + "$500,000 - $1,000,000     $  2.50      2.00");
    EXPECT_EQ(rowUtf8(e, 12), std::string(30, ' ') + "$1,000,000 - $10,000,000  $  1.50      1.50");
    EXPECT_EQ(rowUtf8(e, 13), std::string(30, ' ') + "COMMITMENT / BINDER FEE   $ 25.00");
    // The example uses the first buyer rate and the binder fee: 50,000 / 1000 * 3.00 is 150.00,
    // and 25.00 more gives 175.00.
    EXPECT_TEXT(e, 16, 10, " EXAMPLE : $50,000 / 1000 * $ 3.00  +  $25.00  =   $175.00    ");
    EXPECT_TEXT(e, 22, 16, "Press Enter ◄──┘ to Select or Change, Esc to EXIT");
    EXPECT_TEXT(e, 23, 16, "Use the ← → ↑ ↓ cursor keys to move to Entry Item");
    EXPECT_EQ(e.at(18, 16), (Cell{'T', 1, 7}));
    EXPECT_EQ(e.at(9, 31), (Cell{'L', 14, 1}));
    EXPECT_EQ(e.cursorRow(), 9);
    // The row's text starts at column 31 and its dollar sign falls on column 57, so the buyer's
    // cell starts at 58. The owner's cell starts at 68.
    EXPECT_EQ(e.cursorCol(), 58);

    EXPECT_EQ(s.dir.read("PTITLE.DST"), kDefaultRates);
    const auto* saved = s.frameWith(23, "FILE SAVED");
    ASSERT_NE(saved, nullptr);
    EXPECT_TEXT(saved->screen, 23, 16, "                   FILE SAVED                    ");
    EXPECT_EQ(saved->screen.at(23, 35), (Cell{'F', 7, 4}));
    // The message stays for one second of the scenario's clock, and then its 49 columns are
    // blanked.
    EXPECT_EQ(s.terminal.now() - saved->at, Millis(1000));
    EXPECT_EQ(s.at(23, 16, 49), std::string(49, ' '));
}

TEST(TitleRateEditor, EnteringARateShowsItAndMovesDown) {
    EditorScenario s;
    // The first Enter opens the cell, the second one ends the entry and moves the cursor to the
    // row below.
    s.type("\r3.25\r").press(kEsc);
    titleRateEditor(s.program, s.files);
    EXPECT_EQ(s.program.titleRates.titleRateBuyer1, 3.25f);
    EXPECT_TEXT(s.screen(), 9, 58, "  3.25");
    // The example keeps the value the editor opened with.
    EXPECT_TEXT(s.screen(), 16, 38, "$ 3.00");
    EXPECT_EQ(s.cursorTrail().back(), std::make_pair(10, 58));
    EXPECT_EQ(s.dir.read("PTITLE.DST"), "3.25,2.5,2.5,1.5,25,4,3,2,1.5\r\n");
}

TEST(TitleRateEditor, EntryIsFilteredAndEmptyGivesZero) {
    EditorScenario s;
    // The dollar sign and the x are dropped, which leaves 4.5. The cursor then moves down within
    // the owner's column, where two Enters with nothing between them store 0.
    s.press(kRight).type("\r$4.5x\r").type("\r\r").press(kEsc);
    titleRateEditor(s.program, s.files);
    EXPECT_EQ(s.program.titleRates.titleRateOwner1, 4.5f);
    EXPECT_EQ(s.program.titleRates.titleRateOwner2, 0.0f);
    EXPECT_TEXT(s.screen(), 10, 68, "  0.00");
    EXPECT_EQ(s.dir.read("PTITLE.DST"), "3,2.5,2.5,1.5,25,4.5,0,2,1.5\r\n");
}

TEST(TitleRateEditor, CursorKeysMoveWithinTheCells) {
    EditorScenario s;
    s.press(kUp)
        .press(kLeft)
        .press(kRight)
        .press(kRight)
        .press(kDown)
        .press(kLeft)
        .press(Key::extended(key::scan::home))
        .type("x")
        .press(kEsc);
    titleRateEditor(s.program, s.files);
    // Up and left at the first cell, right at the last column, Home and x leave the cursor where
    // it is and draw no new frame, so only the four real positions appear.
    const std::vector<std::pair<int, int>> expected = {{9, 58}, {9, 68}, {10, 68}, {10, 58}};
    EXPECT_EQ(s.cursorTrail(), expected);
}

TEST(TitleRateEditor, SecondDownOnTheLastRowSavesAndLeaves) {
    EditorScenario s;
    // Four downs go from row 9 to row 13, and the fifth leaves the editor. No Esc is queued, so a
    // missing exit would run out of keys.
    s.press(kDown).press(kDown).press(kDown).press(kDown).press(kDown);
    titleRateEditor(s.program, s.files);
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
    EXPECT_NE(s.frameWith(23, "FILE SAVED"), nullptr);
}

TEST(TitleRateEditor, ReachingTheLastRowByEnterNeedsTwoDowns) {
    EditorScenario s;
    // Arriving on row 13 by Enter does not count as a down. The first down after it stays in the
    // editor, which then swallows the x, and only the second one leaves. When the row is reached
    // by a down, one more is enough.
    s.press(kDown).press(kDown).press(kDown).type("\r1.75\r");  // row 12 edited, now on row 13
    s.press(kDown);
    s.type("x");  // still in the editor
    s.press(kDown);
    titleRateEditor(s.program, s.files);
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
    EXPECT_EQ(s.program.titleRates.titleRateBuyer4, 1.75f);
}

TEST(TitleRateEditor, EditingTheBinderFeeSavesAndLeaves) {
    EditorScenario s;
    // Four downs reach the fee on row 13. Ending its entry saves and leaves at once, so no Esc
    // follows.
    for (int i = 0; i < 4; ++i) s.press(kDown);
    s.type("\r30\r");
    titleRateEditor(s.program, s.files);
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
    EXPECT_TEXT(s.screen(), 13, 58, " 30.00");
    EXPECT_EQ(s.dir.read("PTITLE.DST"), "3,2.5,2.5,1.5,30,4,3,2,1.5\r\n");
}

TEST(TitleRateEditor, EnterBesideTheBinderFeeLeavesWithoutEditing) {
    EditorScenario s;
    for (int i = 0; i < 4; ++i) s.press(kDown);
    s.press(kRight).type("\r");
    titleRateEditor(s.program, s.files);
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
    EXPECT_EQ(s.dir.read("PTITLE.DST"), kDefaultRates);
}

TEST(TitleRateEditor, WideRateShowsThePercentSignAndIsSaved) {
    EditorScenario s;
    s.type("\r100\r").press(kEsc);
    titleRateEditor(s.program, s.files);
    // After the blank at column 58 the number has five columns: 30.00 fits, but 100.00 needs six
    // and is printed in full behind a percent sign. The file gets the plain number.
    EXPECT_TEXT(s.screen(), 9, 58, " %100.00");
    EXPECT_EQ(s.dir.read("PTITLE.DST"), "100,2.5,2.5,1.5,25,4,3,2,1.5\r\n");
}

// The recovery's tone: a failure was reported.
int failureTones(const Scenario& s) {
    int count = 0;
    // The comparison adds 1 for a matching tone and 0 for the others.
    for (const ToneRecord& tone : s.terminal.tones()) count += tone.frequency == 2500;
    return count;
}

TEST(TitleRateEditor, ARateTooLargeForASingleKeepsTheOldOne) {
    EditorScenario s;
    // Thirty-nine nines are about 1E39, above the largest single of about 3.4E38. The entry is
    // reported and dropped, yet the cursor still moves down as after a good one.
    s.type("\r" + std::string(39, '9') + "\r").press(kEsc);
    titleRateEditor(s.program, s.files);
    EXPECT_EQ(failureTones(s), 1);
    const auto* message = s.frameWith(23, "Invalid Entry Try Again");
    ASSERT_NE(message, nullptr);
    EXPECT_TEXT(message->screen, 23, 25, "         Invalid Entry Try Again     ");
    EXPECT_EQ(s.program.titleRates.titleRateBuyer1, 3.0f);
    EXPECT_TEXT(s.screen(), 9, 58, "  3.00");
    EXPECT_EQ(s.cursorTrail().back(), std::make_pair(10, 58));
    EXPECT_EQ(s.dir.read("PTITLE.DST"), kDefaultRates);
}

// Through the whole program: the largest rates a single holds are saved, and every later opening
// of the editor, in this run and the next, shows them overflowing their pictures and reports the
// example that cannot be worked out.
TEST(TitleRateEditor, RatesAtTheEdgeOfTheSingleRangeStillOpen) {
    struct Case {
        std::string file;       // PTITLE.DST as the run finds it
        std::string typed;      // typed into the first cell ("" for nothing)
        std::string saved;      // PTITLE.DST after the run
        std::string shownRow9;  // columns 58 to 80
    };
    const std::string rest = ",2.5,2.5,1.5,25,4,3,2,1.5\r\n";
    for (const Case& c : {
             Case{kDefaultRates, std::string(38, '9'), "1E+38" + rest, " %999999968028569246506"},
             Case{"1E+38" + rest, "", "1E+38" + rest, " %999999968028569246506"},
             Case{"3E38" + rest, "", "3E+38" + rest, " %300000000549775575777"},
         }) {
        Scenario s;
        s.dir.write("AGENT.INI", "0,1,\"Pat\"\r\n");
        s.dir.write("PTITLE.DST", c.file);
        // Enter passes the start-up box, 2 opens the set-up menu and 1 the editor.
        s.type("\r21");
        if (!c.typed.empty()) s.type("\r" + c.typed + "\r");
        // Esc leaves the editor, 1 opens it a second time and Esc leaves it again; the two Qs
        // leave the set-up menu and then the main menu.
        s.press(kEsc).type("1").press(kEsc).type("QQ");
        EXPECT_EQ(runProgram(s.program), 0) << c.file;
        EXPECT_EQ(s.terminal.keysLeft(), 0u);
        EXPECT_EQ(s.dir.read("PTITLE.DST"), c.saved);
        // The second opening, from the saved file: the example is reported, the table shown.
        const Screen* editor = nullptr;
        for (const auto& f : s.terminal.frames()) {
            // Later matches replace earlier ones, so the pointer ends on the last frame that shows
            // the editor.
            if (textAt(f.screen, 3, 30, 16) == "TITLE INSURANCE ") editor = &f.screen;
        }
        ASSERT_NE(editor, nullptr);
        // Columns 58 to 80 hold the blank, the percent sign and the first 21 digits; the rest of
        // the number is cut off at the screen's edge.
        EXPECT_EQ(textAt(*editor, 9, 58, 23), c.shownRow9) << c.file;
        EXPECT_EQ(textAt(*editor, 16, 10, 30), " EXAMPLE : $50,000 / 1000 * $%") << c.file;
        // With 1E38 the example needs 50 * 1E38 = 5E39, which no single can hold. A file that
        // already has such a rate fails at both openings; a rate typed during the first one fails
        // only at the second.
        EXPECT_EQ(failureTones(s), c.typed.empty() ? 2 : 1) << c.file;
    }
}

TEST(TitleRateEditor, OpensWithTheFileNotWithUnsavedValues) {
    EditorScenario s;
    s.dir.write("PTITLE.DST", "3.5,2.5,2.5,1.5,20,4,3,2,1.5\r\n");
    // A rate that differs from the file's 3.5 shows which of the two the editor takes.
    s.program.titleRates.titleRateBuyer1 = 9;
    s.press(kEsc);
    titleRateEditor(s.program, s.files);
    EXPECT_EQ(s.program.titleRates.titleRateBuyer1, 3.5f);
    EXPECT_TEXT(s.screen(), 16, 38, "$ 3.50  +  $20.00  =");
}

TEST(TitleRateEditor, MissingFileGivesDefaultsSilently) {
    // The plain scenario has no rates file. The 9 in memory must give way to the defaults, and the
    // hint that loadTitleRates shows for a missing file must not appear.
    Scenario s;
    s.program.titleRates.titleRateBuyer1 = 9;
    s.press(kEsc);
    titleRateEditor(s.program, s.files);
    EXPECT_EQ(s.dir.read("PTITLE.DST"), kDefaultRates);
    EXPECT_EQ(s.frameWith(23, "RUN SYSEM"), nullptr);
}

TEST(TitleRates, FirstStartCreatesTheFileWithDefaults) {
    Scenario s;
    s.program.normalColors();
    s.console.cls();
    loadTitleRates(s.program, s.program.files, s.program.titleRates);
    EXPECT_EQ(s.dir.read("PTITLE.DST"), kDefaultRates);
    const auto* hint = s.frameWith(23, "RUN SYSEM SET UP");
    ASSERT_NE(hint, nullptr);
    EXPECT_TEXT(hint->screen, 23, 20, "RUN SYSEM SET UP TO CHANGE DEFAULT SETTINGS ");
    // The clock starts at zero, so the hint's three seconds are the only wait.
    EXPECT_EQ(s.terminal.now(), Millis(3000));
}

TEST(TitleRates, ShortOrDamagedFileKeepsWhatItHolds) {
    struct Case {
        const char* bytes;
        float buyer1, binder, owner4;
    };
    // A field that is missing or unreadable keeps its default, and the fields after a bad one are
    // still read: the x leaves 3 while the fee becomes 30. With ten numbers the fifth is the fee,
    // the ninth the last owner rate, and the tenth is ignored.
    for (const Case& c :
         {Case{"3.5,2,2,1,30\r\n", 3.5f, 30, 1.5f}, Case{"x,2,2,1,30,4,3,2,1\r\n", 3, 30, 1},
          Case{"", 3, 25, 1.5f}, Case{"1,2,3,4,5,6,7,8,9,10\r\n", 1, 5, 9}}) {
        Scenario s;
        s.dir.write("ptitle.dst", c.bytes);
        loadTitleRates(s.program, s.program.files, s.program.titleRates);
        EXPECT_EQ(s.program.titleRates.titleRateBuyer1, c.buyer1) << c.bytes;
        EXPECT_EQ(s.program.titleRates.titleBinderFee, c.binder) << c.bytes;
        EXPECT_EQ(s.program.titleRates.titleRateOwner4, c.owner4) << c.bytes;
        // Loading must not rewrite an incomplete file, and it finds the file under its lower-case
        // name.
        EXPECT_EQ(s.dir.read("ptitle.dst"), c.bytes);
        EXPECT_TRUE(s.terminal.tones().empty());
    }
}

}  // namespace
}  // namespace closewrite
