/*
 * Runs PrintJob and the printer-ready checks against a fake printer that counts claims, write
 * attempts and releases, and can be told to fail at any of them. A report is built as text first,
 * then goes through claim, send and release in that order. What the user would notice is read back
 * from the scripted terminal's frames and tones, what the printer got from the fake's bytes.
 */
#include "screens/print_job.hpp"

#include <gtest/gtest.h>

#include "reports/fake_printer.hpp"

namespace closewrite {
namespace {

using testing::PrintScenario;

// Sends what the report function writes as one report, and gives back what reached the printer.
template <typename Report>
std::string sendReport(PrintScenario& s, Report&& report) {
    // The fake's bytes and attempt count carry over from one report to the next on the same
    // scenario, so the result holds earlier reports' output too.
    PrintJob job(s.program, s.program);
    job.claim();
    ReportText text;
    const ReportSettings settings;
    ReportWriter out(text, s.worksheet(), settings);
    report(out);
    job.send(text);
    job.release();
    return s.printer.bytes;
}

TEST(PrinterReady, AppliesTheRuleToThePortsStatus) {
    // 0xD0 and 0x10 each differ from the ready 0x90 in one bit, 0x40 set or 0x80 clear, and either
    // is enough to refuse.
    const std::pair<std::uint8_t, bool> cases[] = {
        {0x90, true}, {0x80, true}, {0xD0, false}, {0x10, false}};
    for (const auto& [status, ready] : cases) {
        PrintScenario s;
        s.printer.statusByte = status;
        EXPECT_EQ(printerReady(s.program, 1), ready) << std::hex << int(status);
        EXPECT_FALSE(printerReady(s.program, 2));
    }
    PrintScenario none;
    none.program.printer = nullptr;
    EXPECT_FALSE(printerReady(none.program, 1));
}

TEST(PrinterReady, NotReadyReportShowsItsTextWithToneAndPause) {
    PrintScenario s;
    s.console.printAt(23, 1, "old prompt text");
    reportPrinterNotReady(s.program);
    const auto* shown = s.frameWith(23, "Printer not ready");
    ASSERT_NE(shown, nullptr);
    // The 24 leading blanks overwrite the 15 characters of the old prompt.
    EXPECT_TEXT(shown->screen, 23, 1, std::string(24, ' ') + "      Printer not ready   ");
    EXPECT_FALSE(shown->screen.cursorVisible());
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2000);
    EXPECT_EQ(s.terminal.tones()[0].ticks, 3);
    // Three ticks of 55 ms make the 165, and the 3000 ms pause follows.
    EXPECT_EQ(s.terminal.now() - s.terminal.tones()[0].at, Millis(165 + 3000));
    EXPECT_EQ(s.row(23), "");
    EXPECT_TRUE(s.printer.bytes.empty());
}

TEST(PrinterLines, EachLineGoesOutWhenItEndsAndAFailingLineAbandonsTheReport) {
    PrintScenario s;
    // Writes count from 0, so "two" fails and "three" is never tried, which leaves two attempts.
    s.printer.failingWrites = {1};
    const std::string bytes = sendReport(s, [](ReportWriter& out) {
        out.line("one");
        out.line("two");
        out.line("three");
    });
    EXPECT_EQ(bytes, "one\r\n");
    EXPECT_EQ(s.printer.attempts, 2);
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2500);
    const auto* failed = s.frameWith(23, "Not Printed");
    ASSERT_NE(failed, nullptr);
    EXPECT_TEXT(failed->screen, 23, 32, "Not Printed: write");
    EXPECT_EQ(s.frameWith(23, "Printed to"), nullptr);
    EXPECT_EQ(s.printer.releases, 1);

    // The next report fails at its first line: one message, and none for the release that
    // fails after it; the report after that is sent whole.
    s.printer.failingWrites = {2};
    s.printer.failRelease = true;
    sendReport(s, [](ReportWriter& out) {
        out.line("four");
        out.line("4");
    });
    EXPECT_EQ(s.terminal.tones().size(), 2u);
    s.printer.failRelease = false;
    // Attempts 0 to 2 are used up, so these lines are writes 3 and 4; "one" is still there from
    // the first report.
    EXPECT_EQ(sendReport(s,
                         [](ReportWriter& out) {
                             out.line("five");
                             out.line("six");
                         }),
              "one\r\nfive\r\nsix\r\n");
}

TEST(PrinterLines, AnUnendedLineIsSentTooAndAFailedClaimIsReported) {
    PrintScenario s;
    EXPECT_EQ(sendReport(s, [](ReportWriter& out) { out.print("tail"); }), "tail");

    PrintScenario refused;
    refused.printer.failClaim = true;
    PrintJob job(refused.program, refused.program);
    EXPECT_FALSE(job.claim());
    EXPECT_EQ(refused.terminal.tones().size(), 1u);
    // Nothing was claimed, so this must not reach the port.
    job.release();
    EXPECT_EQ(refused.printer.releases, 0);
}

TEST(PrinterLines, AClaimLeftOpenIsReleasedQuietly) {
    PrintScenario s;
    s.printer.failRelease = true;
    {
        // The job's destructor does the release here, and the port's exception must not escape it.
        PrintJob job(s.program, s.program);
        job.claim();
    }
    EXPECT_EQ(s.printer.releases, 1);
    EXPECT_TRUE(s.terminal.tones().empty());
}

}  // namespace
}  // namespace closewrite
