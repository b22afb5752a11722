// The help texts made from the command line's declaration: each fits the 80-column terminal and
// shows its command's example.
#include <gtest/gtest.h>

#include <CLI/App.hpp>
#include <sstream>

#include "cli/argument_parser.hpp"

namespace closewrite {
namespace {

TEST(HelpText, EveryHelpFitsEightyColumnsAndShowsItsExamples) {
    const ArgumentParser parser;
    std::vector<std::vector<std::string>> lines = {{"--help"}};
    std::vector<std::string> examples;
    for (const CLI::App* command :
         parser.declaration().get_subcommands([](const CLI::App*) { return true; })) {
        lines.push_back({command->get_name(), "--help"});
        examples.push_back("\n  " + command->get_footer() + "\n");
    }
    std::string program;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string help = parseArguments(lines[i]).help;
        if (i == 0) program = help;
        std::istringstream rows(help);
        for (std::string row; std::getline(rows, row);) {
            EXPECT_LE(row.size(), 80u) << lines[i].front() << ": " << row;
        }
        if (i > 0) {
            EXPECT_NE(help.find("\nExample:" + examples[i - 1]), std::string::npos) << help;
            EXPECT_NE(program.find(examples[i - 1]), std::string::npos) << examples[i - 1];
        }
    }
    EXPECT_EQ(lines.size(), 15u);
}

// The usage of a command names its options, however long: a usage too long for a line goes on
// on the next, under the command's operands.
TEST(HelpText, TheUsageOfTheCommandsThatWriteAWorksheetShowsWait) {
    const std::pair<const char*, const char*> usages[] = {
        {"new",
         "Usage: closewrite new OUT.net [FIELD=VALUE ...] [--force] [--diff]\n"
         "                      [--wait SECONDS]\n"},
        {"set",
         "Usage: closewrite set FILE.net FIELD=VALUE ... [-o OUT.net] [--force] [--diff]\n"
         "                      [--wait SECONDS]\n"},
        {"import", "Usage: closewrite import FILE.json OUT.net [--force] [--wait SECONDS]\n"},
        {"settings", "Usage: closewrite settings [NAME=VALUE ...] [--wait SECONDS]\n"},
    };
    const std::string program = parseArguments({"--help"}).help;
    for (const auto& [command, usage] : usages) {
        const std::string help = parseArguments({command, "--help"}).help;
        EXPECT_EQ(help.substr(0, help.find("\n\n") + 1), usage) << command;
        // The program's usage shows the same lines under its own.
        const std::string form = "       " + std::string(usage).substr(7);
        EXPECT_NE(program.find("\n" + form), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace closewrite
