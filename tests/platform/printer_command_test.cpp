#include "platform/printer/command_printer.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "base/failure.hpp"
#include "support/temp_dir.hpp"
#include "support/text.hpp"

namespace closewrite {
namespace {

using namespace std::chrono_literals;
using testing::everyByte;
using testing::TempDir;

// More than a pipe holds, so that a command that does not read makes the writer wait.
const std::string kLargeReport(1 << 20, 'x');

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(PrinterCommand, EachClaimThatSendsRunsTheCommandOnceWithTheBytesUnchanged) {
    TempDir dir;
    CommandPrinter printer("cat >> " + quoted(dir.path() / "out") + "; echo run >> " +
                           quoted(dir.path() / "runs"));
    EXPECT_EQ(printer.status(), kPrinterIdleStatus);
    for (int report = 0; report < 2; ++report) {
        printer.claim();
        printer.write("first line\r\n");
        printer.write(everyByte());
        printer.release();
    }
    EXPECT_EQ(dir.read("out"), "first line\r\n" + everyByte() + "first line\r\n" + everyByte());
    EXPECT_EQ(dir.read("runs"), "run\nrun\n");

    // A claim that sends nothing starts nothing.
    printer.claim();
    printer.release();
    EXPECT_EQ(dir.read("runs"), "run\nrun\n");
}

TEST(PrinterCommand, ANonZeroExitIsRaisedOnceByTheRelease) {
    struct Case {
        std::string command;
        std::string report;
    };
    const Case cases[] = {
        {"cat > /dev/null; exit 3", "a short report\r\n"},
        {"exit 3", kLargeReport},  // it does not read either
        {"kill -TERM $$", "a short report\r\n"},
    };
    for (const Case& c : cases) {
        CommandPrinter printer(c.command);
        printer.claim();
        EXPECT_NO_THROW({
            printer.write(c.report);
            printer.write(c.report);
        }) << c.command;
        EXPECT_THROW(printer.release(), Failure) << c.command;
        EXPECT_NO_THROW(printer.release()) << c.command;
    }
}

TEST(PrinterCommand, ACommandThatEndsWithoutReadingLosesTheRestQuietly) {
    CommandPrinter printer("true");
    printer.claim();
    EXPECT_NO_THROW({
        printer.write(kLargeReport);
        printer.write("and more\r\n");
        printer.release();
    });
}

TEST(PrinterCommand, ACommandThatNeitherReadsNorEndsHoldsNothingUp) {
    CommandPrinter printer("exec sleep 2", {.stall = 100ms, .finish = 100ms});
    printer.claim();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(printer.write(kLargeReport), Failure);
    EXPECT_NO_THROW({
        printer.write(kLargeReport);
        printer.release();
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
}

// The processes of a process group that are still running (not zombies), from /proc.
std::vector<pid_t> runningInGroup(pid_t group) {
    std::vector<pid_t> running;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid pgrp ...; comm may hold spaces, so read after its ")".
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0, processGroup = 0;
        rest >> state >> parent >> processGroup;
        if (processGroup == group && state != 'Z') running.push_back(std::stoi(name));
    }
    return running;
}

// The process group each run of the command wrote to the file (the shell's pid leads it).
std::vector<pid_t> groupsIn(const TempDir& dir) {
    std::vector<pid_t> groups;
    std::istringstream in(dir.read("groups"));
    for (pid_t group; in >> group;) groups.push_back(group);
    return groups;
}

// Commands that outlive their report, in every way a command can: one that never reads, one that
// never ends and burns the CPU, one that leaves a process behind in its group and exits 0, a
// pipeline, and one deaf to SIGTERM. When the printer goes (the program ends), nothing of them
// is left running; the release never waits long for any of them.
TEST(PrinterCommand, NothingItStartedOutlivesThePrinter) {
    struct Case {
        const char* command;
        bool deafToTerm;
    };
    const Case cases[] = {
        {"exec sleep 30", false},         {"exec yes", false},
        {"sleep 30 & exit 0", false},     {"yes | cat > /dev/null", false},
        {"trap '' TERM; sleep 30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TempDir dir;
        const CommandPrinterLimits limits{.stall = 2s, .finish = 200ms, .grace = 1s};
        auto printer = std::make_unique<CommandPrinter>(
            "echo $$ >> " + quoted(dir.path() / "groups") + "; " + c.command, limits);
        for (int report = 0; report < 2; ++report) {
            const auto start = std::chrono::steady_clock::now();
            printer->claim();
            printer->write("a report\r\n");
            EXPECT_NO_THROW(printer->release());
            EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
        }
        const std::vector<pid_t> groups = groupsIn(dir);
        ASSERT_EQ(groups.size(), 2u);
        for (const pid_t group : groups) EXPECT_FALSE(runningInGroup(group).empty()) << group;

        const auto start = std::chrono::steady_clock::now();
        printer.reset();
        const auto took = std::chrono::steady_clock::now() - start;
        for (const pid_t group : groups) EXPECT_EQ(runningInGroup(group), std::vector<pid_t>{});
        // SIGTERM ends them at once; one deaf to it waits out the grace period for SIGKILL.
        EXPECT_LT(took, c.deafToTerm ? 3s : 900ms);
        if (c.deafToTerm) {
            EXPECT_GE(took, 1s);
        }
    }
}

// For the command line a command still running after the finish wait is ended there, and the
// report has failed; one that ends in time, slowly or not, has not.
TEST(PrinterCommand, ACommandEndedAfterTheFinishWaitIsAFailedReport) {
    const CommandPrinterLimits limits{.finish = 300ms, .endUnfinished = true};
    for (const char* command : {"exec sleep 30", "sleep 30 & cat > /dev/null; wait"}) {
        SCOPED_TRACE(command);
        TempDir dir;
        CommandPrinter printer("echo $$ >> " + quoted(dir.path() / "groups") + "; " + command,
                               limits);
        printer.claim();
        printer.write("a report\r\n");
        try {
            printer.release();
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(),
                         "printer command: did not finish within 300 ms and was ended");
        }
        const std::vector<pid_t> groups = groupsIn(dir);
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(runningInGroup(groups.front()), std::vector<pid_t>{});
    }
    CommandPrinter slow("sleep 0.1; cat > /dev/null", limits);
    slow.claim();
    slow.write("a report\r\n");
    EXPECT_NO_THROW(slow.release());
}

// The default limits: a command that takes the report and does not end holds the screen up for
// a second at most.
TEST(PrinterCommand, TheReleaseWaitsASecondAtMostForTheCommandToEnd) {
    TempDir dir;
    CommandPrinter printer("exec sleep 30");
    const auto start = std::chrono::steady_clock::now();
    printer.claim();
    printer.write("a report\r\n");
    printer.release();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 1s);
    EXPECT_LT(took, 2s);
}

// Runs a step with the test's own standard output and error going to a file, and gives back
// what reached them.
template <typename Step>
std::string capturedOutput(const TempDir& dir, Step&& step) {
    const int file = ::open((dir.path() / "captured").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int savedOut = ::dup(STDOUT_FILENO);
    const int savedErr = ::dup(STDERR_FILENO);
    ::dup2(file, STDOUT_FILENO);
    ::dup2(file, STDERR_FILENO);
    step();
    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    ::close(savedOut);
    ::close(savedErr);
    ::close(file);
    return dir.read("captured");
}

TEST(PrinterCommand, NothingOfTheCommandReachesTheProgramsTerminal) {
    TempDir dir;
    CommandPrinter printer("echo to-stdout; echo to-stderr >&2; cat > " +
                           quoted(dir.path() / "out"));
    const std::string seen = capturedOutput(dir, [&] {
        printer.claim();
        printer.write("report\r\n");
        printer.release();
    });
    EXPECT_EQ(seen, "");
    EXPECT_EQ(dir.read("out"), "report\r\n");
}

TEST(PrinterCommand, WritingWithoutAClaimIsAFailure) {
    CommandPrinter printer("cat > /dev/null");
    EXPECT_THROW(printer.write("x"), Failure);
    EXPECT_EQ(CommandPrinter("   ").status(), kPrinterFaultStatus);
}

}  // namespace
}  // namespace closewrite
