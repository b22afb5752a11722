#pragma once

#include <termios.h>

#include <array>
#include <csignal>
#include <exception>
#include <string>
#include <string_view>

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
// that were there before come back afterwards).
// - SIGINT, SIGTERM and SIGHUP only note the signal; throwIfInterrupted raises it in the program.
// - SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT and SIGQUIT put the terminal back with the
//   async-signal-safe calls write() and tcsetattr() alone, once armEmergencyRestore has given
//   them what to write, and then take the signal's default action (a core dump).
class TerminalSignals {
  public:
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
    static constexpr std::array<int, 3> kInterrupts = {SIGINT, SIGTERM, SIGHUP};
    static constexpr std::array<int, 6> kCrashes = {SIGSEGV, SIGBUS,  SIGFPE,
                                                    SIGILL,  SIGABRT, SIGQUIT};
    std::array<struct sigaction, kInterrupts.size()> oldInterrupts_{};
    std::array<struct sigaction, kCrashes.size()> oldCrashes_{};
};

// The first signal the handlers noted, or 0. It stays noted until the handlers are removed, so
// that a program that swallows the exception meets it again at its next read.
int pendingInterrupt();
// Throws TerminalInterrupted when a signal is noted.
void throwIfInterrupted();

}  // namespace closewrite
