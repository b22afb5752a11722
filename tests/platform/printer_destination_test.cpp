/*
 * Checks which destination is chosen for the printer and which kind of port its text then makes.
 */
#include "platform/printer/printer_destination.hpp"

#include <gtest/gtest.h>

#include "platform/printer/command_printer.hpp"
#include "platform/printer/file_printer.hpp"

namespace closewrite {
namespace {

// An empty option or variable counts as not given, just like the null pointer of a variable that
// is not set.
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

// Only a bar at the very start counts, so "dir/a|b" is a file. A bar with nothing or only blanks
// after it still makes a port, but one that reports a fault.
TEST(PrinterDestination, ABarMakesACommandAnythingElseAFile) {
    EXPECT_NE(dynamic_cast<CommandPrinter*>(makePrinterPort("|lp -o raw").get()), nullptr);
    EXPECT_NE(dynamic_cast<FilePrinter*>(makePrinterPort("LPT1.PRN").get()), nullptr);
    EXPECT_NE(dynamic_cast<FilePrinter*>(makePrinterPort("dir/a|b").get()), nullptr);
    EXPECT_EQ(makePrinterPort("|")->status(), kPrinterFaultStatus);
    EXPECT_EQ(makePrinterPort("|  ")->status(), kPrinterFaultStatus);
}

}  // namespace
}  // namespace closewrite
