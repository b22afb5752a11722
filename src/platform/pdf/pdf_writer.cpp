#include "platform/pdf/pdf_writer.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/drawing/cairo_type.hpp"
#include "platform/file_system.hpp"
#include "platform/fonts/named_font.hpp"

namespace closewrite {

namespace {

constexpr double kPointsPerInch = 72.0;

// The type takes at most this share of the line height, so that close line spacing (1/8 inch)
// does not make lines run into each other.
constexpr double kTypeToLine = 0.8;

// Sets the font so that each character advances exactly 1/pitch inch; the type is as tall as a
// monospaced face of that advance, or shorter where the line spacing asks for it, as a
// printer's characters are.
void useType(cairo_t* cr, double pitch, double spacing, double advancePerPoint) {
    const double width = kPointsPerInch / pitch / advancePerPoint;
    const double height = std::min(width, spacing * kPointsPerInch * kTypeToLine);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, width, height);
    cairo_set_font_matrix(cr, &matrix);
}

void drawPages(cairo_t* cr, cairo_surface_t* surface, const std::vector<PrintedPage>& pages,
               const PaperLayout& paper, cairo_font_face_t* face) {
    for (const PrintedPage& page : pages) {
        drawPrintedPage(cr, page, paper, face);
        cairo_show_page(cr);
    }
    cairo_surface_finish(surface);
}

// The stream's file and whether every write to it went in: cairo may keep its surface's status
// a success after a write of its stream failed, so the writer keeps its own.
struct PdfStream {
    int fd = -1;
    bool failed = false;
};

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
    auto* stream = static_cast<PdfStream*>(closure);
    if (!stream->failed) {
        stream->failed = !writeAll(stream->fd, {reinterpret_cast<const char*>(data), length});
    }
    return stream->failed ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

}  // namespace

void drawPrintedPage(cairo_t* cr, const PrintedPage& page, const PaperLayout& paper,
                     cairo_font_face_t* face) {
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, 1.0);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "0", &extents);
    const double advancePerPoint = extents.x_advance > 0 ? extents.x_advance : 0.6;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const PrintedRun& run : page.runs) {
        useType(cr, run.pitch, run.spacing, advancePerPoint);
        const double baseline = (paper.top + run.line + run.spacing * 0.8) * kPointsPerInch;
        cairo_move_to(cr, (paper.left + run.x) * kPointsPerInch, baseline);
        cairo_show_text(cr, run.text.c_str());
    }
    cairo_restore(cr);
}

void writePdf(const std::vector<PrintedPage>& pages, const std::filesystem::path& target,
              const PaperLayout& paper) {
    // The face first: without it no page is written in other metrics.
    const FontFace face = namedFontFace(kPrintedPageFamily);
    replaceFile(target, [&](int fd) {
        PdfStream stream{fd};
        bool drawn = false;
        {
            CairoSurface surface(cairo_pdf_surface_create_for_stream(
                writeToFile, &stream, paper.width * kPointsPerInch, paper.height * kPointsPerInch));
            CairoContext cr(cairo_create(surface.get()));
            drawPages(cr.get(), surface.get(), pages, paper, face.get());
            drawn = cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS &&
                    cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS;
        }
        // Every byte of the finished stream has been handed over once the surface is gone.
        return drawn && !stream.failed;
    });
}

}  // namespace closewrite
