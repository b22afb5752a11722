#include "cli/cli_arguments.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace closewrite {
namespace {

TEST(CliArguments, TheCommandsAreTheFirstArgumentExactly) {
    for (const char* word : {"report", "summary", "compare", "schedule", "chart"}) {
        EXPECT_TRUE(isCliCommand(word));
    }
    for (const char* word : {"Report", "--quiet", "report ", "", "sum"}) {
        EXPECT_FALSE(isCliCommand(word)) << word;
    }
}

TEST(CliArguments, OptionsAndFilesInAnyOrder) {
    struct Case {
        std::vector<std::string> arguments;
        CliCommand command;
        ReportKind report;
        std::vector<std::string> files;
        bool json;
        std::string printer;
    };
    const Case cases[] = {
        {{"report", "buyer", "a.net", "--printer", "x.pdf"},
         CliCommand::report,
         ReportKind::buyer,
         {"a.net"},
         false,
         "x.pdf"},
        {{"report", "--printer=|lp -o raw", "schedule", "a.net"},
         CliCommand::report,
         ReportKind::schedule,
         {"a.net"},
         false,
         "|lp -o raw"},
        {{"report", "fha", "a.net"}, CliCommand::report, ReportKind::fha, {"a.net"}, false, ""},
        {{"report", "seller", "--", "--a.net"},
         CliCommand::report,
         ReportKind::seller,
         {"--a.net"},
         false,
         ""},
        {{"summary", "--json", "a b.net"},
         CliCommand::summary,
         ReportKind::seller,
         {"a b.net"},
         true,
         ""},
        {{"summary", "-"}, CliCommand::summary, ReportKind::seller, {"-"}, false, ""},
        {{"compare", "a.net", "b.net", "c.net", "--json"},
         CliCommand::compare,
         ReportKind::seller,
         {"a.net", "b.net", "c.net"},
         true,
         ""},
    };
    for (const Case& c : cases) {
        const CliArguments line = parseCliArguments(c.arguments);
        EXPECT_EQ(line.command, c.command) << c.arguments[1];
        EXPECT_EQ(line.report, c.report) << c.arguments[1];
        EXPECT_EQ(line.files, c.files) << c.arguments[1];
        EXPECT_EQ(line.json, c.json) << c.arguments[1];
        EXPECT_EQ(line.printer, c.printer) << c.arguments[1];
        EXPECT_FALSE(line.help);
    }
}

}  // namespace
}  // namespace closewrite
