#pragma once

#include <cstdint>
#include <string_view>

namespace closewrite {

// Status bytes as the PC BIOS printer service gives them: 0x90 is an idle printer (not busy,
// selected); a destination that cannot be opened for writing reads as an I/O error with the
// printer not selected.
inline constexpr std::uint8_t kPrinterIdleStatus = 0x90;
inline constexpr std::uint8_t kPrinterFaultStatus = 0x08;

// The one printer (LPT1) as the reports see it: a status byte, and between a claim and its
// release a byte stream that reaches the destination unchanged, in order and at once. Failures
// are raised as Failure(FailureKind::other).
class PrinterPort {
  public:
    virtual ~PrinterPort() = default;

    virtual std::uint8_t status() = 0;
    // Opens the destination for one report.
    virtual void claim() = 0;
    virtual void write(std::string_view bytes) = 0;
    // Ends the report and closes the destination; without a claim it does nothing.
    virtual void release() = 0;
};

}  // namespace closewrite
