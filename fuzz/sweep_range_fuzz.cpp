// Any bytes as the FIELD=FROM:TO:STEP of sweep: the reader never crashes and refuses only as bad
// usage; a range it takes has from 1 to the most rows, each value a number of the strict
// reading, and a short one sweeps a worksheet without a fault other than bad usage.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/cli_error.hpp"
#include "cli/worksheet_commands.hpp"
#include "fuzz_check.hpp"
#include "model/apply_entry.hpp"

using namespace closewrite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string argument(reinterpret_cast<const char*>(data), size);
    SweepRange range;
    try {
        range = parseSweepRange(argument);
    } catch (const CliError& error) {
        FUZZ_CHECK(error.status() == kCliBadUsage);
        return 0;
    }
    FUZZ_CHECK(!range.values.empty() && range.values.size() <= kMostSweepRows);
    for (const std::string& value : range.values) FUZZ_CHECK(readsStrictly(value));
    if (range.values.size() > 20) return 0;
    try {
        const Worksheet offer = newWorksheetWith(TitleRateTable{}, {{"salePrice", "250000"},
                                                                    {"downPayment", "50000"},
                                                                    {"interestRate", "6.5"},
                                                                    {"termYears", "30"}});
        const SweepTable table = sweepTable(offer, TitleRateTable{}, range);
        FUZZ_CHECK(table.rows.size() == range.values.size());
        (void)sweepText(table);
        (void)sweepCsv(table);
        (void)sweepJson(table).dump();
    } catch (const CliError& error) {
        FUZZ_CHECK(error.status() == kCliBadUsage);
    }
    return 0;
}
