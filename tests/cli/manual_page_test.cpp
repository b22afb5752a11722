// The manual page and the README keep step with the command line's declaration: every command,
// with its example, and every option of the program and of each command.
#include <gtest/gtest.h>

#include <CLI/App.hpp>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/argument_parser.hpp"

namespace closewrite {
namespace {

// Reads a file by its path from the directory above the tests. A file that can't be opened gives
// an empty text, not an error, so callers must check for that where it matters.
std::string sourceFile(const std::string& name) {
    std::ifstream in(std::string(CLOSEWRITE_TEST_SOURCE_DIR) + "/../" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// As roff writes it: each hyphen escaped.
std::string roff(const std::string& text) {
    std::string escaped;
    for (const char c : text) escaped += c == '-' ? "\\-" : std::string(1, c);
    return escaped;
}

// With a filter CLI11 returns the declared subcommands that pass it, here all of them; without one
// it would return just those met in a parse.
std::vector<const CLI::App*> commandsOf(const CLI::App& app) {
    return app.get_subcommands([](const CLI::App*) { return true; });
}

// The names an option is typed by: "--printer", "-q" ...
std::vector<std::string> namesOf(const CLI::Option& option) {
    std::vector<std::string> names;
    for (const std::string& name : option.get_lnames()) names.push_back("--" + name);
    for (const std::string& name : option.get_snames()) names.push_back("-" + name);
    return names;
}

TEST(ManualPage, NamesEveryCommandAndOptionOfTheDeclaration) {
    const std::string page = sourceFile("docs/closewrite.1");
    ASSERT_FALSE(page.empty());
    const ArgumentParser parser;
    const CLI::App& program = parser.declaration();
    // The program itself comes first, so that its global options are checked like those of its
    // commands.
    std::vector<const CLI::App*> apps = {&program};
    for (const CLI::App* command : commandsOf(program)) {
        // Each command must stand in two places: on a synopsis line that ends after its name, and
        // as the heading of its own description.
        EXPECT_NE(page.find(".B closewrite " + command->get_name() + "\n"), std::string::npos)
            << command->get_name();
        EXPECT_NE(page.find(".BI \"" + command->get_name() + " "), std::string::npos)
            << "COMMANDS lacks " << command->get_name();
        apps.push_back(command);
    }
    EXPECT_EQ(apps.size(), 13u);
    int options = 0;
    for (const CLI::App* app : apps) {
        for (const CLI::Option* option : app->get_options()) {
            // Positional arguments have no dashed name to look for.
            if (option->get_positional()) continue;
            for (const std::string& name : namesOf(*option)) {
                EXPECT_NE(page.find(roff(name)), std::string::npos)
                    << app->get_name() << " " << name;
                // Counts names, not options: one with a long and a short form adds two.
                ++options;
            }
        }
    }
    // Guards against an empty pass: had the declaration yielded no options, the loop above would
    // have checked nothing and still succeeded.
    EXPECT_GT(options, 30);
}

TEST(ManualPage, TheManualPageAndTheReadmeShowEachCommandsExample) {
    const std::string page = sourceFile("docs/closewrite.1");
    const std::string readme = sourceFile("README.md");
    // If the section is missing, find returns npos and substr throws, which fails the test.
    const std::string examples = page.substr(page.find(".SH EXAMPLES"));
    const ArgumentParser parser;
    for (const CLI::App* command : commandsOf(parser.declaration())) {
        const std::string example = command->get_footer();
        EXPECT_TRUE(example.starts_with("closewrite " + command->get_name() + " ")) << example;
        // The manual page holds the example with its hyphens escaped, the README holds it as
        // typed. The newline keeps a longer command line from matching.
        EXPECT_NE(examples.find(roff(example) + "\n"), std::string::npos) << example;
        EXPECT_NE(readme.find(example + "\n"), std::string::npos) << example;
    }
}

}  // namespace
}  // namespace closewrite
