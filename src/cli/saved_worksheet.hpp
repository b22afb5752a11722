#pragma once

#include <string>

#include "platform/file_system.hpp"
#include "setup/settings.hpp"
#include "setup/title_rate_table.hpp"
#include "worksheet/worksheet.hpp"

namespace closewrite {

// The agent's files of a directory as the program takes them at start-up: agent.ini and
// PTITLE.DST, each read as far as it goes, the defaults in place of a missing file or a missing
// field. Nothing is written. A file that is there but cannot be read raises CliError.
struct AgentSetup {
    Settings settings;
    TitleRateTable titleRates;
};
AgentSetup readAgentSetup(const FileSystem& files);

// A saved worksheet, read from the file of that name exactly as given and recalculated as the
// worksheet screen shows it once the file is opened. Raises CliError (kCliBadFile) with a
// message naming the file when it is missing, not a regular file, unreadable or damaged (any
// line the open dialog would report), or when a figure cannot be worked out.
Worksheet openSavedWorksheet(const std::string& fileName, const TitleRateTable& rates);

}  // namespace closewrite
