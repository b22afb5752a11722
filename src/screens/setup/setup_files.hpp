#pragma once

namespace closewrite {

struct Program;

// AGENT.INI and PTITLE.DST read and written through the program's file system.

// Writes AGENT.INI from the current settings (a failure goes to the recovery).
void saveSettings(Program& program);

// Replaces the table by the file's rates; rates the file lacks take their defaults.
void readTitleRatesFile(Program& program);

// Start-up: reads PTITLE.DST, or when there is none sets the default rates, says so and creates
// the file.
void loadTitleRates(Program& program);
// Writes PTITLE.DST from the table in memory (a failure goes to the recovery).
void saveTitleRates(Program& program);

}  // namespace closewrite
