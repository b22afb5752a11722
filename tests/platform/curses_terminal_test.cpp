/*
 * Runs CursesTerminal against a pseudo-terminal and checks both directions: the bytes it sends for
 * a screen and the keys it makes of typed bytes. A test opens the terminal through the fixture,
 * shows a Screen or types into the other end, and then drains the output or asks for the next key.
 * Draining empties what was sent so far, so each check sees only the output since the last drain.
 * The timing tests leave a few milliseconds of slack below the waits they ask for.
 */
#include "platform/terminal/curses_terminal.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/cp437.hpp"
#include "console/screen.hpp"
#include "platform/terminal/screen_diff.hpp"
#include "platform/terminal/terminal_signals.hpp"
#include "testing/pseudo_terminal.hpp"

namespace closewrite {
namespace {

using std::chrono::steady_clock;

// The clock is a steady one, so a change of the system time cannot upset the measured waits.
Millis since(steady_clock::time_point start) {
    return std::chrono::duration_cast<Millis>(steady_clock::now() - start);
}

bool contains(const std::string& haystack, std::string_view needle) {
    return haystack.find(needle) != std::string::npos;
}

// A screen like the main menu: a coloured background, a box and a list of choices.
Screen menuScreen() {
    Screen s;
    s.setColor(14, 1);
    s.clear();
    s.setColor(15, 1);
    s.locate(3, 20);
    s.write(cp437("╔════════════════════════════════════════╗"), false);
    for (int row = 4; row <= 16; ++row) {
        s.locate(row, 20);
        s.write(cp437("║                                        ║"), false);
    }
    s.locate(17, 20);
    s.write(cp437("╚════════════════════════════════════════╝"), false);
    s.setColor(14, 1);
    const char* items[] = {"1  Net sheet worksheet", "2  Amortization", "3  Calculator",
                           "4  Set up", "Q  Quit"};
    for (int i = 0; i < 5; ++i) {
        // The five choices take every other row, 5 to 13, inside the box whose sides run from row
        // 4 to 16.
        s.locate(5 + 2 * i, 26);
        s.write(items[i], false);
    }
    s.setColor(1, 7);
    s.locate(23, 1);
    s.write(std::string(80, ' '), false);
    s.locate(23, 2);
    s.write("Enter your choice:", false);
    s.setCursorVisible(false);
    return s;
}

// Counts cells with the diff from screen_diff.hpp, which gives the size test a measure of how much
// really changed.
int changedCells(const Screen& before, const Screen& after) {
    int cells = 0;
    for (const CellRun& run : changedRuns(before, after)) cells += run.length;
    return cells;
}

class CursesTerminalTest : public ::testing::Test {
  protected:
    void open(const char* type = "xterm-256color", bool quiet = false) {
        // The old terminal has to be gone before the next one starts on the same streams.
        // Assigning alone would build the new one first and destroy the old one afterwards, and
        // curses keeps global state.
        terminal.reset();
        terminal = std::make_unique<CursesTerminal>(
            TerminalStreams{pty.slaveIn(), pty.slaveOut(), type}, quiet);
        // Drops what was sent at start-up, so that tests see only what they cause themselves.
        pty.drain();
    }

    // Declared before the terminal and therefore destroyed after it, so the streams still exist
    // while the terminal shuts down. The size is 25 rows by 80 columns, the smallest that is
    // accepted.
    PseudoTerminal pty{25, 80};
    std::unique_ptr<CursesTerminal> terminal;
};

TEST_F(CursesTerminalTest, ColourModeFollowsTheTerminalType) {
    struct Case {
        const char* type;
        ColorMode expected;
    };
    const Case cases[] = {{"xterm-256color", ColorMode::sixteen},
                          {"xterm", ColorMode::eightWithBold},
                          {"linux", ColorMode::eightWithBold},
                          {"vt100", ColorMode::none}};
    for (const Case& c : cases) {
        open(c.type);
        EXPECT_EQ(terminal->colorMode(), c.expected) << c.type;
        terminal->show(menuScreen());
        EXPECT_TRUE(contains(pty.drain(), "Amortization")) << c.type;
    }
}

TEST_F(CursesTerminalTest, UnknownTerminalTypeIsASetupError) {
    // In a child process: curses keeps memory from a failed start that it never frees.
    EXPECT_EXIT(
        {
            try {
                CursesTerminal(TerminalStreams{pty.slaveIn(), pty.slaveOut(), "no-such-term"},
                               false);
            } catch (const TerminalSetupError& e) {
                // The message goes to stderr because that is the output EXPECT_EXIT matches
                // against its pattern.
                std::fprintf(stderr, "%s", e.what());
                // Leaves at once, without running the destructors and exit handlers of the test
                // program in the child. Code 0 means the expected exception came; the 1 below
                // means that none was thrown.
                std::_Exit(0);
            }
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "cannot use the terminal type \"no-such-term\"");
}

TEST_F(CursesTerminalTest, SendsGlyphsAsUtf8AndOnlyTheCellsThatChanged) {
    open();
    const Screen menu = menuScreen();
    terminal->show(menu);
    const std::string full = pty.drain();
    EXPECT_TRUE(contains(full, "╔════")) << "box drawing as UTF-8";
    EXPECT_TRUE(contains(full, "Net sheet worksheet"));

    Screen prompt = menu;
    prompt.setColor(7, 4);
    prompt.locate(23, 25);
    prompt.write("Invalid choice - press 1 to 4 or Q", false);
    terminal->show(prompt);
    const std::string change = pty.drain();
    EXPECT_TRUE(contains(change, "Invalid choice - press 1 to 4 or Q"));
    EXPECT_FALSE(contains(change, "Amortization")) << "nothing else is sent again";
    // The bound allows two bytes for each changed cell, cursor moves and colours included. The
    // prompt writes 34 cells, so if just these differ the update may take 68 bytes.
    EXPECT_LE(change.size(), 2u * changedCells(menu, prompt))
        << "full paint " << full.size() << " bytes";

    terminal->show(prompt);
    EXPECT_EQ(pty.drain(), "") << "an unchanged screen sends nothing";

    Screen corner = prompt;
    // The last cell needs a check of its own, because writing there can make a terminal wrap or
    // scroll.
    corner.locate(25, 80);
    corner.write("X", false);
    terminal->show(corner);
    EXPECT_TRUE(contains(pty.drain(), "X")) << "the bottom-right cell is drawn";
}

TEST_F(CursesTerminalTest, CursorVisibilityAndShape) {
    open();
    struct Case {
        bool visible;
        bool block;
        const char* expected;  // xterm's civis, cnorm, cvvis
    };
    // Visibility flips from each case to the next, and the screen shown before the first has the
    // cursor hidden. Every step is thus a real change, without which nothing would be sent.
    const Case cases[] = {{true, true, "\x1b[?12;25h"},
                          {false, false, "\x1b[?25l"},
                          {true, false, "\x1b[?12l\x1b[?25h"},
                          {false, true, "\x1b[?25l"}};
    Screen s = menuScreen();
    terminal->show(s);
    pty.drain();
    for (const Case& c : cases) {
        s.setCursorVisible(c.visible);
        s.setCursorBlock(c.block);
        terminal->show(s);
        EXPECT_TRUE(contains(pty.drain(), c.expected)) << c.visible << c.block;
    }
}

TEST_F(CursesTerminalTest, DecodesTypedKeys) {
    open();
    struct Case {
        const char* typed;
        Key expected;
    };
    // Escape sequences become extended keys, and other characters become single bytes of code page
    // 437: the UTF-8 pair for é arrives as \x82. DEL, which many terminals send for the backspace
    // key, arrives as \b.
    const Case cases[] = {
        {"q", Key::character('q')},
        {"\x1b[A", Key::extended(key::scan::up)},
        {"\x1bOP", Key::extended(key::scan::f1)},
        {"\x1b[6~", Key::extended(key::scan::pageDown)},
        {"\xc3\xa9", Key::character('\x82')},
        {"\r", Key::character('\r')},
        {"\x7f", Key::character('\b')},
        {"\x13", Key::character('\x13')},  // Ctrl+S is a key, not flow control
    };
    for (const Case& c : cases) {
        pty.type(c.typed);
        EXPECT_EQ(terminal->nextKey(Millis(2000)), c.expected) << c.typed;
    }
}

TEST_F(CursesTerminalTest, LoneEscapeAfterItsTimeoutAndTimedWaits) {
    open();
    pty.type("\x1b");
    auto start = steady_clock::now();
    EXPECT_EQ(terminal->nextKey(Millis(2000)), Key::character(key::esc));
    // An ESC byte may be the start of a longer sequence, so the terminal has to wait a little
    // before it can report the key alone. The upper bound shows that it does not use up the whole
    // 2000 ms of the call.
    EXPECT_GE(since(start), Millis(20));
    EXPECT_LT(since(start), Millis(1000));

    start = steady_clock::now();
    EXPECT_EQ(terminal->nextKey(Millis(80)), std::nullopt);
    EXPECT_GE(since(start), Millis(75));

    start = steady_clock::now();
    terminal->sleepFor(Millis(60));
    EXPECT_GE(since(start), Millis(55));
}

TEST_F(CursesTerminalTest, PollReturnsAtOnceAfterAChangeAndWaitsALittleOtherwise) {
    open();
    Screen s = menuScreen();
    terminal->show(s);
    auto start = steady_clock::now();
    EXPECT_EQ(terminal->nextKey(Millis(0)), std::nullopt);
    // Something was just shown, so a poll with no wait returns before the idle time is over.
    EXPECT_LT(since(start), CursesTerminal::kIdlePoll);

    terminal->show(s);  // nothing new
    start = steady_clock::now();
    EXPECT_EQ(terminal->nextKey(Millis(0)), std::nullopt);
    // With nothing new shown, the same poll takes about kIdlePoll, which keeps a loop that polls
    // for keys from spinning.
    EXPECT_GE(since(start), CursesTerminal::kIdlePoll - Millis(5));

    s.locate(1, 1);
    s.write("x", false);
    terminal->show(s);
    start = steady_clock::now();
    EXPECT_EQ(terminal->nextKey(Millis(0)), std::nullopt);
    // One changed cell is enough to make the next poll quick again.
    EXPECT_LT(since(start), CursesTerminal::kIdlePoll);
}

TEST_F(CursesTerminalTest, ToneRingsTheBellUnlessQuiet) {
    for (const bool quiet : {false, true}) {
        // Whether the bell is quiet is fixed when the terminal is made, so each round opens a new
        // one.
        open("xterm-256color", quiet);
        terminal->tone(2500, 2);
        EXPECT_EQ(contains(pty.drain(), "\a"), !quiet) << quiet;
    }
}

TEST_F(CursesTerminalTest, TooSmallShowsARequestDropsKeysAndThenGoesOn) {
    open();
    const Screen menu = menuScreen();
    terminal->show(menu);
    pty.drain();

    pty.resize(20, 60);
    std::raise(SIGWINCH);
    // The new size takes effect during this wait, which yields no key. At 20 rows by 60 columns
    // the window is too small both ways.
    EXPECT_EQ(terminal->nextKey(Millis(50)), std::nullopt);
    EXPECT_TRUE(terminal->tooSmall());
    EXPECT_TRUE(contains(pty.drain(), "at least 80 columns by 25 rows"));

    pty.type("x");
    EXPECT_EQ(terminal->nextKey(Millis(100)), std::nullopt) << "keys are dropped";
    Screen later = menu;
    later.locate(23, 25);
    later.write("Shown once enlarged", false);
    // The screen is remembered though nothing is sent: its text has to appear in the repaint after
    // the window grows.
    terminal->show(later);
    EXPECT_EQ(pty.drain(), "") << "nothing of the screen while too small";

    pty.resize(30, 100);
    std::raise(SIGWINCH);
    EXPECT_EQ(terminal->nextKey(Millis(50)), std::nullopt);
    EXPECT_FALSE(terminal->tooSmall());
    const std::string repaint = pty.drain();
    EXPECT_TRUE(contains(repaint, "Net sheet worksheet")) << "a full repaint";
    EXPECT_TRUE(contains(repaint, "Shown once enlarged"));
    pty.type("y");
    // The first key to arrive is y, which shows that the x typed while the window was too small
    // was dropped and not held back.
    EXPECT_EQ(terminal->nextKey(Millis(2000)), Key::character('y'));
}

TEST_F(CursesTerminalTest, TerminatingSignalsAndHangUpThrow) {
    open();
    {
        // Must exist before the signal is raised, since the default action of SIGTERM would end
        // the test program.
        TerminalSignals signals;
        std::raise(SIGTERM);
        try {
            terminal->nextKey(Millis(-1));
            ADD_FAILURE() << "no exception";
        } catch (const TerminalInterrupted& e) {
            EXPECT_EQ(e.signal(), SIGTERM);
        }
        // The interrupt stays pending after the first exception, so a later wait throws as well
        // instead of sleeping for ten seconds.
        EXPECT_THROW(terminal->sleepFor(Millis(10000)), TerminalInterrupted);
    }
    // Nothing may be left over from SIGTERM once the scope ends, or the check of the hang-up below
    // would see the old signal.
    EXPECT_EQ(pendingInterrupt(), 0);
    pty.hangUp();
    try {
        terminal->nextKey(Millis(500));
        ADD_FAILURE() << "no exception";
    } catch (const TerminalInterrupted& e) {
        // The test raises no SIGHUP itself; closing the other end of the pseudo-terminal is what
        // has to be reported as one.
        EXPECT_EQ(e.signal(), SIGHUP);
    }
}

}  // namespace
}  // namespace closewrite
