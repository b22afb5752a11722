#pragma once

#include <string>
#include <string_view>

#include "platform/printer/printer_port.hpp"

namespace closewrite {

// Sends a whole report to the destination as one claim, write and release. When that fails, a
// file the report was being appended to is cut back to its length before (removed when the
// report created it), so that no part of the report stays there; then the failure is raised
// again. Devices, pipes, PDF files (replaced only once written whole) and commands are left as
// they are.
void deliverReport(PrinterPort& port, const std::string& destination, std::string_view bytes);

}  // namespace closewrite
