#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <sstream>

#include "cli/cli_error.hpp"
#include "cli/locked_write.hpp"
#include "cli_fixture.hpp"
#include "platform/file_lock.hpp"

namespace closewrite {
namespace {

using testing::CliScenario;

// 2026-12-25 14:02:00 UTC
constexpr std::int64_t kChristmasAtTwo = 1798207320;

TEST(CliLockedWrite, TheRefusalNamesTheHolderItsHostAndTheTime) {
    EXPECT_EQ(inUseMessage("x.net", {"Pat Agent", "office-2", 7, kChristmasAtTwo, ""}),
              "x.net is in use by Pat Agent on office-2 since " + clockTime(kChristmasAtTwo));
    EXPECT_EQ(inUseMessage("x.net", {"M\x81ller", "h", 7, 0, ""}).substr(0, 26),
              "x.net is in use by Müller");
}

// While another living program holds a worksheet, every command that writes it is refused with
// status 1 and the holder's name, and the file stays as it was; the readers go on.
TEST(CliLockedWrite, AHeldWorksheetIsRefusedToWritersAndOpenToReaders) {
    CliScenario s;
    const std::string file = s.path("conventional.net");
    const std::string json = s.path("offer.json");
    ASSERT_EQ(s.cli({"export", file}).status, kCliDone);
    s.dir.write("offer.json", s.cli({"export", file}).out);
    const std::string before = s.dir.read("conventional.net");
    LockAttempt held = takeFileLock(file, thisProgram("Pat Agent"));
    ASSERT_TRUE(held.taken());
    const std::string refusal = "closewrite: " + file + " is in use by Pat Agent on " +
                                thisProgram("").host + " since " +
                                clockTime(thisProgram("").since) + "\n";
    // The second case reads one worksheet and writes another, so it is the output's lock that
    // counts. The --force cases leave the lock, not the existing file, as the ground for refusal,
    // and the last one shows that a wait which runs out ends in the same message.
    for (const std::vector<std::string>& writer :
         {std::vector<std::string>{"set", file, "salePrice=1"},
          {"set", s.path("fha.net"), "salePrice=1", "-o", file},
          {"new", file, "--force"},
          {"import", json, file, "--force"},
          {"set", file, "salePrice=1", "--wait", "0.2"}}) {
        const testing::CliRun run = s.cli(writer);
        EXPECT_EQ(run.status, kCliBadFile) << writer[0];
        // The minute may have turned meanwhile.
        EXPECT_EQ(run.err.substr(0, refusal.size() - 6), refusal.substr(0, refusal.size() - 6))
            << run.err;
    }
    EXPECT_EQ(s.dir.read("conventional.net"), before);
    for (const std::vector<std::string>& reader :
         {std::vector<std::string>{"summary", file}, {"export", file}, {"schedule", file}}) {
        EXPECT_EQ(s.cli(reader).status, kCliDone) << reader[0];
    }
    held.lock.release();
    EXPECT_EQ(s.cli({"set", file, "salePrice=1"}).status, kCliDone);
    // The lock file is a hidden neighbour of the worksheet, and it must be gone once the last
    // writer has finished.
    EXPECT_FALSE(s.dir.has(".conventional.net.lock"));
}

// With --wait the write happens once the holder lets go.
TEST(CliLockedWrite, WaitingWritesOnceTheHolderLetsGo) {
    CliScenario s;
    const std::string file = s.path("conventional.net");
    // The child reports on the first pipe that it has tried for the lock, and waits on the second
    // for leave to let go.
    int taken[2], go[2];
    ASSERT_EQ(::pipe(taken), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        LockAttempt held = takeFileLock(file, thisProgram("Pat Agent"));
        // The child makes no test checks of its own, so its exit status carries this result to the
        // parent.
        const bool wasTaken = held.taken();
        ::write(taken[1], "t", 1);
        // Blocks until the parent sends its byte, which keeps the lock held through the refused
        // command.
        char c = 0;
        ::read(go[0], &c, 1);
        held.lock.release();
        ::_exit(wasTaken ? 0 : 1);
    }
    char c = 0;
    // Without this byte the next command could run before the child has the lock and succeed by
    // accident.
    ASSERT_EQ(::read(taken[0], &c, 1), 1);
    EXPECT_EQ(s.cli({"set", file, "salePrice=1"}).status, kCliBadFile);
    ::write(go[1], "g", 1);
    // The child may still hold the lock when this command starts, so it must keep trying until the
    // release.
    EXPECT_EQ(s.cli({"set", file, "salePrice=260000", "--wait", "10"}).status, kCliDone);
    int status = -1;
    ::waitpid(holder, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_NE(s.cli({"export", file}).out.find("\"salePrice\": 260000"), std::string::npos);
    for (const int fd : {taken[0], taken[1], go[0], go[1]}) ::close(fd);
}

// agent.ini is read and written under its lock, as the set-up menu writes it.
TEST(CliLockedWrite, SettingsWaitForTheLockOfAgentIni) {
    CliScenario s;
    const std::string before = s.dir.read("agent.ini");
    LockAttempt held = takeFileLock(s.dir.path() / "agent.ini", thisProgram("Pat Agent"));
    ASSERT_TRUE(held.taken());
    const testing::CliRun refused = s.cli({"settings", "printerType=0", "--wait", "0.1"});
    EXPECT_EQ(refused.status, kCliBadFile);
    // The message gives the bare name agent.ini, where a worksheet is named by the path that was
    // typed. The time is left out of the comparison.
    EXPECT_TRUE(refused.err.starts_with("closewrite: agent.ini is in use by Pat Agent on " +
                                        thisProgram("").host + " since "))
        << refused.err;
    EXPECT_EQ(s.dir.read("agent.ini"), before);
    held.lock.release();
    EXPECT_EQ(s.cli({"settings", "printerType=0"}).status, kCliDone);
    EXPECT_EQ(s.dir.read("agent.ini"), "0,0,\"JANE AGENT\"\r\n");
    EXPECT_FALSE(s.dir.has(".agent.ini.lock"));
}

// What a lock file holds is anyone's to write: a holder's name and host with terminal codes in
// them reach the refusal as glyphs, and a lock file holding no lock line a moment after it was
// made counts as held.
TEST(CliLockedWrite, ALocksFieldsReachTheTerminalAsGlyphs) {
    CliScenario s;
    const std::string file = s.path("conventional.net");
    const std::string before = s.dir.read("conventional.net");
    s.dir.write(".conventional.net.lock",
                "\"Pat\x1b[2J\",\x1b]0;pwned\x07,7,2026-12-25T14:02:00Z\r\n");
    const testing::CliRun run = s.cli({"set", file, "salePrice=1"});
    EXPECT_EQ(run.status, kCliBadFile);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x07'), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("in use by Pat\u2190[2J on \u2190]0;pwned\u2022 since"),
              std::string::npos)
        << run.err;
    s.dir.write(".conventional.net.lock", "\"Pat Agent\",office-2,7,2026-");
    const testing::CliRun young = s.cli({"set", file, "salePrice=1"});
    EXPECT_EQ(young.status, kCliBadFile);
    EXPECT_NE(young.err.find("is in use by another program since"), std::string::npos) << young.err;
    EXPECT_EQ(s.dir.read("conventional.net"), before);
}

// Results bound for a terminal are made printable too: a file name planted with terminal codes
// shows as glyphs there, and as it is when the results go to a file or a pipe.
TEST(CliLockedWrite, ResultsForATerminalArePrintable) {
    CliScenario s;
    const std::string name = "\x1b]0;x\x07.net";
    std::filesystem::copy_file(s.path("conventional.net"), s.path(name));
    for (const bool terminal : {false, true}) {
        std::ostringstream out, err;
        const int status = runCliCommand(
            {"summary", s.path(name), s.path("conventional.net")},
            {.agentFiles = s.files, .printerVariable = nullptr, .terminalOutput = terminal}, out,
            err);
        EXPECT_EQ(status, kCliDone) << err.str();
        EXPECT_EQ(out.str().find('\x1b') == std::string::npos, terminal) << out.str();
    }
}

// Whatever name the set-up takes, the lock holds: a program of a long-named agent keeps the others
// out, and a command of that agent leaves no lock behind.
TEST(CliLockedWrite, ALongAgentNameStillLocks) {
    CliScenario s;
    const std::string file = s.path("conventional.net");
    const std::string name(600, 'L');
    ASSERT_EQ(s.cli({"settings", "agentName=" + name}).status, kCliDone);
    EXPECT_EQ(s.cli({"set", file, "salePrice=200000"}).status, kCliDone);
    EXPECT_FALSE(s.dir.has(".conventional.net.lock"));
    LockAttempt held = takeFileLock(file, thisProgram(name));
    ASSERT_TRUE(held.taken());
    const testing::CliRun refused = s.cli({"set", file, "salePrice=1"});
    EXPECT_EQ(refused.status, kCliBadFile);
    EXPECT_NE(refused.err.find("in use by " + std::string(kLongestLockName, 'L') + " on "),
              std::string::npos)
        << refused.err;
}

TEST(CliLockedWrite, WaitTakesSecondsFromZeroToAnHour) {
    CliScenario s;
    const std::string file = s.path("conventional.net");
    // 3601 is one second past the limit, and 1e3 would be in range as a number but is refused for
    // its form, as are the empty text and the leading blank.
    for (const char* bad : {"x", "-1", "3601", "1e3", "", " 5"}) {
        const testing::CliRun run = s.cli({"set", file, "salePrice=1", "--wait", bad});
        EXPECT_EQ(run.status, kCliBadUsage) << bad;
        EXPECT_NE(run.err.find("--wait needs a number of seconds"), std::string::npos) << run.err;
    }
    // Both ends of the range are accepted, and so are fractions of a second.
    for (const char* good : {"0", "0.5", "3600"}) {
        EXPECT_EQ(s.cli({"set", file, "salePrice=1", "--wait", good}).status, kCliDone) << good;
    }
}

}  // namespace
}  // namespace closewrite
