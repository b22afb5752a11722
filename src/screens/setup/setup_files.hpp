#pragma once

#include "model/settings.hpp"
#include "model/title_rate_table.hpp"
#include "platform/file_system.hpp"
#include "screens/ui.hpp"

namespace closewrite {

// AGENT.INI and PTITLE.DST read and written through the file system; a failure goes to the
// recovery, on the UI.

// Writes AGENT.INI from the settings (over an agent.ini of any case); a failure is raised.
// `beforePutInPlace` is the check of the lock it is written under.
void writeSettingsFile(const FileSystem& files, const Settings& settings,
                       const BeforePutInPlace& beforePutInPlace = {});
// The same, a failure going to the recovery.
void saveSettings(Ui& ui, FileSystem& files, const Settings& settings);

// Replaces the table by the file's rates; rates the file lacks take their defaults.
void readTitleRatesFile(Ui& ui, FileSystem& files, TitleRateTable& rates);

// Start-up: reads PTITLE.DST, or when there is none sets the default rates, says so and creates
// the file.
void loadTitleRates(Ui& ui, FileSystem& files, TitleRateTable& rates);
// Writes PTITLE.DST from the table.
void saveTitleRates(Ui& ui, FileSystem& files, const TitleRateTable& rates);

}  // namespace closewrite
