#include "reports/schedule_pages.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/failure.hpp"
#include "reports/report_fixture.hpp"

namespace closewrite {
namespace {

using testing::ReportScenario;

// 85000 at 7.5 % for 15 years: 787.96 a month (worked out apart from this code).
ReportScenario fifteenYears() {
    ReportScenario s;
    s.w.loanAmount = 85000;
    s.w.interestRate = 7.5f;
    s.w.termYears = 15;
    s.w.monthlyPrincipalInterest = 787.96f;
    s.w.buyerName = "JOHN BUYER";
    s.settings.agentName = "JANE AGENT";
    return s;
}

TEST(ReportSchedule, EveryPaymentAndSummaryBetweenTheSetupAndTheFormFeed) {
    ReportScenario s = fifteenYears();
    const std::string bytes = s.keep(renderSchedule(s.w, s.settings));
    // Set-up (2 lines), header (18), 180 payments, 15 summaries of 7 lines, the form feed.
    ASSERT_EQ(s.lines.size(), 2u + 18u + 180u + 15u * 7u + 1u);
    EXPECT_EQ(s.lines[0], "\x12\r\n");
    EXPECT_EQ(s.lines[2 + 5], std::string(34, ' ') + "03-14-2024\r\n");
    EXPECT_EQ(s.lines[2 + 7],
              "      PREPARED BY: JANE AGENT                                           \r\n");
    // The first payment: 531.25 of interest on 85000, 256.71 of principal, each in its 11
    // places of the payment picture.
    EXPECT_EQ(s.lines[2 + 18], std::string(10, ' ') + "1" + std::string(9, ' ') + "85000.000" +
                                   std::string(7, ' ') + "531.250" + std::string(7, ' ') +
                                   "256.710" + std::string(7, ' ') + "531.250 \r\n");
    EXPECT_EQ(s.lines.back(), "\x0c\r\n");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x0c'), 1);
}

TEST(ReportSchedule, PaymentsStopWhenAskedAndAFigureOutOfRangeRaises) {
    ReportScenario s = fifteenYears();
    ReportText text;
    ReportWriter out(text, s.w, s.settings);
    int asked = 0;
    printSchedulePayments(out, [&] { return ++asked < 3; });
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(text.take().size(), 3u);

    // Interest of 5000 % a year on 3e38 is beyond a single.
    s.w.loanAmount = 3e38f;
    s.w.interestRate = 5000;
    s.w.monthlyPrincipalInterest = 1;
    EXPECT_THROW(renderSchedule(s.w, s.settings), Failure);
}

}  // namespace
}  // namespace closewrite
