#include "platform/printer/pdf_printer.hpp"

#include <sys/stat.h>

#include "platform/pdf/pdf_writer.hpp"
#include "platform/printer/printer_folder.hpp"

namespace closewrite {

bool isPdfDestination(const std::string& destination) {
    if (destination.size() < 4 || destination.front() == '|') return false;
    std::string tail = destination.substr(destination.size() - 4);
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".pdf";
}

std::uint8_t PdfPrinter::status() {
    struct stat info {};
    if (::stat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return kPrinterFaultStatus;
    return folderTakesNewFile(path_) ? kPrinterIdleStatus : kPrinterFaultStatus;
}

void PdfPrinter::claim() {
    report_.clear();
    claimed_ = true;
}

void PdfPrinter::write(std::string_view bytes) {
    if (claimed_) report_.append(bytes);
}

void PdfPrinter::release() {
    if (!claimed_) return;
    claimed_ = false;
    const std::string report = std::move(report_);
    report_.clear();
    // A claim that printed nothing (the agent declined) leaves no empty PDF behind.
    if (report.empty()) return;
    // Every report of the run, this one as its last pages; a report whose file could not be
    // written is still among them the next time.
    for (PrintedPage& page : layOutPrinterStream(report)) pages_.push_back(std::move(page));
    writePdf(pages_, path_);
}

}  // namespace closewrite
