#include "platform/printer/pdf_printer.hpp"

#include <gtest/gtest.h>

#include "platform/printer/printer_destination.hpp"
#include "support/temp_dir.hpp"

namespace closewrite {
namespace {

using testing::TempDir;

TEST(PrinterPdf, DestinationsEndingInPdf) {
    struct Case {
        const char* destination;
        bool pdf;
    };
    for (const Case& c : {Case{"estimate.pdf", true}, Case{"OUT.PDF", true}, Case{"a/b.Pdf", true},
                          Case{".pdf", true}, Case{"pdf", false}, Case{"LPT1.PRN", false},
                          Case{"|lp x.pdf", false}, Case{"estimate.pdf.txt", false}}) {
        EXPECT_EQ(isPdfDestination(c.destination), c.pdf) << c.destination;
    }
    EXPECT_NE(dynamic_cast<PdfPrinter*>(makePrinterPort("x.pdf").get()), nullptr);
}

TEST(PrinterPdf, EachReportMakesOnePdf) {
    TempDir dir;
    PdfPrinter printer(dir.path() / "estimate.pdf");
    EXPECT_EQ(printer.status(), kPrinterIdleStatus);
    printer.claim();
    printer.write("SELLER'S ESTIMATED PROCEEDS\r\n");
    printer.write("\f\r\n");
    EXPECT_FALSE(dir.has("estimate.pdf"));
    printer.release();
    const std::string first = dir.read("estimate.pdf");
    EXPECT_EQ(first.substr(0, 5), "%PDF-");

    printer.claim();
    printer.write("page one\r\n\f\r\npage two\r\n\f\r\n");
    printer.release();
    EXPECT_NE(dir.read("estimate.pdf"), first);
    EXPECT_EQ(dir.listing(), "estimate.pdf\n");
}

TEST(PrinterPdf, AClaimThatPrintsNothingLeavesNoFile) {
    TempDir dir;
    PdfPrinter printer(dir.path() / "estimate.pdf");
    printer.claim();
    printer.release();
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
