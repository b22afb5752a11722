#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.hpp"
#include "shell/command_line.hpp"

namespace closewrite {

// Where a command for saved worksheets runs: the directory of the agent's files (agent.ini and
// PTITLE.DST, the current directory for the program) and the printer set in the environment.
struct CliEnvironment {
    FileSystem& agentFiles;
    const char* printerVariable = nullptr;  // CLOSEWRITE_PRINTER; nullptr when not set
    int standardInput = 0;                  // what "import -" reads
    // Whether the results go to a terminal: then every text is made printable (printableText),
    // as the messages always are, so that no file's text reaches the terminal as its codes.
    bool terminalOutput = false;
};

// Reads the command line (the arguments after the program's name) and runs what it asks for
// without a terminal: the help, the version or a command for saved worksheets, results on out,
// a one-line message on err for anything that goes wrong. Returns the exit status (see
// cli_error.hpp), or nullopt for the program on the terminal, whose options are then in program.
std::optional<int> runCommandLine(const std::vector<std::string>& arguments,
                                  const CliEnvironment& environment, std::ostream& out,
                                  std::ostream& err, CommandLine& program);

// The same for a line that must name a command: one that would run the program on the terminal
// is bad usage.
int runCliCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment,
                  std::ostream& out, std::ostream& err);

}  // namespace closewrite
