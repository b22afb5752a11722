/*
 * Times two jobs of the command line with Google Benchmark. Both start from the one offer that
 * conventionalOffer builds. The first stays in memory and takes a range from its text to the CSV.
 * The second goes through runCliCommand over files it has written itself. Preparation and removal
 * stand outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/cli_main.hpp"
#include "cli/sweep_command.hpp"
#include "cli/worksheet_commands.hpp"
#include "model/net_sheet_format.hpp"
#include "platform/file_system.hpp"

namespace closewrite {
namespace {

Worksheet conventionalOffer(const TitleRateTable& rates) {
    return newWorksheetWith(rates, {{"loanType", "1"},
                                    {"salePrice", "305000"},
                                    {"downPayment", "15250"},
                                    {"interestRate", "6.5"},
                                    {"termYears", "30"},
                                    {"brokeragePercentSeller", "6"},
                                    {"titleInsuranceSeller", "auto"},
                                    {"titleInsuranceBuyer", "auto"},
                                    {"yearlyTaxesBuyer", "3600"},
                                    {"taxMonthsBuyer", "2"}});
}

// The sweep command's work in one process: 1,000 prices from the range to the CSV text.
void BM_SweepCommandThousandPrices(benchmark::State& state) {
    const TitleRateTable rates;
    const Worksheet base = conventionalOffer(rates);
    for (auto _ : state) {
        // Parsing the range is timed too. From 200000 to 299900 by 100 makes 99900 / 100 + 1 =
        // 1000 values.
        const SweepRange range = parseSweepRange("salePrice=200000:299900:100");
        benchmark::DoNotOptimize(sweepCsv(sweepTable(base, "offer.net", rates, range)));
    }
}
BENCHMARK(BM_SweepCommandThousandPrices)->Unit(benchmark::kMillisecond);

// summary --csv over 10,000 saved worksheets in a temporary folder, each read from its file.
void BM_SummaryCsvTenThousandFiles(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "closewrite-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in pattern's own buffer and returns a
    // pointer into it, so pattern must live as long as folder is used.
    char* folder = mkdtemp(pattern.data());
    if (folder == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const TitleRateTable rates;
    const std::string bytes = netSheetText(conventionalOffer(rates));
    std::vector<std::string> arguments = {"summary", "--csv"};
    for (int i = 0; i < 10000; ++i) {
        arguments.push_back(std::string(folder) + "/offer" + std::to_string(i) + ".net");
        replaceFile(arguments.back(), bytes);
    }
    FileSystem files(folder);
    for (auto _ : state) {
        // Fresh streams for each pass, so that one pass does not append to the text of the one
        // before.
        std::ostringstream out, err;
        benchmark::DoNotOptimize(runCliCommand(arguments, {files, nullptr}, out, err));
    }
    // The first two arguments are the command and its option, so the files start at index 2. They
    // go first because rmdir removes only an empty folder.
    for (std::size_t i = 2; i < arguments.size(); ++i) unlink(arguments[i].c_str());
    rmdir(folder);
}
BENCHMARK(BM_SummaryCsvTenThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace closewrite
