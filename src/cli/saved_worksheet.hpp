#pragma once

#include <optional>
#include <string>

#include "model/settings.hpp"
#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"
#include "platform/file_system.hpp"

namespace closewrite {

// The agent's files of a directory: agent.ini and PTITLE.DST, the defaults in place of a missing
// file. Nothing is written. A file that is there but cannot be read, or does not hold all its
// fields as numbers where numbers belong, raises CliError naming the file and the fault (the
// screens read such a file as far as it goes).
struct AgentSetup {
    Settings settings;
    TitleRateTable titleRates;
};
AgentSetup readAgentSetup(const FileSystem& files);
// agent.ini alone, read as readAgentSetup reads it; nullopt when there is none.
std::optional<Settings> readSettingsFile(const FileSystem& files);

// A saved worksheet, read from the file of that name exactly as given and recalculated as the
// worksheet screen shows it once the file is opened. Raises CliError (kCliBadFile) with a
// message naming the file when it is missing, not a regular file, unreadable or damaged (any
// line the open dialog would report), or when a figure cannot be worked out.
Worksheet openSavedWorksheet(const std::string& fileName, const TitleRateTable& rates);
// The record as the file holds it, without recalculating; the same faults raise CliError.
Worksheet readSavedWorksheet(const std::string& fileName);
// A record read from the file as openSavedWorksheet recalculates it.
Worksheet openedWorksheet(Worksheet worksheet, const std::string& fileName,
                          const TitleRateTable& rates);
// A worksheet as saving it and opening the file again gives it: each number kept to the file's
// seven digits, then recalculated as openSavedWorksheet recalculates it, so that its figures are
// those summary shows of the file set saves. The same faults raise CliError, naming the file.
Worksheet savedAndOpened(const Worksheet& worksheet, const std::string& fileName,
                         const TitleRateTable& rates);

// Whether two paths lead to the same file once links are followed (false when either is not
// there).
bool isSameFile(const std::string& a, const std::string& b);
// Refuses (kCliBadUsage) an output that is the file being read, which writing would spoil.
void refuseOutputOverInput(const std::string& output, const std::string& input);
// The bytes of a regular file named as given, or for "-" of standard input (the descriptor
// given), a pipe or a file; CliError (kCliBadFile) when they cannot be read.
inline constexpr const char* kStandardInputName = "-";
std::string readJsonFile(const std::string& fileName, int standardInput);
// How messages name that source: "standard input" for "-".
std::string jsonSourceName(const std::string& fileName);

}  // namespace closewrite
