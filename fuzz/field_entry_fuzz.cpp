// Any bytes as the FIELD=VALUE entries of new (one an input line): the reader and the dialogs it
// drives never crash and refuse only as bad usage; a worksheet they make saves as a file that
// reads back whole, within the size the readers take, and keeps every text as it was last entered.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "cli/cli_error.hpp"
#include "cli/worksheet_commands.hpp"
#include "fuzz_check.hpp"
#include "model/net_sheet_format.hpp"
#include "model/worksheet_fields.hpp"
#include "net_sheet_check.hpp"

using namespace closewrite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    while (start <= bytes.size() && arguments.size() < 16) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        arguments.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    std::vector<FieldEntry> entries;
    Worksheet worksheet;
    try {
        for (const std::string& argument : arguments) entries.push_back(parseFieldEntry(argument));
        worksheet = newWorksheetWith(TitleRateTable{}, entries);
    } catch (const CliError& error) {
        FUZZ_CHECK(error.status() == kCliBadUsage);
        return 0;
    }
    Worksheet reread;
    readNetSheetText(checkedNetSheet(worksheet), reread);
    // A text entry is in the file as the CP437 form of what was entered, unless a later entry
    // of the same field stands in its place.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FieldEntry& entry = entries[i];
        const WorksheetField* field = findField(entry.field);
        FUZZ_CHECK(field != nullptr);
        const bool enteredAgain =
            std::any_of(entries.begin() + i + 1, entries.end(),
                        [&](const FieldEntry& e) { return e.field == entry.field; });
        if (field->kind == FieldKind::text && field->inFile() && !entry.value.empty() &&
            !enteredAgain) {
            FUZZ_CHECK(toUtf8(textOf(reread, *field)) == toUtf8(cp437(entry.value)));
        }
    }
    return 0;
}
