/*
 * Times solveSalePrice for each pairing of four loans, three goals and an amount that can or
 * cannot be met, 24 runs in all. The benchmark arguments are positions in loans() and kGoals plus
 * a switch between a goal's two amounts, so the argument lists must stay in step with those
 * tables. The worksheet is prepared before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/worksheet_commands.hpp"
#include "model/solve_price.hpp"

namespace closewrite {
namespace {

using Entries = std::vector<FieldEntry>;

// The worksheets of the three loan types as an agent types them, saved and opened again.
Worksheet opened(const TitleRateTable& rates, const Entries& loan) {
    Entries entries = {{"interestRate", "6.5"},          {"termYears", "30"},
                       {"brokeragePercentSeller", "6"},  {"surveyBuyer", "350"},
                       {"appraisalBuyer", "450"},        {"yearlyTaxesBuyer", "3600"},
                       {"firstMortgageSeller", "120000"}};
    // The loan's own entries go in front, so its type and sale price come before the rate, term
    // and costs shared by the loans.
    entries.insert(entries.begin(), loan.begin(), loan.end());
    // The price is in cents: 30'000'000 is 300000.00, the sale price each loan already carries.
    return worksheetAtPrice(newWorksheetWith(rates, entries), rates, 30'000'000).reopened;
}

const std::vector<std::pair<const char*, Entries>>& loans() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. The order matters: argument 0 picks "conventional" and 3 picks "va financed".
    static const std::vector<std::pair<const char*, Entries>> kLoans = {
        {"conventional",
         {{"loanType", "1"},
          {"salePrice", "300000"},
          {"downPayment", "30000"},
          {"titleInsuranceSeller", "auto"},
          {"pmiMipVaPercentBuyer", "0.5"}}},
        {"fha financed",
         {{"loanType", "2"},
          {"fhaMipPercent", "1.75"},
          {"feeFinanced", "Y"},
          {"titleInsuranceBuyer", "auto"},
          {"salePrice", "300000"}}},
        {"fha cash mip",
         {{"loanType", "2"},
          {"fhaMipPercent", "1.75"},
          {"feeFinanced", "N"},
          {"titleInsuranceSeller", "auto"},
          {"salePrice", "300000"}}},
        {"va financed",
         {{"loanType", "3"},
          {"feeFinanced", "Y"},
          {"pmiMipVaPercentBuyer", "2.15"},
          {"salePrice", "300000"}}},
    };
    return kLoans;
}

struct Goal {
    PriceGoal goal;
    Cents reached;    // a goal some price meets
    Cents unreached;  // one none meets
};
// In cents: net proceeds of 250000.00 can be reached and 1000000000.00 cannot; for the monthly
// payment the two are 2500.00 and 100.00.
constexpr Goal kGoals[] = {{PriceGoal::netProceeds, 25'000'000, 100'000'000'000},
                           {PriceGoal::cashAtClosing, 1'500'000, -100'000},
                           {PriceGoal::monthlyPayment, 250'000, 10'000}};

// One solve: state.range(0) the loan, range(1) the goal, range(2) 1 for a goal no price meets.
void BM_SolveSalePrice(benchmark::State& state) {
    const TitleRateTable rates;
    const auto& [name, entries] = loans()[static_cast<std::size_t>(state.range(0))];
    const Worksheet worksheet = opened(rates, entries);
    const Goal& goal = kGoals[state.range(1)];
    // Arguments 2, 1, 1 give "fha cash mip", cashAtClosing and -100'000, that is -1000.00.
    const Cents amount = state.range(2) != 0 ? goal.unreached : goal.reached;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveSalePrice(worksheet, rates, goal.goal, amount));
    }
    state.SetLabel(std::string(name) + (state.range(2) != 0 ? ", not reached" : ""));
}
BENCHMARK(BM_SolveSalePrice)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace closewrite
