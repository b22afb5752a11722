// The sale price search on the model alone: the worksheet at a price as set saves it and summary
// opens it, the figure in shown cents, and goals a figure that never moves meets or misses.
#include "model/solve_price.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/number_text.hpp"
#include "model/apply_entry.hpp"
#include "model/codes.hpp"
#include "model/entry_effects.hpp"
#include "model/net_sheet_format.hpp"
#include "model/recalculate.hpp"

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

// Worksheets of every loan type with percents, premiums and costs picked at random, goals near
// the figure at a random price from a cent to 99 million: the answer meets the goal and no
// price for 300 dollars beyond it does, each worked out on its own.
TEST(SolvePrice, RandomWorksheetsAgainstEveryPriceBeyondTheAnswer) {
    std::mt19937 random(987);
    const TitleRateTable rates;
    const auto pick = [&](std::vector<const char*> values) {
        return values[random() % values.size()];
    };
    const auto enter = [&](Worksheet& w, const char* field, const std::string& value) {
        applyEntry(w, {rates, NumberReading::strict}, field, value);
    };
    int checked = 0;
    for (int round = 0; round < 60; ++round) {
        Worksheet w;
        newWorksheet(w);
        enter(w, "loanType", pick({"1", "2", "3"}));
        enter(w, "feeFinanced", pick({"Y", "N"}));
        enter(w, "salePrice", std::to_string(50000 + random() % 2000000));
        for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
                 {"interestRate", pick({"6.5", "7.125", "3"})},
                 {"termYears", pick({"30", "15"})},
                 {"brokeragePercentSeller", pick({"0", "6", "5.5", "3"})},
                 {"brokeragePercentBuyer", pick({"0", "1"})},
                 {"surveyBuyer", pick({"0", "350"})},
                 {"appraisalBuyer", pick({"450", "0"})},
                 {"titleInsuranceBuyer", pick({"auto", "none", "500"})},
                 {"titleInsuranceSeller", pick({"auto", "none"})},
                 {"deedStampRateSeller", pick({"0", "0.7"})},
                 {"noteStampRateBuyer", pick({"0", "0.35"})},
                 {"intangibleTaxRateBuyer", pick({"0", "0.2"})},
                 {"firstMortgageSeller", pick({"0", "98000", "450000"})},
                 {"yearlyTaxesBuyer", pick({"0", "3600"})},
                 {"earnestMoney", pick({"0", "5000"})}}) {
            enter(w, field, value);
        }
        if (codeIs(w.loanType, "2")) {
            enter(w, "fhaMipPercent", pick({"1.75", "2.25"}));
        } else {
            enter(w, "downPayment", pick({"0", "20000", "60000"}));
            enter(w, "pmiMipVaPercentBuyer", pick({"0", "0.5", "2.15"}));
        }
        Worksheet opened;
        ASSERT_TRUE(readNetSheetText(netSheetText(w), opened).empty());
        recalculateWorksheet(opened, rates, [](const Failure&) {});
        const auto figureAt = [&](PriceGoal goal, Cents price) {
            return goalFigure(worksheetAtPrice(opened, rates, price).reopened, goal);
        };
        const auto goal = static_cast<PriceGoal>(random() % 3);
        const auto landmark = std::max<Cents>(
            1, static_cast<Cents>(
                   std::exp(std::uniform_real_distribution<double>(0, std::log(9.9e9))(random))));
        const Cents amount = figureAt(goal, landmark) + static_cast<Cents>(random() % 5) - 2;
        const PriceSolution s = solveSalePrice(opened, rates, goal, amount);
        if (!s.reached) continue;
        ASSERT_TRUE(meetsGoal(goal, figureAt(goal, s.price), amount));
        // Prices whose texts read as the same single give the same worksheet.
        const int toward = goal == PriceGoal::netProceeds ? -1 : 1;
        float last = -1;
        for (Cents cent = 1; cent <= 30000; ++cent) {
            const Cents other = s.price + toward * cent;
            if (other < kLowestPrice || other > kHighestPrice) break;
            const float single = parseNumber(centsText(other));
            if (single == last) continue;
            last = single;
            ASSERT_FALSE(meetsGoal(goal, figureAt(goal, other), amount))
                << "round " << round << ": " << centsText(s.price) << " but also "
                << centsText(other);
        }
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace closewrite
