// Item 11: legal and preparation costs with the intangible tax and the named other cost.
#include <gtest/gtest.h>

#include <string>

#include "base/picture.hpp"
#include "detail_scenario.hpp"

namespace closewrite {
namespace {

using testing::DetailScenario;

// Passed to selection() to get the panel after the whole edit pass, when the subtotals are in
// place.
constexpr int kLegalPrompt = 20;

// The edit pass of item 11: eight amounts, the two tax rates, four amounts, the other cost's
// name and its two amounts.
struct LegalPass {
    // An empty string is typed as a bare Enter, which keeps the stored value, so a test names only
    // the entries it cares about.
    const char* taxSeller = "";
    const char* taxBuyer = "";
    const char* name = "";
    const char* otherBuyer = "";
    const char* documentPrepBuyer = "";
};

// Types the 17 entries in the order the screen asks for them. Document preparation for the buyer
// is the last of the four amounts after the rates, and the seller's other cost is always skipped.
// The caller still has to type the Enter that answers the final prompt.
void typePass(DetailScenario& s, const LegalPass& p) {
    s.skip(8).lines({p.taxSeller, p.taxBuyer}).skip(3).lines({p.documentPrepBuyer});
    s.lines({p.name, "", p.otherBuyer});
}

// The tax is the rate per $100 of price less down payment. With 150000 - 30000 = 120000 there are
// 1200 such units, so .20 gives 240 and .35 gives 420. A positive tax on one side sets the other
// side's rate and tax to 0, and as the buyer's rate is entered second, it wins when both are
// typed. With a base of 0 neither tax is positive and both rates stay.
TEST(DetailLegal, IntangibleTaxIsChargedToOneSideOnly) {
    const struct {
        const char* name;
        float salePrice, downPayment, rateSeller, rateBuyer;
        const char* typedSeller;
        const char* typedBuyer;
        float expRateSeller, expRateBuyer, seller, buyer;
        const char* rateCell;
    } cases[] = {
        {"seller .20", 150000, 30000, 0, 0.1f, ".20", "", 0.2f, 0, 240, 0, ".200"},
        {"buyer .35 next", 150000, 30000, 0, 0.1f, ".20", ".35", 0, 0.35f, 0, 420, ".350"},
        // No base: the buyer's rate gives nothing positive and the seller's stays.
        {"no base", 0, 0, 0.2f, 0, "", ".35", 0.2f, 0.35f, 0, 0, ".200"},
        // Without a seller's rate the buyer's shows.
        {"buyer only", 150000, 30000, 0, 0, "", ".1", 0, 0.1f, 0, 120, ".100"},
    };
    for (const auto& c : cases) {
        DetailScenario s;
        Worksheet& w = s.w();
        w.salePrice = c.salePrice;
        w.downPayment = c.downPayment;
        w.intangibleTaxRateSeller = c.rateSeller;
        w.intangibleTaxRateBuyer = c.rateBuyer;
        // An old tax that no case expects, so a result of 0 shows that it was really overwritten.
        w.intangibleTaxBuyer = 55.0f;
        typePass(s, {c.typedSeller, c.typedBuyer});
        s.type("\r");
        editLegalDetail(s.program);
        // Rates such as 0.2 have no exact binary form, so they are compared within a few units in
        // the last place; the amounts must match exactly.
        EXPECT_FLOAT_EQ(w.intangibleTaxRateSeller, c.expRateSeller) << c.name;
        EXPECT_FLOAT_EQ(w.intangibleTaxRateBuyer, c.expRateBuyer) << c.name;
        EXPECT_EQ(w.intangibleTaxSeller, c.seller) << c.name;
        EXPECT_EQ(w.intangibleTaxBuyer, c.buyer) << c.name;
        // Every other entry is skipped, so each subtotal is the tax alone.
        EXPECT_EQ(w.legalFeesSeller, c.seller) << c.name;
        EXPECT_EQ(w.legalFeesBuyer, c.buyer) << c.name;
        const Screen& done = s.selection(kLegalPrompt);
        // The panel has one cell for the rate: the seller's if there is one, else the buyer's. In
        // the case without a base both remain, and .200 is shown.
        EXPECT_TEXT(done, 12, 16, "INTANGIBLE TAX *" + std::string(c.rateCell)) << c.name;
        EXPECT_TEXT(done, 12, 36, formatPicture("########.##", {c.seller})) << c.name;
        EXPECT_TEXT(done, 12, 50, formatPicture("########.##", {c.buyer})) << c.name;
        EXPECT_TEXT(done, 17, 50, formatPicture("########.##", {c.buyer})) << c.name;
    }
}

TEST(DetailLegal, TaxRateEntryHintAndField) {
    DetailScenario s;
    s.w().intangibleTaxRateBuyer = 0.25f;
    typePass(s, {});
    s.type("\r");
    editLegalDetail(s.program);
    const Screen& open = s.terminal.frames().front().screen;
    EXPECT_TEXT(open, 12, 16, "INTANGIBLE TAX *.250");
    const Screen* buyerRate = nullptr;
    // The rate is read at column 32, where it is also displayed, and not in the amount column. The
    // highlighted cell at column 51 is what marks the entry as the buyer's.
    for (const auto& f : s.terminal.frames()) {
        if (f.screen.cursorRow() == 12 && f.screen.cursorCol() == 32 &&
            f.screen.at(12, 51).bg == 7) {
            buyerRate = &f.screen;
            break;
        }
    }
    ASSERT_NE(buyerRate, nullptr);
    EXPECT_TEXT(*buyerRate, 19, 16, "   Enter tax cost per $100.00 (e.g. .20)         ");
    EXPECT_TEXT(*buyerRate, 21, 16, "amount for entry. Current enter is $      0.25   ");
    // The highlighted field ends at column 60; the next cell has the panel's background again.
    EXPECT_EQ(buyerRate->at(12, 60), (Cell{' ', 1, 7}));
    EXPECT_EQ(buyerRate->at(12, 61).bg, 1);
}

TEST(DetailLegal, SubtotalsAddDocumentPrepLast) {
    DetailScenario s;
    LegalPass pass;
    pass.documentPrepBuyer = "150";
    pass.otherBuyer = "75";
    typePass(s, pass);
    s.type("\r");
    editLegalDetail(s.program);
    EXPECT_EQ(s.w().documentPrepBuyer, 150.0f);
    EXPECT_EQ(s.w().legalOtherBuyer, 75.0f);
    // 150 for document preparation plus 75 for the other cost; all other entries are skipped.
    EXPECT_EQ(s.w().legalFeesBuyer, 225.0f);
    EXPECT_EQ(s.w().legalFeesSeller, 0.0f);
    const Screen& done = s.selection(kLegalPrompt);
    EXPECT_TEXT(done, 17, 16, "SUBTOTAL                   0.00        225.00    ");
    // The hint row is blank again by the time the final prompt is shown.
    EXPECT_TEXT(done, 19, 16, std::string(49, ' '));
}

TEST(DetailLegal, SellerColumnSumsEveryEntry) {
    DetailScenario s;
    s.w().salePrice = 150000.0f;
    s.w().downPayment = 30000.0f;
    // Sellers' amounts alternate with skipped buyers' amounts. All of them are exact in binary, so
    // the sum can be compared exactly, and leaving out any one entry would change it.
    s.lines({"1.25", "", "2.5", "", "4", "", "8", ""});
    // 120000 / 100 * .01 = 12, which joins the seller's subtotal like a typed amount.
    s.lines({".01", ""});  // intangible tax 12
    s.lines({"16", "", "32", ""});
    // The name is skipped, so 64 is the seller's other cost.
    s.lines({"", "64", ""});
    s.type("\r");
    editLegalDetail(s.program);
    EXPECT_EQ(s.w().intangibleTaxSeller, 12.0f);
    EXPECT_EQ(s.w().legalFeesSeller, 139.75f);  // 1.25 + 2.5 + 4 + 8 + 12 + 16 + 64 + 32
    EXPECT_TEXT(s.selection(kLegalPrompt), 17, 36, "     139.75");
}

TEST(DetailLegal, OtherCostName) {
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    {
        // Skipping the name leaves it empty, and the panel shows the label OTHER in its place.
        DetailScenario s;
        typePass(s, {});
        s.type("\r");
        editLegalDetail(s.program);
        EXPECT_TEXT(s.terminal.frames().front().screen, 15, 16, "OTHER" + std::string(15, ' '));
        EXPECT_EQ(s.w().legalOtherName, "");
    }
    DetailScenario s;
    LegalPass pass;
    // LegalPass holds only a pointer, so the string has to live until typePass() has run.
    pass.name = thirty.c_str();
    typePass(s, pass);
    s.type("\r");
    editLegalDetail(s.program);
    // The name is stored whole; only its display is cut.
    EXPECT_EQ(s.w().legalOtherName, thirty);
    // While the name is read: its hint, the prompt with the current name and the field.
    const Screen* naming = nullptr;
    // Takes the first frame whose cursor stands at the start of the name field.
    for (const auto& f : s.terminal.frames()) {
        if (f.screen.cursorRow() == 15 && f.screen.cursorCol() == 16) {
            naming = &f.screen;
            break;
        }
    }
    ASSERT_NE(naming, nullptr);
    EXPECT_TEXT(*naming, 19, 16, "   Enter name for other cost, 20 characters max  ");
    EXPECT_TEXT(*naming, 20, 16, "Press Enter ◄──┘ to Skip entry or enter a new    ");
    EXPECT_TEXT(*naming, 21, 16, "cost name, Current entry is                      ");
    EXPECT_EQ(naming->at(21, 16).fg, 0);
    for (int col = 16; col <= 35; ++col) EXPECT_EQ(naming->at(15, col), (Cell{' ', 1, 7}));
    // The amounts cover the name from column 36 on.
    EXPECT_TEXT(s.selection(kLegalPrompt), 15, 16, thirty.substr(0, 20) + "       0.00");

    // Opened again, the prompt shows the current name in 21 columns.
    const std::size_t before = s.terminal.frames().size();
    // The name is skipped this time and must come through the second pass unchanged.
    typePass(s, {});
    s.type("\r");
    editLegalDetail(s.program);
    EXPECT_EQ(s.w().legalOtherName, thirty);
    EXPECT_TEXT(s.terminal.frames()[before].screen, 15, 16, thirty.substr(0, 20) + "       0.00");
    const Screen* renaming = nullptr;
    // Starts at `before`, because frames of the first run have the cursor at the same place.
    for (std::size_t i = before; i < s.terminal.frames().size(); ++i) {
        const Screen& screen = s.terminal.frames()[i].screen;
        if (screen.cursorRow() == 15 && screen.cursorCol() == 16) {
            renaming = &screen;
            break;
        }
    }
    ASSERT_NE(renaming, nullptr);
    // The prompt text takes 28 columns, which leaves 21 of the panel's 49 for the name.
    EXPECT_TEXT(*renaming, 21, 16, "cost name, Current entry is " + thirty.substr(0, 21));
    EXPECT_TRUE(s.cleared());
}

}  // namespace
}  // namespace closewrite
