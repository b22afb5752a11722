/*
 * Settles on one destination string, then picks the port class from that string's form alone.
 */
#include "platform/printer/printer_destination.hpp"

#include <unistd.h>

#include "platform/printer/file_printer.hpp"
#include "platform/printer/pdf_printer.hpp"

namespace closewrite {

std::string printerDestination(const std::string& option, const char* environment) {
    if (!option.empty()) return option;
    if (environment != nullptr && *environment != '\0') return environment;
    return kDefaultPrinterFile;
}

std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination,
                                             CommandPrinterLimits commandLimits) {
    if (!destination.empty() && destination.front() == '|') {
        // Drops the bar: "|lp -s" passes on "lp -s", and "|" alone passes an empty command.
        return std::make_unique<CommandPrinter>(destination.substr(1), commandLimits);
    }
    if (destination == kStandardOutputDestination) {
        return std::make_unique<FilePrinter>(
            FilePrinter::OpenDescriptor{STDOUT_FILENO, "standard output"});
    }
    // This test must come before the fallback, which accepts any text: "out.PDF" would otherwise
    // be treated as an ordinary file.
    if (isPdfDestination(destination)) return std::make_unique<PdfPrinter>(destination);
    return std::make_unique<FilePrinter>(destination);
}

}  // namespace closewrite
