/*
 * Checks the seller's estimate page, first byte for byte against a complete page and then line by
 * line for the edge cases. The full comparison joins the set-up, the page body, the condensed
 * pitch, the closing block and a form feed, in the order a printer receives them. The other tests
 * change a few worksheet fields and pick out lines with lineStarting, or search for a passage that
 * spans two lines. Totals are set in the worksheet like any other input, so these tests cover
 * layout and number formatting and not the arithmetic.
 */
#include <gtest/gtest.h>

#include "reports/estimate_pages.hpp"
#include "reports/report_fixture.hpp"

namespace closewrite {
namespace {

using testing::closingBlock;
using testing::ReportScenario;

void fillSellerWorksheet(Worksheet& w) {
    w.sellerName = "SAM SELLER";
    w.propertyAddress = "12 ELM ST";
    w.salePrice = 250000;
    w.totalSellersCost = 17125.5f;
    w.sellerCredits = 300;
    w.sellersNetProceeds = 233174.5f;
    w.taxServiceSeller = 45;
    w.attorneyFeeSeller = 350.25f;
    w.legalOtherName = "COURIER";
    w.legalOtherSeller = 20;
    w.surveySeller = 400;
    w.discountPointsSeller = 1.5f;
    w.discountSeller = 3000;
    w.loanOrigPercentSeller = 1;
    w.loanOrigSeller = 2000;
    w.loanBalanceSeller = 120000;
    w.termiteSeller = 75;
    w.titleInsuranceSeller = 980;
    w.otherCost1Name = "HOA LETTER";
    w.otherCost1Seller = 35;
    w.recordingFeeSeller = 10;
    w.deedStampSeller = 1750;
    w.warrantySeller = -12.5f;
    w.brokeragePercentSeller = 0.5f;
    w.brokerageSeller = 1250;
    w.creditTaxes = 100;
    w.creditInterest = 150;
    w.creditOther = 50;
    // Fields the seller's page does not print.
    w.buyerName = "NOT PRINTED";
    // The whole page is compared, so this value or the buyer's name turning up in it would fail
    // the test.
    w.surveyBuyer = 999;
}

// The page from its first line to the "* FHA Allowable Closing Cost " line, written from the
// layout with the padding counted by hand.
const std::string kSellerPageBody = testing::crlfLines({
    "  ",
    "  ",
    "  ",
    "                                SELLER'S ESTIMATED PROCEEDS  ",
    "  ",
    " ",
    " ",
    "  ",
    "  ",
    "              SELLER:   SAM SELLER                         Date 03-14-2024",
    "              ADDRESS:  12 ELM ST                                 ",
    "              ____________________________________________________________",
    "  ",
    "              CONTRACT SALES PRICE..........                   $ 250000.00",
    "              LESS: ESTIMATED SELLER'S COST.                      17125.50",
    "              CREDITS ......................                        300.00",
    "                                                                ----------",
    "              ESTIMATED NET PROCEEDS........                   $ 233174.50",
    "              ____________________________________________________________",
    "  ",
    "                                 SELLER'S ESTIMATED COSTS   ",
    "  ",
    "              TAX SERVICE FEE ..............                         45.00",
    "              ATTORNEY FEE * ...............                        350.25",
    "              UNDERWRITING FEE .............                          0.00",
    "              TITLE ENDORSEMENT ............                          0.00",
    "              INTANGIBLE TAX * .............                          0.00",
    "              ASSUMPTION FEE................                          0.00",
    "              DOCUMENT PREPARATION..........                          0.00",
    "              OTHER  -  COURIER                                      20.00",
    "              SURVEY * .....................                        400.00",
    "              DISCOUNTS....    1.5 Pts                             3000.00",
    "              LOAN ORIGINATE * 1 %                                 2000.00",
    "              LOAN BALANCE..................                     120000.00",
    "              FHA MIP ESCROW ...............                          0.00",
    "              TERMITE INSPECTION ...........                         75.00",
    "              WATER/SEWER INSPECTION .......                          0.00",
    "              PROPERTY INSPECTION ..........                          0.00",
    "              OTHER INSPECTION .............                          0.00",
    "              TAX ESCROW ...................                          0.00",
    "              TITLE INSURANCE * ............                        980.00",
    "              HAZARD INSURANCE ........                               0.00",
    "              TRANSFER FEE..................                          0.00",
    "              FLOOD INSURANCE...............                          0.00",
    "              INTEREST .....................                          0.00",
    "              OTHER  -                                                0.00",
    "              OTHER  -                                                0.00",
    "              OTHER  -  HOA LETTER                                   35.00",
    "              OTHER  -                                                0.00",
    "              CREDIT REPORT * ..............                          0.00",
    "              RECORDING FEE * ..............                         10.00",
    "              TAX STAMP DEED * .............                       1750.00",
    "              TAX STAMP NOTE * .............                          0.00",
    "              NOTORY FEE ...................                          0.00",
    "              PHOTO/VIDEO FEE ..............                          0.00",
    "              VA FUNDING FEE 0 %                                      0.00",
    "              APPRAISAL * ..................                          0.00",
    "              WARRANTY .....................                        -12.50",
    "              BROKERAGE....  .5 %                                  1250.00",
    "                                                                ----------",
    "              TOTAL ESTIMATED SELLER'S COST                    $  17125.50",
    "",
    " ",
    "              CREDITS:",
    "                TAXES             $    100.00",
    "                INTEREST          $    150.00",
    "                OTHER             $     50.00",
    " ",
    "              * FHA Allowable Closing Cost ",
});

// Holds what varies with the printer type; the page body and closing block are the same for all
// the cases.
struct PrinterBytes {
    float printerType;
    std::string setup;  // before the first line
    std::string pitch;  // before the closing block
};

// Type 7 stands for a value with no control bytes of its own, so its page is plain text up to the
// form feed. For type 2 the pitch has no line end and runs straight into the first line of the
// closing block. Equality over the whole string also rules out extra bytes before the set-up or
// after the form feed.
TEST(ReportSellerPage, ByteExactForEachPrinterType) {
    const PrinterBytes cases[] = {
        {0,
         "\x12\r\n\x1b"
         "0\r\n",
         "\x1b\x0f\r\n"},
        {2,
         "\x1b"
         "E\x1b&l0O\x1b&l6D",
         "\x1b(s16.66H"},
        {7, "", ""},
    };
    for (const PrinterBytes& c : cases) {
        SCOPED_TRACE(c.printerType);
        ReportScenario s;
        fillSellerWorksheet(s.worksheet());
        s.settings.printer = printerModel(c.printerType);
        s.settings.agentName = "JANE Q. AGENT";
        const std::string expected = c.setup + kSellerPageBody + c.pitch +
                                     closingBlock("JANE Q. AGENT" + std::string(20, ' ')) +
                                     "\x0c\r\n";
        EXPECT_EQ(s.keep(renderSellerPage(s.w, s.settings)), expected);
    }
}

// The line of a printed page that starts with a text after the column-15 indent.
std::string lineStarting(const std::string& page, const std::string& start) {
    // The leading line end ties the match to the start of a line, so the same words further along
    // a line are not found. It also means the very first line of a page cannot be looked up. When
    // several lines share a start, the first one is returned.
    const std::string key = "\r\n" + std::string(14, ' ') + start;
    const auto at = page.find(key);
    // Returning a message instead of failing here lets the caller's comparison show which line was
    // absent.
    if (at == std::string::npos) return "(no line " + start + ")";
    // Skips the 2 characters of the line end and stops before the next one. If no line end
    // follows, the length becomes very large and substr stops at the end of the page.
    return page.substr(at + 2, page.find("\r\n", at + 2) - at - 2);
}

// An empty name must not pull the date to the left: 14 + 7 + 38 characters still put "Date" in
// column 60. Printer type other sends no control bytes, so the page holds text alone.
TEST(ReportSellerPage, ZeroWorksheetPrintsEveryLineWithZeros) {
    ReportScenario s;
    s.settings.printer = PrinterModel::other;
    const std::string page = s.keep(renderSellerPage(s.w, s.settings));
    EXPECT_EQ(lineStarting(page, "SELLER: "),
              "              SELLER:" + std::string(38, ' ') + "Date 03-14-2024");
    EXPECT_EQ(lineStarting(page, "CONTRACT"), std::string(14, ' ') +
                                                  "CONTRACT SALES PRICE.........." +
                                                  std::string(19, ' ') + "$      0.00");
    // The points print in the plain number form, as "0", while the amount keeps two decimals. The
    // same holds for the brokerage percentage below.
    EXPECT_EQ(lineStarting(page, "DISCOUNTS"), std::string(14, ' ') + "DISCOUNTS....    0 Pts" +
                                                   std::string(28, ' ') + "      0.00");
    EXPECT_EQ(lineStarting(page, "BROKERAGE"),
              std::string(14, ' ') + "BROKERAGE....  0 %" + std::string(32, ' ') + "      0.00");
    // Four unnamed cost lines and the legal one share this start; the first on the page is the
    // legal one, whose name is blank here.
    EXPECT_EQ(lineStarting(page, "OTHER  - "),
              std::string(14, ' ') + "OTHER  - " + std::string(41, ' ') + "      0.00");
    // 37 cost lines and the 5 figure lines above them all print "0.00".
    std::size_t zeros = 0;
    // Counts figures that end a line. The pattern would also match the end of 400.00, so the count
    // stands for zeros just because the worksheet is blank.
    for (auto at = page.find("0.00\r\n"); at != std::string::npos;
         at = page.find("0.00\r\n", at + 1))
        ++zeros;
    // 37 cost lines, 4 figures in the proceeds block, 1 cost total and 3 credits make 45. A cost
    // line added to the page changes the first term.
    EXPECT_EQ(zeros, 37u + 4u + 1u + 3u);
}

TEST(ReportSellerPage, TenMillionOverflowsItsPictureAndShiftsTheLine) {
    ReportScenario s;
    s.worksheet().salePrice = 10000000;
    s.worksheet().sellersNetProceeds = -10000000;
    // Below 2 to the 24th (16777216), so a float holds it exactly and all eight digits can be
    // compared.
    s.worksheet().surveySeller = 12345678;
    const std::string page = s.keep(renderSellerPage(s.w, s.settings));
    EXPECT_EQ(lineStarting(page, "CONTRACT"), std::string(14, ' ') +
                                                  "CONTRACT SALES PRICE.........." +
                                                  std::string(19, ' ') + "$%10000000.00");
    EXPECT_EQ(lineStarting(page, "ESTIMATED NET"), std::string(14, ' ') +
                                                       "ESTIMATED NET PROCEEDS........" +
                                                       std::string(19, ' ') + "$%-10000000.00");
    EXPECT_EQ(lineStarting(page, "SURVEY"), std::string(14, ' ') +
                                                "SURVEY * ....................." +
                                                std::string(20, ' ') + "%12345678.00");
}

// The name starts in column 25, so 40 characters leave the position at 65, past the date's column
// 60. The tab then ends the line and pads the next one with 59 blanks. By the same rule a name of
// 35 characters ends exactly at the tab and stays on one line.
TEST(ReportSellerPage, ALongNameWrapsToTheNextLineAtItsTab) {
    ReportScenario s;
    s.settings.printer = PrinterModel::other;
    s.worksheet().sellerName = std::string(40, 'N');
    const std::string page = s.keep(renderSellerPage(s.w, s.settings));
    const std::string expected = std::string(14, ' ') + "SELLER: " + "  " + std::string(40, 'N') +
                                 "\r\n" + std::string(59, ' ') + "Date 03-14-2024\r\n";
    // Searches the page directly because the expected text spans two lines, and lineStarting would
    // stop at the first line end.
    EXPECT_NE(page.find(expected), std::string::npos);
}

}  // namespace
}  // namespace closewrite
