/*
 * Pins the two steps that close the worksheet. computeTotals adds the twenty cost items of each
 * side into totalSellersCost and totalBuyersCost; computeNetResults then combines those stored
 * totals with price, credits, down payment and earnest money. The second step reads what the first
 * one wrote, so computeTotals has to run first whenever an item has changed. Results are compared
 * as exact singles, which makes the order of the additions part of what is tested.
 */
#include "model/totals.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "base/failure.hpp"

namespace closewrite {
namespace {

// Pointers to members let one loop set both sides of an item by its place in kItems, and the name
// tells which item failed.
struct CostItem {
    const char* name;
    float Worksheet::*seller;
    float Worksheet::*buyer;
};

// Items 10 to 29 in screen order.
const std::array<CostItem, 20> kItems{{
    {"brokerage", &Worksheet::brokerageSeller, &Worksheet::brokerageBuyer},
    {"legal fees", &Worksheet::legalFeesSeller, &Worksheet::legalFeesBuyer},
    {"survey", &Worksheet::surveySeller, &Worksheet::surveyBuyer},
    {"discount", &Worksheet::discountSeller, &Worksheet::discountBuyer},
    {"loan origination", &Worksheet::loanOrigSeller, &Worksheet::loanOrigBuyer},
    {"loan balance", &Worksheet::loanBalanceSeller, &Worksheet::loanBalanceBuyer},
    {"PMI/MIP escrow", &Worksheet::mipEscrowSeller, &Worksheet::mipEscrowBuyer},
    {"inspections", &Worksheet::inspectionsSeller, &Worksheet::inspectionsBuyer},
    {"tax escrow", &Worksheet::taxEscrowSeller, &Worksheet::taxEscrowBuyer},
    {"title insurance", &Worksheet::titleInsuranceSeller, &Worksheet::titleInsuranceBuyer},
    {"hazard escrow", &Worksheet::hazardEscrowSeller, &Worksheet::hazardEscrowBuyer},
    {"transfer fee", &Worksheet::transferFeeSeller, &Worksheet::transferFeeBuyer},
    {"other escrow", &Worksheet::otherEscrowSeller, &Worksheet::otherEscrowBuyer},
    {"other cost 1", &Worksheet::otherCost1Seller, &Worksheet::otherCost1Buyer},
    {"other cost 2", &Worksheet::otherCost2Seller, &Worksheet::otherCost2Buyer},
    {"credit report", &Worksheet::creditReportSeller, &Worksheet::creditReportBuyer},
    {"recording", &Worksheet::recordingSeller, &Worksheet::recordingBuyer},
    {"PMI/MIP/VA", &Worksheet::pmiMipVaSeller, &Worksheet::pmiMipVaBuyer},
    {"appraisal", &Worksheet::appraisalSeller, &Worksheet::appraisalBuyer},
    {"warranty", &Worksheet::warrantySeller, &Worksheet::warrantyBuyer},
}};

// A new worksheet for each item leaves the others at zero: an item missing from the sum gives 0,
// one added twice gives double, and the two different amounts reveal swapped columns.
TEST(WorksheetTotals, EachItemCountsInItsOwnColumnOnly) {
    for (const CostItem& item : kItems) {
        Worksheet w;
        w.*item.seller = 1234.56f;
        w.*item.buyer = -78.9f;
        computeTotals(w);
        EXPECT_EQ(w.totalSellersCost, 1234.56f) << item.name;
        EXPECT_EQ(w.totalBuyersCost, -78.9f) << item.name;
    }
}

TEST(WorksheetTotals, AddsInPairsThenGroupsThenTheGroupsInTurn) {
    // The grouped single sums give 945150.875; adding in screen order with single rounding would
    // give 945150.6875, one extended sum 945150.8125.
    const std::array<float, 20> amounts{54677.03f, 62033.09f, 11131.87f, 44776.45f, 92234.16f,
                                        96611.94f, 96600.05f, 71577.47f, 4396.02f,  40771.40f,
                                        8817.93f,  9808.61f,  78429.81f, 9864.57f,  91877.39f,
                                        4598.02f,  18395.75f, 62232.45f, 17905.09f, 68411.74f};
    // Near 945,150 neighbouring singles are 0.0625 apart, so the two other ways of adding miss the
    // expected total by three steps and by one. The amounts follow the order of kItems; reordering
    // either list alone changes which numbers are paired.
    Worksheet w;
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        w.*kItems[i].seller = amounts[i];
        // Rounding to nearest is symmetric about zero, so the negated amounts must give the exact
        // mirror image and one set of numbers covers both columns.
        w.*kItems[i].buyer = -amounts[i];
    }
    computeTotals(w);
    EXPECT_EQ(w.totalSellersCost, 945150.875f);
    EXPECT_EQ(w.totalBuyersCost, -945150.875f);
}

TEST(WorksheetTotals, EmptyWorksheetGivesZeros) {
    Worksheet w;
    computeTotals(w);
    computeNetResults(w);
    EXPECT_EQ(w.totalSellersCost, 0.0f);
    EXPECT_EQ(w.totalBuyersCost, 0.0f);
    EXPECT_EQ(w.sellersNetProceeds, 0.0f);
    EXPECT_EQ(w.buyersCostAtClosing, 0.0f);
}

TEST(WorksheetTotals, ASumBeyondASingleRaisesOverflow) {
    Worksheet w;
    // Each amount fits a single by itself; only their sum does not, and it must raise a failure
    // rather than be stored as infinity.
    w.warrantySeller = std::numeric_limits<float>::max();
    w.recordingSeller = std::numeric_limits<float>::max();
    try {
        computeTotals(w);
        FAIL() << "no failure raised";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::overflow);
    }
}

struct NetCase {
    const char* name;
    float sellerCredits, totalSellersCost, salePrice;
    float downPayment, earnestMoney, totalBuyersCost;
    float sellersNetProceeds, buyersCostAtClosing;
};

// Proceeds are 500 - 7000 + 100000 = 93500 and cash is 10000 - 1000 + 2500 = 11500 in the first
// case. In the second, rounding to single after every step would give proceeds of 187654.4375, one
// step below the expected value. The third shows that negative results are kept and not raised to
// zero.
TEST(WorksheetNetResults, CreditsAddToProceedsAndEarnestMoneyReducesCashToClose) {
    const NetCase cases[] = {
        {"round figures", 500.0f, 7000.0f, 100000.0f, 10000.0f, 1000.0f, 2500.0f, 93500.0f,
         11500.0f},
        {"rounded once", 0.1f, 12345.67f, 200000.01f, 20000.03f, 1000.07f, 4321.09f, 187654.453125f,
         23321.048828125f},
        {"costs above the price", 0.0f, 120000.0f, 100000.0f, 0.0f, 3000.0f, 2000.0f, -20000.0f,
         -1000.0f},
    };
    for (const NetCase& c : cases) {
        Worksheet w;
        w.sellerCredits = c.sellerCredits;
        // The totals are set by hand with all cost items at zero, which shows that
        // computeNetResults uses the stored totals and does not add up the items again.
        w.totalSellersCost = c.totalSellersCost;
        w.salePrice = c.salePrice;
        w.downPayment = c.downPayment;
        w.earnestMoney = c.earnestMoney;
        w.totalBuyersCost = c.totalBuyersCost;
        computeNetResults(w);
        EXPECT_EQ(w.sellersNetProceeds, c.sellersNetProceeds) << c.name;
        EXPECT_EQ(w.buyersCostAtClosing, c.buyersCostAtClosing) << c.name;
    }
}

}  // namespace
}  // namespace closewrite
