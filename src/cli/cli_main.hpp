#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.hpp"

namespace closewrite {

// Where a command for saved worksheets runs: the directory of the agent's files (agent.ini and
// PTITLE.DST, the current directory for the program) and the printer set in the environment.
struct CliEnvironment {
    FileSystem& agentFiles;
    const char* printerVariable = nullptr;  // CLOSEWRITE_PRINTER; nullptr when not set
};

// Runs one of the commands for saved worksheets (the arguments after the
// program's name) without a terminal: results on out, a one-line message on err for anything
// that goes wrong. Returns the exit status (see cli_error.hpp).
int runCliCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment,
                  std::ostream& out, std::ostream& err);

}  // namespace closewrite
