/*
 * Draws a packet's parts in order into a PDF held in memory and then replaces the target with it,
 * so that a failure while drawing leaves the old file alone. The pages are counted before the
 * first is drawn, because each footer gives the total. Tables are split into pages by one function
 * for both the count and the drawing, which keeps the two in step. The heights used for that split
 * are the ones the drawing moves down by, so they have to change together.
 */
#include "platform/pdf/packet_pdf.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

#include "base/failure.hpp"
#include "platform/drawing/cairo_type.hpp"
#include "platform/file_system.hpp"
#include "platform/fonts/named_font.hpp"
#include "platform/pdf/pdf_writer.hpp"

namespace closewrite {

namespace {

// The table pages' layout, in points.
constexpr double kMargin = 54;
constexpr double kTableWidth = kLetterWidthPoints - 2 * kMargin;
constexpr double kTitleSize = 12;
constexpr double kTitleHeight = 22;
constexpr double kNoteSize = 10;
constexpr double kNoteHeight = 14;
constexpr double kTextSize = 9;
constexpr double kRowHeight = 12;
constexpr double kHeadingHeight = 16;
constexpr double kTableBottom = kLetterHeightPoints - kMargin;

// The footer: small type whose baseline sits this far above the sheet's bottom edge, below the
// printed pages' lines (which end a quarter inch above it) and the chart's margin.
constexpr double kFooterSize = 7;
constexpr double kFooterRise = 7;
constexpr double kFooterSide = 18;

// The top edge of the first row. Two notes on the first page give 54 + 22 + 35 + 16 = 127; without
// notes, or on a later page, it is 92.
double firstRowTop(const PacketTable& table, bool firstPage) {
    const double notes =
        firstPage && !table.notes.empty()
            ? static_cast<double>(table.notes.size()) * kNoteHeight + kNoteHeight / 2
            : 0;
    return kMargin + kTitleHeight + notes + kHeadingHeight;
}

// The height under the last row that the totals and the lines after the table take.
double endHeight(const PacketTable& table) {
    // These heights mirror the steps Writer::table takes under the last row: 16 points for the
    // totals, then 7 and 14 more for each closing line. If only one side changed, the end of a
    // table could run into the footer.
    const double totals = table.totals.empty() ? 0 : kRowHeight + 4;
    const double after =
        table.after.empty()
            ? 0
            : kNoteHeight / 2 + static_cast<double>(table.after.size()) * kNoteHeight;
    return totals + after;
}

// Never less than 1, even when the notes leave no room, so that each page takes a row and the loop
// in tablePageRows ends. On a sheet 792 points high, a top of 92 leaves 646 points, which is 53
// whole rows.
std::size_t rowsThatFit(double top) {
    return static_cast<std::size_t>(std::max(1.0, (kTableBottom - top) / kRowHeight));
}

// The faces are loaded on construction, which throws when one is missing. Writer keeps only a
// reference, so this object has to outlive it.
struct Faces {
    FontFace mono = namedFontFace(kPrintedPageFamily);
    FontFace regular = namedFontFace(kChartFamily);
    FontFace bold = namedFontFace(kChartFamily, true);
};

// Each public method ends the pages it draws and leaves the surface at letter size, so parts of
// different kinds can follow one another in any order. The page number runs on through all of
// them.
class Writer {
  public:
    Writer(cairo_t* cr, cairo_surface_t* surface, const Faces& faces, const PacketFooter& footer,
           std::size_t pages)
        : cr_(cr),
          surface_(surface),
          faces_(faces),
          type_(cr, faces.regular.get(), faces.bold.get()),
          footer_(footer),
          pages_(pages) {}

    void printed(const std::vector<PrintedPage>& pages, const std::string& client) {
        for (const PrintedPage& page : pages) {
            drawPrintedPage(cr_, page, PaperLayout{}, faces_.mono.get());
            endPage(client, kLetterWidthPoints, kLetterHeightPoints);
        }
    }

    void chart(const LoanChart& chart, const std::string& client) {
        // A PDF surface's size holds for the current page and those after it, and must be set
        // before anything is drawn on the page. Hence the change here, and the return to letter
        // size only after endPage.
        cairo_pdf_surface_set_size(surface_, kChartWidthPoints, kChartHeightPoints);
        drawChartPage(cr_, chart);
        endPage(client, kChartWidthPoints, kChartHeightPoints);
        cairo_pdf_surface_set_size(surface_, kLetterWidthPoints, kLetterHeightPoints);
    }

    void table(const PacketTable& table, const std::string& client) {
        const std::vector<std::size_t> counts = tablePageRows(table);
        // Runs on across the pages. The counts add up to the number of rows, so it never passes
        // the end.
        std::size_t next = 0;
        for (std::size_t page = 0; page < counts.size(); ++page) {
            const bool first = page == 0;
            cairo_set_source_rgb(cr_, 0, 0, 0);
            font(kTitleSize, true);
            text(table.title + (first ? "" : " (continued)"), kMargin, kMargin + kTitleSize);
            double y = kMargin + kTitleHeight;
            if (first) {
                font(kNoteSize);
                for (const std::string& note : table.notes) {
                    text(note, kMargin, y + kNoteSize);
                    y += kNoteHeight;
                }
            }
            // Leaves the gap under the notes and the room for the headings: after two notes y
            // stands at 104, and the rows start at 127.
            y = firstRowTop(table, first);
            font(kTextSize, true);
            row(table.columns, y - kHeadingHeight + kTextSize + 2);
            rule(y - 2, 0.8);
            font(kTextSize);
            for (std::size_t i = 0; i < counts[page]; ++i, ++next) {
                row(table.rows[next], y + kTextSize);
                y += kRowHeight;
            }
            // The end of the table goes on the last page only, which may have no rows of its own.
            if (page + 1 == counts.size()) {
                if (!table.totals.empty()) {
                    rule(y + 1, 0.8);
                    font(kTextSize, true);
                    row(table.totals, y + 4 + kTextSize);
                    y += kRowHeight + 4;
                }
                font(kNoteSize);
                y += kNoteHeight / 2;
                for (const std::string& line : table.after) {
                    text(line, kMargin, y + kNoteSize);
                    y += kNoteHeight;
                }
            }
            endPage(client, kLetterWidthPoints, kLetterHeightPoints);
        }
    }

  private:
    void font(double size, bool bold = false) { type_.font(size, bold); }

    void text(const std::string& s, double x, double baseline, double align = 0) {
        type_.text(s, x, baseline, align);
    }

    // The first cell from the left edge, every other one against its column's right edge.
    void row(const std::vector<std::string>& cells, double baseline) {
        // The columns share the width equally by the number of cells in this row, so rows and
        // totals line up with the headings only when they have as many cells.
        const double columns = static_cast<double>(std::max<std::size_t>(cells.size(), 1));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i == 0) {
                text(cells[i], kMargin, baseline);
            } else {
                // With four cells on a table 504 points wide, the second ends at 54 + 252 = 306
                // and the last at 558, the right margin.
                text(cells[i], kMargin + kTableWidth * static_cast<double>(i + 1) / columns,
                     baseline, 1);
            }
        }
    }

    void rule(double y, double lineWidth) {
        cairo_set_line_width(cr_, lineWidth);
        cairo_move_to(cr_, kMargin, y);
        cairo_line_to(cr_, kMargin + kTableWidth, y);
        cairo_stroke(cr_);
    }

    // Takes the page's own size because the chart's sheet differs from the letter pages. The save
    // and restore keep the footer's grey from colouring the next page.
    void endPage(const std::string& client, double pageWidth, double pageHeight) {
        ++page_;
        cairo_save(cr_);
        cairo_set_source_rgb(cr_, 0.25, 0.25, 0.25);
        font(kFooterSize);
        const double baseline = pageHeight - kFooterRise;
        text(footer_.address, kFooterSide, baseline);
        text(client, pageWidth / 2, baseline, 0.5);
        text(footer_.date + "    Page " + std::to_string(page_) + " of " + std::to_string(pages_),
             pageWidth - kFooterSide, baseline, 1);
        cairo_restore(cr_);
        cairo_show_page(cr_);
    }

    cairo_t* cr_;
    cairo_surface_t* surface_;
    const Faces& faces_;
    TypeSetter type_;
    const PacketFooter& footer_;
    std::size_t pages_;
    std::size_t page_ = 0;
};

[[noreturn]] void cannotDraw(cairo_status_t status) {
    throw Failure(FailureKind::other,
                  std::string("the packet cannot be drawn: ") + cairo_status_to_string(status));
}

}  // namespace

// Gives the number of rows on each page. A table without rows still gets one page, hence the loop
// that tests at its end. A 0 after other counts stands for a page with the title, the headings and
// the table's end only.
std::vector<std::size_t> tablePageRows(const PacketTable& table) {
    std::vector<std::size_t> counts;
    std::size_t left = table.rows.size();
    do {
        const std::size_t fit = rowsThatFit(firstRowTop(table, counts.empty()));
        counts.push_back(std::min(fit, left));
        left -= counts.back();
    } while (left > 0);
    // The totals and the closing lines stay with the last rows, or go on a page of their own.
    const double top = firstRowTop(table, counts.size() == 1);
    // For example, 53 rows from a top of 92 end at 728; totals take 16 more, and 744 is past the
    // bottom at 738, so another page follows.
    if (top + static_cast<double>(counts.back()) * kRowHeight + endHeight(table) > kTableBottom) {
        counts.push_back(0);
    }
    return counts;
}

// Must agree with what Writer draws for each kind of part, or the footers would show a wrong
// total. What is neither printed pages nor a table is a chart, on one page.
std::size_t packetPageCount(const std::vector<PacketPart>& parts) {
    std::size_t pages = 0;
    for (const PacketPart& part : parts) {
        if (const auto* printed = std::get_if<std::vector<PrintedPage>>(&part.content)) {
            pages += printed->size();
        } else if (const auto* table = std::get_if<PacketTable>(&part.content)) {
            pages += tablePageRows(*table).size();
        } else {
            pages += 1;
        }
    }
    return pages;
}

std::size_t writePacketPdf(const std::vector<PacketPart>& parts, const PacketFooter& footer,
                           const std::filesystem::path& target) {
    // Loaded first, so that a missing font raises its Failure before anything is drawn.
    const Faces faces;
    const std::size_t pages = packetPageCount(parts);
    std::string bytes;
    {
        CairoSurface surface(cairo_pdf_surface_create_for_stream(
            appendToString, &bytes, kLetterWidthPoints, kLetterHeightPoints));
        {
            CairoContext cr(cairo_create(surface.get()));
            Writer writer(cr.get(), surface.get(), faces, footer, pages);
            for (const PacketPart& part : parts) {
                if (const auto* printed = std::get_if<std::vector<PrintedPage>>(&part.content)) {
                    writer.printed(*printed, part.client);
                } else if (const auto* chart = std::get_if<LoanChart>(&part.content)) {
                    writer.chart(*chart, part.client);
                } else {
                    writer.table(std::get<PacketTable>(part.content), part.client);
                }
            }
            // Cairo keeps the first error in the context and ignores later drawing, so one check
            // after all the parts is enough.
            if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) cannotDraw(cairo_status(cr.get()));
        }
        // Finishing writes out the rest of the PDF, so the bytes are complete only after this, and
        // errors in that last step show in the surface's status.
        cairo_surface_finish(surface.get());
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            cannotDraw(cairo_surface_status(surface.get()));
        }
    }
    replaceFile(target, bytes);
    return pages;
}

}  // namespace closewrite
