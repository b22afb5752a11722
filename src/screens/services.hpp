#pragma once

#include <string>

#include "platform/file_system.hpp"
#include "platform/printer/printer_destination.hpp"
#include "platform/printer/printer_port.hpp"

namespace closewrite {

// What a screen reaches outside the program through: the files of its directory and LPT1.
struct Services {
    explicit Services(FileSystem& files) : files(files) {}

    FileSystem& files;
    PrinterPort* printer = nullptr;  // LPT1; none means a printer that is never ready
    // Where the printer's bytes go, as named: a file, a .pdf file or "|COMMAND".
    std::string printerDestination = kDefaultPrinterFile;
    // A report of this run has reached the printer: a PDF holds this run's reports from then on.
    bool printedThisRun = false;
};

}  // namespace closewrite
