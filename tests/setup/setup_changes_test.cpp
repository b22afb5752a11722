// agent.ini changed by another program while this one runs (`closewrite settings`, another
// set-up): a set-up option writes its own setting alone, reading the file under its lock, and a
// print signs with the name the file holds then.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/file_lock.hpp"
#include "platform/file_system.hpp"
#include "reports/fake_printer.hpp"
#include "screens/loans/printed_schedule.hpp"
#include "screens/setup/setup_files.hpp"
#include "screens/setup/setup_menu.hpp"
#include "screens/worksheet/print_estimates.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::PrintScenario;
using testing::Scenario;

// The settings the program started with, before another program wrote agent.ini.
const Settings kAtStartUp{0, 1, "    ** ? ** "};

// Each option of the set-up menu that writes agent.ini changes its own setting there and keeps
// the file's others, whatever the program held; where the file lacks a setting (or is missing)
// the program's stands. The program then has the file's name.
TEST(SetupChanges, EachOptionWritesItsOwnSettingAndKeepsTheFilesOthers) {
    struct Case {
        const char* name;
        const char* before;  // agent.ini, or nullptr for none
        const char* keys;
        const char* after;
        const char* agentName;  // the program's afterwards
    };
    const Case cases[] = {
        {"the display", "1,2,\"Pat Agent\"\r\n", "30\r", "0,2,\"Pat Agent\"\r\n", "Pat Agent"},
        {"the printer", "1,2,\"Pat Agent\"\r\n", "40\r", "1,0,\"Pat Agent\"\r\n", "Pat Agent"},
        {"no file", nullptr, "40\r", "0,0,\"    ** ? ** \"\r\n", "    ** ? ** "},
        {"a file without the name", "1,2", "31\r", "1,2,\"    ** ? ** \"\r\n", "    ** ? ** "},
        {"a name in the place of a number", "x,2,\"Lee\"\r\n", "40\r", "0,0,\"Lee\"\r\n", "Lee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        if (c.before != nullptr) s.dir.write("agent.ini", c.before);
        s.program.settings = kAtStartUp;
        s.type(c.keys).type("q");
        setupMenu(s.program, s.files);
        EXPECT_EQ(s.dir.listing(), c.before != nullptr ? "agent.ini\n" : "AGENT.INI\n");
        EXPECT_EQ(s.dir.read(c.before != nullptr ? "agent.ini" : "AGENT.INI"), c.after);
        EXPECT_EQ(s.program.settings.agentName, c.agentName);
        EXPECT_EQ(s.frameWith(23, "Invalid Entry Try Again"), nullptr);
    }
}

// The file is read once its lock is taken: what another program wrote while it held the lock is
// what the option changes. A file that cannot be read is not written over, and the option's
// value stays with the program.
TEST(SetupChanges, TheFileIsReadUnderItsLockAndOneThatCannotBeReadIsKept) {
    Scenario s;
    s.dir.write("agent.ini", "0,1,\"    ** ? ** \"\r\n");
    s.program.settings = kAtStartUp;
    LockAttempt other = takeFileLock(s.files.pathOf("AGENT.INI"), thisProgram("Lee Broker"));
    ASSERT_TRUE(other.taken());
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        s.files.writeFile("agent.ini", "0,1,\"Lee Broker\"\r\n");
        other.lock.release();
    });
    s.type("42\r").type("q");
    setupMenu(s.program, s.files);
    writer.join();
    EXPECT_EQ(s.dir.read("agent.ini"), "0,2,\"Lee Broker\"\r\n");
    EXPECT_EQ(s.program.settings.agentName, "Lee Broker");
    EXPECT_EQ(s.dir.listing(), "agent.ini\n");

    // Over 1 MB: no file the program reads.
    Scenario unreadable;
    const std::string huge = "1,2,\"Pat Agent\"\r\n" + std::string(kLargestReadableFile, ' ');
    unreadable.dir.write("agent.ini", huge);
    unreadable.type("40\r").type("q");
    setupMenu(unreadable.program, unreadable.files);
    EXPECT_EQ(unreadable.dir.read("agent.ini"), huge);
    EXPECT_EQ(unreadable.program.settings.printerType, 0);
    EXPECT_NE(unreadable.frameWith(23, "Invalid Entry Try Again"), nullptr);
    EXPECT_EQ(unreadable.dir.listing(), "agent.ini\n");
}

// A print signs with the agent's name as agent.ini holds it when the print starts; a file that
// is missing, damaged (short of its three settings, as start-up reads it) or no file leaves the
// program's name.
TEST(SetupChanges, APrintSignsWithTheNameTheFileHoldsThen) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // agent.ini; nullopt for none
        bool folder;                      // a folder in its place
        const char* signedBy;
    };
    const Case cases[] = {
        {"set by a command", "0,1,\"Pat Agent\"\r\n", false, "Pat Agent"},
        {"in capitals", "0,1,\"PAT AGENT\"\r\n", false, "PAT AGENT"},
        {"missing", std::nullopt, false, "Jane Agent"},
        {"without the name", "0,1", false, "Jane Agent"},
        {"a folder", std::nullopt, true, "Jane Agent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool schedule : {false, true}) {
            PrintScenario s;
            s.program.settings = {0, 1, "Jane Agent"};
            if (c.file) s.dir.write("agent.ini", *c.file);
            if (c.folder) std::filesystem::create_directory(s.dir.path() / "agent.ini");
            if (schedule) {
                s.worksheet().loanAmount = 100000;
                s.worksheet().interestRate = 6;
                s.worksheet().termYears = 1;
                s.worksheet().monthlyPrincipalInterest = 8606.64f;
                printAmortizationSchedule(s.program, s.program);
            } else {
                s.type("S\r");
                printEstimates(s.program, s.program);
            }
            const std::string& bytes = s.printer.bytes;
            const std::string expected = schedule ? std::string("PREPARED BY: ") + c.signedBy
                                                  : std::string(28, ' ') + c.signedBy;
            EXPECT_NE(bytes.find(expected), std::string::npos) << bytes;
            EXPECT_EQ(s.program.settings.agentName, c.signedBy);
        }
    }
}

}  // namespace
}  // namespace closewrite
