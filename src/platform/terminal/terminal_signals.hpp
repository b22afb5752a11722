#pragma once

#include <termios.h>

#include <csignal>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace closewrite {

// Thrown from the terminal's key reads and waits once SIGINT, SIGTERM or SIGHUP has arrived (or
// the terminal has gone away, which counts as SIGHUP), so that the program unwinds and the
// terminal is put back before it exits. It is not a Failure: the program's recovery must not
// catch it and go on.
class TerminalInterrupted : public std::exception {
  public:
    explicit TerminalInterrupted(int signal);
    int signal() const { return signal_; }
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    int signal_;
    std::string what_;
};

// The signal handlers of a run on the terminal, from construction to destruction (the handlers
// that were there before come back afterwards). A signal that was ignored when they were put in
// place stays ignored.
// - SIGINT, SIGTERM and SIGHUP only note the signal; throwIfInterrupted raises it in the program,
//   which then unwinds, puts the terminal back and ends. Calls that wait are not restarted after
//   them, and should the program still not have ended kInterruptGraceSeconds later (a call that
//   keeps waiting, a long computation), the terminal is put back from the signal handler and the
//   process exits with 128 + the signal.
// - Every other signal whose default action ends the process (SIGSEGV, SIGABRT, SIGQUIT, SIGPIPE,
//   SIGALRM, SIGUSR1, SIGUSR2, the real-time signals, ...) puts the terminal back with the
//   async-signal-safe calls write() and tcsetattr() alone, once armEmergencyRestore has given
//   them what to write, and then takes the signal's default action.
class TerminalSignals {
  public:
    static constexpr unsigned kInterruptGraceSeconds = 2;

    TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;
    ~TerminalSignals();

    // What a crash does to the terminal: write `resetBytes` to `outputFd`, then set `modes` on
    // `modesFd`. The bytes are copied into a fixed buffer (longer ones are cut).
    static void armEmergencyRestore(int outputFd, std::string_view resetBytes, int modesFd,
                                    const termios& modes);
    static void disarmEmergencyRestore();

  private:
    void install(int signal, void (*handler)(int), int flags);

    std::vector<std::pair<int, struct sigaction>> previous_;
};

// The first signal the handlers noted, or 0. It stays noted until the handlers are removed, so
// that a program that swallows the exception meets it again at its next read.
int pendingInterrupt();
// Throws TerminalInterrupted when a signal is noted.
void throwIfInterrupted();

}  // namespace closewrite
