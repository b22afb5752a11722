// Items 15, 17 and 31: amount entries and plain sums.
#include <gtest/gtest.h>

#include <string>

#include "detail_scenario.hpp"
#include "model/totals.hpp"
#include "worksheet_fields.hpp"

namespace closewrite {
namespace {

using testing::DetailScenario;
using testing::panelRow;

// Checks the detail screens that only add up their entries: each side's amounts go into one
// worksheet total, which also appears in the subtotal row. A test presets some fields, types the
// whole edit pass, leaves with ENTER and compares both the worksheet and the first selection
// screen. Entries run line by line, seller before buyer, so the position in a typed list decides
// which field it fills. The constant is the row of the selection's help line on these screens.
constexpr int kSumsPrompt = 16;

TEST(DetailSums, MortgageBalances) {
    DetailScenario s;
    // The third line typed is the seller's second mortgage: 85000.50 + 12000 gives 97000.50, and
    // the buyer's two skipped entries leave that side at 0.
    s.lines({"85000.50", "", "12000", ""}).type("\r");
    editMortgageBalanceDetail(s.program);
    EXPECT_EQ(s.w().loanBalanceSeller, 97000.5f);
    EXPECT_EQ(s.w().loanBalanceBuyer, 0.0f);
    const Screen& done = s.selection(kSumsPrompt);
    EXPECT_TEXT(done, 7, 16, "                      SELLER         BUYER       ");
    EXPECT_TEXT(done, 8, 16, panelRow("1st MORTGAGE", "85000.50", "0.00"));
    EXPECT_TEXT(done, 9, 16, panelRow("2nd MORTGAGE", "12000.00", "0.00"));
    EXPECT_TEXT(done, 14, 16, "                    -----------   -----------    ");
    // panelRow ends with the buyer's amount, so the four blanks up to the panel's edge are added
    // here.
    EXPECT_TEXT(done, 15, 16, panelRow(" SUBTOTAL", "97000.50", "0.00") + "    ");
    EXPECT_TEXT(done, 10, 16, std::string(49, ' '));
}

// Goes through the whole table of numbers, so a pass of skips that wrote to an unrelated field
// would show up too.
TEST(DetailSums, MortgageBalancesSkippedOnANewWorksheetStayZero) {
    DetailScenario s;
    s.skip(4).type("\r");
    editMortgageBalanceDetail(s.program);
    for (const NumberField& field : kWorksheetNumbers) {
        // The one number this check does not expect to be 0.
        if (field == "fhaAppraisalLimit") continue;
        EXPECT_EQ(at(s.w(), field), 0.0f);
    }
    EXPECT_TRUE(s.cleared());
}

// Skipped entries count with the values they already hold: the seller's 40 + 10 gives 50 and
// replaces the preset 1, while the buyer's 75 + 250 gives 325.
TEST(DetailSums, InspectionFees) {
    DetailScenario s;
    s.w().termiteSeller = 40.0f;
    s.w().otherInspectionSeller = 10.0f;
    s.w().inspectionsSeller = 1.0f;  // worked out again
    s.lines({"", "75", "", "", "", "250", "", ""}).type("\r");
    editInspectionDetail(s.program);
    EXPECT_EQ(s.w().inspectionsBuyer, 325.0f);
    EXPECT_EQ(s.w().termiteSeller, 40.0f);
    EXPECT_EQ(s.w().inspectionsSeller, 50.0f);
    const Screen& done = s.selection(kSumsPrompt);
    EXPECT_TEXT(done, 7, 16, "                      SELLER         BUYER      ");
    EXPECT_TEXT(done, 8, 16, panelRow("TERMITE", "40.00", "75.00"));
    EXPECT_TEXT(done, 9, 16, panelRow("WATER/SEPTIC", "0.00", "0.00"));
    EXPECT_TEXT(done, 10, 16, panelRow("PROPERTY", "0.00", "250.00"));
    EXPECT_TEXT(done, 11, 16, panelRow("OTHER", "10.00", "0.00"));
    EXPECT_TEXT(done, 14, 36, "-----------   -----------");
    EXPECT_TEXT(done, 15, 16, panelRow(" SUBTOTAL", "50.00", "325.00") + "    ");
}

// Compares the net proceeds before and after the credits, so the test does not depend on how the
// other costs are worked out. The amounts are whole quarters, which a float holds exactly at this
// size, so exact comparison works: 640.25 + 0 - 50 is 590.25.
TEST(DetailSums, SellerCreditsRaiseTheNetProceeds) {
    const struct {
        const char* taxes;
        const char* other;
        float credits;
        const char* shown;
    } cases[] = {
        {"640.25", "100", 740.25f, "740.25"},
        {"640.25", "-50", 590.25f, "590.25"},
    };
    for (const auto& c : cases) {
        DetailScenario s;
        s.w().salePrice = 100000.0f;
        s.w().surveySeller = 7000.0f;
        // The totals come first because the net results are built on them.
        computeTotals(s.w());
        computeNetResults(s.w());
        const float before = s.w().sellersNetProceeds;
        s.lines({c.taxes, "0", c.other}).type("\r");
        editSellerCreditsDetail(s.program);
        EXPECT_EQ(s.w().sellerCredits, c.credits) << c.other;
        // The proceeds are worked out again here, now with the credits the screen stored.
        computeNetResults(s.w());
        EXPECT_EQ(s.w().sellersNetProceeds, before + c.credits) << c.other;
        const Screen& done = s.selection(kSumsPrompt);
        // Only one amount column exists on this screen, so panelRow gets no buyer.
        EXPECT_TEXT(done, 8, 16, panelRow("TAXES", "640.25") + "   ") << c.other;
        EXPECT_TEXT(done, 9, 16, panelRow("INTEREST", "0.00") + "   ") << c.other;
        EXPECT_TEXT(done, 14, 36, "-----------   ") << c.other;
        EXPECT_TEXT(done, 15, 16, panelRow(" SUBTOTAL", c.shown) + "   ") << c.other;
        // With a single side there is no SELLER and BUYER heading, and row 7 stays blank.
        EXPECT_EQ(textAt(done, 7, 16, 49), std::string(49, ' ')) << c.other;
    }
}

}  // namespace
}  // namespace closewrite
