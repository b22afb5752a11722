// The sale price search on the model alone: the prices the saved worksheet holds as they are, the
// worksheet at a price as set saves it and summary opens it, the figure in shown cents, goals a
// figure that never moves meets or misses, and worksheets whose figures barely follow the price
// or are far beyond what the pictures show, each answer checked against the held prices beyond
// it, worked out one by one.
#include "model/solve_price.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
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
#include "support/held_prices.hpp"

namespace closewrite {
namespace {

using testing::fileHoldsAsShown;
using testing::nextHeldPrice;

using Entries = std::vector<std::pair<const char*, const char*>>;

Worksheet typed(const TitleRateTable& rates, const Entries& entries) {
    Worksheet w;
    newWorksheet(w);
    for (const auto& [field, value] : entries) {
        EXPECT_TRUE(applyEntry(w, {rates, NumberReading::strict}, field, value).applied()) << field;
    }
    return w;
}

// A worksheet as solve opens its file: saved, read back and recalculated.
Worksheet savedAndOpened(const TitleRateTable& rates, const Worksheet& w) {
    Worksheet opened;
    EXPECT_TRUE(readNetSheetText(netSheetText(w), opened).empty());
    recalculateWorksheet(opened, rates, [](const Failure&) {});
    return opened;
}

// The goal's figure at a price, or none where a figure cannot be worked out.
std::optional<Cents> figureAt(const Worksheet& opened, const TitleRateTable& rates, PriceGoal goal,
                              Cents price) {
    try {
        return goalFigure(worksheetAtPrice(opened, rates, price).reopened, goal);
    } catch (const Failure&) {
        return std::nullopt;
    }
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

// The prices the file keeps with its seven digits and the single shows as they are, worked out
// by hand: 131,072 is 2^17, from where singles are 1/64 apart (.1 is held as .09375); from
// 262,144 they are 1/32 apart, so only .0 and .5 are shown as they are; from 33,554,432 (2^25)
// 4 apart, from 67,108,864 8 apart.
TEST(SolvePrice, ThePricesTheWorksheetHoldsAsTheyAre) {
    const struct {
        Cents price;
        bool held;
    } cases[] = {
        {1, true},
        {9'999'999, true},
        {10'000'000, true},
        {10'000'005, false},
        {13'107'190, true},
        {13'107'210, false},
        {13'107'220, true},
        {13'107'230, true},
        {13'107'240, false},
        {39'780'065, false},
        {39'780'070, false},
        {39'780'050, true},
        {99'999'950, true},
        {99'999'990, false},
        {100'000'000, true},
        {100'000'050, false},
        {123'456'700, true},
        {1'000'000'000, true},
        {1'000'000'010, false},
        {3'355'444'000, true},
        {3'355'445'000, false},
        {6'710'888'000, true},
        {6'710'887'000, false},
        {9'999'996'000, true},
        {9'999'999'000, false},
        {9'999'999'999, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(priceHeldAsShown(c.price), c.held) << centsText(c.price);
        EXPECT_EQ(fileHoldsAsShown(c.price), c.held) << centsText(c.price);
    }
    // Prices all over the range, and every cent around each edge, against the file's text and
    // the worksheet's picture.
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        const auto price =
            static_cast<Cents>(random() % static_cast<std::uint64_t>(kHighestPrice)) + 1;
        const Cents held = price / 1000 * 1000 + (i % 2 == 0 ? 0 : price % 1000 / 10 * 10);
        for (const Cents p : {price, std::max<Cents>(held, 1)}) {
            ASSERT_EQ(priceHeldAsShown(p), fileHoldsAsShown(p)) << centsText(p);
        }
    }
    for (const Cents edge :
         {10'000'000LL, 13'107'200LL, 26'214'400LL, 52'428'800LL, 100'000'000LL, 1'000'000'000LL,
          1'677'721'600LL, 3'355'443'200LL, 6'710'886'400LL, 9'999'999'999LL}) {
        for (Cents price = edge - 3000; price <= std::min<Cents>(edge + 3000, kHighestPrice);
             ++price) {
            ASSERT_EQ(priceHeldAsShown(price), fileHoldsAsShown(price)) << centsText(price);
        }
    }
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
    // 99,999,960 is the highest price the file holds as it is.
    const PriceSolution met = solveSalePrice(w, rates, PriceGoal::cashAtClosing, 1'080'000);
    EXPECT_TRUE(met.reached);
    EXPECT_EQ(met.price, 9'999'996'000);
    EXPECT_EQ(met.figure, 1'080'000);
    EXPECT_EQ(met.highest, 9'999'996'000);
    const PriceSolution missed = solveSalePrice(w, rates, PriceGoal::cashAtClosing, 1'079'999);
    EXPECT_FALSE(missed.reached);
    EXPECT_EQ(missed.figure, 1'080'000);
    // The least cash, at the lowest price that gives it.
    EXPECT_EQ(missed.price, kLowestPrice);
    EXPECT_EQ(missed.lowest, kLowestPrice);
}

TEST(SolvePrice, TheLowestPriceForTheNetAndNoHeldPriceBelowIt) {
    const TitleRateTable rates;
    const Worksheet w = typed(rates, {{"loanType", "1"},
                                      {"salePrice", "250000"},
                                      {"downPayment", "50000"},
                                      {"brokeragePercentSeller", "6"},
                                      {"firstMortgageSeller", "98000"}});
    // 6 % of P and 98,000 off P: P = (200,000 + 98,000) / 0.94 = 317,021.28 or so, held as a
    // multiple of 0.50 there.
    const PriceSolution s = solveSalePrice(w, rates, PriceGoal::netProceeds, 20'000'000);
    ASSERT_TRUE(s.reached);
    EXPECT_NEAR(static_cast<double>(s.price), 31'702'128.0, 60.0);
    EXPECT_EQ(s.price % 50, 0);
    EXPECT_GE(s.figure, 20'000'000);
    EXPECT_EQ(s.worksheet.reopened.salePrice, parseNumber(centsText(s.price)));
    for (Cents below = nextHeldPrice(s.price, -1); below >= s.price - 200'000;
         below = nextHeldPrice(below, -1)) {
        ASSERT_LT(*figureAt(w, rates, PriceGoal::netProceeds, below), 20'000'000)
            << centsText(below);
    }
}

// Asked in round figures: the lowest multiple that meets the goal, no multiple below it does,
// and every multiple asked is one the file holds as it is (100 is, from 67,108,864 only every
// other one).
TEST(SolvePrice, TheLowestOrHighestMultipleOfARoundAmount) {
    const TitleRateTable rates;
    const Worksheet w = savedAndOpened(rates, typed(rates, {{"loanType", "1"},
                                                            {"salePrice", "250000"},
                                                            {"downPayment", "50000"},
                                                            {"interestRate", "6.5"},
                                                            {"termYears", "30"},
                                                            {"brokeragePercentSeller", "6"},
                                                            {"firstMortgageSeller", "98000"}}));
    const struct {
        PriceGoal goal;
        Cents amount;
        Cents multiple;
    } cases[] = {{PriceGoal::netProceeds, 20'000'000, 10'000},
                 {PriceGoal::netProceeds, 20'000'000, 100'000},
                 {PriceGoal::monthlyPayment, 200'000, 10'000},
                 {PriceGoal::netProceeds, 7'000'000'000, 10'000},
                 {PriceGoal::netProceeds, 20'000'000, 25}};
    for (const auto& c : cases) {
        const PriceSolution s = solveSalePrice(w, rates, c.goal, c.amount, c.multiple);
        ASSERT_TRUE(s.reached) << c.multiple;
        EXPECT_EQ(s.price % c.multiple, 0);
        EXPECT_TRUE(fileHoldsAsShown(s.price));
        EXPECT_TRUE(meetsGoal(c.goal, s.figure, c.amount));
        const int toward = c.goal == PriceGoal::netProceeds ? -1 : 1;
        int looked = 0;
        for (Cents other = s.price + toward * c.multiple;
             other >= kLowestPrice && other <= kHighestPrice && looked < 300;
             other += toward * c.multiple, ++looked) {
            if (!fileHoldsAsShown(other)) continue;
            ASSERT_FALSE(meetsGoal(c.goal, *figureAt(w, rates, c.goal, other), c.amount))
                << centsText(other) << " before " << centsText(s.price);
        }
        // Without the round amount the answer lies within one multiple of it.
        const PriceSolution exact = solveSalePrice(w, rates, c.goal, c.amount);
        EXPECT_LE(std::abs(exact.price - s.price), c.multiple + 4000) << c.multiple;
    }
}

// Worksheets whose figure barely follows the price (a brokerage of 99.99 %, an origination fee of
// 0.001 %) and worksheets far beyond what the pictures show (earnest money of a hundred
// thousand million, a loan balance of ten million million, a brokerage percent at the float's
// limit, where every price above 100 overflows), as typed or as imported: each goal is answered,
// the answer meets it and no held price for some thousands beyond it does; a goal no price meets
// names the best figure, which no held price near it beats, at the lowest price that gives it.
struct HardCase {
    const char* name;
    Entries entries;
    void (*imported)(Worksheet&);
    PriceGoal goal;
    Cents landmark;  // a price whose figure, and offset, is the goal
    Cents offset;
    bool reached;
};

void hugeLoanBalance(Worksheet& w) {
    w.firstMortgageSeller = 1e13f;
    w.loanBalanceSeller = 1e13f;
}
void brokerageAtTheLimit(Worksheet& w) {
    w.brokeragePercentSeller = std::numeric_limits<float>::max();
}

const Entries kFlatBrokerage = {{"loanType", "1"},
                                {"salePrice", "300000"},
                                {"downPayment", "30000"},
                                {"interestRate", "6.5"},
                                {"termYears", "30"},
                                {"brokeragePercentSeller", "99.99"},
                                {"loanOrigPercentBuyer", "1"}};
const Entries kFhaFlatBrokerage = {{"loanType", "2"},
                                   {"fhaMipPercent", "1.75"},
                                   {"feeFinanced", "Y"},
                                   {"salePrice", "300000"},
                                   {"interestRate", "6.25"},
                                   {"termYears", "30"},
                                   {"titleInsuranceBuyer", "auto"},
                                   {"brokeragePercentSeller", "99.99"},
                                   {"surveySeller", "350"}};
const Entries kFlatOrigination = {
    {"loanType", "1"},       {"salePrice", "250000"},   {"downPayment", "50000"},
    {"interestRate", "6.5"}, {"termYears", "30"},       {"loanOrigPercentBuyer", "0.001"},
    {"surveyBuyer", "350"},  {"appraisalBuyer", "450"}, {"earnestMoney", "5000"}};
const Entries kVaFlatOrigination = {{"loanType", "3"},
                                    {"feeFinanced", "Y"},
                                    {"pmiMipVaPercentBuyer", "2.15"},
                                    {"salePrice", "300000"},
                                    {"interestRate", "5.875"},
                                    {"termYears", "25"},
                                    {"loanOrigPercentBuyer", "0.001"},
                                    {"creditReportBuyer", "55"}};
const Entries kHugeEarnestMoney = {{"loanType", "1"},
                                   {"salePrice", "300000"},
                                   {"downPayment", "30000"},
                                   {"interestRate", "6.5"},
                                   {"termYears", "30"},
                                   {"earnestMoney", "99999999999"},
                                   {"loanOrigPercentBuyer", "1"},
                                   {"noteStampRateBuyer", "0.35"}};
const Entries kFhaHugeEarnestMoney = {{"loanType", "2"},
                                      {"fhaMipPercent", "1.75"},
                                      {"feeFinanced", "N"},
                                      {"salePrice", "180000"},
                                      {"interestRate", "6.25"},
                                      {"termYears", "30"},
                                      {"earnestMoney", "99999999999"},
                                      {"titleInsuranceBuyer", "auto"}};
const Entries kOffer = {{"loanType", "1"},
                        {"salePrice", "250000"},
                        {"downPayment", "50000"},
                        {"interestRate", "6.5"},
                        {"termYears", "30"},
                        {"brokeragePercentSeller", "6"},
                        {"loanOrigPercentBuyer", "1"},
                        {"surveyBuyer", "350"}};

const HardCase kHardCases[] = {
    {"flat brokerage, net at 200,000", kFlatBrokerage, nullptr, PriceGoal::netProceeds, 20'000'000,
     0, true},
    {"flat brokerage, net at 9,990,000", kFlatBrokerage, nullptr, PriceGoal::netProceeds,
     999'000'000, 1, true},
    {"flat brokerage, net at 60,000,000", kFlatBrokerage, nullptr, PriceGoal::netProceeds,
     6'000'000'000, 0, true},
    {"flat brokerage, net out of reach", kFlatBrokerage, nullptr, PriceGoal::netProceeds,
     kHighestPrice, 100'000, false},
    {"FHA flat brokerage, net", kFhaFlatBrokerage, nullptr, PriceGoal::netProceeds, 150'000'000, 0,
     true},
    {"flat origination, cash", kFlatOrigination, nullptr, PriceGoal::cashAtClosing, 150'000, 0,
     true},
    {"flat origination, cash at a million", kFlatOrigination, nullptr, PriceGoal::cashAtClosing,
     100'000'000, 0, true},
    {"flat origination, cash out of reach", kFlatOrigination, nullptr, PriceGoal::cashAtClosing,
     kLowestPrice, -1, false},
    {"VA flat origination, cash", kVaFlatOrigination, nullptr, PriceGoal::cashAtClosing, 50'000'000,
     0, true},
    {"huge earnest money, cash", kHugeEarnestMoney, nullptr, PriceGoal::cashAtClosing,
     4'000'000'000, 0, true},
    {"huge earnest money, cash out of reach", kHugeEarnestMoney, nullptr, PriceGoal::cashAtClosing,
     kLowestPrice, -1'000'000, false},
    {"FHA huge earnest money, cash", kFhaHugeEarnestMoney, nullptr, PriceGoal::cashAtClosing,
     80'000'000, 0, true},
    {"imported loan balance, net", kOffer, hugeLoanBalance, PriceGoal::netProceeds, 5'000'000'000,
     0, true},
    {"imported brokerage at the float's limit, payment", kOffer, brokerageAtTheLimit,
     PriceGoal::monthlyPayment, 5'000, 0, true},
    {"imported brokerage at the float's limit, net out of reach", kOffer, brokerageAtTheLimit,
     PriceGoal::netProceeds, kLowestPrice, 1, false},
};

TEST(SolvePrice, WorksheetsWhoseFiguresBarelyFollowThePriceOrAreHuge) {
    const TitleRateTable rates;
    constexpr int kLooked = 4000;  // held prices looked at beyond the answer
    for (const HardCase& c : kHardCases) {
        SCOPED_TRACE(c.name);
        Worksheet w = typed(rates, c.entries);
        if (c.imported != nullptr) c.imported(w);
        const Worksheet opened = savedAndOpened(rates, w);
        const auto landmark = figureAt(opened, rates, c.goal, c.landmark);
        ASSERT_TRUE(landmark);
        const Cents amount = *landmark + c.offset;
        const PriceSolution s = solveSalePrice(opened, rates, c.goal, amount);
        ASSERT_EQ(s.reached, c.reached);
        ASSERT_TRUE(s.proven);
        EXPECT_TRUE(fileHoldsAsShown(s.price));
        EXPECT_EQ(figureAt(opened, rates, c.goal, s.price), s.figure);
        const int better = c.goal == PriceGoal::netProceeds ? 1 : -1;
        if (c.reached) {
            EXPECT_TRUE(meetsGoal(c.goal, s.figure, amount));
            int looked = 0;
            for (Cents other = nextHeldPrice(s.price, -better); other != 0 && looked < kLooked;
                 other = nextHeldPrice(other, -better), ++looked) {
                const auto figure = figureAt(opened, rates, c.goal, other);
                ASSERT_FALSE(figure && meetsGoal(c.goal, *figure, amount)) << centsText(other);
            }
            continue;
        }
        // Out of reach: no held price near the one named meets the goal or beats its figure,
        // and none below it gives that figure.
        for (const int direction : {-1, 1}) {
            int looked = 0;
            for (Cents other = nextHeldPrice(s.price, direction); other != 0 && looked < kLooked;
                 other = nextHeldPrice(other, direction), ++looked) {
                const auto figure = figureAt(opened, rates, c.goal, other);
                if (!figure) continue;
                ASSERT_FALSE(meetsGoal(c.goal, *figure, amount)) << centsText(other);
                ASSERT_LE(better * *figure, better * s.figure) << centsText(other);
                if (direction < 0) {
                    ASSERT_NE(*figure, s.figure) << centsText(other);
                }
            }
        }
    }
}

// Worksheets of every loan type with percents, premiums and costs picked at random, goals near
// the figure at a random price from a cent to 99 million: the answer meets the goal and no held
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
        const Worksheet opened = savedAndOpened(rates, w);
        const auto goal = static_cast<PriceGoal>(random() % 3);
        const auto landmark = std::max<Cents>(
            1, static_cast<Cents>(
                   std::exp(std::uniform_real_distribution<double>(0, std::log(9.9e9))(random))));
        const Cents amount =
            *figureAt(opened, rates, goal, landmark) + static_cast<Cents>(random() % 5) - 2;
        const PriceSolution s = solveSalePrice(opened, rates, goal, amount);
        if (!s.reached) continue;
        ASSERT_TRUE(fileHoldsAsShown(s.price));
        ASSERT_TRUE(meetsGoal(goal, *figureAt(opened, rates, goal, s.price), amount));
        const int toward = goal == PriceGoal::netProceeds ? -1 : 1;
        for (Cents other = nextHeldPrice(s.price, toward);
             other != 0 && std::abs(other - s.price) <= 30000;
             other = nextHeldPrice(other, toward)) {
            ASSERT_FALSE(meetsGoal(goal, *figureAt(opened, rates, goal, other), amount))
                << "round " << round << ": " << centsText(s.price) << " but also "
                << centsText(other);
        }
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace closewrite
