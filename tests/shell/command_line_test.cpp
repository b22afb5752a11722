#include "shell/command_line.hpp"

#include <gtest/gtest.h>

namespace closewrite {
namespace {

TEST(CommandLine, Options) {
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
    EXPECT_TRUE(parseCommandLine({"-h"}).help);
    EXPECT_TRUE(parseCommandLine({"--version"}).version);
    EXPECT_TRUE(parseCommandLine({"--quiet"}).quiet);
    const CommandLine none = parseCommandLine({});
    EXPECT_FALSE(none.help || none.version || none.quiet);
    EXPECT_EQ(none.error, "");
    EXPECT_EQ(parseCommandLine({"--quiet", "--bogus"}).error, "unknown argument '--bogus'");
    EXPECT_EQ(versionText(), "closewrite 1.45\n");
    EXPECT_NE(usageText("closewrite").find("Usage: closewrite [--quiet]"), std::string::npos);
}

}  // namespace
}  // namespace closewrite
