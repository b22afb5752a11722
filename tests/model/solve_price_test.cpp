// The sale price search on the model alone: the worksheet at a price as set saves it and summary
// opens it, the figure in shown cents, and goals a figure that never moves meets or misses.
#include "model/solve_price.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/apply_entry.hpp"
#include "model/entry_effects.hpp"

namespace closewrite {
namespace {

Worksheet typed(const TitleRateTable& rates,
                const std::vector<std::pair<const char*, const char*>>& entries) {
    Worksheet w;
    newWorksheet(w);
    for (const auto& [field, value] : entries) {
        EXPECT_TRUE(applyEntry(w, {rates, NumberReading::strict}, field, value).applied()) << field;
    }
    return w;
}

TEST(SolvePrice, TheFileKeepsSevenDigitsOfThePriceTyped) {
    const TitleRateTable rates;
    const Worksheet w = typed(rates, {{"loanType", "1"},
                                      {"salePrice", "250000"},
                                      {"downPayment", "50000"},
                                      {"brokeragePercentSeller", "6"}});
    const PricedWorksheet priced = worksheetAtPrice(w, rates, 32'014'355);
    EXPECT_EQ(priced.entered.salePrice, 320143.55f);
    EXPECT_EQ(priced.reopened.salePrice, 320143.6f);
    // 6 % of the price typed, 19208.613, kept as 19208.61; the net on the price kept:
    // 320143.59375 - 19208.609375 = 300934.984375, half way between two singles, the even one
    // 300935.
    EXPECT_EQ(priced.reopened.brokerageSeller, 19208.61f);
    EXPECT_EQ(goalFigure(priced.reopened, PriceGoal::netProceeds), 30'093'500);
    // Below 100,000 every cent is kept.
    EXPECT_EQ(worksheetAtPrice(w, rates, 9'999'999).reopened.salePrice, 99999.99f);
}

TEST(SolvePrice, FiguresInCentsAsTheyAreShown) {
    Worksheet w;
    const struct {
        float value;
        Cents cents;
    } cases[] = {{0.125f, 13}, {-0.125f, -13}, {2.675f, 267}, {300000.06f, 30'000'006}, {0, 0}};
    for (const auto& c : cases) {
        w.buyersCostAtClosing = c.value;
        EXPECT_EQ(goalFigure(w, PriceGoal::cashAtClosing), c.cents) << c.value;
    }
    EXPECT_TRUE(meetsGoal(PriceGoal::netProceeds, 100, 100));
    EXPECT_FALSE(meetsGoal(PriceGoal::netProceeds, 99, 100));
    EXPECT_TRUE(meetsGoal(PriceGoal::monthlyPayment, 100, 100));
    EXPECT_FALSE(meetsGoal(PriceGoal::cashAtClosing, 101, 100));
}

// A VA loan's fee financed and no percent on the buyer's side: the cash at closing is the down
// payment plus the buyer's costs at every price.
TEST(SolvePrice, AFigureThatNeverMovesIsMetEverywhereOrNowhere) {
    const TitleRateTable rates;
    const Worksheet w = typed(rates, {{"loanType", "3"},
                                      {"feeFinanced", "Y"},
                                      {"pmiMipVaPercentBuyer", "2.15"},
                                      {"salePrice", "300000"},
                                      {"downPayment", "10000"},
                                      {"surveyBuyer", "350"},
                                      {"appraisalBuyer", "450"}});
    const PriceSolution met = solveSalePrice(w, rates, PriceGoal::cashAtClosing, 1'080'000);
    EXPECT_TRUE(met.reached);
    EXPECT_EQ(met.price, kHighestPrice);
    EXPECT_EQ(met.figure, 1'080'000);
    const PriceSolution missed = solveSalePrice(w, rates, PriceGoal::cashAtClosing, 1'079'999);
    EXPECT_FALSE(missed.reached);
    EXPECT_EQ(missed.figure, 1'080'000);
    EXPECT_EQ(missed.price, kHighestPrice);  // the least cash, at the highest price
}

TEST(SolvePrice, TheLowestPriceForTheNetAndNoCentBelowIt) {
    const TitleRateTable rates;
    const Worksheet w = typed(rates, {{"loanType", "1"},
                                      {"salePrice", "250000"},
                                      {"downPayment", "50000"},
                                      {"brokeragePercentSeller", "6"},
                                      {"firstMortgageSeller", "98000"}});
    // 6 % of P and 98,000 off P: P = (200,000 + 98,000) / 0.94 = 317,021.28 or so.
    const PriceSolution s = solveSalePrice(w, rates, PriceGoal::netProceeds, 20'000'000);
    ASSERT_TRUE(s.reached);
    EXPECT_NEAR(static_cast<double>(s.price), 31'702'128.0, 20.0);
    EXPECT_GE(s.figure, 20'000'000);
    for (Cents below = s.price - 1; below >= s.price - 2000; --below) {
        ASSERT_LT(goalFigure(worksheetAtPrice(w, rates, below).reopened, PriceGoal::netProceeds),
                  20'000'000)
            << below;
    }
}

}  // namespace
}  // namespace closewrite
