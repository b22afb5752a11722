/*
 * Times entering values into a worksheet and looking a field up by its name. Both entry benchmarks
 * begin with the same FHA worksheet, built through applyEntry before the timed loop. One then puts
 * 1,000 sale prices on copies of it, while the other repeats a single entry on one worksheet.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "model/apply_entry.hpp"
#include "model/entry_effects.hpp"
#include "model/title_rate_table.hpp"
#include "model/worksheet_fields.hpp"

namespace closewrite {
namespace {

// An FHA worksheet with the MIP financed and a few buyer's costs, as an agent would type it.
Worksheet fhaWorksheet(const TitleRateTable& rates) {
    Worksheet w;
    // The first pair is spelled out because the bare braces after it have no type of their own;
    // the list takes its element type from that pair.
    for (const auto& [field, value] : {std::pair{"loanType", "2"},
                                       {"fhaMipPercent", "1.75"},
                                       {"feeFinanced", "Y"},
                                       {"interestRate", "6.25"},
                                       {"termYears", "30"},
                                       {"brokeragePercentSeller", "6"},
                                       {"surveyBuyer", "350"},
                                       {"appraisalBuyer", "450"},
                                       {"titleInsuranceBuyer", "auto"}}) {
        applyEntry(w, {rates, NumberReading::strict}, field, value);
    }
    return w;
}

// A sweep of 1,000 sale prices of an FHA loan, each worked out as the screen would.
void BM_SweepThousandFhaPrices(benchmark::State& state) {
    const TitleRateTable rates;
    const Worksheet base = fhaWorksheet(rates);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // A fresh copy for each price, so that nothing carries over from the price before.
            Worksheet w = base;
            // With i from 0 to 999 the prices run from 150000 to 249900.
            applyEntry(w, {rates, NumberReading::strict}, "salePrice",
                       std::to_string(150000 + 100 * i));
            benchmark::DoNotOptimize(w.sellersNetProceeds);
        }
    }
}
BENCHMARK(BM_SweepThousandFhaPrices)->Unit(benchmark::kMillisecond);

void BM_ApplyDetailEntry(benchmark::State& state) {
    const TitleRateTable rates;
    Worksheet w = fhaWorksheet(rates);
    for (auto _ : state) {
        applyEntry(w, {rates}, "deedStampRateSeller", ".7");
        benchmark::DoNotOptimize(w.recordingSeller);
    }
}
BENCHMARK(BM_ApplyDetailEntry);

void BM_FindField(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(findField("intangibleTaxRateBuyer"));
}
BENCHMARK(BM_FindField);

}  // namespace
}  // namespace closewrite
