/*
 * Checks how a command line is split into a command, a report kind, files and options, without
 * running the command. parseArguments takes a line for the whole program, so one that names no
 * command can still be valid; parseCliArguments insists on a command and throws a CliError with a
 * status and a text. The first test fixes the command names and these refusals, and the second
 * runs a table of lines through parseCliArguments and compares the fields it fills.
 */
#include "cli/cli_arguments.hpp"

#include "cli/cli_error.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace closewrite {
namespace {

TEST(CliArguments, TheCommandsAreTheFirstArgumentExactly) {
    // The order counts: the refusal tested below lists the names in the same order, so a new
    // command changes both texts.
    EXPECT_EQ(cliCommandNames(),
              (std::vector<std::string>{"report", "summary", "compare", "schedule", "chart", "new",
                                        "set", "export", "import", "sweep", "fields", "settings"}));
    // Anything else is the program on the terminal, or refused.
    EXPECT_FALSE(parseArguments({"--quiet"}).command);
    // Wrong case, a trailing blank, an empty word and the beginning of summary: none is bent into
    // a command.
    for (const char* word : {"Report", "report ", "", "sum"}) {
        EXPECT_THROW(parseArguments({word, "a.net"}), CliError) << word;
    }
    // The same line that parseArguments accepted above. EXPECT_THROW would not do, because the
    // status and the text are read too.
    try {
        parseCliArguments({"--quiet"});
        ADD_FAILURE();
    } catch (const CliError& error) {
        EXPECT_EQ(error.status(), kCliBadUsage);
        EXPECT_STREQ(error.what(),
                     "expected report, summary, compare, schedule, chart, new, set, export, "
                     "import, sweep, fields or settings (see closewrite --help)");
    }
}

TEST(CliArguments, OptionsAndFilesInAnyOrder) {
    // Fields that a line does not set are expected at their defaults: ReportKind::seller for a
    // command without a report, and an empty printer.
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
        // The names of commands and options are files after the command, or after "--".
        {{"compare", "report", "summary", "--", "--json", "-h"},
         CliCommand::compare,
         ReportKind::seller,
         {"report", "summary", "--json", "-h"},
         false,
         ""},
        {{"report", "--", "buyer", "a.net"},
         CliCommand::report,
         ReportKind::buyer,
         {"a.net"},
         false,
         ""},
        // A destination that looks like an option, the last one given winning.
        {{"report", "seller", "a.net", "--printer", "-", "--printer", "--json"},
         CliCommand::report,
         ReportKind::seller,
         {"a.net"},
         false,
         "--json"},
        {{"report", "seller", "a.net", "--printer", "-"},
         CliCommand::report,
         ReportKind::seller,
         {"a.net"},
         false,
         "-"},
    };
    // The second argument names the case in a failure, so a new case needs at least two.
    for (const Case& c : cases) {
        const CliArguments line = parseCliArguments(c.arguments);
        EXPECT_EQ(line.command, c.command) << c.arguments[1];
        EXPECT_EQ(line.report, c.report) << c.arguments[1];
        EXPECT_EQ(line.files, c.files) << c.arguments[1];
        EXPECT_EQ(line.json, c.json) << c.arguments[1];
        EXPECT_EQ(line.printer, c.printer) << c.arguments[1];
    }
}

}  // namespace
}  // namespace closewrite
