// The options of the program on the terminal, read by the one parser of the command line.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_arguments.hpp"
#include "cli/cli_error.hpp"
#include "cli/cli_main.hpp"
#include "shell/command_line.hpp"
#include "support/temp_dir.hpp"

namespace closewrite {
namespace {

// Lines without a command, each with the flags and the destination it must give. A repeated
// --printer keeps the last value, the value may follow as the next argument or after an equals
// sign, and it is passed on as typed, even when it starts with a bar or is a lone dash.
TEST(CommandLine, Options) {
    struct Case {
        std::vector<std::string> arguments;
        bool help, version, quiet;
        std::string printer;
    };
    const Case cases[] = {
        {{}, false, false, false, ""},
        {{"--help"}, true, false, false, ""},
        {{"-h"}, true, false, false, ""},
        {{"--version"}, false, true, false, ""},
        {{"-V"}, false, true, false, ""},
        {{"--quiet"}, false, false, true, ""},
        {{"-q", "--printer", "out.prn"}, false, false, true, "out.prn"},
        {{"--printer=|lp -o raw", "--quiet"}, false, false, true, "|lp -o raw"},
        {{"--printer", "a.prn", "--printer", "b.prn"}, false, false, false, "b.prn"},
        {{"--printer", "-"}, false, false, false, "-"},  // refused by the program, not the parser
        {{"--quiet", "--"}, false, false, true, ""},
    };
    for (const Case& c : cases) {
        const ParsedArguments line = parseArguments(c.arguments);
        // Calling front() on an empty list is undefined, so the case without arguments needs a
        // label of its own.
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_FALSE(line.command) << shown;
        // The parser hands back the help as text, and a text that is not empty means that help was
        // asked for.
        EXPECT_EQ(!line.help.empty(), c.help) << shown;
        EXPECT_EQ(line.version, c.version) << shown;
        EXPECT_EQ(line.program.quiet, c.quiet) << shown;
        EXPECT_EQ(line.program.printer, c.printer) << shown;
    }
    EXPECT_TRUE(
        parseArguments({"--help"})
            .help.starts_with(
                "Usage: closewrite [--quiet] [--printer DEST]\n"
                "       closewrite report seller|buyer|fha|schedule FILE.net [--printer DEST]\n"));
    EXPECT_EQ(versionText(), "closewrite 1.45\n");
}

TEST(CommandLine, WhatCannotBeUnderstoodIsOneLineThatSaysWhereHelpIs) {
    // A near miss gets a suggestion, whether in case (Report) or in its letters (sumary,
    // --pritner), while bogus gets none. After a command the message also names that command.
    // Behind a bare -- even report is not taken as the command. A destination that is absent and
    // one that is empty give the same message, and a command has to stand before the options.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--quiet", "--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"bogus"}, "unknown command 'bogus'"},
        {{"Report", "seller", "a.net"}, "unknown command 'Report' (did you mean report?)"},
        {{"sumary", "x.net"}, "unknown command 'sumary' (did you mean summary?)"},
        {{"--pritner", "a.prn"}, "unknown option '--pritner' (did you mean --printer?)"},
        {{"report", "seller", "a.net", "--pritner", "a.prn"},
         "unknown option '--pritner' for report (did you mean --printer?)"},
        {{"sweep", "a.net", "salePrice=1:2:1", "--jsno"},
         "unknown option '--jsno' for sweep (did you mean --json?)"},
        {{"--", "report"}, "unknown command 'report'"},
        {{"--printer"}, "--printer needs a destination (a file, a .pdf file or |COMMAND)"},
        {{"--printer="}, "--printer needs a destination (a file, a .pdf file or |COMMAND)"},
        {{"--printer=", "--quiet"},
         "--printer needs a destination (a file, a .pdf file or |COMMAND)"},
        {{"--quiet", "--printer", ""},
         "--printer needs a destination (a file, a .pdf file or |COMMAND)"},
        {{"--quiet", "report", "seller", "a.net"},
         "the command report comes first, before '--quiet'"},
    };
    for (const auto& [arguments, message] : cases) {
        try {
            parseArguments(arguments);
            // Reached only when the parser accepts the line, which is itself a failure.
            ADD_FAILURE() << message;
        } catch (const CliError& error) {
            EXPECT_EQ(error.status(), kCliBadUsage);
            // The pointer to the help is the same for each message, so the table leaves it out.
            EXPECT_EQ(error.what(), message + " (see closewrite --help)");
        }
    }
}

// The help and the version are written and the program not run; its own line comes back.
TEST(CommandLine, HelpAndVersionAreWrittenTheProgramsLineComesBack) {
    testing::TempDir dir;
    FileSystem files(dir.path());
    for (const char* option : {"--help", "--version"}) {
        std::ostringstream out, err;
        CommandLine program;
        EXPECT_EQ(runCommandLine({option}, {files}, out, err, program), kCliDone) << option;
        EXPECT_EQ(out.str().empty(), false) << option;
        // A stream without a buffer is in a failed state from the start, so the text cannot be
        // written and the status must say so instead of reporting success.
        std::ostream closed(nullptr);
        EXPECT_EQ(runCommandLine({option}, {files}, closed, err, program), kCliNotWritten);
    }
    std::ostringstream out, err;
    CommandLine program;
    // No status means that the command line has not finished the run: the caller goes on to the
    // program with the options now in its CommandLine.
    EXPECT_EQ(runCommandLine({"--printer", "x.pdf", "-q"}, {files}, out, err, program),
              std::nullopt);
    EXPECT_EQ(program.printer, "x.pdf");
    EXPECT_TRUE(program.quiet);
    // Checked before the next call because that call reuses both streams, and its error text is
    // compared whole.
    EXPECT_EQ(out.str() + err.str(), "");
    EXPECT_EQ(runCommandLine({"--bogus"}, {files}, out, err, program), kCliBadUsage);
    EXPECT_EQ(err.str(), "closewrite: unknown option '--bogus' (see closewrite --help)\n");
    // Parsing a destination must not create it, so x.pdf does not exist yet.
    EXPECT_EQ(dir.listing(), "");
}

}  // namespace
}  // namespace closewrite
