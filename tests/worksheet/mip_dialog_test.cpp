// Item 27: PMI, MIP or VA funding fee as percentages of the loan.
#include "screens/worksheet/mip_dialog.hpp"

#include <gtest/gtest.h>

#include "worksheet_scenario.hpp"

namespace closewrite {
namespace {

using testing::WorksheetScenario;

// Runs item 27 for conventional, VA and FHA loans and checks how the typed percentages turn into
// seller and buyer amounts, the loan and the financed fee. The scenario sets loan type, financing
// answer and sale price before any key is typed, because these decide which prompt appears and
// where the fee goes. The seller's percentage is typed first and the buyer's second; for an FHA
// loan the second one is stored as the MIP percentage. With the fee financed it is added to the
// loan and the buyer's amount is 0.
struct MipScenario : WorksheetScenario {
    MipScenario(const char* loanType, const char* feeFinanced, float salePrice) {
        w().loanType = loanType;
        w().feeFinanced = feeFinanced;
        w().salePrice = salePrice;
    }
};

// The three prompts have the same length, since the VA text makes up for its shorter name with an
// extra blank. The percentage therefore starts in the same column for each loan type.
const char* const kPmiPrompt = "Enter % PMI Multiplier  -   Current entry is ";
const char* const kMipPrompt = "Enter % MIP Multiplier  -   Current entry is ";
const char* const kVaPrompt = "Enter % VA Multiplier   -   Current entry is ";

TEST(PmiMipVaDialog, ConventionalLoan) {
    MipScenario s("1", "N", 100000);
    s.w().pmiMipVaPercentBuyer = 0.25f;
    s.run("27\r0\r0.5\r");
    EXPECT_EQ(s.w().pmiMipVaPercentSeller, 0);
    EXPECT_EQ(s.w().pmiMipVaPercentBuyer, 0.5f);
    EXPECT_EQ(s.w().pmiMipVaSeller, 0);
    // 0.5 % of the loan of 100000.
    EXPECT_EQ(s.w().pmiMipVaBuyer, 500);
    EXPECT_EQ(s.lastAt(14, 56, 24), "0.50     0.00     500.00");

    const Screen* seller = s.waitingAt(14, 56);
    ASSERT_NE(seller, nullptr);
    EXPECT_EQ(rowUtf8(*seller, 23), std::string(17, ' ') + kPmiPrompt + "   0.00 %");
    EXPECT_EQ(seller->at(14, 60).bg, 7);
    EXPECT_EQ(seller->at(14, 68).bg, 7);
    EXPECT_EQ(seller->at(14, 71).bg, 1);
    // The preset 0.25 is what identifies the buyer's prompt, as the seller's shows 0.00. By then
    // the painted cell has moved from the seller's amount to the buyer's.
    const auto* buyer = s.frameWith(23, "0.25 %");
    ASSERT_NE(buyer, nullptr);
    EXPECT_EQ(textAt(buyer->screen, 14, 60, 9), "     0.00");
    EXPECT_EQ(buyer->screen.at(14, 60).bg, 1);
    EXPECT_EQ(buyer->screen.at(14, 79).bg, 7);
}

TEST(PmiMipVaDialog, SellerPercentOnAConventionalLoan) {
    MipScenario s("1", "N", 100000);
    // A leftover amount without a percentage behind it. The recalculation has to replace it with
    // 0, not keep it.
    s.w().pmiMipVaBuyer = 75;
    s.run("27\r1\r\r");
    EXPECT_EQ(s.w().pmiMipVaSeller, 1000);
    EXPECT_EQ(s.w().pmiMipVaBuyer, 0);  // no buyer percent: nothing for the buyer
    EXPECT_EQ(s.lastAt(14, 56, 4), "1.00");
}

TEST(PmiMipVaDialog, VaLoanPromptAndFundingFee) {
    struct Case {
        const char* feeFinanced;
        float buyerAmount, loan, fee;
    };
    // 2 % of 100000 is 2000. Not financed, the buyer pays it and the loan stays at 100000;
    // financed, it raises the loan to 102000.
    for (const Case& c : {Case{"N", 2000, 100000, 0}, Case{"Y", 0, 102000, 2000}}) {
        MipScenario s("3", c.feeFinanced, 100000);
        s.w().pmiMipVaPercentBuyer = 1.5f;
        s.run("27\r\r2\r");
        EXPECT_EQ(s.w().pmiMipVaPercentBuyer, 2) << c.feeFinanced;
        EXPECT_EQ(s.w().pmiMipVaBuyer, c.buyerAmount) << c.feeFinanced;
        EXPECT_EQ(s.w().loanAmount, c.loan) << c.feeFinanced;
        EXPECT_EQ(s.w().financedFee, c.fee) << c.feeFinanced;
        // The buyer's prompt shows the buyer's current percentage.
        const auto* prompt = s.frameWith(23, "1.50 %");
        ASSERT_NE(prompt, nullptr) << c.feeFinanced;
        EXPECT_EQ(rowUtf8(prompt->screen, 23), std::string(17, ' ') + kVaPrompt + "   1.50 %");
    }
}

TEST(PmiMipVaDialog, FhaBuyerFigureIsTheMipPercentage) {
    struct Case {
        const char* feeFinanced;
        float buyerPercent, buyerAmount, loan, fee;
        const char* cells;  // row 14 from column 56
    };
    // Sale price 80000: minimum down 3500, base loan 76500, MIP 3.8 % of it 2907.
    for (const Case& c : {Case{"N", 3.8f, 2907, 76500, 2907, "3.80     0.00    2907.00"},
                          Case{"Y", 0, 0, 79407, 2907, "3.80     0.00       0.00"}}) {
        MipScenario s("2", c.feeFinanced, 80000);
        s.run("27\r\r3.8\r");
        const Worksheet& w = s.w();
        EXPECT_EQ(w.fhaMipPercent, 3.8f) << c.feeFinanced;
        EXPECT_EQ(w.pmiMipVaPercentBuyer, c.buyerPercent) << c.feeFinanced;
        EXPECT_EQ(w.pmiMipVaBuyer, c.buyerAmount) << c.feeFinanced;
        EXPECT_EQ(w.loanAmount, c.loan) << c.feeFinanced;
        EXPECT_EQ(w.financedFee, c.fee) << c.feeFinanced;
        EXPECT_EQ(w.downPayment, 3500) << c.feeFinanced;
        // The percentage cell reads 3.80 in both cases, although the buyer's own percentage is 0
        // when the fee is financed.
        EXPECT_EQ(s.lastAt(14, 56, 24), c.cells) << c.feeFinanced;
        const auto* prompt = s.frameWith(23, kMipPrompt);
        ASSERT_NE(prompt, nullptr) << c.feeFinanced;
    }
}

TEST(PmiMipVaDialog, FhaEmptyBuyerEntryKeepsThePercentage) {
    MipScenario s("2", "N", 80000);
    s.w().fhaMipPercent = 3.8f;
    // Both entries are empty, yet the buyer's amount is still worked out from the kept percentage:
    // 3.8 % of 76500 is 2907.
    s.run("27\r\r\r");
    EXPECT_EQ(s.w().fhaMipPercent, 3.8f);
    EXPECT_EQ(s.w().pmiMipVaBuyer, 2907);
}

}  // namespace
}  // namespace closewrite
