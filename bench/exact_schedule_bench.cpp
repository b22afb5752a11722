// The cent-exact schedule of a 40-year loan (480 months), alone and as the schedule command
// prints it from a saved worksheet, and the chart command writing each kind of chart. Goals:
// under 5 ms for the schedule, under 100 ms for a chart.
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

// A folder holding one saved worksheet with a 40-year loan and its closing costs.
class SavedLoan {
  public:
    SavedLoan() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        Worksheet w;
        w.loanType = "1";
        w.feeFinanced = "N";
        w.propertyAddress = "40 LONG LANE";
        w.salePrice = 500000;
        w.downPayment = 100000;
        w.interestRate = 7.125f;
        w.termYears = 40;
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

}  // namespace
}  // namespace closewrite
