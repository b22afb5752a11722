/*
 * Follows a report from the moment it is held in memory to its delivery at a destination, and
 * checks a terminal that has no keyboard behind it. The fake printer records claims, releases and
 * writes, which lets the tests tell bytes that were merely kept from bytes that were sent on.
 */
#include "cli/held_report.hpp"

#include <gtest/gtest.h>

#include "base/failure.hpp"
#include "cli/offscreen_terminal.hpp"
#include "console/console.hpp"
#include "reports/fake_printer.hpp"

namespace closewrite {
namespace {

using testing::FakePrinter;

TEST(CliHeldReport, KeepsTheReportAndTellsTheDestinationsStatus) {
    FakePrinter destination;
    HeldReport held(destination);
    // A write needs a claim first. The refused text must also leave no trace in the bytes compared
    // below.
    EXPECT_THROW(held.write("early"), Failure);
    held.claim();
    held.write("page 1\r\n");
    held.release();
    held.claim();
    held.write("page 2\r\n");
    held.release();
    EXPECT_EQ(held.bytes(), "page 1\r\npage 2\r\n");
    EXPECT_EQ(destination.claims, 0);
    EXPECT_EQ(destination.bytes, "");
    destination.statusByte = kPrinterFaultStatus;
    EXPECT_EQ(held.status(), kPrinterFaultStatus);
}

TEST(CliHeldReport, IsDeliveredInOneClaimAndAFailureIsRaisedAfterTheRelease) {
    FakePrinter delivered;
    deliverReport(delivered, "|cat", "the report");
    EXPECT_EQ(delivered.writes, std::vector<std::string>{"the report"});
    EXPECT_EQ(delivered.claims, 1);
    EXPECT_EQ(delivered.releases, 1);

    FakePrinter failing;
    failing.failingWrites = {0};
    EXPECT_THROW(deliverReport(failing, "|cat", "the report"), Failure);
    // The release must already have happened when the exception arrives, or the destination would
    // stay claimed after a failed report.
    EXPECT_EQ(failing.releases, 1);
    EXPECT_FALSE(failing.claimed);
}

// A report that asks for a key fails instead of waiting; pauses and tones take no time.
TEST(CliOffscreenTerminal, NeverWaitsForAKeyAndCountsTheTones) {
    OffscreenTerminal terminal;
    Console console(terminal, terminal, terminal);
    EXPECT_EQ(console.pollKey(), "");
    console.pause(3);
    console.tone(2500, 2);
    EXPECT_EQ(terminal.tones(), 1);
    EXPECT_GE(terminal.now(), Millis(3000));
    EXPECT_THROW(console.waitKey(), Failure);
}

}  // namespace
}  // namespace closewrite
