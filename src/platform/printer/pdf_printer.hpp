#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pdf/printed_page.hpp"
#include "platform/printer/printer_port.hpp"

namespace closewrite {

// A printer whose sheets come out as a PDF file: the bytes of one report (from the claim to the
// release) are laid out as the printer would print them. The file holds every report this
// printer has printed, in order, each starting on a new page: it is written whole after each
// report and replaces the file only once it is whole. The first report starts the file afresh.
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
    // The pages of the reports printed so far.
    std::vector<PrintedPage> pages_;
};

// Whether a printer destination names a PDF file (it ends in ".pdf", in any case).
bool isPdfDestination(const std::string& destination);

}  // namespace closewrite
