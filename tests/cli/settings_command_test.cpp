// closewrite settings against the set-up menu: the same file, under the same name, byte for byte.
#include "cli/settings_command.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_error.hpp"
#include "cli/cli_main.hpp"
#include "model/settings_file.hpp"
#include "screens/setup/setup_menu.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::Scenario;

// The entries come in by value so that the subcommand name can be put in front of them. What the
// command prints goes to local streams and is dropped, so the tests judge it by its status and by
// the files it leaves.
int settingsCommand(Scenario& s, std::vector<std::string> entries) {
    entries.insert(entries.begin(), "settings");
    std::ostringstream out, err;
    return runCliCommand(entries, {s.files}, out, err);
}

TEST(SettingsCommand, WritesTheFileTheSetUpMenuWrites) {
    struct Case {
        const char* name;
        const char* file;  // the agent.ini there before, or nullptr
        const char* bytes;
    };
    const Case cases[] = {
        {"no file", nullptr, nullptr},
        {"written by the set-up", "AGENT.INI", "0,1,\"  Lee, Broker \"\r\n"},
        {"in small letters", "agent.ini", "1,2,\"PAT\"\r\n"},
        {"in mixed case", "Agent.Ini", "0,1,\"PAT\"\r\n"},
    };
    for (const Case& c : cases) {
        Scenario screen, command;
        for (Scenario* s : {&screen, &command}) {
            if (c.file != nullptr) s->dir.write(c.file, c.bytes);
        }
        // The menu works on the settings in memory, so those must first hold what the file says.
        // The command's scenario gets only the file.
        if (c.bytes != nullptr) readSettingsText(c.bytes, screen.program.settings);
        // Key 3 with 1 and key 4 with 0 match monochrome=1 and printerType=0 below; q leaves the
        // menu.
        screen.type("3").type("1\r").type("4").type("0\r").type("q");
        setupMenu(screen.program, screen.files);
        ASSERT_EQ(settingsCommand(command, {"monochrome=1", "printerType=0"}), kCliDone) << c.name;
        // The listing shows a second file written beside the first under another spelling of the
        // name, which comparing contents alone would miss.
        EXPECT_EQ(command.dir.listing(), screen.dir.listing()) << c.name;
        const std::string written = c.file != nullptr ? c.file : "AGENT.INI";
        EXPECT_EQ(command.dir.read(written), screen.dir.read(written)) << c.name;
    }
}

// The name no screen sets: what the command writes, the set-up reads and writes back the same.
TEST(SettingsCommand, TheNameGoesIntoTheFileTheSetUpKeeps) {
    Scenario s;
    ASSERT_EQ(
        settingsCommand(s, {"agentName=Pat \xC3\x89lan, Broker", "printerType=0", "monochrome=1"}),
        kCliDone);
    const std::string written = s.dir.read("AGENT.INI");
    // The fields stand in the file's order, not that of the entries. The two UTF-8 bytes of É
    // become the one CP437 byte 0x90, and the quotes keep the comma inside the name.
    EXPECT_EQ(written, "1,0,\"Pat \x90lan, Broker\"\r\n");
    readSettingsText(written, s.program.settings);
    s.type("4").type("0\r").type("q");
    setupMenu(s.program, s.files);
    EXPECT_EQ(s.dir.listing(), "AGENT.INI\n");
    EXPECT_EQ(s.dir.read("AGENT.INI"), written);
}

TEST(SettingsCommand, ABadEntryWritesNothing) {
    // The euro sign has no CP437 byte, and a quote would end the quoted name early. The last line
    // puts a good entry before a bad one, so nothing may be written until all entries have been
    // checked.
    const std::vector<std::string> entries[] = {
        {"monochrome=abc"},
        {"printerType="},
        {"printerType=1e3"},
        {"agentName=A\"B"},
        {"agentName=\xE2\x82\xAC"},
        {"agentName=A\rB"},
        {"agent=PAT"},
        {"monochrome"},
        {"printerType=1", "monochrome=1x"},
    };
    for (const auto& line : entries) {
        Scenario s;
        s.dir.write("agent.ini", "0,1,\"PAT\"\r\n");
        EXPECT_EQ(settingsCommand(s, line), kCliBadUsage) << line.back();
        EXPECT_EQ(s.dir.read("agent.ini"), "0,1,\"PAT\"\r\n") << line.back();
        EXPECT_EQ(s.dir.listing(), "agent.ini\n") << line.back();
    }
}

}  // namespace
}  // namespace closewrite
