/*
 * Checks against a fake printer that a report goes out as one write inside one claim, and that a
 * failing write still releases the claim before Failure reaches the caller.
 */
#include "cli/report_delivery.hpp"

#include <gtest/gtest.h>

#include "base/failure.hpp"
#include "reports/fake_printer.hpp"

namespace closewrite {
namespace {

using testing::FakePrinter;

TEST(CliReportDelivery, IsDeliveredInOneClaimAndAFailureIsRaisedAfterTheRelease) {
    FakePrinter delivered;
    deliverReport(delivered, "|cat", "the report");
    EXPECT_EQ(delivered.writes, std::vector<std::string>{"the report"});
    EXPECT_EQ(delivered.claims, 1);
    EXPECT_EQ(delivered.releases, 1);

    FakePrinter failing;
    // The report is a single write, so number 0 is the one to fail.
    failing.failingWrites = {0};
    EXPECT_THROW(deliverReport(failing, "|cat", "the report"), Failure);
    EXPECT_EQ(failing.releases, 1);
    EXPECT_FALSE(failing.claimed);
}

}  // namespace
}  // namespace closewrite
