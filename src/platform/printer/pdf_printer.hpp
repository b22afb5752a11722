#pragma once

#include <filesystem>
#include <string>

#include "platform/printer/printer_port.hpp"

namespace closewrite {

// A printer whose sheets come out as a PDF file: the bytes of one report (from the claim to the
// release) are laid out as the printer would print them and written as one PDF, which replaces
// the file only once it is whole.
class PdfPrinter : public PrinterPort {
  public:
    explicit PdfPrinter(std::filesystem::path path) : path_(std::move(path)) {}

    // Idle when the PDF can be written: its folder exists and can be written, and the name is
    // not a folder.
    std::uint8_t status() override;
    void claim() override;
    void write(std::string_view bytes) override;
    void release() override;

  private:
    std::filesystem::path path_;
    std::string report_;
    bool claimed_ = false;
};

// Whether a printer destination names a PDF file (it ends in ".pdf", in any case).
bool isPdfDestination(const std::string& destination);

}  // namespace closewrite
