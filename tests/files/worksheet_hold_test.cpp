// The worksheet's file on a folder other programs share: the lock the open and the save take,
// the question when another program holds the file, read only, and the question when the file
// changed on disk.
#include "screens/files/worksheet_hold.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "base/cp437.hpp"
#include "model/net_sheet_format.hpp"
#include "screens/files/file_menu.hpp"
#include "screens/worksheet/command_loop.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::kBlankRow;
using testing::Scenario;

// A lock of another living program of this host: the one that runs these tests.
std::string livingLock(const std::string& name) {
    LockHolder holder = thisProgram(name);
    holder.pid = ::getppid();
    return lockLine(holder);
}

// A line as row 23 shows it, in the middle of the row.
std::string middleOfRow(const std::string& text) {
    std::string row = std::string((80 - text.size()) / 2, ' ') + text;
    row.resize(80, ' ');
    return row;
}

// The In Use line of the open as row 23 shows it.
std::string inUseRow(const std::string& name, const std::string& lock) {
    return middleOfRow("File In Use by " + name + " since " + clockTime(readLockLine(lock)->since) +
                       "  \x11"
                       "ENTER\x10 Read Only  \x11Q\x10 Quit");
}

// The line of a save refused for a file another program holds.
std::string notSavedRow(const std::string& name, const std::string& lock) {
    return middleOfRow("Not Saved, In Use by " + name + " since " +
                       clockTime(readLockLine(lock)->since) +
                       "  \x11"
                       "ENTER\x10 Other Name  \x11Q\x10 Quit");
}

Worksheet named(const char* buyer) {
    Worksheet w;
    newWorksheet(w);
    w.buyerName = buyer;
    w.salePrice = 150000;
    return w;
}

TEST(WorksheetHold, AnOpenTakesTheLockAndASaveUnderANewNameMovesIt) {
    Scenario s;
    s.dir.write("x.net", netSheetText(named("LEE")));
    s.type("O\rx\r");
    fileMenu(s.program, s.files);
    EXPECT_EQ(s.program.worksheet.buyerName, "LEE");
    EXPECT_EQ(readLockLine(s.dir.read(".x.net.lock"))->pid, ::getpid());
    EXPECT_EQ(holdMark(s.program), ' ');
    s.type("S\ry\r");
    fileMenu(s.program, s.files);
    EXPECT_EQ(s.dir.listing(), ".y.net.lock\nx.net\ny.net\n");
    releaseWorksheetHold(s.program);
    EXPECT_EQ(s.dir.listing(), "x.net\ny.net\n");
}

// Held by another program: ENTER opens it read only. A save under its own name is refused in
// words of a save and changes nothing; ENTER asks for another name, under which it is saved and
// which it then holds.
TEST(WorksheetHold, AHeldFileOpensReadOnly) {
    Scenario s;
    const std::string lock = livingLock("Lee Agent");
    s.dir.write("x.net", netSheetText(named("LEE")));
    s.dir.write(".x.net.lock", lock);
    s.type("O\rx\r\r");
    fileMenu(s.program, s.files);
    const auto* question = s.frameWith(23, "File In Use by");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->screen.rowText(23), inUseRow("Lee Agent", lock));
    // The cursor waits one blank after "Quit".
    EXPECT_TRUE(question->screen.cursorVisible());
    EXPECT_EQ(question->screen.cursorCol(), 74);
    EXPECT_EQ(s.program.worksheet.buyerName, "LEE");
    EXPECT_EQ(holdMark(s.program), 'R');
    EXPECT_EQ(s.dir.read(".x.net.lock"), lock);

    const std::size_t before = s.terminal.frames().size();
    s.program.worksheet.buyerName = "PAT";
    s.type("S\rx\r").press(Key::character('\r')).type("y\r");
    fileMenu(s.program, s.files);
    EXPECT_EQ(s.frameWith(23, "File In Use by", before), nullptr);
    const auto* refusal = s.frameWith(23, "Not Saved", before);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->screen.rowText(23), notSavedRow("Lee Agent", lock));
    EXPECT_TRUE(refusal->screen.cursorVisible());
    EXPECT_EQ(refusal->screen.cursorCol(), 78);
    // The name asked again, and the save under it.
    const std::size_t refused = static_cast<std::size_t>(refusal - s.terminal.frames().data());
    EXPECT_NE(s.frameWith(23, "Enter File Name", refused), nullptr);
    EXPECT_EQ(s.dir.read("x.net"), netSheetText(named("LEE")));
    EXPECT_EQ(s.dir.read("y.net"), netSheetText(s.program.worksheet));
    EXPECT_EQ(holdMark(s.program), ' ');
    EXPECT_EQ(readLockLine(s.dir.read(".y.net.lock"))->pid, ::getpid());
    EXPECT_EQ(s.dir.read(".x.net.lock"), lock);
    EXPECT_EQ(s.screen().rowText(23), kBlankRow);
}

// Q or ESC at the refusal leaves the save: no other name is asked, nothing is written.
TEST(WorksheetHold, QAtARefusedSaveSavesNothing) {
    for (const Key& answer : {Key::character('q'), Key::character('Q'), Key::character('\x1b')}) {
        Scenario s;
        const std::string lock = livingLock("Lee Agent");
        s.dir.write("x.net", netSheetText(named("LEE")));
        s.dir.write(".x.net.lock", lock);
        s.type("O\rx\r\r");
        fileMenu(s.program, s.files);
        s.program.worksheet.buyerName = "PAT";
        const std::size_t before = s.terminal.frames().size();
        s.type("S\rx\r").press(answer);
        fileMenu(s.program, s.files);
        const auto* refusal = s.frameWith(23, "Not Saved", before);
        ASSERT_NE(refusal, nullptr);
        const std::size_t refused = static_cast<std::size_t>(refusal - s.terminal.frames().data());
        EXPECT_EQ(s.frameWith(23, "Enter File Name", refused), nullptr);
        EXPECT_EQ(s.dir.listing(), ".x.net.lock\nx.net\n");
        EXPECT_EQ(s.dir.read("x.net"), netSheetText(named("LEE")));
        EXPECT_EQ(s.terminal.keysLeft(), 0u);
    }
}

TEST(WorksheetHold, QAtTheInUseQuestionOpensNothing) {
    Scenario s;
    s.dir.write("x.net", netSheetText(named("LEE")));
    s.dir.write(".x.net.lock", livingLock("Lee Agent"));
    s.program.worksheet.buyerName = "MINE";
    s.type("O\rx\rq");
    fileMenu(s.program, s.files);
    EXPECT_EQ(s.program.worksheet.buyerName, "MINE");
    EXPECT_EQ(s.frameWith(23, "RETRIEVING FILE"), nullptr);
    EXPECT_EQ(holdMark(s.program), ' ');
}

// A read-only worksheet whose holder has let go is saved under its own name, and holds it.
TEST(WorksheetHold, AReadOnlySaveGoesAheadOnceTheHolderLetGo) {
    Scenario s;
    s.dir.write("x.net", netSheetText(named("LEE")));
    s.dir.write(".x.net.lock", livingLock("Lee Agent"));
    s.type("O\rx\r\r");
    fileMenu(s.program, s.files);
    ASSERT_EQ(holdMark(s.program), 'R');
    std::filesystem::remove(s.dir.path() / ".x.net.lock");
    s.program.worksheet.buyerName = "PAT";
    s.type("S\rx\r\r");
    fileMenu(s.program, s.files);
    EXPECT_EQ(s.dir.read("x.net"), netSheetText(s.program.worksheet));
    EXPECT_EQ(holdMark(s.program), ' ');
    EXPECT_EQ(readLockLine(s.dir.read(".x.net.lock"))->pid, ::getpid());
}

// The file changed on disk since it was opened: the save asks instead of File Exists, naming on
// row 22 what changed there. Only O replaces it; Q or ESC keeps it and leaves, any other key
// (ENTER too) keeps it and asks for another name. Saved, the next save asks File Exists again.
TEST(WorksheetHold, AFileChangedOnDiskIsReplacedOnlyAfterTheQuestion) {
    Scenario s;
    s.dir.write("x.net", netSheetText(named("LEE")));
    s.type("O\rx\r");
    fileMenu(s.program, s.files);
    const std::string outside = netSheetText(named("OUTSIDE"));
    s.dir.write("x.net", outside);
    struct Case {
        Key answer;
        bool otherName;
        bool replaced;
    };
    const Case cases[] = {
        {Key::character('q'), false, false},    {Key::character('Q'), false, false},
        {Key::character('\x1b'), false, false}, {Key::character('\r'), true, false},
        {Key::character('y'), true, false},     {Key::character('o'), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer.ch));
        const std::size_t before = s.terminal.frames().size();
        s.type("S\rx\r").press(c.answer);
        if (c.otherName) s.type("q\r");  // the name asked again, and left
        fileMenu(s.program, s.files);
        const auto* question = s.frameWith(23, "File Changed", before);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(toUtf8(question->screen.rowText(23)),
                  toUtf8(middleOfRow(cp437(
                      "File Changed Since Opened  ◄O► Overwrite  ◄ENTER► Other Name  ◄Q► Quit"))));
        EXPECT_EQ(question->screen.rowText(22),
                  middleOfRow("On disk: buyerName: \"LEE\" -> \"OUTSIDE\""));
        EXPECT_EQ(question->screen.cursorCol(), 77);
        EXPECT_TRUE(question->screen.cursorVisible());
        EXPECT_EQ(s.frameWith(23, "File Exists", before), nullptr);
        const std::size_t asked = static_cast<std::size_t>(question - s.terminal.frames().data());
        EXPECT_EQ(s.frameWith(23, "Enter File Name", asked) != nullptr, c.otherName);
        EXPECT_EQ(s.dir.read("x.net"), c.replaced ? netSheetText(s.program.worksheet) : outside);
        EXPECT_EQ(s.screen().rowText(22), kBlankRow);
        EXPECT_EQ(s.terminal.keysLeft(), 0u);
    }
    const std::size_t before = s.terminal.frames().size();
    s.type("S\rx\r\r");
    fileMenu(s.program, s.files);
    EXPECT_NE(s.frameWith(23, "File Exists", before), nullptr);
    EXPECT_EQ(s.frameWith(23, "File Changed", before), nullptr);
}

// The worksheet screen shows R at row 1, column 1 while read only and * at column 2 while
// changed, both at once when both hold.
TEST(WorksheetHold, TheWorksheetScreenMarksReadOnlyAndChangedApart) {
    for (const bool readOnly : {false, true}) {
        for (const bool changed : {false, true}) {
            SCOPED_TRACE(std::to_string(readOnly) + std::to_string(changed));
            Scenario s;
            s.program.hold.readOnly = readOnly;
            s.program.noteWorksheetUnchanged("x");
            if (changed) s.program.worksheet.buyerName = "PAT";
            s.type(changed ? "q\rq" : "q\r");
            worksheetCommandLoop(s.program);
            const auto& frames = s.terminal.frames();
            ASSERT_GE(frames.size(), 2u);
            const Screen& shown = frames[changed ? frames.size() - 3 : frames.size() - 2].screen;
            EXPECT_EQ(textAt(shown, 1, 1, 5),
                      std::string(readOnly ? "R" : " ") + (changed ? "*" : " ") + " x ");
            for (const int col : {1, 2}) {
                EXPECT_EQ(shown.at(1, col).fg, shown.at(1, 30).fg);
                EXPECT_EQ(shown.at(1, col).bg, shown.at(1, 30).bg);
            }
        }
    }
}

}  // namespace
}  // namespace closewrite
