// Any bytes opened as a net sheet: the reader and the recalculation the worksheet screen does
// once a file is opened never crash, and whatever was read saves as a file that reads back whole
// and, from the second save on, saves the same again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.hpp"
#include "model/net_sheet_format.hpp"
#include "model/recalculate.hpp"
#include "model/title_rate_table.hpp"

using namespace closewrite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Worksheet worksheet;
    readNetSheetText(bytes, worksheet);
    recalculateWorksheet(worksheet, TitleRateTable{}, [](const Failure&) {});

    checkSavesSettle(
        worksheet, [](const std::string& text, Worksheet& w) { return readNetSheetText(text, w); },
        netSheetText);
    return 0;
}
