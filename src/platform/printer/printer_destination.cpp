#include "platform/printer/printer_destination.hpp"

#include "platform/printer/command_printer.hpp"
#include "platform/printer/file_printer.hpp"
#include "platform/printer/pdf_printer.hpp"

namespace closewrite {

std::string printerDestination(const std::string& option, const char* environment) {
    if (!option.empty()) return option;
    if (environment != nullptr && *environment != '\0') return environment;
    return kDefaultPrinterFile;
}

std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination) {
    if (!destination.empty() && destination.front() == '|') {
        return std::make_unique<CommandPrinter>(destination.substr(1));
    }
    if (isPdfDestination(destination)) return std::make_unique<PdfPrinter>(destination);
    return std::make_unique<FilePrinter>(destination);
}

}  // namespace closewrite
