#pragma once

#include <filesystem>
#include <vector>

#include "platform/pdf/printed_page.hpp"

namespace closewrite {

// Writes laid-out pages as a PDF in a monospaced font (found through fontconfig). The file is
// written beside the target under a temporary name and renamed over it only once it is whole;
// a failure raises the program's Failure and leaves an existing file as it was.
void writePdf(const std::vector<PrintedPage>& pages, const std::filesystem::path& target,
              const PaperLayout& paper = PaperLayout{});

}  // namespace closewrite
