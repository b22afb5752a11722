#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "console/terminal_io.hpp"
#include "platform/terminal/palette.hpp"

namespace closewrite {

// Curses could not be started on the terminal (an unknown terminal type, for one).
class TerminalSetupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where the terminal is: the streams curses reads and writes, and its type (nullptr: $TERM).
struct TerminalStreams {
    std::FILE* in = stdin;
    std::FILE* out = stdout;
    const char* type = nullptr;
};

// The console on a real terminal through ncursesw, the only place that speaks curses.
// - show() sends only the cells that changed since the last show, with one update of the
//   terminal; after a resize everything is sent again. While the terminal is smaller than
//   80 x 25 it shows a plain request to enlarge it instead, and keys typed meanwhile are dropped.
// - nextKey() decodes the raw input bytes itself (KeyDecoder). A poll that finds no key when
//   nothing was shown since the previous poll waits kIdlePoll for one, so that a screen polling
//   in a loop does not take a whole CPU.
// - nextKey() and sleepFor() throw TerminalInterrupted once a terminating signal is noted (see
//   TerminalSignals), and when the terminal hangs up.
// - tone() rings the terminal's bell unless quiet; the console waits out the duration.
// Suspending (SIGTSTP) is left to curses, which puts the terminal back, stops, and repaints on
// SIGCONT. Only one CursesTerminal may exist at a time.
class CursesTerminal : public KeySource, public Clock, public Display {
  public:
    static constexpr Millis kIdlePoll{15};

    CursesTerminal(const TerminalStreams& streams, bool quiet);
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;
    // Leaves curses mode: the terminal is as it was before.
    ~CursesTerminal() override;

    std::optional<Key> nextKey(Millis timeout) override;
    Millis now() override;
    void sleepFor(Millis duration) override;
    void show(const Screen& screen) override;
    void tone(int frequency, int ticks) override;

    // The bytes that take the terminal out of the program's display modes (attributes, cursor,
    // alternate screen), for the emergency restore after a crash.
    std::string resetSequence() const;
    ColorMode colorMode() const;
    bool tooSmall() const;

  private:
    struct Session;
    std::unique_ptr<Session> session_;
};

}  // namespace closewrite
