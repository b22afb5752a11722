// Items 18 and 20: a yearly amount, its monthly figure and the months escrowed.
#include <gtest/gtest.h>

#include <string>

#include "detail_scenario.hpp"

namespace closewrite {
namespace {

using testing::DetailScenario;
using testing::panelRow;

// Passed to selection() to get the panel as it stands after the edit pass, with the totals worked
// out.
constexpr int kEscrowsPrompt = 16;

TEST(DetailEscrows, InsuranceEscrowBuyer) {
    DetailScenario s;
    s.w().monthlyInsurance = 99.0f;  // as a loaded worksheet may hold it
    // The entries go seller then buyer, first the yearly amounts and then the months. An empty one
    // is a bare Enter and keeps the stored value. The last Enter answers the prompt after the
    // pass.
    s.lines({"", "600", "", "2"}).type("\r");
    editInsuranceEscrowDetail(s.program);
    // 600 / 12 = 50 a month, and 50 * 2 months = 100 in escrow.
    EXPECT_EQ(s.w().monthlyInsurance, 50.0f);
    EXPECT_EQ(s.w().insuranceMonthsBuyer, 2.0f);
    EXPECT_EQ(s.w().hazardEscrowBuyer, 100.0f);
    const Screen& open = s.terminal.frames().front().screen;
    // The yearly amount is still 0 here, so the loaded 99 has already given way to 0 / 12.
    EXPECT_TEXT(open, 9, 50, "       0.00");  // worked out again on opening
    const Screen& done = s.selection(kEscrowsPrompt);
    EXPECT_TEXT(done, 5, 24, "         INSURANCE ESCROW       ");
    EXPECT_TEXT(done, 7, 16, "                      SELLER         BUYER ");
    EXPECT_TEXT(done, 8, 16, panelRow("YEARLY INSURANCE", "0.00", "600.00"));
    EXPECT_TEXT(done, 9, 16, panelRow("MONTHLY INSURANCE", "0.00", "50.00"));
    EXPECT_TEXT(done, 10, 16, panelRow("MONTHS ESCROWED", "0.00", "2.00"));
    EXPECT_TEXT(done, 14, 36, "-----------   -----------");
    EXPECT_TEXT(done, 15, 16, panelRow(" SUBTOTAL", "0.00", "100.00") + "    ");

    // Opened again, the months show without decimals.
    const std::size_t before = s.terminal.frames().size();
    // Four bare Enters keep every value. The frames of both runs collect in one list, so `before`
    // is the index of the second run's first frame.
    s.skip(4).type("\r");
    editInsuranceEscrowDetail(s.program);
    EXPECT_TEXT(s.terminal.frames()[before].screen, 10, 50, "          2");
    EXPECT_EQ(s.w().hazardEscrowBuyer, 100.0f);
}

TEST(DetailEscrows, SellerMonthlyFigureIsASingle) {
    DetailScenario s;
    s.lines({"1000", "", "12", ""}).type("\r");
    editInsuranceEscrowDetail(s.program);
    // The escrow comes from the unrounded monthly figure: the 83.33 on the panel times 12 would
    // give only 999.96.
    EXPECT_EQ(s.w().hazardEscrowSeller, 1000.0f);
    // This field holds the buyer's monthly figure, so a seller's amount leaves it at 0.
    EXPECT_EQ(s.w().monthlyInsurance, 0.0f);
    const Screen& done = s.selection(kEscrowsPrompt);
    EXPECT_TEXT(done, 9, 36, "      83.33");
    EXPECT_TEXT(done, 10, 36, "      12.00");
    EXPECT_TEXT(done, 15, 36, "    1000.00");
}

TEST(DetailEscrows, TaxesShowTheMonthsWithoutDecimals) {
    DetailScenario s;
    s.w().yearlyTaxesBuyer = 2400.0f;
    // The buyer's yearly amount is skipped and stays 2400. The seller's side works out as 1800 /
    // 12 * 3 = 450.
    s.lines({"1800", "", "3", "2.5"}).type("\r");
    editTaxesDetail(s.program);
    EXPECT_EQ(s.w().taxEscrowSeller, 450.0f);
    EXPECT_EQ(s.w().monthlyTaxes, 200.0f);
    EXPECT_EQ(s.w().taxMonthsBuyer, 2.5f);
    // 200 * 2.5 = 500; the rounded 3 shown on the panel would give 600.
    EXPECT_EQ(s.w().taxEscrowBuyer, 500.0f);
    const Screen& open = s.terminal.frames().front().screen;
    EXPECT_TEXT(open, 9, 16, panelRow("MONTHLY TAXES", "0.00", "200.00"));
    const Screen& done = s.selection(kEscrowsPrompt);
    EXPECT_TEXT(done, 5, 24, "              TAXES             ");
    EXPECT_TEXT(done, 8, 16, panelRow("YEARLY TAXES", "1800.00", "2400.00"));
    EXPECT_TEXT(done, 9, 16, panelRow("MONTHLY TAXES", "150.00", "200.00"));
    // A fraction of a month is kept but shown rounded.
    EXPECT_TEXT(done, 10, 16, panelRow("MONTHS ESCROWED", "3", "3"));
    EXPECT_TEXT(done, 15, 16, panelRow(" SUBTOTAL", "450.00", "500.00") + "    ");
}

TEST(DetailEscrows, AnEscrowTooLargeForASingleIsReported) {
    DetailScenario s;
    s.w().taxEscrowBuyer = 7.0f;
    // The yearly 3E+38 still fits a single, whose limit is about 3.4E+38. The overflow comes only
    // with the escrow: 3E+38 / 12 * 100 = 2.5E+39.
    s.lines({"", "3" + std::string(38, '0'), "", "100"}).type("\r");
    editTaxesDetail(s.program);
    // The earlier escrow survives the failed calculation, which sounds one tone, and the screen is
    // still left in the normal way.
    EXPECT_EQ(s.w().taxEscrowBuyer, 7.0f);
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_TRUE(s.cleared());
}

}  // namespace
}  // namespace closewrite
