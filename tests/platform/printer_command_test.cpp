#include "platform/printer/command_printer.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

#include "base/failure.hpp"
#include "support/temp_dir.hpp"

namespace closewrite {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;

std::string everyByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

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
