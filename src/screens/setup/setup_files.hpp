#pragma once

#include <functional>

#include "model/settings.hpp"
#include "model/title_rate_table.hpp"
#include "platform/file_system.hpp"
#include "screens/ui.hpp"

namespace closewrite {

// AGENT.INI and PTITLE.DST read and written through the file system; a failure goes to the
// recovery, on the UI. The set-up writes each under its lock (".AGENT.INI.lock" beside it),
// which two set-ups or a command writing it at once take in turn, waiting a few seconds for
// each other; a file held longer, or whose lock cannot be made, is not written.

// Writes AGENT.INI from the settings (over an agent.ini of any case); a failure is raised.
// `beforePutInPlace` is the check of the lock it is written under.
void writeSettingsFile(const FileSystem& files, const Settings& settings,
                       const BeforePutInPlace& beforePutInPlace = {});

// One setting as a set-up option changes it.
using SettingChange = std::function<void(Settings&)>;

// A set-up option's change of one setting: made in the program's settings, where it stays for
// the run whatever becomes of the file, and in agent.ini alone, the file's other settings kept:
// under the file's lock the file is read (where it lacks a setting, or is missing, the
// program's stands), changed and written back, the lock checked just before the new file is put
// in place. The program then takes the agent's name the file holds. A file that cannot be read
// (not a regular file, one this user may not read) is not written; that, a file another program
// holds and a write that fails go to the recovery.
void saveSettingChange(Ui& ui, const FileSystem& files, Settings& settings,
                       const SettingChange& change);

// The agent's name as agent.ini holds it now, taken into the settings: a command may have set it
// while the program runs. A missing or damaged file leaves the name the program has.
void refreshAgentName(const FileSystem& files, Settings& settings);

// Replaces the table by the file's rates; rates the file lacks take their defaults.
void readTitleRatesFile(Ui& ui, FileSystem& files, TitleRateTable& rates);

// Start-up: reads PTITLE.DST, or when there is none sets the default rates, says so and creates
// the file.
void loadTitleRates(Ui& ui, FileSystem& files, TitleRateTable& rates);
// Writes PTITLE.DST from the table.
void saveTitleRates(Ui& ui, FileSystem& files, const TitleRateTable& rates);

}  // namespace closewrite
