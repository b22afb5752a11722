#pragma once

#include <stdexcept>
#include <string>

namespace closewrite {

// Exit statuses of the commands for saved worksheets.
inline constexpr int kCliDone = 0;
// A worksheet or the agent's files cannot be used: missing, unreadable, damaged, or without what
// the report needs.
inline constexpr int kCliBadFile = 1;
// The command line cannot be understood.
inline constexpr int kCliBadUsage = 2;
// The result could not be written: the printer destination or the standard output.
inline constexpr int kCliNotWritten = 3;

// Ends a command with a one-line message (without the program's name) and an exit status.
class CliError : public std::runtime_error {
  public:
    CliError(int status, const std::string& message)
        : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

  private:
    int status_;
};

}  // namespace closewrite
