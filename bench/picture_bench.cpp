/*
 * Times writing numbers and strings through a picture, writing numbers without one, and reading
 * numbers from text. Each benchmark repeats one call and shares no data with the others, so one
 * can be changed without moving another's figures. DoNotOptimize keeps the compiler from dropping
 * a call whose result is otherwise unused.
 */
#include <benchmark/benchmark.h>

#include "base/number_text.hpp"
#include "base/picture.hpp"

namespace closewrite {
namespace {

void BM_FormatPictureAmount(benchmark::State& state) {
    float value = 1234.56f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatPicture("######.##", {value}));
        // Moves the amount on by about a cent, so that successive passes do not format one
        // constant.
        value += 0.01f;
    }
}
BENCHMARK(BM_FormatPictureAmount);

void BM_FormatPicturePrompt(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatPicture(
            " Enter Down Payment Amount - Current entry amount is $######.##        ", {12500.0f}));
    }
}
BENCHMARK(BM_FormatPicturePrompt);

void BM_FormatPictureReportLine(benchmark::State& state) {
    for (auto _ : state) {
        // The two literals join into one picture of six number fields, one for each value: 12
        // belongs to ### and 150000 to the last.
        benchmark::DoNotOptimize(
            formatPicture("  ###    #######.##     #####.##       #####.##      #####.##     "
                          "########.##",
                          {12, 98765.43f, 712.5f, 599.1f, 113.4f, 150000.0f}));
    }
}
BENCHMARK(BM_FormatPictureReportLine);

void BM_FormatPictureText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            formatPicture("FOR: \\                             \\", {"JOHN AND MARY Q. BUYER"}));
    }
}
BENCHMARK(BM_FormatPictureText);

void BM_FormatPictureManyDecimals(benchmark::State& state) {
    for (auto _ : state) {
        // Asks for far more decimals than a float holds accurately; 0.1f itself is only close to
        // 0.1.
        benchmark::DoNotOptimize(formatPicture("#.###############", {0.1f}));
    }
}
BENCHMARK(BM_FormatPictureManyDecimals);

void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parseNumber("1250.50"));
}
BENCHMARK(BM_ParseNumber);

void BM_ParseNumberExponent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parseNumber("1.234568E+07"));
}
BENCHMARK(BM_ParseNumberExponent);

void BM_NumberText(benchmark::State& state) {
    float value = 123456.78f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numberText(value));
        value += 0.5f;
    }
}
BENCHMARK(BM_NumberText);

void BM_NumberTextSmall(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(numberText(0.000000012f));
}
BENCHMARK(BM_NumberTextSmall);

void BM_NumberTextLarge(benchmark::State& state) {
    // A value too large for a 64-bit integer.
    for (auto _ : state) benchmark::DoNotOptimize(numberText(3.0e30f));
}
BENCHMARK(BM_NumberTextLarge);

}  // namespace
}  // namespace closewrite
