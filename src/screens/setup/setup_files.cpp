#include "screens/setup/setup_files.hpp"

#include "model/settings_file.hpp"
#include "model/title_rates_file.hpp"
#include "screens/files/worksheet_hold.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

void writeSettingsFile(const FileSystem& files, const Settings& settings,
                       const BeforePutInPlace& beforePutInPlace) {
    files.writeFile("AGENT.INI", settingsFileText(settings), beforePutInPlace);
}

void saveSettings(Ui& ui, FileSystem& files, const Settings& settings) {
    runStep(ui, [&] {
        writeHeldFile(files, "AGENT.INI", settingsFileText(settings),
                      thisProgram(settings.agentName));
    });
}

void readTitleRatesFile(Ui& ui, FileSystem& files, TitleRateTable& rates) {
    runStep(ui, [&] {
        TitleRateTable read;
        readTitleRatesText(files.readFile("PTITLE.DST"), read);
        rates = read;
    });
}

void loadTitleRates(Ui& ui, FileSystem& files, TitleRateTable& rates) {
    if (files.fileExists("ptitle.dst")) {
        readTitleRatesFile(ui, files, rates);
        return;
    }
    rates = TitleRateTable{};
    ui.console.printAt(23, 20, "RUN SYSEM SET UP TO CHANGE DEFAULT SETTINGS ");
    ui.console.pause(3);
    saveTitleRates(ui, files, rates);
}

void saveTitleRates(Ui& ui, FileSystem& files, const TitleRateTable& rates) {
    runStep(ui, [&] {
        writeHeldFile(files, "PTITLE.DST", titleRatesFileText(rates), thisProgram(""));
    });
}

}  // namespace closewrite
