#include "screens/setup/setup_files.hpp"

#include "model/settings_file.hpp"
#include "model/title_rates_file.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

void saveSettings(Program& program) {
    runStep(program,
            [&] { program.files.writeFile("AGENT.INI", settingsFileText(program.settings)); });
}

void readTitleRatesFile(Program& program) {
    runStep(program, [&] {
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
