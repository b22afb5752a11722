#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/file_system.hpp"

namespace closewrite {

// closewrite settings: the agent's settings of agent.ini as they are (the defaults when there is
// none), one a line.
std::string settingsText(const FileSystem& files);

// closewrite settings NAME=VALUE ...: monochrome, printerType and agentName changed in order and
// agent.ini written as the set-up menu writes it; the settings not named stay as the file has
// them. Numbers are read strictly; the name is taken from UTF-8 into CP437 and may not hold a
// double quote, CR, LF or NUL, which the file could not give back. Raises CliError: kCliBadUsage
// for an entry that is refused (nothing written), kCliBadFile for a damaged agent.ini that an
// entry would keep part of, kCliNotWritten when the file cannot be written; kCliBadFile naming
// the holder when another program holds agent.ini's lock longer than `wait`.
void changeSettings(const FileSystem& files, const std::vector<std::string>& entries,
                    std::chrono::milliseconds wait = {});

}  // namespace closewrite
