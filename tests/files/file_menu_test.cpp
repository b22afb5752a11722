/*
 * Drives the file menu, its save and open dialogs and the unsaved-worksheet question from start to
 * end. A test queues the keys, runs the dialog until it returns, and then checks what is left: the
 * directory, the worksheet, the tones, the simulated clock and the recorded frames, since messages
 * on row 23 are gone by then. A successful save leaves a lock file beside the saved one, so save
 * tests call releaseWorksheetHold before they expect the plain listing. The question about unsaved
 * changes depends on noteWorksheetUnchanged having recorded a state to compare with.
 */
#include "screens/files/file_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/net_sheet_fixture.hpp"
#include "model/net_sheet_format.hpp"
#include "screens/files/worksheet_changes.hpp"
#include "screens/files/worksheet_hold.hpp"
#include "support/file_size_limit.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::FileSizeLimit;
using testing::kBlankRow;
using testing::kFixtureFile;
using testing::kFixtureNumbers;
using testing::Scenario;

// Values picked to strain the file format: a name with leading blanks and a comma, which must
// survive quoting and reading back, and two amounts with eight significant digits, more than the
// file keeps. NetSheetFiles below shows what they become after a save and an open.
Worksheet sampleWorksheet() {
    Worksheet w;
    w.buyerName = "  Lee, Pat";
    w.sellerName = "Smith";
    w.salePrice = 123456.78f;
    w.downPayment = 12345678;
    w.surveySeller = 0.75f;
    w.spareTexts[6] = "spare";
    return w;
}

TEST(FileMenu, OffersSaveAndOpenOnRow23) {
    Scenario s;
    // An answer that is no command ends the menu without a dialog, so the menu row can be studied
    // alone.
    s.type("x\r");
    fileMenu(s.program, s.files);
    const auto* menu = s.frameWith(23, "Save File");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->screen.rowText(23), std::string(20, ' ') +
                                            cp437("◄S► Save File  ◄O► Open File ◄Q► Quit") +
                                            std::string(23, ' '));
    EXPECT_EQ(menu->screen.cursorRow(), 23);
    // The text takes 37 columns after 20 blanks and so ends in column 57; the cursor stands in
    // column 60.
    EXPECT_EQ(menu->screen.cursorCol(), 60);
    EXPECT_EQ(s.screen().rowText(23), kBlankRow);
    EXPECT_FALSE(s.screen().cursorVisible());
}

TEST(FileMenu, OnlyTheExactLettersCount) {
    // The answer is a whole line compared as typed: a blank before or after the letter, a doubled
    // letter or a full word matches nothing. Q needs no handling of its own to be seen here, as it
    // leaves the menu just as x does.
    for (const char* typed :
         {"x\r", "Save\r", "s \r", " s\r", "\r", "q\r", "Q\r", "O \r", "oo\r"}) {
        Scenario s;
        s.type(typed);
        fileMenu(s.program, s.files);
        EXPECT_EQ(s.dir.listing(), "") << typed;
        EXPECT_TRUE(s.terminal.tones().empty()) << typed;
        EXPECT_EQ(s.frameWith(23, "Enter File Name"), nullptr) << typed;
        EXPECT_EQ(s.screen().rowText(23), kBlankRow) << typed;
    }
}

TEST(SaveDialog, WritesTheWorksheetUnderTheNameTyped) {
    Scenario s;
    s.program.worksheet = sampleWorksheet();
    s.type("S\r").type("smith\r");
    fileMenu(s.program, s.files);
    // The worksheet holds the file it went to until it is left.
    EXPECT_EQ(s.dir.listing(), ".smith.net.lock\nsmith.net\n");
    releaseWorksheetHold(s.program);
    EXPECT_EQ(s.dir.listing(), "smith.net\n");
    EXPECT_EQ(s.dir.read("smith.net"), netSheetText(sampleWorksheet()));
    EXPECT_EQ(s.program.netFileName, "smith");

    const auto* prompt = s.frameWith(23, "Enter File Name");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TEXT(prompt->screen, 23, 20, "        Enter File Name ◄Q► Quit ");
    // The prompt starts in column 20 and is 33 characters long with its closing blank, so it ends
    // in column 52 and typing begins right after it.
    EXPECT_EQ(prompt->screen.cursorCol(), 53);
    const auto* saving = s.frameWith(23, "SAVING FILE");
    ASSERT_NE(saving, nullptr);
    EXPECT_TEXT(saving->screen, 23, 25, "         SAVING FILE          ");
    EXPECT_EQ(saving->screen.at(23, 34), (Cell{'S', 7, 4}));
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2000);
    EXPECT_EQ(s.terminal.tones()[0].ticks, 3);
    // The tone's three ticks take 165 ms, 55 each, and the message stays up for 2000 ms. The clock
    // is simulated, so the sum is exact.
    EXPECT_EQ(s.terminal.now(), Millis(165 + 2000));
    EXPECT_EQ(s.screen().rowText(23), kBlankRow);
    EXPECT_EQ(s.screen().fg(), 14);
}

// The name as typed, ".net" after it unless it was typed with it (in any case).
TEST(SaveDialog, TheNameIsUsedAsTyped) {
    struct Case {
        const char* typed;
        const char* file;
    };
    // One extension is taken off, whatever its case, and a lower-case .net is put on: SMITH.NET
    // becomes SMITH.net, and smith.net.net comes back unchanged. A bare .net counts as a name and
    // gets its own extension. The names around q show that quitting needs the exact letter, so a
    // file called q can still be reached as q.net.
    for (const Case& c :
         {Case{"smith.net", "smith.net"}, Case{"SMITH.NET", "SMITH.net"},
          Case{"smith.Net", "smith.net"}, Case{"smith.net.net", "smith.net.net"},
          Case{".net", ".net.net"}, Case{"smith.nett", "smith.nett.net"}, Case{" q", " q.net"},
          Case{"q.net", "q.net"}, Case{"Q ", "Q .net"}, Case{"Jones", "Jones.net"}}) {
        Scenario s;
        s.type("s\r").type(std::string(c.typed) + "\r");
        fileMenu(s.program, s.files);
        releaseWorksheetHold(s.program);
        EXPECT_EQ(s.dir.listing(), std::string(c.file) + "\n") << c.typed;
    }
}

TEST(SaveDialog, QLeavesWithoutAFile) {
    for (const char* typed : {"q\r", "Q\r"}) {
        Scenario s;
        // With q.net already there, taking the letter for a file name would bring up the overwrite
        // question, which the last check rules out.
        s.dir.write("q.net", "old");
        s.type("s\r").type(typed);
        fileMenu(s.program, s.files);
        EXPECT_EQ(s.dir.listing(), "q.net\n");
        EXPECT_EQ(s.dir.read("q.net"), "old");
        EXPECT_TRUE(s.terminal.tones().empty());
        EXPECT_EQ(s.frameWith(23, "File Exists"), nullptr);
    }
}

TEST(SaveDialog, AnExistingFileIsReplacedOnlyWithoutQ) {
    struct Case {
        Key answer;
        bool replaced;
    };
    // The answer is a single key without ENTER. Just q and Q keep the file; the other keys tried,
    // even an arrow key that carries no character, replace it.
    for (const Case& c : {Case{Key::character('q'), false}, Case{Key::character('Q'), false},
                          Case{Key::character('\r'), true}, Case{Key::character('y'), true},
                          Case{Key::extended(key::scan::down), true}}) {
        Scenario s;
        // The name typed below is in lower case, yet it must find this file. The save then writes
        // to the existing spelling and names the lock after it, instead of adding a second file
        // that differs in case alone.
        s.dir.write("SMITH.NET", "old");
        s.program.worksheet = sampleWorksheet();
        s.type("s\r").type("smith\r").press(c.answer);
        fileMenu(s.program, s.files);
        const auto* question = s.frameWith(23, "File Exists");
        ASSERT_NE(question, nullptr);
        EXPECT_TEXT(question->screen, 23, 10,
                    "             File Exists  ◄ENTER► Overwrite ◄Q► Quit          ");
        // The cursor waits one blank after "Quit".
        EXPECT_TRUE(question->screen.cursorVisible());
        EXPECT_EQ(question->screen.cursorRow(), 23);
        EXPECT_EQ(question->screen.cursorCol(), 63);
        // Declining leaves no lock behind, so this is checked before the release that would hide
        // the difference.
        EXPECT_EQ(s.dir.has(".SMITH.NET.lock"), c.replaced);
        releaseWorksheetHold(s.program);
        EXPECT_EQ(s.dir.listing(), "SMITH.NET\n");
        EXPECT_EQ(s.dir.read("SMITH.NET"), c.replaced ? netSheetText(sampleWorksheet()) : "old");
        EXPECT_EQ(s.terminal.tones().size(), c.replaced ? 1u : 0u);
        // The whole key is taken: nothing is left for the worksheet's next read.
        EXPECT_EQ(s.console.pollKey(), std::nullopt);
        EXPECT_EQ(s.screen().rowText(23), kBlankRow);
    }
}

// A write cut short (as on a full disk) is reported and leaves the earlier file whole.
TEST(SaveDialog, FailedWriteIsReportedAndKeepsTheOldFile) {
    Scenario s;
    s.dir.write("smith.net", "old");
    s.program.worksheet = sampleWorksheet();
    // The last ENTER answers the overwrite question, which comes up because the file exists;
    // without it the write would not be reached.
    s.type("s\r").type("smith\r").type("\r");
    {
        // Room for the lock's line, not for the worksheet.
        FileSizeLimit limit(200);
        fileMenu(s.program, s.files);
    }

    EXPECT_EQ(s.dir.read("smith.net"), "old");
    // No release is called here: a failed save has to remove its own lock and leave no partly
    // written file in the folder.
    EXPECT_EQ(s.dir.listing(), "smith.net\n");
    const auto* report = s.frameWith(23, "Invalid Entry Try Again");
    ASSERT_NE(report, nullptr);
    EXPECT_TEXT(report->screen, 23, 25, "         Invalid Entry Try Again     ");
    // The saving tone has sounded before the write fails, so the error tone, at 2500, is the
    // second.
    ASSERT_EQ(s.terminal.tones().size(), 2u);
    EXPECT_EQ(s.terminal.tones()[1].frequency, 2500);
    EXPECT_EQ(s.screen().rowText(23), kBlankRow);
}

// Where not even the file's lock can be made, nothing is written, and the line says why.
TEST(SaveDialog, NameTheFileSystemRefusesIsReported) {
    Scenario s;
    s.type("s\r").type("no/such/folder\r").type("\r");
    fileMenu(s.program, s.files);
    EXPECT_EQ(s.dir.listing(), "");
    const auto* line = s.frameWith(23, "File Cannot Be Locked: ");
    ASSERT_NE(line, nullptr);
    // The system's own error text follows the fixed words, so the user learns the cause and not
    // just that the lock failed.
    EXPECT_NE(line->screen.rowText(23).find("No such file or directory"), std::string::npos);
    EXPECT_EQ(s.screen().rowText(23), kBlankRow);
}

TEST(OpenDialog, ListsTheNetSheetFiles) {
    Scenario s;
    // The names are written out of order, with one upper-case extension, one stem longer than
    // eight characters and one file of another kind that must not be listed.
    for (const char* name : {"a.net", "SMITH.NET", "longername.net", "b.net", "c.net", "notes.txt"})
        s.dir.write(name, "");
    s.type("o\r").type("q\r");
    fileMenu(s.program, s.files);
    const auto* listing = s.frameWith(23, "Enter File Name");
    ASSERT_NE(listing, nullptr);
    const Screen& m = listing->screen;
    EXPECT_TEXT(m, 1, 30, "NET SHEET FILE NAMES");
    // The path is made canonical because a temporary folder may be reached through a symbolic
    // link, and the listing shows the resolved path.
    EXPECT_EQ(rowUtf8(m, 3), std::filesystem::canonical(s.dir.path()).string());
    // Four names go on a row, 18 columns apiece: the stem padded to eight, the extension, then six
    // blanks, which makes 72 and leaves 8. Upper case sorts before lower case, so SMITH comes
    // first. A stem longer than eight is written without padding, as on the next row.
    EXPECT_EQ(m.rowText(4),
              "SMITH   .NET      a       .net      b       .net      c       .net      " +
                  std::string(8, ' '));
    EXPECT_EQ(rowUtf8(m, 5), "longername.net");
    const std::string free = rowUtf8(m, 6);
    ASSERT_GT(free.size(), 11u);
    EXPECT_EQ(free.substr(free.size() - 11), " Bytes free");
    // The amount of free space differs between machines, so just its form is checked: digits up to
    // the 11 characters of the closing words.
    EXPECT_EQ(free.find_first_not_of("0123456789"), free.size() - 11);
    EXPECT_EQ(m.at(1, 30), (Cell{'N', 14, 1}));
    // The name prompt clears the screen behind it.
    EXPECT_EQ(s.screen().rowText(1), kBlankRow);
    EXPECT_EQ(s.screen().rowText(23), kBlankRow);
}

TEST(OpenDialog, ReadsTheFileIntoTheWorksheet) {
    Scenario s;
    s.dir.write("Smith.NET", kFixtureFile);
    // The file does not carry this field, so opening must leave the 5 in place. No unchanged state
    // has been noted either, so the open asks nothing about the edit and the queued keys go to the
    // menu and the name prompt.
    s.program.worksheet.monthlyPrincipal = 5;
    s.type("o\r").type("smith\r");
    fileMenu(s.program, s.files);
    // The fixture stores in a numeric field its own place in the file, so a field read from the
    // wrong position shows up as a wrong number.
    for (const auto& [field, place] : kFixtureNumbers)
        EXPECT_EQ(at(s.program.worksheet, field), place);
    EXPECT_EQ(s.program.worksheet.sellerName, "T61");
    EXPECT_EQ(s.program.worksheet.monthlyPrincipal, 5);
    // The name is kept as typed, not as the folder spells it.
    EXPECT_EQ(s.program.netFileName, "smith");
    const auto* retrieving = s.frameWith(23, "RETRIEVING FILE");
    ASSERT_NE(retrieving, nullptr);
    EXPECT_TEXT(retrieving->screen, 23, 25, "       RETRIEVING FILE        ");
    EXPECT_EQ(retrieving->screen.at(23, 32), (Cell{'R', 14, 1}));
    EXPECT_TRUE(s.terminal.tones().empty());
    EXPECT_EQ(s.terminal.now(), Millis(2000));
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.screen().rowText(row), kBlankRow) << row;
}

// The file of the name typed, also when it is typed with its extension (in any case); the
// worksheet takes the name without it.
TEST(OpenDialog, ANameTypedWithItsExtensionOpensThatFile) {
    for (const char* typed : {"smith.net", "SMITH.NET", "Smith.Net", "smith"}) {
        Scenario s;
        s.dir.write("smith.net", kFixtureFile);
        s.type("o\r").type(std::string(typed) + "\r");
        fileMenu(s.program, s.files);
        EXPECT_EQ(s.program.worksheet.earnestMoney, 1) << typed;
        EXPECT_EQ(s.frameWith(23, "File Not Found"), nullptr) << typed;
        ASSERT_TRUE(s.program.unchangedWorksheet.has_value()) << typed;
        // Opening records the worksheet as unchanged together with its name, and the first five
        // characters of what was typed are that name without the extension: SMITH.NET gives SMITH.
        EXPECT_EQ(s.program.unchangedWorksheet->fileName, std::string(typed).substr(0, 5)) << typed;
    }
}

TEST(OpenDialog, AMissingNameIsAskedAgain) {
    Scenario s;
    s.dir.write("smith.net", kFixtureFile);
    s.type("o\r").type("jones\r");
    // This pause covers the 2000 ms for which the message stays up, so the second name arrives at
    // the new prompt. The other 2000 ms in the clock check below belong to the RETRIEVING FILE
    // message.
    s.terminal.idle(Millis(2000));
    s.type("smith\r");
    fileMenu(s.program, s.files);
    const auto* missing = s.frameWith(23, "File Not Found");
    ASSERT_NE(missing, nullptr);
    EXPECT_TEXT(missing->screen, 23, 25, "       File Not Found         ");
    EXPECT_EQ(missing->screen.rowText(1), kBlankRow);  // the listing is gone
    // Subtracting the start of the frame list turns the pointer into an index, and the search goes
    // on from there. Without it the first prompt, shown before the message, would match.
    EXPECT_NE(s.frameWith(23, "Enter File Name", missing - s.terminal.frames().data()), nullptr);
    EXPECT_EQ(s.program.worksheet.earnestMoney, 1);
    EXPECT_EQ(s.terminal.now(), Millis(2000 + 2000));
}

TEST(OpenDialog, QLeavesTheWorksheetAsItWas) {
    for (const char* typed : {"q\r", "Q\r"}) {
        Scenario s;
        s.dir.write("q.net", kFixtureFile);
        s.program.worksheet = sampleWorksheet();
        s.type("o\r").type(typed);
        fileMenu(s.program, s.files);
        EXPECT_EQ(netSheetText(s.program.worksheet), netSheetText(sampleWorksheet()));
        EXPECT_EQ(s.frameWith(23, "RETRIEVING"), nullptr);
    }
}

TEST(OpenDialog, WithoutAnyFileTheRecoveryReportsAndThePromptFollows) {
    Scenario s;
    // A file with another extension does not count, so the folder is as good as empty for the
    // listing.
    s.dir.write("notes.txt", "");
    s.type("o\r").type("q\r");
    fileMenu(s.program, s.files);
    // The doubled blanks tell this message from the "File Not Found" that follows a name that does
    // not exist.
    const auto* notFound = s.frameWith(23, "File  Not  Found.");
    ASSERT_NE(notFound, nullptr);
    EXPECT_EQ(notFound->screen.rowText(3), kBlankRow);
    const std::size_t after = notFound - s.terminal.frames().data();
    // The prompt's blanks take the place of the recovery's "Invalid Filename".
    const auto* prompt = s.frameWith(23, "Enter File Name", after);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(rowUtf8(prompt->screen, 23), "                           Enter File Name ◄Q► Quit");
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2500);
}

TEST(OpenDialog, AShortFileReportsEachLineItLacks) {
    Scenario s;
    // Cutting just before value 164 leaves 163 as the last number in the file.
    const std::string fifteenLines = kFixtureFile.substr(0, kFixtureFile.find("164,"));
    s.dir.write("short.net", fifteenLines);
    s.program.worksheet.creditTaxes = 9;
    s.type("o\r").type("short\r");
    fileMenu(s.program, s.files);
    EXPECT_EQ(s.terminal.tones().size(), 2u);
    EXPECT_NE(s.frameWith(23, "Invalid Entry Try Again"), nullptr);
    EXPECT_NE(s.frameWith(23, "RETRIEVING FILE"), nullptr);
    EXPECT_EQ(s.program.worksheet.otherInspectionBuyer, 163);
    // Fields are stored as they are read, so those before the cut hold the file's values and this
    // one, beyond it, keeps what the worksheet had. The file still counts as opened in spite of
    // the two reports.
    EXPECT_EQ(s.program.worksheet.creditTaxes, 9);
}

TEST(NetSheetFiles, SavedAndOpenedAgainGivesTheSameRecord) {
    Scenario s;
    s.program.worksheet = sampleWorksheet();
    s.type("s\r").type("round\r");
    fileMenu(s.program, s.files);
    s.program.worksheet = Worksheet{};
    // The cleared worksheet differs from the one saved: Q gives it up for the file.
    s.type("o\r").type("Q").type("round\r");
    fileMenu(s.program, s.files);
    Worksheet expected = sampleWorksheet();
    // The file keeps seven significant digits: 123456.78 comes back as 123456.8 and 12345678 as
    // 12345680. The worksheet in memory was not rounded by the save, so the expected record has to
    // be adjusted here.
    expected.salePrice = 123456.8f;
    expected.downPayment = 12345680;
    EXPECT_EQ(netSheetText(s.program.worksheet), netSheetText(expected));
    EXPECT_EQ(s.program.worksheet.salePrice, 123456.8f);
    EXPECT_EQ(s.program.worksheet.downPayment, 12345680);
    EXPECT_EQ(s.program.worksheet.buyerName, "  Lee, Pat");
}

// The question before a changed worksheet is given up, by the key that answers it: S saves first
// (the command goes on only once the file is written), Q discards, anything else keeps it.
TEST(UnsavedWorksheet, AsksBeforeAChangedWorksheetIsGivenUp) {
    // The first of the keys answers the question by itself; after S the rest is the line typed at
    // the save dialog's name prompt. So "skept" followed by ENTER saves as kept, and "Sq" starts a
    // save and then quits it, which keeps the worksheet and stops the command.
    struct Case {
        const char* name;
        std::string keys;
        bool goesOn;
        const char* files;
    };
    const Case cases[] = {
        {"S and a name", "skept\r", true, "kept.net\n"},
        {"s and a name with its extension", "skept.net\r", true, "kept.net\n"},
        {"S, the save left with Q", "Sq\r", false, ""},
        {"S, the save left with an empty name", "S\r", false, ""},
        {"Q", "Q", true, ""},
        {"q", "q", true, ""},
        {"ESC", "\x1b", false, ""},
        {"ENTER", "\r", false, ""},
        {"another letter", "x", false, ""},
    };
    for (const Case& c : cases) {
        Scenario s;
        // The state to compare with must be noted before the edit; noted after it, the name would
        // count as unchanged and no question would come.
        s.program.noteWorksheetUnchanged();
        s.program.worksheet.buyerName = "Lee";
        s.type(c.keys);
        EXPECT_EQ(unsavedWorksheetSettled(s.program, s.files), c.goesOn) << c.name;
        // The worksheet is given up next, and the lock of a file it was saved to with it.
        releaseWorksheetHold(s.program);
        EXPECT_EQ(s.dir.listing(), c.files) << c.name;
        EXPECT_EQ(s.program.worksheet.buyerName, "Lee") << c.name;
        const auto* asked = s.frameWith(23, "Worksheet Not Saved");
        ASSERT_NE(asked, nullptr) << c.name;
        EXPECT_EQ(asked->screen.rowText(23),
                  std::string(12, ' ') +
                      cp437("Worksheet Not Saved  ◄S► Save  ◄Q► Discard  ◄ESC► Return") +
                      std::string(12, ' '))
            << c.name;
        EXPECT_EQ(asked->screen.at(23, 13), (Cell{'W', 14, 1})) << c.name;
        EXPECT_TRUE(asked->screen.cursorVisible()) << c.name;
        EXPECT_EQ(asked->screen.cursorRow(), 23) << c.name;
        // Twelve blanks and 56 characters of text end in column 68; one blank follows and the
        // cursor waits in column 70.
        EXPECT_EQ(asked->screen.cursorCol(), 70) << c.name;
        EXPECT_EQ(s.screen().rowText(23), kBlankRow) << c.name;
    }
}

// A key without a character is taken whole: its scan code is not left for the next read.
TEST(UnsavedWorksheet, AKeyWithoutACharacterReturns) {
    Scenario s;
    s.program.noteWorksheetUnchanged();
    s.program.worksheet.salePrice = 1;
    s.press(Key::extended(key::scan::f1)).type("z");
    EXPECT_FALSE(unsavedWorksheetSettled(s.program, s.files));
    EXPECT_EQ(s.console.waitKey(), 'z');
}

// Nothing to lose: nothing is asked, no key is read.
TEST(UnsavedWorksheet, NothingIsAskedForAnUnchangedWorksheet) {
    // Three ways to have nothing to lose: no state was ever noted, the worksheet equals the noted
    // one, or the differences lie in fields that are worked out from others and are left out of
    // the comparison.
    struct Case {
        const char* name;
        void (*prepare)(Session&);
    };
    const Case cases[] = {
        {"the worksheet screen not open",
         [](Session& session) { session.worksheet.buyerName = "Lee"; }},
        {"just cleared", [](Session& session) { session.noteWorksheetUnchanged(); }},
        {"only what the screen works out",
         [](Session& session) {
             session.noteWorksheetUnchanged("smith");
             session.worksheet.totalBuyersCost = 99;
             session.worksheet.conventionalMark = "X";
         }},
    };
    for (const Case& c : cases) {
        Scenario s;
        // No keys are queued, so the question must not come up at all.
        c.prepare(s.program);
        EXPECT_TRUE(unsavedWorksheetSettled(s.program, s.files)) << c.name;
        EXPECT_EQ(s.frameWith(23, "Worksheet Not Saved"), nullptr) << c.name;
        EXPECT_EQ(worksheetMark(s.program), ' ') << c.name;
    }
}

// The file menu's open asks first; only once it is answered does the listing follow.
TEST(UnsavedWorksheet, TheFileMenusOpenAsksFirst) {
    for (const bool discard : {true, false}) {
        Scenario s;
        s.dir.write("smith.net", kFixtureFile);
        s.program.noteWorksheetUnchanged();
        s.program.worksheet.buyerName = "Lee";
        // The name is queued in both runs. After ESC the menu returns without a name prompt, so
        // the name goes unread and smith.net stays unopened.
        s.type("o\r").type(discard ? "q" : "\x1b").type("smith\r");
        fileMenu(s.program, s.files);
        EXPECT_NE(s.frameWith(23, "Worksheet Not Saved"), nullptr) << discard;
        EXPECT_EQ(s.frameWith(1, "NET SHEET FILE NAMES") != nullptr, discard) << discard;
        EXPECT_EQ(s.program.worksheet.buyerName, discard ? "T62" : "Lee") << discard;
        // Keeping the worksheet leaves its mark at * because the edit is still unsaved; opening
        // the file notes a new unchanged state and blanks the mark.
        EXPECT_EQ(worksheetMark(s.program), discard ? ' ' : '*') << discard;
    }
}

}  // namespace
}  // namespace closewrite
