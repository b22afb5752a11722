#include "platform/printer/printer_destination.hpp"

#include <gtest/gtest.h>

#include "platform/printer/command_printer.hpp"
#include "platform/printer/file_printer.hpp"
#include "shell/command_line.hpp"

namespace closewrite {
namespace {

TEST(PrinterDestination, OptionWinsOverTheEnvironmentOverTheDefault) {
    struct Case {
        std::string option;
        const char* environment;
        std::string destination;
    };
    const Case cases[] = {
        {"out.prn", "|lp", "out.prn"},
        {"", "|lp -o raw", "|lp -o raw"},
        {"", "", "LPT1.PRN"},
        {"", nullptr, "LPT1.PRN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printerDestination(c.option, c.environment), c.destination);
    }
}

TEST(PrinterDestination, ABarMakesACommandAnythingElseAFile) {
    EXPECT_NE(dynamic_cast<CommandPrinter*>(makePrinterPort("|lp -o raw").get()), nullptr);
    EXPECT_NE(dynamic_cast<FilePrinter*>(makePrinterPort("LPT1.PRN").get()), nullptr);
    EXPECT_NE(dynamic_cast<FilePrinter*>(makePrinterPort("dir/a|b").get()), nullptr);
    EXPECT_EQ(makePrinterPort("|")->status(), kPrinterFaultStatus);
    EXPECT_EQ(makePrinterPort("|  ")->status(), kPrinterFaultStatus);
}

TEST(PrinterDestination, CommandLineOption) {
    const std::pair<std::vector<std::string>, std::string> given[] = {
        {{"--printer", "out.prn"}, "out.prn"},
        {{"--printer=|lp -o raw", "--quiet"}, "|lp -o raw"},
        {{"--quiet"}, ""},
    };
    for (const auto& [arguments, printer] : given) {
        const CommandLine line = parseCommandLine(arguments);
        EXPECT_EQ(line.printer, printer);
        EXPECT_EQ(line.error, "");
    }
    for (const char* wrong : {"--printer", "--printer="}) {
        EXPECT_EQ(parseCommandLine({wrong}).error,
                  "--printer needs a destination (a file, or |COMMAND)");
    }
    EXPECT_NE(usageText("closewrite").find("--printer DEST"), std::string::npos);
}

}  // namespace
}  // namespace closewrite
