#pragma once

#include <memory>
#include <string>

#include "platform/printer/command_printer.hpp"
#include "platform/printer/printer_port.hpp"

namespace closewrite {

// Where the printer's bytes go when neither --printer nor CLOSEWRITE_PRINTER names a place: a
// file in the current directory.
inline constexpr const char* kDefaultPrinterFile = "LPT1.PRN";
inline constexpr const char* kPrinterEnvironmentVariable = "CLOSEWRITE_PRINTER";
// The destination that means standard output (for the commands; the screen program refuses it).
inline constexpr const char* kStandardOutputDestination = "-";

// The destination in force: the --printer option when given, else the environment variable when
// set and not empty (pass nullptr when it is not set), else the default file.
std::string printerDestination(const std::string& option, const char* environment);

// The port for a destination: "|COMMAND" runs COMMAND through /bin/sh -c for each report, a
// name ending in ".pdf" gets each report as a PDF, "-" is standard output, any other text is the
// path of a file that each report is appended to. A command runs with the given limits.
std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination,
                                             CommandPrinterLimits commandLimits = {});

}  // namespace closewrite
