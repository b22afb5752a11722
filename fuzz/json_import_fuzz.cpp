// Any bytes as the JSON of import: the reader never crashes and refuses only in its own words;
// what it takes saves as a file that reads back whole, exports as an object that imports again
// to the same file, and is never larger than the readers take.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/cli_error.hpp"
#include "cli/worksheet_commands.hpp"
#include "fuzz_check.hpp"
#include "model/net_sheet_format.hpp"
#include "net_sheet_check.hpp"

using namespace closewrite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string json(reinterpret_cast<const char*>(data), size);
    Worksheet imported;
    try {
        imported = importedWorksheet("in.json", json);
    } catch (const CliError& error) {
        FUZZ_CHECK(error.status() == kCliBadFile || error.status() == kCliBadUsage);
        return 0;
    }
    const std::string file = checkedNetSheet(imported);
    Worksheet reread;
    readNetSheetText(file, reread);
    const Worksheet again = importedWorksheet("out.json", exportedFields(reread).dump());
    FUZZ_CHECK(netSheetText(again) == file);
    return 0;
}
