#pragma once

#include "platform/file_system.hpp"
#include "platform/printer/printer_port.hpp"

namespace closewrite {

// What a screen reaches outside the program through: the files of its directory and LPT1.
struct Services {
    explicit Services(FileSystem& files) : files(files) {}

    FileSystem& files;
    PrinterPort* printer = nullptr;  // LPT1; none means a printer that is never ready
};

}  // namespace closewrite
