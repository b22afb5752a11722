// The cent-exact schedule of a 40-year loan (480 months), alone and as the schedule command
// prints it from a saved worksheet, its exact level payment, the chart command writing each kind
// of chart, and the packet of a 30-year loan with both estimates. Goals: under 5 ms for the
// schedule, under 1 ms for the payment of an ordinary loan, under 100 ms for a chart, under
// 200 ms for the packet.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_main.hpp"
#include "model/exact_schedule.hpp"
#include "model/net_sheet_format.hpp"
#include "platform/file_system.hpp"

namespace closewrite {
namespace {

void exactSchedule40Years(benchmark::State& state) {
    // 400000.00 at 7.125 % for 40 years at its level payment.
    const ExactLoan loan{40000000, {7125, 3}, 480, 252213};
    for (auto _ : state) {
        const ExactSchedule schedule = exactSchedule(loan, state.range(0));
        benchmark::DoNotOptimize(schedule.totals);
    }
}
BENCHMARK(exactSchedule40Years)->Arg(0)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The level payment worked in whole numbers: a rate of three decimals over 30 years, and the
// longest term at a rate with the most decimals a schedule takes.
void levelPaymentExactly(benchmark::State& state, DecimalRate rate, int months) {
    for (auto _ : state) benchmark::DoNotOptimize(levelPayment(25055000, rate, months));
}
BENCHMARK_CAPTURE(levelPaymentExactly, thirtyYears, DecimalRate{11875, 3}, 360)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(levelPaymentExactly, century, DecimalRate{123456789, 12}, 1200)
    ->Unit(benchmark::kMicrosecond);

// A folder holding one saved worksheet with a 40-year loan and its closing costs.
class SavedLoan {
  public:
    explicit SavedLoan(float termYears = 40) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        Worksheet w;
        w.loanType = "1";
        w.feeFinanced = "N";
        w.propertyAddress = "40 LONG LANE";
        w.buyerName = "PAT BUYER";
        w.sellerName = "SAM SELLER";
        w.salePrice = 500000;
        w.downPayment = 100000;
        w.interestRate = 7.125f;
        w.termYears = termYears;
        w.brokeragePercentSeller = 6;
        w.brokerageSeller = 30000;
        w.surveyBuyer = 450;
        w.appraisalBuyer = 600;
        w.loanOrigPercentBuyer = 1;
        w.firstMortgageSeller = 150000;
        w.loanBalanceSeller = 150000;
        std::ofstream(dir_ / "loan.net", std::ios::binary) << netSheetText(w);
    }
    ~SavedLoan() { std::filesystem::remove_all(dir_); }

    int run(const std::vector<std::string>& arguments) {
        FileSystem files(dir_);
        std::ostringstream out, err;
        return runCliCommand(arguments, {files, nullptr}, out, err);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }

  private:
    std::filesystem::path dir_;
};

void scheduleCommand40Years(benchmark::State& state) {
    SavedLoan saved;
    for (auto _ : state) {
        if (saved.run({"schedule", saved.path("loan.net"), "--csv", "--extra", "100"}) != 0) {
            state.SkipWithError("the schedule command failed");
        }
    }
}
BENCHMARK(scheduleCommand40Years)->Unit(benchmark::kMillisecond);

void chartCommand(benchmark::State& state, const char* output) {
    SavedLoan saved;
    for (auto _ : state) {
        if (saved.run({"chart", saved.path("loan.net"), "-o", saved.path(output), "--extra",
                       "100"}) != 0) {
            state.SkipWithError("the chart command failed");
        }
    }
}
BENCHMARK_CAPTURE(chartCommand, svg, "chart.svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chartCommand, png, "chart.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chartCommand, pdf, "chart.pdf")->Unit(benchmark::kMillisecond);

void packetCommand30Years(benchmark::State& state) {
    SavedLoan saved(30);
    for (auto _ : state) {
        if (saved.run({"packet", saved.path("loan.net"), "-o", saved.path("packet.pdf")}) != 0) {
            state.SkipWithError("the packet command failed");
        }
    }
}
BENCHMARK(packetCommand30Years)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace closewrite
