#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/printer/printer_port.hpp"

namespace closewrite {

// The printer a command-line report prints on: it has the status of the destination, and keeps
// the report's bytes (from the claims to the releases) in memory, so that the destination gets
// the report only once it is whole.
class HeldReport : public PrinterPort {
  public:
    explicit HeldReport(PrinterPort& destination) : destination_(destination) {}

    std::uint8_t status() override { return destination_.status(); }
    void claim() override { claimed_ = true; }
    void write(std::string_view bytes) override;
    void release() override { claimed_ = false; }

    const std::string& bytes() const { return bytes_; }

  private:
    PrinterPort& destination_;
    std::string bytes_;
    bool claimed_ = false;
};

// Sends a whole report to the destination as one claim, write and release. When that fails, a
// file the report was being appended to is cut back to its length before (removed when the
// report created it), so that no part of the report stays there; then the failure is raised
// again. Devices, pipes, PDF files (replaced only once written whole) and commands are left as
// they are.
void deliverReport(PrinterPort& port, const std::string& destination, std::string_view bytes);

}  // namespace closewrite
