#pragma once

#include <functional>
#include <string>

#include "console/terminal_io.hpp"

namespace closewrite {

struct TerminalOptions {
    // No bell for tones (--quiet); the waits stay.
    bool quiet = false;
};

// The exit status when there is no terminal, or it cannot be used, or the program failed with an
// exception.
constexpr int kTerminalFailureStatus = 1;

// Empty when standard input and standard output are both terminals; otherwise the message to
// print on standard error before giving up. Ask it before anything else.
std::string missingTerminalMessage();

using TerminalProgram = std::function<int(KeySource&, Clock&, Display&)>;

// Runs a program on the terminal of standard input and output and returns the exit status:
// - the program's own status when it returns;
// - 128 + the signal after SIGINT, SIGTERM or SIGHUP (or a terminal that hung up: 128 + SIGHUP);
// - kTerminalFailureStatus when there is no terminal, curses cannot start on it, or the program
//   throws; the message goes to standard error once the terminal is back to normal;
// - kOutOfMemoryStatus, with kOutOfMemoryMessage, when the memory ran out.
// The terminal is put back on every way out; after a crash signal an emergency restore puts it
// back and the signal's default action ends the process.
int runOnTerminal(const TerminalOptions& options, const TerminalProgram& program);

}  // namespace closewrite
