#pragma once

#include <cairo.h>

#include <filesystem>
#include <vector>

#include "platform/pdf/printed_page.hpp"

namespace closewrite {

// Draws one laid-out page on a context whose units are points, in the monospaced face (from
// namedFontFace(kPrintedPageFamily)), each character advancing exactly 1/pitch inch.
void drawPrintedPage(cairo_t* cr, const PrintedPage& page, const PaperLayout& paper,
                     cairo_font_face_t* face);

// Writes laid-out pages as a PDF in DejaVu Sans Mono (asked for by name), replacing the
// target as replaceFile does (platform/file_system.hpp): whole or not at all, through a symbolic
// link, keeping the mode. A failure (the face not installed among them) raises the program's
// Failure.
void writePdf(const std::vector<PrintedPage>& pages, const std::filesystem::path& target,
              const PaperLayout& paper = PaperLayout{});

}  // namespace closewrite
