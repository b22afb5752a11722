// solve: the price it gives is checked with set and summary at that price and at the next cent
// in the goal's direction, and against every cent of $5,000 on the far side of it, worked out
// one by one on the worksheet as set would save it and summary open it.
#include <gtest/gtest.h>

#include <cstdint>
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

namespace closewrite {
namespace {

using testing::CliRun;
using testing::CliScenario;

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

class Solve : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Solve, ThePriceMeetsTheGoalAndNoCentBeforeItDoes) {
    const SolveCase& c = GetParam();
    CliScenario s;
    const Worksheet made = c.make();
    s.dir.write("offer.net", netSheetText(made));
    Worksheet opened;
    ASSERT_TRUE(readNetSheetText(netSheetText(made), opened).empty());
    recalculateWorksheet(opened, s.program.titleRates, [](const Failure&) { FAIL(); });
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

    // set + summary at the price meet the goal, at the next cent towards it not.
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
        const std::string label = std::string("\n") + textOf(c.goal).label + "  ";
        const std::size_t line = summary.out.find(label);
        EXPECT_NE(line, std::string::npos);
        const std::size_t end = summary.out.find('\n', line + 1);
        const std::string number =
            summary.out.substr(line + label.size(), end - line - label.size());
        return static_cast<Cents>(std::llround(std::stod(number) * 100));
    };
    EXPECT_TRUE(meetsGoal(c.goal, shownAt(price, "at.net"), amount));
    EXPECT_FALSE(meetsGoal(c.goal, shownAt(price + toward, "beside.net"), amount));
    EXPECT_EQ(solved["summary"],
              nlohmann::json::parse(s.cli({"summary", s.path("at.net"), "--json"}).out));
    EXPECT_EQ(s.dir.read("solved.net"), s.dir.read("at.net"));
    EXPECT_LE(std::abs(price - landmark), c.within) << centsText(price);

    // Every cent of $5,000 beyond it, one by one.
    EXPECT_TRUE(meetsGoal(c.goal, figures.at(price), amount));
    for (Cents cent = 1; cent <= kWindow && price + toward * cent >= kLowestPrice; ++cent) {
        const Cents other = price + toward * cent;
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
    const std::string price = run.out.substr(26, run.out.find('\n') - 26);
    ASSERT_EQ(
        s.cli({"set", s.worksheetPath(testing::kLoanFixtures[0]),
               "salePrice=" + price.substr(price.find_first_not_of(' ')), "-o", s.path("at.net")})
            .status,
        kCliDone);
    EXPECT_EQ(run.out.substr(summary + 2), s.cli({"summary", s.path("at.net")}).out);
}

TEST(SolveCommand, AGoalNoPriceMeetsNamesTheBestAndItsPrice) {
    CliScenario s;
    const std::string file = s.worksheetPath(testing::kLoanFixtures[0]);
    const std::string listing = s.dir.listing();
    const struct {
        std::vector<std::string> goal;
        const char* message;
    } cases[] = {
        {{"--net", "900000000"},
         "no sale price gives net proceeds of 900,000,000.00; the most is "},
        {{"--cash=-1000"},
         "no sale price gives cash at closing of at most -1,000.00; the least is "},
        {{"--payment", "100"},
         "no sale price gives a monthly payment of at most 100.00; the least is "},
    };
    for (const auto& c : cases) {
        std::vector<std::string> line = {"solve", file, "-o", s.path("out.net")};
        line.insert(line.end(), c.goal.begin(), c.goal.end());
        const CliRun run = s.cli(line);
        EXPECT_EQ(run.status, kCliBadFile);
        EXPECT_EQ(run.out, "");
        const std::string prefix = std::string("closewrite: ") + c.message;
        ASSERT_TRUE(run.err.starts_with(prefix)) << run.err;
        // "X at P": the figure set + summary give at that price.
        const std::string rest = run.err.substr(prefix.size());
        const std::size_t at = rest.find(" at ");
        ASSERT_NE(at, std::string::npos);
        const auto plain = [](std::string text) {
            std::erase(text, ',');
            return text;
        };
        const std::string figure = plain(rest.substr(0, at));
        const std::string price = plain(rest.substr(at + 4, rest.size() - at - 5));
        ASSERT_EQ(s.cli({"set", file, "salePrice=" + price, "-o", s.path("best.net")}).status,
                  kCliDone);
        EXPECT_NE(s.cli({"summary", s.path("best.net")}).out.find(" " + figure + "\n"),
                  std::string::npos)
            << figure;
        std::remove(s.path("best.net").c_str());
        EXPECT_EQ(s.dir.listing(), listing);  // nothing written
    }
}

TEST(SolveCommand, TheMostNetProceedsOfARisingFigureAreAtTheTopPrice) {
    CliScenario s;
    const CliRun run =
        s.cli({"solve", s.worksheetPath(testing::kLoanFixtures[2]), "--net", "99999999999"});
    EXPECT_EQ(run.status, kCliBadFile);
    // The top single, 100,000,000, is read from 99,999,996.00 up.
    EXPECT_TRUE(run.err.ends_with(" at 99,999,996.00\n")) << run.err;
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
        {{"solve", "--net", "1"},
         kCliBadUsage,
         "solve needs a worksheet file (see closewrite --help)"},
        {{"solve", file, file, "--net", "1"},
         kCliBadUsage,
         "solve takes one worksheet file, not 2 (see closewrite --help)"},
        {{"solve", s.path("missing.net"), "--net", "1"}, kCliBadFile, s.path("missing.net")},
    };
    for (const auto& c : cases) {
        const CliRun run = s.cli(c.line);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_EQ(run.out, "");
        if (c.status == kCliBadUsage) {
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
