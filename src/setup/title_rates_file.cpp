/*
 * Writes the nine title rates as one comma-separated line and reads them back. Both directions
 * take their order from fileOrder, so they cannot drift apart. Loading reads the file when it
 * exists; otherwise it falls back to the default table, shows a notice and writes a file with
 * those defaults.
 */
#include "setup/title_rates_file.hpp"

#include <array>

#include "console/number_text.hpp"
#include "files/field_reader.hpp"
#include "shell/program.hpp"
#include "shell/recovery.hpp"

namespace closewrite {

namespace {

// The rates in the order of the file.
std::array<float*, 9> fileOrder(TitleRateTable& r) {
    // Changing this order would put the numbers of files already written into the wrong rates.
    return {&r.titleRateBuyer1, &r.titleRateBuyer2, &r.titleRateBuyer3,
            &r.titleRateBuyer4, &r.titleBinderFee,  &r.titleRateOwner1,
            &r.titleRateOwner2, &r.titleRateOwner3, &r.titleRateOwner4};
}

}  // namespace

std::string titleRatesFileText(const TitleRateTable& rates) {
    // fileOrder hands out pointers to non-const floats, so the const table is copied first.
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
    const auto places = fileOrder(rates);
    return readNumberFields(reader, places, 1, static_cast<int>(places.size()));
}

void readTitleRatesFile(Program& program) {
    runStep(program, [&] {
        // A table of its own takes the numbers, so an exception thrown while reading leaves
        // program.titleRates untouched.
        TitleRateTable rates;
        readTitleRatesText(program.files.readFile("PTITLE.DST"), rates);
        program.titleRates = rates;
    });
}

void loadTitleRates(Program& program) {
    if (program.files.fileExists("ptitle.dst")) {
        readTitleRatesFile(program);
        return;
    }
    // Must come before the save below, which writes what program.titleRates holds.
    program.titleRates = TitleRateTable{};
    program.console.printAt(23, 20, "RUN SYSEM SET UP TO CHANGE DEFAULT SETTINGS ");
    program.console.pause(3);
    saveTitleRates(program);
}

void saveTitleRates(Program& program) {
    runStep(program,
            [&] { program.files.writeFile("PTITLE.DST", titleRatesFileText(program.titleRates)); });
}

}  // namespace closewrite
