/*
 * Checks which destinations count as PDF files and what a PdfPrinter leaves on disk, reading the
 * result back with pdfinfo and pdftotext. Text written between claim and release reaches the file
 * at the release, and later reports of the same printer object extend it. A form feed ends a page.
 */
#include "platform/printer/pdf_printer.hpp"

#include <gtest/gtest.h>

#include "platform/printer/printer_destination.hpp"
#include "support/poppler.hpp"
#include "support/temp_dir.hpp"

namespace closewrite {
namespace {

using testing::havePoppler;
using testing::TempDir;

TEST(PrinterPdf, DestinationsEndingInPdf) {
    struct Case {
        const char* destination;
        bool pdf;
    };
    // The ending is compared without regard to case, but it does not decide alone: "|lp x.pdf"
    // ends in .pdf and is still no PDF destination, because of its leading bar.
    for (const Case& c : {Case{"estimate.pdf", true}, Case{"OUT.PDF", true}, Case{"a/b.Pdf", true},
                          Case{".pdf", true}, Case{"pdf", false}, Case{"LPT1.PRN", false},
                          Case{"|lp x.pdf", false}, Case{"estimate.pdf.txt", false}}) {
        EXPECT_EQ(isPdfDestination(c.destination), c.pdf) << c.destination;
    }
    EXPECT_NE(dynamic_cast<PdfPrinter*>(makePrinterPort("x.pdf").get()), nullptr);
}

// Each report adds its pages to the file, written whole after it; a new printer (a new run of
// the program) starts the file afresh.
TEST(PrinterPdf, EveryReportOfTheRunAddsItsPages) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    TempDir dir;
    const std::string path = (dir.path() / "estimate.pdf").string();
    // Gives -1 when pdfinfo reports no page count, which no expected count equals. The 6 skips
    // "Pages:", and stoi skips the blanks after it.
    auto pages = [&] {
        const std::string info = testing::commandOutput("pdfinfo " + path);
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
    };
    auto pageText = [&](int page) {
        const std::string n = std::to_string(page);
        std::string text =
            testing::commandOutput("pdftotext -f " + n + " -l " + n + " " + path + " -");
        // pdftotext adds line ends and a form feed of its own; without them the text compares as
        // one plain string.
        std::erase_if(text, [](char c) { return c == '\n' || c == '\f'; });
        return text;
    };
    {
        PdfPrinter printer(path);
        EXPECT_EQ(printer.status(), kPrinterIdleStatus);
        printer.claim();
        printer.write("FHA WORKSHEET\r\n");
        // The line end after the form feed must not open a second page: the count below is 1.
        printer.write("\f\r\n");
        EXPECT_FALSE(dir.has("estimate.pdf"));
        printer.release();
        EXPECT_EQ(pages(), 1);

        printer.claim();
        // Two form feeds make two pages, so the file goes from 1 page to 3.
        printer.write("BUYER ONE\r\n\f\r\nBUYER TWO\r\n\f\r\n");
        printer.release();
        EXPECT_EQ(pages(), 3);
        EXPECT_EQ(pageText(1), "FHA WORKSHEET");
        EXPECT_EQ(pageText(2), "BUYER ONE");
        EXPECT_EQ(pageText(3), "BUYER TWO");
        // A report that prints nothing adds nothing.
        printer.claim();
        printer.release();
        EXPECT_EQ(pages(), 3);
        // The listing also shows that no helper file stays beside the PDF.
        EXPECT_EQ(dir.listing(), "estimate.pdf\n");
    }
    PdfPrinter nextRun(path);
    nextRun.claim();
    nextRun.write("SELLER\r\n\f\r\n");
    nextRun.release();
    EXPECT_EQ(pages(), 1);
    EXPECT_EQ(pageText(1), "SELLER");
}

TEST(PrinterPdf, AClaimThatPrintsNothingLeavesNoFile) {
    TempDir dir;
    PdfPrinter printer(dir.path() / "estimate.pdf");
    printer.claim();
    printer.release();
    // A second release without a claim must be harmless.
    printer.release();
    EXPECT_EQ(dir.listing(), "");
}

TEST(PrinterPdf, NotReadyWhereNoPdfCanBeWritten) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder.pdf");
    EXPECT_EQ(PdfPrinter(dir.path() / "folder.pdf").status(), kPrinterFaultStatus);
    EXPECT_EQ(PdfPrinter(dir.path() / "missing" / "x.pdf").status(), kPrinterFaultStatus);
}

}  // namespace
}  // namespace closewrite
