// `closewrite report`: the bytes a report sends are those the worksheet's print commands send for
// the same file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"
#include "reports/fake_printer.hpp"

namespace closewrite {
namespace {

using testing::CliScenario;
using testing::kLoanFixtures;
using testing::LoanFixture;

// Pairs a report's name on the command line with the keys that print it from the worksheet. Rows
// marked fhaOnly are skipped for loans of another type.
struct ReportKeys {
    const char* report;
    const char* keys;  // after the file is open
    bool fhaOnly;
};

// The amortization worksheet's print polls for ESC after every payment; the idle moments answer
// those polls, so that the Q after them leaves the amortization worksheet.
std::string scheduleKeys(CliScenario& s) {
    s.type("A\rAP");
    // A 30-year loan has 360 payments and so 360 polls; 400 idle moments answer them with some to
    // spare. With too few, a poll could take the Q that is meant for the worksheet.
    for (int i = 0; i < 400; ++i) s.terminal.idle();
    return "Q";
}

// What the worksheet's print command sends for a report of a file.
std::string printedInteractively(const LoanFixture& fixture, const ReportKeys& report) {
    CliScenario s;
    testing::FakePrinter printer;
    s.program.printer = &printer;
    // These keys open the file and must be queued before scheduleKeys is called, because that
    // function types into the same scenario.
    s.type("F\rO\r" + std::string(fixture.file) + "\r");
    const std::string keys =
        std::string(report.report) == "schedule" ? scheduleKeys(s) : report.keys;
    s.run(keys);
    // Without this, two empty outputs would compare equal and the test would pass with nothing
    // printed.
    EXPECT_FALSE(printer.bytes.empty()) << report.report;
    return printer.bytes;
}

TEST(CliReport, PrintsWhatThePrintCommandsPrintForEachLoan) {
    const ReportKeys reports[] = {
        {"seller", "P\rS\r", false},
        {"buyer", "P\rB\r", false},
        {"fha", "P\rW\r", true},
        {"schedule", "", false},
    };
    for (const LoanFixture& fixture : kLoanFixtures) {
        for (const ReportKeys& report : reports) {
            if (report.fhaOnly && fixture.make().loanType != "2") continue;
            // Reports are appended to an existing file, so each pair of loan and report gets a
            // scenario of its own; a shared out.prn would hold the earlier reports too.
            CliScenario s;
            const testing::CliRun run = s.cli({"report", report.report, s.worksheetPath(fixture),
                                               "--printer", s.path("out.prn")});
            EXPECT_EQ(run.status, kCliDone) << run.err;
            EXPECT_EQ(run.out + run.err, "");
            const std::string printed = s.dir.read("out.prn");
            EXPECT_EQ(printed, printedInteractively(fixture, report))
                << fixture.loan << " " << report.report;
            // The comparison above would also hold if both sides left the agent's name out.
            EXPECT_NE(printed.find("JANE AGENT"), std::string::npos) << report.report;
        }
    }
}

// Runs with the scenario's directory as the current one, where relative destinations go.
testing::CliRun runIn(CliScenario& s, const std::vector<std::string>& arguments,
                      const char* environment) {
    // The current directory belongs to the whole process, so it is put back before the next test
    // runs.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(s.dir.path());
    testing::CliRun run = s.cli(arguments, environment);
    std::filesystem::current_path(before);
    return run;
}

TEST(CliReport, TheDestinationComesFromTheOptionTheEnvironmentOrTheDefault) {
    struct Case {
        const char* option;
        const char* environment;
        const char* file;
    };
    // The option wins over the environment: with both given, opt.prn is written. An empty
    // environment value counts as none and leads to LPT1.PRN, just as a missing one does.
    for (const Case& c :
         {Case{"opt.prn", "env.prn", "opt.prn"}, Case{nullptr, "env.prn", "env.prn"},
          Case{nullptr, "", "LPT1.PRN"}, Case{nullptr, nullptr, "LPT1.PRN"}}) {
        CliScenario s;
        std::vector<std::string> arguments{"report", "seller", s.worksheetPath(kLoanFixtures[0])};
        if (c.option != nullptr) arguments.insert(arguments.end(), {"--printer", c.option});
        const testing::CliRun run = runIn(s, arguments, c.environment);
        EXPECT_EQ(run.status, kCliDone) << run.err;
        EXPECT_TRUE(s.dir.has(c.file)) << c.file;
        // The first and the last ".prn" in the listing coincide when one file has that ending. In
        // the default cases the name ends in ".PRN", so both searches find nothing and are equal
        // too.
        EXPECT_EQ(s.dir.listing().find(".prn"), s.dir.listing().rfind(".prn")) << "one file";
    }
}

TEST(CliReport, EachReportIsAppendedToAFile) {
    CliScenario s;
    s.dir.write("out.prn", "earlier\r\n");
    const std::string file = s.worksheetPath(kLoanFixtures[0]);
    ASSERT_EQ(s.cli({"report", "seller", file, "--printer", s.path("out.prn")}).status, kCliDone);
    const std::string once = s.dir.read("out.prn");
    ASSERT_EQ(s.cli({"report", "seller", file, "--printer=" + s.path("out.prn")}).status, kCliDone);
    EXPECT_EQ(once.rfind("earlier\r\n", 0), 0u);
    // "earlier\r\n" is 9 bytes long, so substr(9) is the first report alone. The file must then
    // hold the old text and the same report twice. The two runs also cover both spellings,
    // "--printer X" and "--printer=X".
    EXPECT_EQ(s.dir.read("out.prn"), once + once.substr(9));
}

TEST(CliReport, ACommandGetsTheWholeReportOnItsInput) {
    CliScenario s;
    const std::string file = s.worksheetPath(kLoanFixtures[0]);
    const std::string target = s.path("piped.prn");
    // A destination that starts with "|" is run as a shell command, here one that copies its input
    // to a file that can be compared with a direct report.
    ASSERT_EQ(s.cli({"report", "buyer", file, "--printer", "|cat > '" + target + "'"}).status,
              kCliDone);
    ASSERT_EQ(s.cli({"report", "buyer", file, "--printer", s.path("file.prn")}).status, kCliDone);
    EXPECT_EQ(s.dir.read("piped.prn"), s.dir.read("file.prn"));
}

// An append cut short (as on a full disk) leaves the file as it was before the report.
TEST(CliReport, AFailedAppendLeavesNothingOfTheReport) {
    CliScenario s;
    s.dir.write("out.prn", "earlier\r\n");
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // A write past the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the command can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    // Lowering just the soft limit lets the saved value be set again afterwards without special
    // rights.
    tight.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &tight);
    const testing::CliRun run = s.cli(
        {"report", "seller", s.worksheetPath(kLoanFixtures[0]), "--printer", s.path("out.prn")});
    // The second run names a file that does not exist yet; its failure must leave no file behind,
    // not even an empty one.
    const testing::CliRun created = s.cli(
        {"report", "seller", s.worksheetPath(kLoanFixtures[0]), "--printer", s.path("new.prn")});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler apply to the whole test process, so both are restored before the checks,
    // which may end in output of their own.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(run.status, kCliNotWritten);
    EXPECT_EQ(run.err.rfind("closewrite: " + s.path("out.prn") + ": printer: ", 0), 0u) << run.err;
    EXPECT_EQ(s.dir.read("out.prn"), "earlier\r\n");
    EXPECT_EQ(created.status, kCliNotWritten);
    EXPECT_FALSE(s.dir.has("new.prn"));
}

}  // namespace
}  // namespace closewrite
