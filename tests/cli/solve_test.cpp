// solve: the price it gives is checked with set and summary at that price and at the next held
// price in the goal's direction, and against every price the file holds as shown within $5,000
// on the far side of it, worked out one by one on the worksheet as set would save it and summary
// open it. The price is one the saved worksheet holds and shows as it is, and -o saves the
// worksheet whose figures were shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/number_text.hpp"
#include "cli/cli_error.hpp"
#include "cli/cli_fixture.hpp"
#include "model/net_sheet_format.hpp"
#include "model/recalculate.hpp"
#include "model/solve_price.hpp"
#include "support/held_prices.hpp"

namespace closewrite {
namespace {

using testing::CliRun;
using testing::CliScenario;
using testing::fileHoldsAsShown;
using testing::nextHeldPrice;

constexpr Cents kWindow = 500'000;  // $5,000 of cents

// The FHA offer with the up-front MIP paid in cash and the owner's policy calculated, so that
// the seller's premium follows the loan.
Worksheet fhaCashOffer() {
    Worksheet w = testing::fhaOffer();
    w.feeFinanced = "N";
    w.titleModeBuyer = 0;
    w.titleInsuranceBuyer = 0;
    w.titleModeSeller = 1;
    return w;
}

// A price given by where a figure of the worksheet steps.
enum class Landmark { price, fhaFiftyStep };

struct SolveCase {
    const char* name;
    Worksheet (*make)();
    PriceGoal goal;
    Cents price;   // the landmark: a price near which the goal lands
    Cents offset;  // the goal: the figure at the landmark, and this many cents more
    Landmark landmark = Landmark::price;
    Cents within = 10'000;  // how near the landmark the answer is
};

// Band edges of the title premium and the loan, the FHA minimum down payment's 50,000, the
// maximum mortgage's $50 steps, and the prices where the file's seven digits drop a decimal.
const SolveCase kSolveCases[] = {
    // Conventional, the buyer's premium calculated, the seller's brokerage 6 %.
    {"ConventionalNetAtTheTenthsOfTheFile", testing::conventionalOffer, PriceGoal::netProceeds,
     10'000'000, 0},
    {"ConventionalNetJustAbove", testing::conventionalOffer, PriceGoal::netProceeds, 10'000'000, 1},
    {"ConventionalCash", testing::conventionalOffer, PriceGoal::cashAtClosing, 25'000'000, 1},
    {"ConventionalPayment", testing::conventionalOffer, PriceGoal::monthlyPayment, 30'000'000, 0},
    // FHA financed: its loan reaches 100,000 (the premium's band edge) at 104,505.37.
    {"FhaNetAtTheLoansBandEdge", testing::fhaOffer, PriceGoal::netProceeds, 10'450'537, 0},
    {"FhaCashBesideTheLoansBandEdge", testing::fhaOffer, PriceGoal::cashAtClosing, 10'450'537, -1},
    {"FhaPaymentAtTheLoansBandEdge", testing::fhaOffer, PriceGoal::monthlyPayment, 10'450'537, 0},
    // The minimum down payment steps from 3 % to 750 + 5 % above 25,000 at 50,000.
    {"FhaCashBelowTheMinimumDownsStep", testing::fhaOffer, PriceGoal::cashAtClosing, 4'999'999, 0},
    {"FhaPaymentAtTheMinimumDownsStep", testing::fhaOffer, PriceGoal::monthlyPayment, 5'000'000, 0},
    // The payment steps back by $3.20 at 50,000: a cent below its figure there is met only $516
    // lower, below the step.
    {"FhaPaymentBesideTheMinimumDownsStep", testing::fhaOffer, PriceGoal::monthlyPayment, 5'000'000,
     -1, Landmark::price, 60'000},
    {"FhaNetAtTheMinimumDownsStep", testing::fhaOffer, PriceGoal::netProceeds, 5'000'000, 0},
    // The maximum mortgage's first $50 step from 200,000.
    {"FhaNetAtAFiftyDollarStep", testing::fhaOffer, PriceGoal::netProceeds, 20'000'000, 0,
     Landmark::fhaFiftyStep},
    {"FhaCashAtAFiftyDollarStep", testing::fhaOffer, PriceGoal::cashAtClosing, 20'000'000, 0,
     Landmark::fhaFiftyStep},
    // FHA with the MIP paid in cash: its loan reaches 500,000 at 527,368.42.
    {"FhaCashMipNetAtTheLoansBandEdge", fhaCashOffer, PriceGoal::netProceeds, 52'736'842, 0},
    {"FhaCashMipCashBesideTheLoansBandEdge", fhaCashOffer, PriceGoal::cashAtClosing, 52'736'842,
     -1},
    {"FhaCashMipPayment", fhaCashOffer, PriceGoal::monthlyPayment, 52'736'842, 0},
    // VA financed: its loan reaches 1,000,000 at 978,952.52.
    {"VaNetAtAMillionOfLoan", testing::vaOffer, PriceGoal::netProceeds, 97'895'252, 0},
    {"VaCash", testing::vaOffer, PriceGoal::cashAtClosing, 97'895'252, 1},
    {"VaPayment", testing::vaOffer, PriceGoal::monthlyPayment, 97'895'252, -1},
};

std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The goal's figure at each price, one price at a time; prices whose texts read as the same
// single give the same worksheet, so each single is worked out once.
class Figures {
  public:
    Figures(const Worksheet& opened, const TitleRateTable& rates, PriceGoal goal)
        : opened_(opened), rates_(rates), goal_(goal) {}

    Cents at(Cents price) {
        const std::uint32_t key = bitsOf(parseNumber(centsText(price)));
        if (const auto found = seen_.find(key); found != seen_.end()) return found->second;
        const Cents figure = goalFigure(worksheetAtPrice(opened_, rates_, price).reopened, goal_);
        seen_.emplace(key, figure);
        return figure;
    }
    Worksheet reopenedAt(Cents price) const {
        return worksheetAtPrice(opened_, rates_, price).reopened;
    }

  private:
    const Worksheet& opened_;
    const TitleRateTable& rates_;
    PriceGoal goal_;
    std::unordered_map<std::uint32_t, Cents> seen_;
};

// Each goal's option and the label of its figure in the summary.
struct GoalText {
    const char* option;
    const char* label;
};
GoalText textOf(PriceGoal goal) {
    constexpr GoalText kTexts[] = {{"--net=", "Seller's net proceeds"},
                                   {"--cash=", "Buyer's cash at closing"},
                                   {"--payment=", "Monthly payment"}};
    return kTexts[static_cast<int>(goal)];
}

// A figure of a summary's text: the number after its label.
std::string summaryNumber(const std::string& summary, const std::string& label) {
    const std::string start = "\n" + label + "  ";
    const std::size_t line = summary.find(start);
    if (line == std::string::npos) return "";
    const std::size_t end = summary.find('\n', line + 1);
    std::string number = summary.substr(line + start.size(), end - line - start.size());
    number.erase(0, number.find_first_not_of(' '));
    return number;
}

// The record a worksheet file opens as, recalculated as the commands open it.
Worksheet openedFrom(const std::string& bytes, const TitleRateTable& rates) {
    Worksheet w;
    EXPECT_TRUE(readNetSheetText(bytes, w).empty());
    recalculateWorksheet(w, rates, [](const Failure&) {});
    return w;
}

class Solve : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Solve, ThePriceMeetsTheGoalAndNoHeldPriceBeforeItDoes) {
    const SolveCase& c = GetParam();
    CliScenario s;
    const Worksheet made = c.make();
    s.dir.write("offer.net", netSheetText(made));
    const Worksheet opened = openedFrom(netSheetText(made), s.program.titleRates);
    Figures figures(opened, s.program.titleRates, c.goal);

    Cents landmark = c.price;
    if (c.landmark == Landmark::fhaFiftyStep) {
        const float before = figures.reopenedAt(landmark).fhaMaximumMortgage;
        while (figures.reopenedAt(landmark).fhaMaximumMortgage == before) ++landmark;
        ASSERT_EQ(figures.reopenedAt(landmark).fhaMaximumMortgage, before + 50);
    }
    const Cents amount = figures.at(landmark) + c.offset;

    const CliRun run =
        s.cli({"solve", s.path("offer.net"), textOf(c.goal).option + centsText(amount), "--json",
               "-o", s.path("solved.net")});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const nlohmann::json solved = nlohmann::json::parse(run.out);
    const Cents price = std::llround(solved["salePrice"].get<double>() * 100);
    ASSERT_TRUE(fileHoldsAsShown(price)) << centsText(price);

    // set + summary at the price meet the goal, at the next held price towards it not.
    const int toward = c.goal == PriceGoal::netProceeds ? -1 : 1;
    const auto setAt = [&](Cents at, const std::string& file) {
        EXPECT_EQ(
            s.cli({"set", s.path("offer.net"), "salePrice=" + centsText(at), "-o", s.path(file)})
                .status,
            kCliDone);
        return s.path(file);
    };
    // The figure as the summary prints it.
    const auto shownAt = [&](Cents at, const std::string& file) {
        const CliRun summary = s.cli({"summary", setAt(at, file)});
        EXPECT_EQ(summary.status, kCliDone) << summary.err;
        if (at == price) {
            EXPECT_EQ(summaryNumber(summary.out, "Sale price"), centsText(price));
        }
        const std::string number = summaryNumber(summary.out, textOf(c.goal).label);
        EXPECT_FALSE(number.empty());
        return static_cast<Cents>(std::llround(std::stod(number) * 100));
    };
    EXPECT_TRUE(meetsGoal(c.goal, shownAt(price, "at.net"), amount));
    EXPECT_FALSE(meetsGoal(c.goal, shownAt(nextHeldPrice(price, toward), "beside.net"), amount));
    EXPECT_EQ(solved["summary"],
              nlohmann::json::parse(s.cli({"summary", s.path("at.net"), "--json"}).out));
    // -o saves the worksheet whose figures are shown, the one set's file opens as.
    EXPECT_EQ(s.dir.read("solved.net"),
              netSheetText(openedFrom(s.dir.read("at.net"), s.program.titleRates)));
    EXPECT_LE(std::abs(price - landmark), c.within) << centsText(price);

    // Every held price of $5,000 beyond it, one by one.
    EXPECT_TRUE(meetsGoal(c.goal, figures.at(price), amount));
    for (Cents other = nextHeldPrice(price, toward);
         other != 0 && std::abs(other - price) <= kWindow; other = nextHeldPrice(other, toward)) {
        ASSERT_FALSE(meetsGoal(c.goal, figures.at(other), amount)) << centsText(other);
    }
}

INSTANTIATE_TEST_SUITE_P(EachLoanAndGoal, Solve, ::testing::ValuesIn(kSolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolveCommand, PrintsThePriceThenTheSummaryAtIt) {
    CliScenario s;
    const CliRun run =
        s.cli({"solve", s.worksheetPath(testing::kLoanFixtures[0]), "--payment", "1500"});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const std::size_t summary = run.out.find("\n\n");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_TRUE(run.out.starts_with("Sale price to ask          "));
    EXPECT_NE(run.out.find("\nMonthly payment at most        1500.00\n\n"), std::string::npos);
    std::string price = run.out.substr(26, run.out.find('\n') - 26);
    price.erase(0, price.find_first_not_of(' '));
    // The price asked is the sale price the worksheet at it holds and shows.
    EXPECT_EQ(summaryNumber(run.out, "Sale price"), price);
    ASSERT_EQ(s.cli({"set", s.worksheetPath(testing::kLoanFixtures[0]), "salePrice=" + price, "-o",
                     s.path("at.net")})
                  .status,
              kCliDone);
    EXPECT_EQ(run.out.substr(summary + 2), s.cli({"summary", s.path("at.net")}).out);
}

// The answer of the worksheet that showed "Sale price to ask 397800.65" above "Sale price
// 397800.69": the seller's net of 250,000 on the conventional offer lands among the prices the
// file keeps to a tenth and the single shows to a half. The file solve saves holds the price
// asked, its summary and the figures it stores are those shown, to the file's seven digits.
TEST(SolveCommand, AsksAPriceTheSavedWorksheetHoldsAndSavesTheWorksheetShown) {
    CliScenario s;
    const std::string file = s.worksheetPath(testing::kLoanFixtures[0]);
    const CliRun run = s.cli({"solve", file, "--net", "250000", "--json", "-o", s.path("o.net")});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const nlohmann::json solved = nlohmann::json::parse(run.out);
    const Cents price = std::llround(solved["salePrice"].get<double>() * 100);
    EXPECT_GT(price, 26'214'400);
    EXPECT_EQ(price % 50, 0);
    const nlohmann::json stored = nlohmann::json::parse(s.cli({"export", s.path("o.net")}).out);
    EXPECT_EQ(std::llround(stored["salePrice"].get<double>() * 100), price);
    EXPECT_EQ(nlohmann::json::parse(s.cli({"summary", s.path("o.net"), "--json"}).out),
              solved["summary"]);
    const Worksheet shown =
        openedFrom(s.dir.read("o.net"), s.program.titleRates);  // as summary opens it
    using W = Worksheet;
    const std::pair<const char*, float W::*> figures[] = {
        {"totalSellersCost", &W::totalSellersCost},
        {"sellersNetProceeds", &W::sellersNetProceeds},
        {"totalBuyersCost", &W::totalBuyersCost},
        {"buyersCostAtClosing", &W::buyersCostAtClosing},
        {"totalMonthlyPayment", &W::totalMonthlyPayment},
        {"loanAmount", &W::loanAmount}};
    for (const auto& [field, figure] : figures) {
        EXPECT_EQ(parseNumber(stored[field].dump()), parseNumber(numberText(shown.*figure)))
            << field;
    }
    const CliRun text = s.cli({"solve", file, "--net", "250000"});
    EXPECT_EQ(summaryNumber(text.out, "Sale price"), centsText(price));
    EXPECT_TRUE(text.out.starts_with("Sale price to ask" + std::string(9, ' ') +
                                     std::string(12 - centsText(price).size(), ' ') +
                                     centsText(price) + "\n"));
}

// --round: the lowest (or highest) multiple that meets the goal, worked out with set and summary
// at it and at the multiples beside it.
TEST(SolveCommand, AnAskingPriceInRoundFigures) {
    CliScenario s;
    const std::string file = s.worksheetPath(testing::kLoanFixtures[1]);
    const struct {
        std::vector<std::string> goal;
        Cents multiple;
        const char* label;
    } cases[] = {{{"--net", "150000", "--round", "1000"}, 100'000, "Seller's net proceeds"},
                 {{"--cash", "14000", "--round=100"}, 10'000, "Buyer's cash at closing"},
                 {{"--payment", "2000", "--round", "0.50"}, 50, "Monthly payment"}};
    for (const auto& c : cases) {
        std::vector<std::string> line = {"solve", file};
        line.insert(line.end(), c.goal.begin(), c.goal.end());
        const CliRun run = s.cli(line);
        ASSERT_EQ(run.status, kCliDone) << run.err;
        EXPECT_NE(run.out.find("\nIn multiples of" + std::string(11, ' ')), std::string::npos);
        std::string text = run.out.substr(26, run.out.find('\n') - 26);
        text.erase(0, text.find_first_not_of(' '));
        const Cents price = std::llround(std::stod(text) * 100);
        EXPECT_EQ(price % c.multiple, 0) << text;
        const Cents amount = std::llround(std::stod(c.goal[1]) * 100);
        const PriceGoal goal = c.goal[0] == "--net"    ? PriceGoal::netProceeds
                               : c.goal[0] == "--cash" ? PriceGoal::cashAtClosing
                                                       : PriceGoal::monthlyPayment;
        const auto figureAt = [&](Cents at) {
            EXPECT_EQ(
                s.cli({"set", file, "salePrice=" + centsText(at), "-o", s.path("r.net"), "--force"})
                    .status,
                kCliDone);
            const std::string number =
                summaryNumber(s.cli({"summary", s.path("r.net")}).out, c.label);
            return static_cast<Cents>(std::llround(std::stod(number) * 100));
        };
        EXPECT_TRUE(meetsGoal(goal, figureAt(price), amount));
        const Cents beyond = price + (goal == PriceGoal::netProceeds ? -1 : 1) * c.multiple;
        EXPECT_FALSE(meetsGoal(goal, figureAt(beyond), amount)) << centsText(beyond);
    }
}

// A goal no price meets names the best figure and the lowest price that gives it; where that is
// the lowest (or highest) price solve asks, it says so.
TEST(SolveCommand, AGoalNoPriceMeetsNamesTheBestAndItsPrice) {
    CliScenario s;
    const std::string file = s.worksheetPath(testing::kLoanFixtures[0]);
    const std::string listing = s.dir.listing();
    const struct {
        std::vector<std::string> goal;
        const char* message;
        const char* end;  // what follows the price
    } cases[] = {
        {{"--net", "900000000"},
         "no sale price gives net proceeds of 900,000,000.00; the most is ",
         " (the highest sale price)"},
        // The cash at closing falls with the price to the lowest there is.
        {{"--cash=-1000"},
         "no sale price gives cash at closing of at most -1,000.00; the least is ",
         " (the lowest sale price)"},
        {{"--cash=-1000", "--round", "100"},
         "no sale price gives cash at closing of at most -1,000.00; the least is ",
         " (the lowest multiple of 100.00)"},
        {{"--payment", "100"},
         "no sale price gives a monthly payment of at most 100.00; the least is ",
         ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> line = {"solve", file, "-o", s.path("out.net")};
        line.insert(line.end(), c.goal.begin(), c.goal.end());
        const CliRun run = s.cli(line);
        EXPECT_EQ(run.status, kCliBadFile);
        EXPECT_EQ(run.out, "");
        const std::string prefix = std::string("closewrite: ") + c.message;
        ASSERT_TRUE(run.err.starts_with(prefix)) << run.err;
        ASSERT_TRUE(run.err.ends_with(std::string(c.end) + "\n")) << run.err;
        // "X at P": the figure set + summary give at that price.
        const std::string rest =
            run.err.substr(prefix.size(), run.err.size() - prefix.size() - strlen(c.end) - 1);
        const std::size_t at = rest.find(" at ");
        ASSERT_NE(at, std::string::npos);
        const auto plain = [](std::string text) {
            std::erase(text, ',');
            return text;
        };
        const std::string figure = plain(rest.substr(0, at));
        const std::string price = plain(rest.substr(at + 4));
        ASSERT_EQ(s.cli({"set", file, "salePrice=" + price, "-o", s.path("best.net")}).status,
                  kCliDone);
        EXPECT_NE(s.cli({"summary", s.path("best.net")}).out.find(" " + figure + "\n"),
                  std::string::npos)
            << figure;
        std::remove(s.path("best.net").c_str());
        EXPECT_EQ(s.dir.listing(), listing);  // nothing written
        if (std::string(c.end) == " (the lowest sale price)") {
            EXPECT_EQ(price, "0.01");
        }
    }
}

TEST(SolveCommand, TheMostNetProceedsOfARisingFigureAreAtTheTopPrice) {
    CliScenario s;
    const CliRun run =
        s.cli({"solve", s.worksheetPath(testing::kLoanFixtures[2]), "--net", "99999999999"});
    EXPECT_EQ(run.status, kCliBadFile);
    // The highest price the file holds as it is: 99,999,960, a single's value there.
    EXPECT_TRUE(run.err.ends_with(" at 99,999,960.00 (the highest sale price)\n")) << run.err;
}

TEST(SolveCommand, BadCommandLinesAndFiles) {
    CliScenario s;
    const std::string file = s.worksheetPath(testing::kLoanFixtures[0]);
    const struct {
        std::vector<std::string> line;
        int status;
        std::string message;
    } cases[] = {
        {{"solve", file},
         kCliBadUsage,
         "solve needs one goal: --net, --cash or --payment N (see closewrite --help)"},
        {{"solve", file, "--net", "1", "--cash", "2"},
         kCliBadUsage,
         "solve needs one goal: --net, --cash or --payment N (see closewrite --help)"},
        {{"solve", file, "--net", "12abc"},
         kCliBadUsage,
         "--net needs an amount in dollars, such as 300000 or 2500.50, not '12abc' (see "
         "closewrite --help)"},
        {{"solve", file, "--cash", "1.234"},
         kCliBadUsage,
         "--cash needs an amount in dollars, such as 300000 or 2500.50, not '1.234' (see "
         "closewrite --help)"},
        {{"solve", file, "--payment"},
         kCliBadUsage,
         "--payment needs an amount in dollars, such as 300000 or 2500.50, not '' (see "
         "closewrite --help)"},
        {{"solve", file, "--net", "1", "--round", "0"},
         kCliBadUsage,
         "--round needs an amount in dollars above 0, such as 100 or 0.50, not '0' (see "
         "closewrite --help)"},
        {{"solve", file, "--net", "1", "--round=-100"},
         kCliBadUsage,
         "--round needs an amount in dollars above 0, such as 100 or 0.50, not '-100' (see "
         "closewrite --help)"},
        {{"solve", file, "--net", "1", "--round", "1e3"},
         kCliBadUsage,
         "--round needs an amount in dollars above 0, such as 100 or 0.50, not '1e3' (see "
         "closewrite --help)"},
        {{"solve", "--net", "1"},
         kCliBadUsage,
         "solve needs a worksheet file (see closewrite --help)"},
        {{"solve", file, file, "--net", "1"},
         kCliBadUsage,
         "solve takes one worksheet file, not 2 (see closewrite --help)"},
        {{"solve", s.path("missing.net"), "--net", "1"}, kCliBadFile, s.path("missing.net")},
        // No multiple of 300,000,000 is a sale price the file holds.
        {{"solve", file, "--net", "1", "--round", "300000000"},
         kCliBadFile,
         file + ": no sale price up to $99,999,999.99 is a multiple of $300,000,000.00 that the "
                "worksheet holds as it is"},
    };
    for (const auto& c : cases) {
        const CliRun run = s.cli(c.line);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_EQ(run.out, "");
        if (c.status == kCliBadUsage || c.message.ends_with("as it is")) {
            EXPECT_EQ(run.err, "closewrite: " + c.message + "\n");
        } else {
            EXPECT_TRUE(run.err.starts_with("closewrite: " + c.message + ": ")) << run.err;
        }
    }
    s.dir.write("damaged.net", "0,0,0\r\n");
    const CliRun damaged = s.cli({"solve", s.path("damaged.net"), "--net", "1"});
    EXPECT_EQ(damaged.status, kCliBadFile);
    EXPECT_NE(damaged.err.find("damaged worksheet file"), std::string::npos) << damaged.err;
}

}  // namespace
}  // namespace closewrite
