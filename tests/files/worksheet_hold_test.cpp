// The worksheet's file on a folder other programs share: the lock the open and the save take,
// the question when another program holds the file, read only, and the question when the file
// changed on disk.
#include "screens/files/worksheet_hold.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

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

// The In Use line as row 23 shows it, in the middle of the row.
std::string inUseRow(const std::string& name, const std::string& lock) {
    const std::string text = "File In Use by " + name + " since " +
                             clockTime(readLockLine(lock)->since) +
                             "  \x11"
                             "ENTER\x10 Read Only  \x11Q\x10 Quit";
    std::string row = std::string((80 - text.size()) / 2, ' ') + text;
    row.resize(80, ' ');
    return row;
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

// Held by another program: ENTER opens it read only, a save under its own name is refused with
// the same line and changes nothing, one under another name is saved and holds that name.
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
    s.type("S\rx\r").press(Key::character('\r'));
    fileMenu(s.program, s.files);
    const auto* refusal = s.frameWith(23, "File In Use by", before);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->screen.rowText(23), inUseRow("Lee Agent", lock));
    EXPECT_EQ(s.frameWith(23, "SAVING FILE", before), nullptr);
    EXPECT_EQ(s.dir.read("x.net"), netSheetText(named("LEE")));
    EXPECT_EQ(s.screen().rowText(23), kBlankRow);

    s.type("S\ry\r");
    fileMenu(s.program, s.files);
    EXPECT_EQ(s.dir.read("y.net"), netSheetText(s.program.worksheet));
    EXPECT_EQ(holdMark(s.program), ' ');
    EXPECT_EQ(readLockLine(s.dir.read(".y.net.lock"))->pid, ::getpid());
    EXPECT_EQ(s.dir.read(".x.net.lock"), lock);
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

// The file changed on disk since it was opened: the save asks instead of File Exists; Q keeps
// the file as it is, any other key replaces it; saved, the next save asks File Exists again.
TEST(WorksheetHold, AFileChangedOnDiskIsReplacedOnlyAfterTheQuestion) {
    Scenario s;
    s.dir.write("x.net", netSheetText(named("LEE")));
    s.type("O\rx\r");
    fileMenu(s.program, s.files);
    const std::string outside = netSheetText(named("OUTSIDE"));
    s.dir.write("x.net", outside);
    for (const char answer : {'q', 'Q', 'y'}) {
        const std::size_t before = s.terminal.frames().size();
        s.type("S\rx\r").press(Key::character(answer));
        fileMenu(s.program, s.files);
        const auto* question = s.frameWith(23, "File Changed", before);
        ASSERT_NE(question, nullptr) << answer;
        EXPECT_EQ(toUtf8(question->screen.rowText(23)),
                  std::string(13, ' ') + "File Changed Since Opened  ◄ENTER► Overwrite  ◄Q► Quit" +
                      std::string(13, ' '));
        EXPECT_EQ(question->screen.cursorCol(), 69);
        EXPECT_TRUE(question->screen.cursorVisible());
        EXPECT_EQ(s.frameWith(23, "File Exists", before), nullptr);
        EXPECT_EQ(s.dir.read("x.net"), answer == 'y' ? netSheetText(s.program.worksheet) : outside)
            << answer;
    }
    const std::size_t before = s.terminal.frames().size();
    s.type("S\rx\r\r");
    fileMenu(s.program, s.files);
    EXPECT_NE(s.frameWith(23, "File Exists", before), nullptr);
    EXPECT_EQ(s.frameWith(23, "File Changed", before), nullptr);
}

// The worksheet screen shows R at row 1, column 2 while read only, and nothing there otherwise.
TEST(WorksheetHold, TheWorksheetScreenMarksReadOnly) {
    for (const bool readOnly : {false, true}) {
        Scenario s;
        s.program.hold.readOnly = readOnly;
        s.type("q\r");
        worksheetCommandLoop(s.program);
        const auto& frames = s.terminal.frames();
        ASSERT_GE(frames.size(), 2u);
        const Screen& shown = frames[frames.size() - 2].screen;
        EXPECT_EQ(shown.at(1, 2).ch, readOnly ? 'R' : ' ') << readOnly;
        EXPECT_EQ(shown.at(1, 2).fg, shown.at(1, 30).fg);
        EXPECT_EQ(shown.at(1, 2).bg, shown.at(1, 30).bg);
    }
}

}  // namespace
}  // namespace closewrite
