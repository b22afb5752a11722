/*
 * Pins down the printed text of the two FHA pages: fill a worksheet, render it, then search the
 * bytes for the expected lines. Inputs go straight into the worksheet fields, so the expected
 * figures can be worked out by hand from the amounts in fillFhaWorksheet. The tests that leave the
 * worksheet mostly blank rely on its starting values printing as zeros. Fields and settings must
 * be in place before printPages is called, because rendering happens there. The figure checks
 * accept a match anywhere in the output, while the page-ending test also compares the tail of the
 * report exactly.
 */
#include <gtest/gtest.h>

#include "reports/fha_pages.hpp"
#include "reports/report_fixture.hpp"

namespace closewrite {
namespace {

using testing::closingBlock;
using testing::crlfLines;
using testing::expectContains;
using testing::kAt15;
using testing::ReportScenario;

// Ten dashes in columns 65 to 74, under the places where the amounts print.
const std::string kDashes65 = std::string(64, ' ') + "----------";

// The sums behind the expected text: seller's allowable costs 300 + 410.50 = 710.50, buyer's 200 +
// 250 = 450, escrows 200 + 300 + 80 = 580, and a further 100 in pmiMipVaBuyer. The minimum down of
// 1470 plus 30 makes the 1500 down payment. Changing an amount here moves figures in several
// tests.
void fillFhaWorksheet(Worksheet& w) {
    w.buyerName = "BETTY BUYER";
    w.propertyAddress = "12 ELM ST";
    w.salePrice = 49000;
    w.fhaAppraisedValue = 51000;
    w.fhaMipPercent = 3.8f;
    w.surveySeller = 300;
    w.surveyBuyer = 200;
    w.appraisalBuyer = 250;
    w.titleInsuranceSeller = 410.5f;
    w.totalBuyersCost = 2000;
    w.hazardEscrowBuyer = 200;
    w.taxEscrowBuyer = 300;
    w.mipEscrowBuyer = 80;
    w.pmiMipVaBuyer = 100;
    w.fhaMinimumDown = 1470;
    w.additionalDown = 30;
    w.downPayment = 1500;
}

// Going through keep also replaces s.lines with the lines of this print.
std::string printPages(ReportScenario& s) {
    return s.keep(renderFhaPages(s.w, s.settings));
}

// The first four members go into the worksheet; block is the text they must produce.
struct MortgageVariant {
    float adjustedPrice;
    float maximumMortgage;
    float appraisalLimit;
    const char* ltvLabel;
    std::string block;  // from the line after (C) to the rule after the appraisal
};

// The adjusted price picks the layout: exactly 50000 still prints the 97 % steps, and 50050 prints
// the 95 % ones. In the second case the step is 47500.00, which is 500 below the maximum of 48000
// and not the plain product 47547.50. The appraisal of 51000 gives 50362.50 at 98.75 % and
// 49852.50 at 97.75 %.
TEST(ReportFhaPages, AdjustedPriceAbove50000PrintsThe95PercentSteps) {
    const std::string eight(8, ' ');
    const MortgageVariant cases[] = {
        {50000, 48500, 50362.5f, "98.75%",
         crlfLines({
             kAt15 + "FHA ADJUSTED PRICE - IF ABOVE $50,000  (D)" + eight + "$ 50000.00",
             kAt15 + "           MAXIMUM MORTGAGE IS 97 % " + std::string(13, ' ') + "x       .97",
             kAt15 + "           OF ACQUISITION      " + std::string(19, ' ') + "----------",
             kAt15 + "MAXIMUM MORTGAGE                       (E)" + eight + "$ 48500.00",
             "  ",
             kAt15 + "FHA APPRAISED VALUE                    (F)        " + "$ 51000.00",
             kAt15 + "Appraisal x 98.75% =            " + std::string(18, ' ') + "$ 50362.50",
             "  ",
             kAt15 + std::string(60, '_'),
         })},
        {50050, 48000, 49852.5f, "97.75%",
         crlfLines({
             kAt15 + "FHA ADJUSTED PRICE - IF ABOVE $50,000  (D)" + eight + "$ 50050.00",
             kAt15 + "            MAXIMUM MORTGAGE IS 95 %" + std::string(13, ' ') + "x       .95",
             kAt15 + "            OF ACQUISITION       " + std::string(17, ' ') + "----------",
             std::string(64, ' ') + "$ 47500.00",
             std::string(63, ' ') + "+    500.00",
             kDashes65,
             kAt15 + "MAXIMUM MORTGAGE                       (E)" + eight + "$ 48000.00",
             "  ",
             kAt15 + "FHA APPRAISED VALUE                    (F)        " + "$ 51000.00",
             kAt15 + "Appraisal x 97.75% =            " + std::string(18, ' ') + "$ 49852.50",
             "  ",
             kAt15 + std::string(60, '_'),
         })},
    };
    for (const MortgageVariant& c : cases) {
        SCOPED_TRACE(c.adjustedPrice);
        ReportScenario s;
        fillFhaWorksheet(s.worksheet());
        // The test runs no calculation before printing, so these four values have to agree with
        // the figures written out in the block.
        s.worksheet().fhaAdjustedPrice = c.adjustedPrice;
        s.worksheet().fhaMaximumMortgage = c.maximumMortgage;
        s.worksheet().fhaAppraisalLimit = c.appraisalLimit;
        s.worksheet().fhaLtvLabel = c.ltvLabel;
        const std::string pages = printPages(s);
        // (B) is buyer 450 + seller 710.50; (C) the seller's 710.50.
        expectContains(
            pages, crlfLines({
                       kAt15 + "PLUS: TOTAL ALLOWABLE CLOSING COSTS    (B)" + eight + "$  1160.50",
                       kAt15 + "LESS: SELLER PAID CLOSING COSTS        (C)" + std::string(7, ' ') +
                           "-    710.50",
                       kDashes65 + " ",
                   }) + c.block);
    }
}

TEST(ReportFhaPages, PremiumFactorPrintsAsAFraction) {
    const std::pair<float, std::string> cases[] = {{3.8f, ".038"}, {1.75f, ".018"}, {0, ".000"}};
    for (const auto& [percent, printed] : cases) {
        ReportScenario s;
        s.worksheet().fhaMipPercent = percent;
        // The line ends on both sides make this a whole-line match, so stray text before or after
        // the factor fails it.
        expectContains(printPages(s), "\r\n" + kAt15 + "MORTAGE INSURANCE PREMIUM FACTOR  " +
                                          std::string(15, ' ') + "x      " + printed + "\r\n");
    }
}

TEST(ReportFhaPages, InvestmentAndPaymentFigures) {
    ReportScenario s;
    fillFhaWorksheet(s.worksheet());
    s.worksheet().termYears = 30;
    s.worksheet().interestRate = 6.25f;
    s.worksheet().fhaTotalPayment = 512.3f;
    const std::string pages = printPages(s);
    const std::string eight(8, ' ');
    // (L) is the buyer's 2000 less the three escrows of 580, which gives 1420; the 100 in
    // pmiMipVaBuyer stays in it.
    expectContains(pages,
                   crlfLines({
                       kAt15 + "CLOSING COST (PAID BY PURCHASER)       (L)" + eight + "   1420.00",
                       kAt15 + "INSURANCE ESCROW                          " + eight + "    200.00",
                   }));
    // 1420 + 580 of escrows + 1500 down = 3500.
    expectContains(pages, "\r\n" + kAt15 + "TOTAL INVESTMENT                       (M)" + eight +
                              "$  3500.00\r\n");
    expectContains(pages, "\r\n" + kAt15 + "FINANCING FOR 30 YEARS @  6.25 % INTEREST \r\n");
    expectContains(pages, "\r\n" + kAt15 + "MONTHLY MORTGAGE INSURANCE" + std::string(24, ' ') +
                              "     40.00\r\n");
    expectContains(pages, "\r\n" + kAt15 + "TOTAL ESTIMATED PAYMENT" + std::string(27, ' ') +
                              "$   512.30\r\n");
}

TEST(ReportFhaPages, AllowancePageListsBothColumnsAndTheBuyersOtherCosts) {
    ReportScenario s;
    fillFhaWorksheet(s.worksheet());
    const std::string pages = printPages(s);
    expectContains(pages, crlfLines({
                              kAt15 + "SURVEY ......................... " + "    300.00" +
                                  std::string(7, ' ') + "    200.00",
                              kAt15 + "ATTORNEY FEE.................... " + "      0.00" +
                                  std::string(7, ' ') + "      0.00",
                          }));
    // The seller's figure comes first, then the buyer's, as in the survey line above.
    expectContains(pages, "\r\n" + kAt15 + "SUB-TOTAL FHA ALLOWABLE......... " + "$   710.50" +
                              std::string(7, ' ') + "$   450.00\r\n");
    // 2000 less the fee, the escrows (680 in all) and the buyer's allowable 450.
    expectContains(pages, "\r\n" + kAt15 + "OTHER CLOSING COST PAID BY BUYER " +
                              std::string(17, ' ') + "$   870.00\r\n\r\n");
    // The same 3500 as (M) on the first page, reached as 2000 of costs plus 1500 down.
    expectContains(pages, "\r\n\r\n" + std::string(64, ' ') + " ---------\r\n\r\n" + kAt15 +
                              "TOTAL CASH REQUIRED @ CLOSING" + std::string(21, ' ') +
                              "$  3500.00\r\n");
}

TEST(ReportFhaPages, PageEndingsAndSecondSetUp) {
    ReportScenario s;
    s.settings.printer = PrinterModel::epsonLq2500;
    s.settings.agentName = "AL";
    const std::string pages = printPages(s);
    std::string pageBreak = "$     0.00\r\n" + std::string(15, ' ') + "\r\n";
    for (int i = 0; i < 12; ++i) pageBreak += " \r\n";
    // The form feed is followed by the set-up bytes again, so the second page starts in the same
    // printer state as the first. The literal is split after \x1b because a hex escape would
    // otherwise take the 0 as another digit.
    pageBreak += std::string(63, ' ') +
                 "Page 1 of 2\r\n\x0c\r\n\x12\r\n\x1b"
                 "0\r\n  \r\n";
    expectContains(pages, pageBreak);
    const std::string ending = "TOTAL ALLOWABLE CLOSING COST.... (B)" + std::string(14, ' ') +
                               "$     0.00\r\n \r\n \r\n\r\n\r\n\x1b\x0f\r\n" +
                               closingBlock("AL" + std::string(31, ' ')) + " \r\n\x12\r\n" +
                               std::string(63, ' ') + "Page 2 of 2\r\n\x0c\r\n";
    // Stops the test when the output is too short; the unsigned subtraction below would wrap round
    // and substr would throw.
    ASSERT_GE(pages.size(), ending.size());
    EXPECT_EQ(pages.substr(pages.size() - ending.size()), ending);
}

}  // namespace
}  // namespace closewrite
