/*
 * Fills one worksheet with known amounts, renders the buyer's two pages and compares pieces of the
 * text byte by byte, control codes and padding included. The tests set the worksheet and settings
 * first and then call printBuyer, which works out the subtotals and passes them to the renderer.
 * The expected figures all follow from the one set of amounts, so changing an amount there means
 * changing the lines that print it or a sum of it.
 */
#include <gtest/gtest.h>

#include "reports/estimate_pages.hpp"
#include "reports/report_fixture.hpp"

namespace closewrite {
namespace {

using testing::closingBlock;
using testing::crlfLines;
using testing::expectContains;
using testing::kAt15;
using testing::ReportScenario;

// An FHA loan whose premium is paid in cash: financedFee holds it, loanAmount does not.
void fillBuyerWorksheet(Worksheet& w) {
    w.buyerName = "BETTY BUYER";
    w.propertyAddress = "12 ELM ST";
    w.loanType = "2";
    w.salePrice = 100000;
    // Price less down payment gives the loan: 100000 - 3750 = 96250.
    w.downPayment = 3750;
    w.loanAmount = 96250;
    w.financedFee = 3657.5f;
    w.interestRate = 7.5f;
    w.termYears = 30;
    w.monthlyPrincipal = 95.43f;
    w.monthlyInterest = 601.56f;
    // The sum of the two parts above: 95.43 + 601.56 = 696.99.
    w.monthlyPrincipalInterest = 696.99f;
    w.monthlyTaxes = 150;
    // The page shows 40.00 a month for mortgage insurance, half of this escrow.
    w.mipEscrowBuyer = 80;
    w.taxEscrowBuyer = 300;
    w.hazardEscrowBuyer = 200;
    w.floodInsuranceBuyer = 20;
    w.interestEscrowBuyer = 100;
    w.totalBuyersCost = 5000;
    w.earnestMoney = 1000;
    // Total cost plus down payment less earnest money: 5000 + 3750 - 1000 = 7750.
    w.buyersCostAtClosing = 7750;
    // 696.99 for the loan, 150 for taxes and 40 for mortgage insurance.
    w.totalMonthlyPayment = 886.99f;
}

std::string printBuyer(ReportScenario& s) {
    // Worked out at the time of the call, so the worksheet must be complete before printBuyer
    // runs.
    const BuyerSubtotals subtotals = buyerSubtotals(s.worksheet());
    return s.keep(renderBuyerPages(s.w, s.settings, subtotals));
}

TEST(ReportBuyerPages, PageOneOpensWithSetUpTitleAndParties) {
    ReportScenario s;
    fillBuyerWorksheet(s.worksheet());
    s.settings.printer = PrinterModel::epsonLq2500;
    const std::string pages = printBuyer(s);
    // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
    // and the "0" would become part of it.
    const std::string start =
        "\x12\r\n\x1b"
        "0\r\n" +
        crlfLines(
            {"  ", "  ", "  ", "  ", kAt15 + "                   BUYER'S ESTIMATED COSTS   ", " ",
             "  ", "  ", "  ",
             kAt15 + "BUYER: " + "  " + "BETTY BUYER" + std::string(25, ' ') + "Date 03-14-2024",
             kAt15 + "PROPERTY ADDRESS:" + "  " + "12 ELM ST", kAt15 + "LOAN TYPE: FHA",
             kAt15 + std::string(60, '_'), "  "});
    EXPECT_EQ(pages.substr(0, start.size()), start);
}

TEST(ReportBuyerPages, CashPremiumShowsOnTheFinancedLineAndLowersTheBaseLoan) {
    ReportScenario s;
    fillBuyerWorksheet(s.worksheet());
    const std::string pages = printBuyer(s);
    const std::string eight(8, ' ');
    // The base loan is the total less the premium: 96250.00 - 3657.50 = 92592.50.
    expectContains(pages,
                   crlfLines({
                       kAt15 + "BASE LOAN AMOUNT ..................... = " + eight + "$  92592.50",
                       "  ",
                       kAt15 + "PLUS: FHA MIP/PMI/VA FEE FINANCED.....(+)" + eight + "    3657.50",
                       std::string(64, ' ') + "----------",
                       kAt15 + "TOTAL ESTIMATED LOAN WITH MIP/PMI/VA . = " + eight + "$  96250.00 ",
                   }));
    expectContains(pages, "\r\n" + kAt15 + "MORTGAGE LOAN INTEREST RATE.............." + eight +
                              "%      7.50\r\n");
    expectContains(pages, "\r\n" + kAt15 + "MORTGAGE LOAN TERM IN YEARS.............." + eight +
                              "         30\r\n");
    expectContains(
        pages, crlfLines({
                   kAt15 + "Monthly Payment(Pri. $  95.43  Int. $ 601.56)" + "    " + "$    696.99",
                   kAt15 + "Taxes...................................." + eight + "     150.00 ",
                   kAt15 + "Hzd. Insurance..........................." + eight + "       0.00 ",
                   kAt15 + "Mortgage Insurance......................." + eight + "      40.00 ",
               }));
    expectContains(pages, "\r\n" + kAt15 + "TOTAL ESTIMATED MONTHLY PAYMENT.........." + eight +
                              "$    886.99 \r\n");
}

TEST(ReportBuyerPages, SubtotalsSplitTheTotalIntoCostsAndEscrows) {
    ReportScenario s;
    fillBuyerWorksheet(s.worksheet());
    const BuyerSubtotals subtotals = buyerSubtotals(s.worksheet());
    // The five escrows give the prepaid part, 80 + 300 + 200 + 20 + 100 = 700, and the rest of the
    // 5000 total is 4300. Whole numbers of this size are exact in a float, so plain equality
    // works.
    EXPECT_EQ(subtotals.nonRecurringCosts, 4300.0f);
    EXPECT_EQ(subtotals.prepaidCosts, 700.0f);
    const std::string five(5, ' ');
    expectContains(
        printBuyer(s),
        crlfLines({
            kAt15 + "SUBTOTAL - NON-RECURRING COSTS ............." + five + "$   4300.00",
            " ",
            kAt15 + "SUBTOTAL - PREPAID ESCROW .................." + five + "$    700.00",
            " ",
            kAt15 + "LESS: EARNEST MONEY DEPOSITED .............." + five + "$   1000.00",
            std::string(64, ' ') + "----------",
            kAt15 + "ESTIMATED CASH REQUIRED TO CLOSE ..........." + five + "$   7750.00",
        }));
}

TEST(ReportBuyerPages, PageOneEndsWithItsNumberAndPageTwoHasNoSetUp) {
    ReportScenario s;
    fillBuyerWorksheet(s.worksheet());
    s.settings.printer = PrinterModel::epsonLq2500;
    const std::string pages = printBuyer(s);
    std::string boundary = "$   7750.00\r\n";
    // Sixteen blank lines fill page one down to its page number; a line added to or taken from the
    // page changes this count.
    for (int i = 0; i < 16; ++i) boundary += " \r\n";
    boundary += std::string(63, ' ') + "Page 1 of 2\r\n \r\n\x0c\r\n";
    boundary += crlfLines({" ", " ", " ", " ", std::string(33, ' ') + "BUYER'S ESTIMATED COSTS   ",
                           " ", " ", " ", " "});
    boundary += kAt15 + "BUYER: ";
    expectContains(pages, boundary);
    // The first escape sequence sits 3 bytes into the set-up, after \x12, \r and \n.
    EXPECT_EQ(pages.find("\x1b"
                         "0"),
              pages.find("\x12\r\n\x1b"
                         "0") +
                  3);
    // The last occurrence is that same one at index 3, so page two does not repeat the set-up.
    EXPECT_EQ(pages.rfind("\x1b"
                          "0"),
              3u);
}

TEST(ReportBuyerPages, PageTwoListsEscrowsAndEndsAsTheLastPage) {
    ReportScenario s;
    fillBuyerWorksheet(s.worksheet());
    // This name is 11 characters and is followed by 29 blanks on the page, filling a column of 40.
    // The second OTHER line has no name and prints 40 blanks.
    s.worksheet().otherEscrow1Name = "PMI RESERVE";
    s.settings.printer = PrinterModel::laserJet;
    s.settings.agentName = "AL";
    const std::string pages = printBuyer(s);
    // Amounts in this list are ten characters wide, padded on the left.
    const std::string z = "      0.00";
    const std::string ending =
        crlfLines({
            kAt15 + "FHA MIP/PMI/VA FEE ..........." + std::string(20, ' ') + z,
            kAt15 + "FHA MIP/PMI ESCROW ..........." + std::string(20, ' ') + "     80.00",
            kAt15 + "TAX ESCROW ..................." + std::string(20, ' ') + "    300.00",
            kAt15 + "HAZARD INSURANCE ESCROW ." + std::string(25, ' ') + "    200.00",
            kAt15 + "FLOOD INSURANCE ESCROW ......." + std::string(20, ' ') + "     20.00",
            kAt15 + "INTEREST ....................." + std::string(20, ' ') + "    100.00",
            kAt15 + "OTHER  - " + " " + "PMI RESERVE" + std::string(29, ' ') + z,
            kAt15 + "OTHER  - " + " " + std::string(40, ' ') + z,
            std::string(64, ' ') + "----------",
            kAt15 + "TOTAL ESTIMATED BUYER'S COST................" + std::string(5, ' ') +
                "$   5000.00",
            " ",
            " ",
            kAt15 + "* FHA Allowable Closing Cost ",
            " ",
            " ",
            " ",
            " ",
        }) +
        "\x1b(s16.66H" + closingBlock("AL" + std::string(31, ' ')) + " \r\n\x12\r\n" +
        std::string(63, ' ') + "Page 2 of 2\r\n\x0c\r\n";
    // Without this check a shorter text would make the subtraction below wrap around and substr
    // throw.
    ASSERT_GE(pages.size(), ending.size());
    EXPECT_EQ(pages.substr(pages.size() - ending.size()), ending);
}

TEST(ReportBuyerPages, LoanTypeTextIsTakenAsStored) {
    // The code must match exactly: "2 " with its trailing blank is not taken as "2", and an
    // unknown or empty code gives an empty text, not an error.
    const std::pair<std::string, std::string> cases[] = {
        {"1", "Conventional"}, {"2", "FHA"}, {"3", "VA"}, {"4", ""}, {"", ""}, {"2 ", ""},
    };
    for (const auto& [type, text] : cases) {
        EXPECT_EQ(loanTypeText(type), text) << type;
        ReportScenario s;
        s.worksheet().loanType = type;
        // The line ends on both sides make this a match of the whole line, so an empty text must
        // leave nothing after the label.
        expectContains(printBuyer(s), "\r\n" + kAt15 + "LOAN TYPE: " + text + "\r\n");
    }
}

}  // namespace
}  // namespace closewrite
