// The manual page keeps step with the command line: every command and every option the help
// text names is in it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "cli/cli_arguments.hpp"
#include "shell/command_line.hpp"

namespace closewrite {
namespace {

std::string manualPage() {
    std::ifstream in(std::string(CLOSEWRITE_TEST_SOURCE_DIR) + "/../docs/closewrite.1");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ManualPage, NamesEveryCommandAndOption) {
    const std::string page = manualPage();
    ASSERT_FALSE(page.empty());
    const std::string help = usageText("closewrite");
    for (const std::string_view command : cliCommandNames()) {
        const std::string synopsis = ".B closewrite " + std::string(command) + "\n";
        EXPECT_NE(page.find(synopsis), std::string::npos) << command;
        EXPECT_NE(help.find("closewrite " + std::string(command) + " "), std::string::npos)
            << command;
    }
    const std::regex option("(^|[ \\[|])(--?[a-zA-Z][a-zA-Z-]*)");
    int options = 0;
    for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) {
        std::string roff;
        for (const char c : (*it)[2].str()) roff += c == '-' ? "\\-" : std::string(1, c);
        EXPECT_NE(page.find(roff), std::string::npos) << (*it)[2].str();
        ++options;
    }
    EXPECT_GT(options, 10);
}

}  // namespace
}  // namespace closewrite
