/*
 * Writes and reads the rate file through one list of pointers to the table's members, so both
 * directions share a single field order.
 */
#include "model/title_rates_file.hpp"

#include <array>

#include "base/number_text.hpp"
#include "model/field_reader.hpp"

namespace closewrite {

namespace {

// The rates in the order of the file.
std::array<float*, 9> fileOrder(TitleRateTable& r) {
    return {&r.titleRateBuyer1, &r.titleRateBuyer2, &r.titleRateBuyer3,
            &r.titleRateBuyer4, &r.titleBinderFee,  &r.titleRateOwner1,
            &r.titleRateOwner2, &r.titleRateOwner3, &r.titleRateOwner4};
}

}  // namespace

std::string titleRatesFileText(const TitleRateTable& rates) {
    // fileOrder hands out pointers to non-const floats, so a const table has to be copied before
    // it can be listed.
    TitleRateTable copy = rates;
    std::string text;
    for (const float* rate : fileOrder(copy)) {
        if (!text.empty()) text += ',';
        text += numberText(*rate);
    }
    return text + "\r\n";
}

std::string readTitleRatesText(const std::string& bytes, TitleRateTable& rates) {
    FieldReader reader(bytes);
    // These point into the caller's table, so no copying back follows.
    const auto places = fileOrder(rates);
    return readNumberFields(reader, places, 1, static_cast<int>(places.size()));
}
}  // namespace closewrite
