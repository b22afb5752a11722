// The sale price search on the worksheets that are hardest for it: figures that barely follow the
// price (a brokerage of 99.99 %, an origination fee of 0.001 %), earnest money of a hundred
// thousand million, and worksheets imported with numbers far beyond what the pictures show.
// Each run is one solve; the label names the worksheet and the goal, maxRSS is the largest
// resident size of the process so far.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/apply_entry.hpp"
#include "model/entry_effects.hpp"
#include "model/net_sheet_format.hpp"
#include "model/recalculate.hpp"
#include "model/solve_price.hpp"

namespace closewrite {
namespace {

using Entries = std::vector<std::pair<const char*, const char*>>;

// The commission takes 99.99 % of any rise in price, so 100.00 more in price leaves the seller
// only about one cent more after it. Long runs of prices therefore share the same net, to the
// cent. The pairs are typed in this order by prepare, as field name and entry text.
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
// The origination fee follows the loan by one part in 100,000: a loan larger by 1,000.00 adds one
// cent to the fee, and one larger by 100,000.00 adds 1.00.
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
// A float near 1e11 moves in steps of 8,192, so an amount of this size swallows the cents of
// anything added to it in single precision. The out-of-reach rows for this worksheet offset the
// goal by 10,000.00, which is more than one such step.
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
// An ordinary conventional sale, the base on which most of the imported extremes below are laid.
// kFhaOffer does the same for the imported earnest money of 1e13.
const Entries kOffer = {{"loanType", "1"},
                        {"salePrice", "250000"},
                        {"downPayment", "50000"},
                        {"interestRate", "6.5"},
                        {"termYears", "30"},
                        {"brokeragePercentSeller", "6"},
                        {"loanOrigPercentBuyer", "1"},
                        {"surveyBuyer", "350"},
                        {"firstMortgageSeller", "98000"}};
const Entries kFhaOffer = {{"loanType", "2"},
                           {"fhaMipPercent", "1.75"},
                           {"feeFinanced", "Y"},
                           {"salePrice", "180000"},
                           {"interestRate", "6.25"},
                           {"termYears", "30"},
                           {"brokeragePercentSeller", "6"},
                           {"titleInsuranceBuyer", "auto"}};

// What an import of numbers as they stand can put in a worksheet.
void hugeLoanBalance(Worksheet& w) {
    // Assigning the fields directly runs none of the entry handling, so the mortgage and the loan
    // balance are both set here to keep them equal.
    w.firstMortgageSeller = 1e13f;
    w.loanBalanceSeller = 1e13f;
}
void brokerageAtTheLimit(Worksheet& w) {
    // The largest finite float, about 3.4e38: multiplying it by anything above 1 in single
    // precision overflows to infinity.
    w.brokeragePercentSeller = std::numeric_limits<float>::max();
}
void hugeOrigination(Worksheet& w) {
    w.loanOrigPercentBuyer = 1e30f;
}
void earnestAtTheLimit(Worksheet& w) {
    w.earnestMoney = std::numeric_limits<float>::max();
}
void hugeEarnestMoney(Worksheet& w) {
    w.earnestMoney = 1e13f;
}
void hugeRate(Worksheet& w) {
    w.interestRate = 1e30f;
}
void tinyPercents(Worksheet& w) {
    // Small, but still a normal float and not zero, so a test for "no percent given" does not
    // catch it, while its share of any price in the table is far below a cent.
    w.brokeragePercentSeller = 1e-30f;
    w.loanOrigPercentBuyer = 1e-30f;
}

// One row of the table: a base worksheet, an optional change laid over it, and a goal described by
// a price instead of by an amount. The pointers own nothing and refer to constants and functions
// of this namespace.
struct HardCase {
    const char* name;
    const Entries* entries;
    // Null when the worksheet is used just as typed.
    void (*imported)(Worksheet&);
    PriceGoal goal;
    // In cents, so 10'000'000 is a price of 100,000.00. With an offset of 0 the amount asked for
    // is exactly the figure that this price gives. With landmark 1 and offset -1, the goal is one
    // cent below the figure at a price of one cent.
    Cents landmark;  // the goal: the figure at this price, and the offset
    Cents offset;
};

constexpr PriceGoal kNet = PriceGoal::netProceeds;
constexpr PriceGoal kCash = PriceGoal::cashAtClosing;
constexpr PriceGoal kPayment = PriceGoal::monthlyPayment;

// A row's position is its benchmark argument, so inserting a row shifts the numbers of those after
// it. The names are only labels: "out of reach" in a name is not checked against the result, which
// the benchmark adds to the label itself.
const HardCase kCases[] = {
    {"brokerage 99.99%, net at 100,000", &kFlatBrokerage, nullptr, kNet, 10'000'000, 0},
    {"brokerage 99.99%, net at 200,000", &kFlatBrokerage, nullptr, kNet, 20'000'000, 0},
    {"brokerage 99.99%, net at 1,000,000", &kFlatBrokerage, nullptr, kNet, 100'000'000, 0},
    {"brokerage 99.99%, net at 9,990,000", &kFlatBrokerage, nullptr, kNet, 999'000'000, 1},
    {"brokerage 99.99%, net at 60,000,000", &kFlatBrokerage, nullptr, kNet, 6'000'000'000, 0},
    {"brokerage 99.99%, net out of reach", &kFlatBrokerage, nullptr, kNet, 9'999'999'999, 100'000},
    {"brokerage 99.99%, cash", &kFlatBrokerage, nullptr, kCash, 40'000'000, 0},
    {"FHA brokerage 99.99%, net at 1,500,000", &kFhaFlatBrokerage, nullptr, kNet, 150'000'000, 0},
    {"FHA brokerage 99.99%, net at 9,990,000", &kFhaFlatBrokerage, nullptr, kNet, 999'000'000, 0},
    {"FHA brokerage 99.99%, net out of reach", &kFhaFlatBrokerage, nullptr, kNet, 9'999'999'999,
     100'000},
    {"origination 0.001%, cash at 1,500", &kFlatOrigination, nullptr, kCash, 150'000, 0},
    {"origination 0.001%, cash at 1,000,000", &kFlatOrigination, nullptr, kCash, 100'000'000, 0},
    {"origination 0.001%, cash out of reach", &kFlatOrigination, nullptr, kCash, 1, -1},
    {"VA origination 0.001%, cash", &kVaFlatOrigination, nullptr, kCash, 50'000'000, 0},
    {"VA origination 0.001%, cash out of reach", &kVaFlatOrigination, nullptr, kCash, 1, -1},
    {"earnest money 99,999,999,999, cash", &kHugeEarnestMoney, nullptr, kCash, 4'000'000'000, 0},
    {"earnest money 99,999,999,999, cash out of reach", &kHugeEarnestMoney, nullptr, kCash, 1,
     -1'000'000},
    {"FHA earnest money 99,999,999,999, cash", &kFhaHugeEarnestMoney, nullptr, kCash, 80'000'000,
     0},
    {"FHA earnest money 99,999,999,999, cash out of reach", &kFhaHugeEarnestMoney, nullptr, kCash,
     1, -1'000'000},
    {"imported loan balance 1e13, net", &kOffer, hugeLoanBalance, kNet, 5'000'000'000, 0},
    {"imported loan balance 1e13, net out of reach", &kOffer, hugeLoanBalance, kNet, 9'999'999'999,
     1'000'000'000},
    {"imported brokerage percent 3.4e38, payment", &kOffer, brokerageAtTheLimit, kPayment, 5'000,
     0},
    {"imported brokerage percent 3.4e38, net out of reach", &kOffer, brokerageAtTheLimit, kNet, 1,
     1},
    {"imported origination percent 1e30, cash", &kOffer, hugeOrigination, kCash, 4'000'000, 0},
    {"imported origination percent 1e30, net", &kOffer, hugeOrigination, kNet, 30'000'000, 0},
    {"imported earnest money 3.4e38, cash", &kOffer, earnestAtTheLimit, kCash, 30'000'000, 0},
    {"imported FHA earnest money 1e13, cash", &kFhaOffer, hugeEarnestMoney, kCash, 30'000'000, 0},
    {"imported FHA earnest money 1e13, cash out of reach", &kFhaOffer, hugeEarnestMoney, kCash, 1,
     -100'000'000},
    {"imported interest rate 1e30, payment out of reach", &kOffer, hugeRate, kPayment, 1,
     -1'000'000},
    {"imported percents 1e-30, net", &kOffer, tinyPercents, kNet, 30'000'000, 0},
    {"imported percents 1e-30, cash out of reach", &kOffer, tinyPercents, kCash, 1, -1},
};

// The input of a solve: the worksheet as read back from its saved text, and the goal amount in
// cents.
struct Prepared {
    Worksheet opened;
    Cents amount = 0;
};

// Builds the worksheet the way a user would meet it: typed entry by entry, changed by the import
// if there is one, written out as net sheet text, read back and recalculated. The goal amount is
// then taken from that worksheet at the landmark price.
Prepared prepare(const TitleRateTable& rates, const HardCase& c) {
    Worksheet w;
    newWorksheet(w);
    for (const auto& [field, value] : *c.entries) {
        applyEntry(w, {rates, NumberReading::strict}, field, value);
    }
    // Comes after the entries, so that typing cannot overwrite the extreme values, and before the
    // text is written, so that they go through saving and reading too.
    if (c.imported != nullptr) c.imported(w);
    Prepared prepared;
    readNetSheetText(netSheetText(w), prepared.opened);
    recalculateWorksheet(prepared.opened, rates, [](const Failure&) {});
    // The figure is read from the reopened worksheet at the landmark price, so the goal is an
    // amount the program itself arrives at, moved only by the offset.
    prepared.amount =
        goalFigure(worksheetAtPrice(prepared.opened, rates, c.landmark).reopened, c.goal) +
        c.offset;
    return prepared;
}

double maxResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes. It is a high-water mark that never falls, so a case
    // run after others can show their peak; run a single case with a benchmark filter to see its
    // own.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_SolveHardWorksheet(benchmark::State& state) {
    const TitleRateTable rates;
    const HardCase& c = kCases[state.range(0)];
    // Done once, outside the timed loop, so that only solveSalePrice is measured. Every iteration
    // solves the same unchanged worksheet for the same amount.
    const Prepared prepared = prepare(rates, c);
    // Declared outside the loop because the label needs it afterwards; it keeps the result of the
    // last solve.
    bool reached = false;
    for (auto _ : state) {
        const PriceSolution solution =
            solveSalePrice(prepared.opened, rates, c.goal, prepared.amount);
        reached = solution.reached;
        // Keeps the compiler from dropping a solve whose price is otherwise unused.
        benchmark::DoNotOptimize(solution.price);
    }
    state.SetLabel(std::string(c.name) + (reached ? "" : " (not reached)"));
    state.counters["maxRSS_MB"] = maxResidentMegabytes();
}
// DenseRange includes both ends, hence the minus 1. The range follows the size of kCases, so a new
// row is run without a change here.
BENCHMARK(BM_SolveHardWorksheet)
    ->DenseRange(0, static_cast<int>(std::size(kCases)) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace closewrite
