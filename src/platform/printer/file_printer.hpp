#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/printer/printer_port.hpp"

namespace closewrite {

// A printer that is a file (or a device such as /dev/usb/lp0, or a named pipe): each report is
// appended to it. The file is opened by the claim and closed by the release, and every write goes
// straight to it, so nothing waits in a buffer between reports. A device or pipe that takes no
// byte for `stall` fails the write, as a printer that is off line times out.
class FilePrinter : public PrinterPort {
  public:
    explicit FilePrinter(std::filesystem::path path,
                         std::chrono::milliseconds stall = std::chrono::seconds(10))
        : path_(std::move(path)), stall_(stall) {}
    // A printer on a descriptor the program already has open (its standard output), which it
    // writes to as it stands and never closes; `name` names it in failures.
    struct OpenDescriptor {
        int fd;
        std::string name;
    };
    explicit FilePrinter(OpenDescriptor descriptor,
                         std::chrono::milliseconds stall = std::chrono::seconds(10))
        : path_(std::move(descriptor.name)), stall_(stall), borrowed_(descriptor.fd) {}
    ~FilePrinter() override;
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    // Idle when the file can be opened for writing, or created in its folder; the check itself
    // creates nothing.
    std::uint8_t status() override;
    void claim() override;
    void write(std::string_view bytes) override;
    void release() override;

  private:
    std::filesystem::path path_;
    std::chrono::milliseconds stall_;
    int borrowed_ = -1;
    int fd_ = -1;
};

}  // namespace closewrite
