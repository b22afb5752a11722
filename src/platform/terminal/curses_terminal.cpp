#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include "platform/terminal/curses_terminal.hpp"

#include <poll.h>
#include <termios.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "platform/terminal/curses_painter.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/terminal/terminal_signals.hpp"
#include "platform/terminal/utf8_locale.hpp"

namespace closewrite {
namespace {

// The longest a read of the terminal blocks, so that a noted signal is seen soon.
constexpr Millis kWakeUp{50};

std::string capability(const char* name) {
    char* value = tigetstr(name);
    // (char*)-1 is curses' answer for a name that is not a string capability.
    if (value == nullptr || reinterpret_cast<std::intptr_t>(value) == -1) return {};
    return value;
}

}  // namespace

struct CursesTerminal::Session {
    Session(const TerminalStreams& streams, bool quietBell);
    ~Session();

    void readReady();
    void waitForInput(Millis wait);
    void take(int ch);

    Utf8Locale locale;
    SCREEN* screen = nullptr;
    int fd = -1;
    bool quiet;
    ColorMode mode = ColorMode::none;
    std::optional<CursesPainter> painter;
    KeyDecoder decoder;
    // Whether show() sent anything since the last poll.
    bool shownSincePoll = true;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::string reset;
};

CursesTerminal::Session::Session(const TerminalStreams& streams, bool quietBell)
    : quiet(quietBell) {
    // The size comes from the terminal itself, even when LINES and COLUMNS are in the environment.
    use_tioctl(TRUE);
    screen = newterm(streams.type, streams.out, streams.in);
    const char* type = streams.type != nullptr ? streams.type : std::getenv("TERM");
    if (screen == nullptr) {
        if (type == nullptr || *type == '\0') {
            throw TerminalSetupError("the terminal type is not set (TERM is empty)");
        }
        throw TerminalSetupError(std::string("cannot use the terminal type \"") + type + "\"");
    }
    set_term(screen);
    // A screen drawn cell by cell needs a terminal that can place its cursor ("dumb" cannot).
    if (capability("cup").empty()) {
        endwin();
        delscreen(screen);
        throw TerminalSetupError(std::string("cannot use the terminal type \"") +
                                 (type != nullptr ? type : "") + "\": it cannot move the cursor");
    }
    fd = fileno(streams.in);

    // Raw bytes: keys are decoded by KeyDecoder, not by curses.
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    set_escdelay(static_cast<int>(KeyDecoder::kEscTimeout.count()));
    // Ctrl+S and Ctrl+Q are keys here, not flow control that would freeze the screen.
    termios modes{};
    if (::tcgetattr(fileno(streams.out), &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        ::tcsetattr(fileno(streams.out), TCSANOW, &modes);
        def_prog_mode();
    }

    if (has_colors()) {
        start_color();
        // Pair 0 becomes the terminal's own colours, which every update of curses ends with:
        // resetting to them costs fewer bytes than to white on black.
        use_default_colors();
        mode = chooseColorMode(true, COLORS, COLOR_PAIRS);
        for (const PairDefinition& p : pairDefinitions(mode)) init_pair(p.pair, p.fg, p.bg);
    }
    painter.emplace(mode);
    if (LINES < Screen::kRows || COLS < Screen::kCols) painter->resized(LINES, COLS);

    reset = capability("sgr0") + capability("op") + capability("cnorm");
    const std::string leaveAlternate = capability("rmcup");
    reset += leaveAlternate.empty() ? "\r\n" : leaveAlternate;
}

CursesTerminal::Session::~Session() {
    endwin();
    delscreen(screen);
}

void CursesTerminal::Session::take(int ch) {
    if (ch == KEY_RESIZE) {
        painter->resized(LINES, COLS);
        shownSincePoll = true;
    } else if (ch >= 0 && ch <= 255) {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        decoder.feed(static_cast<unsigned char>(ch), std::chrono::duration_cast<Millis>(elapsed));
    }
}

void CursesTerminal::Session::readReady() {
    wtimeout(stdscr, 0);
    for (int ch = wgetch(stdscr); ch != ERR; ch = wgetch(stdscr)) take(ch);
}

void CursesTerminal::Session::waitForInput(Millis wait) {
    wtimeout(stdscr, static_cast<int>(wait.count()));
    const int ch = wgetch(stdscr);
    if (ch != ERR) {
        take(ch);
        return;
    }
    // A terminal that has gone away reads as nothing at once, for ever.
    pollfd input{fd, POLLIN, 0};
    if (::poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        throw TerminalInterrupted(SIGHUP);
    }
}

CursesTerminal::CursesTerminal(const TerminalStreams& streams, bool quiet)
    : session_(std::make_unique<Session>(streams, quiet)) {}

CursesTerminal::~CursesTerminal() = default;

std::optional<Key> CursesTerminal::nextKey(Millis timeout) {
    Session& s = *session_;
    Millis budget = timeout;
    if (timeout == Millis(0)) {
        if (!s.shownSincePoll) budget = kIdlePoll;
        s.shownSincePoll = false;
    }
    const Millis start = now();
    while (true) {
        throwIfInterrupted();
        s.readReady();
        s.decoder.advance(now());
        while (auto k = s.decoder.next()) {
            if (!s.painter->tooSmall()) return k;
        }
        const Millis at = now();
        Millis wait = kWakeUp;
        if (budget >= Millis(0)) {
            const Millis left = start + budget - at;
            if (left <= Millis(0)) return std::nullopt;
            wait = std::min(wait, left);
        }
        if (const auto due = s.decoder.deadline()) {
            wait = std::clamp(*due - at, Millis(1), wait);
        }
        s.waitForInput(wait);
    }
}

Millis CursesTerminal::now() {
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - session_->start);
}

void CursesTerminal::sleepFor(Millis duration) {
    const Millis end = now() + duration;
    while (true) {
        throwIfInterrupted();
        const Millis left = end - now();
        if (left <= Millis(0)) return;
        const Millis nap = std::min(left, kWakeUp);
        timespec request{0, static_cast<long>(nap.count()) * 1000000L};
        ::nanosleep(&request, nullptr);  // woken early by a signal: the loop looks again
    }
}

void CursesTerminal::show(const Screen& screen) {
    if (session_->painter->show(screen)) session_->shownSincePoll = true;
}

void CursesTerminal::tone(int /*frequency*/, int /*ticks*/) {
    // A terminal has one sound, its bell.
    if (!session_->quiet) beep();
}

std::string CursesTerminal::resetSequence() const {
    return session_->reset;
}

ColorMode CursesTerminal::colorMode() const {
    return session_->mode;
}

bool CursesTerminal::tooSmall() const {
    return session_->painter->tooSmall();
}

}  // namespace closewrite
