// What is left of a worksheet when the program is ended while it is open: a rescue file only
// for a worksheet changed since it was cleared, opened or saved, and never over another file.
#include "screens/files/worksheet_rescue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

#include "files/net_sheet_fixture.hpp"
#include "model/net_sheet_format.hpp"
#include "screens/files/worksheet_hold.hpp"
#include "screens/session.hpp"
#include "shell/main_menu.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::Scenario;

// Runs the main menu until the keys run out, where a signal would end the program, and gives
// the rescue's line for standard error; then the program ends, and its lock goes with it.
std::string endedAfter(Scenario& s, const std::string& keys) {
    s.type(keys);
    EXPECT_THROW(mainMenu(s.program), ScriptExhausted);
    std::string line = rescueWorksheet(s.program, s.program.files);
    releaseWorksheetHold(s.program);
    return line;
}

std::string rescueLine(const Scenario& s, const std::string& name) {
    return "closewrite: the worksheet had not been saved; it is in " +
           (std::filesystem::canonical(s.dir.path()) / name).string();
}

constexpr const char* kEnter = "1";                    // the worksheet, from the main menu
constexpr const char* kBuyer = "1\rPAT BUYER\r";       // item 1, a buyer's name
constexpr const char* kSeller = "2\rSAM SELLER\r";     // item 2, a seller's name
constexpr const char* kSaveSmith = "F\rS\rsmith\r\r";  // saved over smith.net
constexpr const char* kOpenSmith = "F\rO\rsmith\r";    // smith.net opened
constexpr const char* kLeave = "Q\r";  // back to the main menu (a changed worksheet asks first)

TEST(WorksheetRescue, NothingIsWrittenForAWorksheetThatDidNotChange) {
    struct Case {
        const char* name;
        std::string keys;
    };
    const Case cases[] = {
        {"cleared", kEnter},
        {"saved", std::string(kEnter) + kBuyer + kSaveSmith},
        {"opened", std::string(kEnter) + kOpenSmith},
        {"opened and saved again", std::string(kEnter) + kOpenSmith + kSaveSmith},
        {"cleared again by New", std::string(kEnter) + kBuyer + "N\rQ"},
        {"left for the main menu", std::string(kEnter) + kBuyer + kLeave + "Q"},
        {"in the set-up menu after a change", std::string(kEnter) + kBuyer + kLeave + "Q2"},
    };
    for (const Case& c : cases) {
        Scenario s;
        // Saved by the program before, so that it holds the figures the worksheet works out.
        Worksheet saved;
        saved.buyerName = "LEE";
        saved.salePrice = 100000;
        s.dir.write("smith.net", netSheetText(saved));
        const std::string listing = s.dir.listing();
        const std::string before = s.dir.read("smith.net");
        const bool saves = c.keys.find(kSaveSmith) != std::string::npos;

        EXPECT_EQ(endedAfter(s, c.keys), "") << c.name;
        EXPECT_EQ(s.dir.listing(), listing) << c.name;
        if (!saves) {
            EXPECT_EQ(s.dir.read("smith.net"), before) << c.name;
        }
    }
}

TEST(WorksheetRescue, AChangedWorksheetGoesToANewFileNamedAfterItsOwn) {
    struct Case {
        const char* name;
        std::string keys;
        const char* rescue;
    };
    const Case cases[] = {
        {"typed into a cleared one", std::string(kEnter) + kBuyer, "rescue.net"},
        {"changed after its save", std::string(kEnter) + kBuyer + kSaveSmith + kSeller,
         "smith-rescue.net"},
        {"changed after it was opened", std::string(kEnter) + kOpenSmith + kSeller,
         "smith-rescue.net"},
        {"a file that could not be opened changes nothing",
         std::string(kEnter) + kSeller + "F\rO\rdamaged\r", "rescue.net"},
        {"a name typed but not saved under", std::string(kEnter) + kSeller + "F\rS\rq\r",
         "rescue.net"},
    };
    for (const Case& c : cases) {
        Scenario s;
        Worksheet saved;
        saved.buyerName = "LEE";
        s.dir.write("smith.net", netSheetText(saved));
        s.dir.write("damaged.net", std::string(kLargestReadableFile + 1, ','));

        EXPECT_EQ(endedAfter(s, c.keys), rescueLine(s, c.rescue)) << c.name;
        Worksheet rescued;
        EXPECT_TRUE(readNetSheetText(s.dir.read(c.rescue), rescued).empty()) << c.name;
        EXPECT_EQ(s.dir.read(c.rescue), netSheetText(s.program.worksheet)) << c.name;
        EXPECT_EQ(rescued.sellerName, c.keys.find(kSeller) != std::string::npos ? "SAM SELLER" : "")
            << c.name;
    }
}

TEST(WorksheetRescue, AnExistingFileIsNeverReplaced) {
    Scenario s;
    s.dir.write("rescue.net", "first");
    s.dir.write("RESCUE-2.NET", "second");
    EXPECT_EQ(endedAfter(s, std::string(kEnter) + kBuyer), rescueLine(s, "rescue-3.net"));
    EXPECT_EQ(s.dir.read("rescue.net"), "first");
    EXPECT_EQ(s.dir.read("RESCUE-2.NET"), "second");
    EXPECT_EQ(s.dir.listing(), "RESCUE-2.NET\nrescue-3.net\nrescue.net\n");
}

// A name with folders in it: the rescue stays in the program's own directory.
TEST(WorksheetRescue, TheRescueGoesIntoTheProgramsDirectory) {
    Scenario s;
    std::filesystem::create_directory(s.dir.path() / "sub");
    EXPECT_EQ(endedAfter(s, std::string(kEnter) + kBuyer + "F\rS\rsub/jones\r" + kSeller),
              rescueLine(s, "jones-rescue.net"));
    EXPECT_EQ(s.dir.listing(), "jones-rescue.net\nsub\n");
}

TEST(WorksheetRescue, AFolderThatTakesNoFileIsSaidSo) {
    Scenario s;
    FileSystem gone(s.dir.path() / "gone");
    Session session;
    session.noteWorksheetUnchanged();
    session.worksheet.buyerName = "PAT";
    const std::string line = rescueWorksheet(session, gone);
    EXPECT_EQ(
        line.rfind("closewrite: the worksheet had not been saved and could not be rescued: ", 0),
        0u)
        << line;
}

// Keys from the script, and once it is used up a fault that no step of the program handles.
class FailingKeys : public KeySource {
  public:
    FailingKeys(HeadlessTerminal& script, void (*fault)()) : script_(script), fault_(fault) {}
    std::optional<Key> nextKey(Millis timeout) override {
        if (script_.keysLeft() == 0) fault_();
        return script_.nextKey(timeout);
    }

  private:
    HeadlessTerminal& script_;
    void (*fault_)();
};

// The whole program as it runs on the terminal, ended by an exception that reaches its top.
TEST(WorksheetRescue, AFaultThatReachesTheTopRescuesAChangedWorksheet) {
    struct Case {
        const char* name;
        void (*fault)();
        const char* what;
    };
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"an exception no step caught", [] { throw std::logic_error("a broken step"); },
         "a broken step"},
    };
    for (const Case& c : cases) {
        for (const bool changed : {true, false}) {
            Scenario s;
            FailingKeys keys(s.terminal, c.fault);
            Console console(keys, s.terminal, s.terminal);
            Program program(console, s.files);
            s.type(std::string("\r") + kEnter + (changed ? kBuyer : ""));
            std::string rescued;
            try {
                runProgramRescuing(program, rescued);
                ADD_FAILURE() << c.name << ": the program went on";
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), c.what) << c.name;
            }
            if (changed) {
                EXPECT_EQ(rescued, rescueLine(s, "rescue.net")) << c.name;
                EXPECT_EQ(s.dir.read("rescue.net"), netSheetText(program.worksheet)) << c.name;
                EXPECT_NE(s.dir.read("rescue.net").find("\"PAT BUYER\""), std::string::npos);
            } else {
                EXPECT_EQ(rescued, "") << c.name;
                EXPECT_FALSE(s.dir.has("rescue.net")) << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace closewrite
