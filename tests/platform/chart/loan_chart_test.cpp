// The chart drawn from plain values, at the edges of what a worksheet can hold.
#include "platform/chart/loan_chart.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/chart/chart_files.hpp"

namespace closewrite {
namespace {

// Only the last ending counts and its case does not, so "x.y.Pdf" is a PDF. A name that is nothing
// but an ending, such as ".pdf" or "svg", has no format, nor has "a.pdf/".
TEST(LoanChart, TheFormatIsTheFileEnding) {
    struct Case {
        const char* name;
        std::optional<ChartFormat> format;
    };
    for (const Case& c : {Case{"a.svg", ChartFormat::svg}, Case{"dir/A.PNG", ChartFormat::png},
                          Case{"x.y.Pdf", ChartFormat::pdf}, Case{"a.svgz", std::nullopt},
                          Case{"svg", std::nullopt}, Case{".pdf", std::nullopt},
                          Case{"a.pdf/", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(chartFormatOf(c.name), c.format) << c.name;
    }
}

// Amounts are in cents. At 12% a year one month costs 1%, so 100000 owed bears 1000 of interest,
// and the single payment of 101000 clears the loan.
LoanChart oneMonthLoan() {
    LoanChart chart;
    chart.title = "$1,000.00 at 12.000% for 1 month, payment $1,010.00";
    chart.loanAmount = 100000;
    chart.schedule = {{1, 101000, 1000, 100000, 0, 0}};
    return chart;
}

TEST(LoanChart, AnyWorksheetDrawsInEveryFormat) {
    LoanChart crowded = oneMonthLoan();
    crowded.subtitle = "Ünïcode ☺ and a long subtitle that runs on and on across the page";
    for (int i = 0; i < 20; ++i) {
        const std::string label =
            i % 3 == 0 ? "" : "Other: A NAME OF FIFTEEN CH " + std::to_string(i);
        // Amounts run from below zero (i under 5) through zero at i = 5 to large ones, and every
        // third label is empty.
        crowded.sellerCosts.push_back({label, Cents{i - 5} * 123456789});
        crowded.buyerCosts.push_back({label, i == 7 ? 999999999999999 : -i});
    }
    crowded.sellersNetProceeds = -123456;
    crowded.buyersCashAtClosing = 999999999999999;
    LoanChart noCosts = oneMonthLoan();
    noCosts.withExtra = noCosts.schedule;
    LoanChart noRows = oneMonthLoan();
    // With no rows and no loan amount there is nothing to scale the drawing by, which must not
    // keep it from being drawn.
    noRows.schedule.clear();
    noRows.loanAmount = 0;
    for (const LoanChart* chart : {&crowded, &noCosts, &noRows}) {
        const auto svg = testing::parseXml(drawChart(*chart, ChartFormat::svg));
        // This stops the test when the XML is not well-formed, since the next line reads the
        // parsed root.
        ASSERT_TRUE(svg);
        EXPECT_EQ(svg->attributes.at("width"), "792pt");
        EXPECT_TRUE(drawChart(*chart, ChartFormat::png).starts_with("\x89PNG\r\n\x1a\n"));
        const std::string pdf = drawChart(*chart, ChartFormat::pdf);
        EXPECT_TRUE(pdf.starts_with("%PDF-"));
        EXPECT_NE(pdf.find("/MediaBox [ 0 0 792 612 ]"), std::string::npos);
    }
}

}  // namespace
}  // namespace closewrite
