// Any bytes as agent.ini and as PTITLE.DST: the readers never crash, and what they read saves as
// a file that reads back whole and, from the second save on, saves the same again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.hpp"
#include "model/settings_file.hpp"
#include "model/title_rates_file.hpp"

using namespace closewrite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Settings settings;
    readSettingsText(bytes, settings);
    checkSavesSettle(settings, readSettingsText, settingsFileText);

    TitleRateTable rates;
    readTitleRatesText(bytes, rates);
    checkSavesSettle(rates, readTitleRatesText, titleRatesFileText);
    return 0;
}
