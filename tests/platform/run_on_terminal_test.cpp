/*
 * Runs a small screen program under runOnTerminal in a forked child whose controlling terminal is
 * a pseudo-terminal, and watches from the parent. The parent collects the output, types keys or
 * sends signals, and reads the exit status and terminal modes afterwards. Whatever ends the child,
 * the modes must be as before and the alternate screen must have been left. Starts without a
 * usable terminal must be refused with a message before the program shows anything.
 */
#include "platform/terminal/run_on_terminal.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "console/screen.hpp"
#include "platform/terminal/terminal_signals.hpp"
#include "testing/pseudo_terminal.hpp"

namespace closewrite {
namespace {

// Shows READY, then acts on keys: q returns 7, x throws, s crashes, a aborts, w waits for ever
// in a call that it restarts whenever a signal wakes it (as a blocked read of a pipe would).
int waitingProgram(KeySource& keys, Clock& /*clock*/, Display& display) {
    Screen screen;
    screen.write("READY", false);
    display.show(screen);
    while (true) {
        // Keys that match none of the cases below are ignored and the loop reads again.
        const std::optional<Key> k = keys.nextKey(Millis(-1));
        if (k == Key::character('q')) return 7;
        if (k == Key::character('x')) throw std::runtime_error("the disk is on fire");
        if (k == Key::character('s')) std::raise(SIGSEGV);
        if (k == Key::character('a')) std::abort();
        if (k == Key::character('w')) {
            while (true) ::pause();
        }
    }
}

// One of the first two fields tells how the child ended: after a normal exit signal stays 0, after
// a death by signal status stays -1.
struct Outcome {
    int status = -1;  // exit status, or -1 when ended by a signal
    int signal = 0;
    std::string output;
};

// Runs waitingProgram with the pseudo-terminal as its controlling terminal, as a shell would
// start it, and does `act` to it once it shows READY. `prepare` runs in the child first; when
// there is one, the program is not expected to show anything.
Outcome runChild(PseudoTerminal& pty, const std::function<void(pid_t)>& act,
                 const std::function<void()>& prepare = nullptr) {
    const bool expectReady = prepare == nullptr;
    // The child must leave through _exit, so that it never returns into the test runner it was
    // forked from. setsid comes first there because only a session leader without a controlling
    // terminal can take one with TIOCSCTTY.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        ::ioctl(pty.slaveFd(), TIOCSCTTY, 0);
        ::dup2(pty.slaveFd(), STDIN_FILENO);
        ::dup2(pty.slaveFd(), STDOUT_FILENO);
        ::dup2(pty.slaveFd(), STDERR_FILENO);
        ::setenv("TERM", "xterm-256color", 1);
        // Runs after the descriptors and TERM are set, so that a case can replace any of them, and
        // before runOnTerminal looks at them.
        if (prepare) prepare();
        // The crash and abort cases would otherwise be able to leave core files behind.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::_exit(runOnTerminal(TerminalOptions{}, waitingProgram));
    }
    Outcome outcome;
    // One limit of ten seconds covers both the wait for READY and the wait for the end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (expectReady && outcome.output.find("READY") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        outcome.output += pty.drain(Millis(20));
    }
    // Acting before READY could hit the child before the program has started. With a prepare
    // function, act is not called at all.
    if (expectReady) act(pid);
    int status = 0;
    // Polls instead of blocking, because the child's output has to be drained meanwhile: a child
    // stuck writing to a full terminal buffer would never end.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        outcome.output += pty.drain(Millis(10));
        // A child that hangs is killed, so the caller sees signal SIGKILL and a failed check
        // instead of a test that never finishes.
        if (std::chrono::steady_clock::now() > deadline) ::kill(pid, SIGKILL);
    }
    // Picks up what the child wrote between the last drain and its end.
    outcome.output += pty.drain(Millis(10));
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    return outcome;
}

TEST(RunOnTerminalTest, EveryWayOutPutsTheTerminalBack) {
    struct Case {
        const char* name;
        const char* typed;  // typed at the program, or
        int signal;         // sent to it
        int expectedStatus;
        int expectedSignal;
        const char* expectedMessage;
    };
    // Two kinds of ending are expected. SIGTERM, SIGHUP and Ctrl+C become an ordinary exit with
    // 128 plus the signal number, so SIGTERM (15) gives 143. The crash, the abort and the other
    // signals must still be seen by the parent as a death by that same signal, though the terminal
    // is restored first.
    const Case cases[] = {
        {"program returns", "q", 0, 7, 0, nullptr},
        {"SIGTERM", nullptr, SIGTERM, 128 + SIGTERM, 0, nullptr},
        {"SIGHUP", nullptr, SIGHUP, 128 + SIGHUP, 0, nullptr},
        {"Ctrl+C", "\x03", 0, 128 + SIGINT, 0, nullptr},
        {"program throws", "x", 0, kTerminalFailureStatus, 0, "closewrite: the disk is on fire"},
        {"crash", "s", 0, -1, SIGSEGV, nullptr},
        {"abort", "a", 0, -1, SIGABRT, nullptr},
        // Signals whose default action ends a process.
        {"SIGPIPE", nullptr, SIGPIPE, -1, SIGPIPE, nullptr},
        {"SIGALRM", nullptr, SIGALRM, -1, SIGALRM, nullptr},
        {"SIGUSR1", nullptr, SIGUSR1, -1, SIGUSR1, nullptr},
        {"SIGUSR2", nullptr, SIGUSR2, -1, SIGUSR2, nullptr},
        {"SIGVTALRM", nullptr, SIGVTALRM, -1, SIGVTALRM, nullptr},
        {"SIGPROF", nullptr, SIGPROF, -1, SIGPROF, nullptr},
        {"SIGIO", nullptr, SIGIO, -1, SIGIO, nullptr},
        {"SIGPWR", nullptr, SIGPWR, -1, SIGPWR, nullptr},
        {"SIGXCPU", nullptr, SIGXCPU, -1, SIGXCPU, nullptr},
        {"SIGRTMIN+3", nullptr, SIGRTMIN + 3, -1, SIGRTMIN + 3, nullptr},
        {"SIGRTMAX", nullptr, SIGRTMAX, -1, SIGRTMAX, nullptr},
    };
    for (const Case& c : cases) {
        // A new terminal for each case keeps modes left by one case from showing up in the next.
        PseudoTerminal pty(25, 80);
        const termios before = pty.modes();
        const Outcome outcome = runChild(pty, [&](pid_t pid) {
            if (c.typed != nullptr) pty.type(c.typed);
            if (c.signal != 0) ::kill(pid, c.signal);
        });
        EXPECT_EQ(outcome.status, c.expectedStatus) << c.name;
        EXPECT_EQ(outcome.signal, c.expectedSignal) << c.name;

        const termios after = pty.modes();
        EXPECT_EQ(after.c_lflag, before.c_lflag) << c.name << ": echo and line editing back";
        EXPECT_EQ(after.c_iflag, before.c_iflag) << c.name;
        EXPECT_EQ(after.c_oflag, before.c_oflag) << c.name;
        const std::size_t ready = outcome.output.find("READY");
        // The sequence is xterm's switch back from the alternate screen. The last one in the
        // output counts, and it has to come after READY.
        const std::size_t leftAlternateScreen = outcome.output.rfind("\x1b[?1049l");
        // Stops here when the program never showed itself, since the position checks below need a
        // real one.
        ASSERT_NE(ready, std::string::npos) << c.name;
        EXPECT_NE(leftAlternateScreen, std::string::npos) << c.name;
        EXPECT_GT(leftAlternateScreen, ready) << c.name;
        if (c.expectedMessage != nullptr) {
            EXPECT_GT(outcome.output.find(c.expectedMessage), leftAlternateScreen)
                << c.name << ": the message comes after the terminal is back";
        }
    }
}

// A program that does not come back to its key reads after SIGTERM is ended all the same, a
// little later, with the terminal put back.
TEST(RunOnTerminalTest, AnInterruptEndsAProgramThatKeepsWaiting) {
    PseudoTerminal pty(25, 80);
    const termios before = pty.modes();
    // Set inside the callback just before the signal goes out, so the time measured leaves out the
    // start of the child and the 200 ms pause.
    std::chrono::steady_clock::time_point sent;
    const Outcome outcome = runChild(pty, [&](pid_t pid) {
        pty.type("w");
        // Long enough for the key to be read.
        ::usleep(200000);
        sent = std::chrono::steady_clock::now();
        ::kill(pid, SIGTERM);
    });
    const auto took = std::chrono::steady_clock::now() - sent;
    EXPECT_EQ(outcome.status, 128 + SIGTERM);
    // The two extra seconds leave room for a slow machine on top of the grace period.
    EXPECT_LT(took, std::chrono::seconds(TerminalSignals::kInterruptGraceSeconds + 2));
    EXPECT_EQ(pty.modes().c_lflag, before.c_lflag);
    EXPECT_GT(outcome.output.rfind("\x1b[?1049l"), outcome.output.find("READY"));
}

TEST(RunOnTerminalTest, RefusesToStartWithoutAUsableTerminal) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* expectedMessage;
    };
    // Each prepare spoils one thing runOnTerminal needs: standard input, standard output or the
    // terminal type. Standard error stays on the pseudo-terminal, so the message can still be read
    // from there.
    const Case cases[] = {
        {"input from a file", [] { ::dup2(::open("/dev/null", O_RDONLY), STDIN_FILENO); },
         "closewrite: the screen program needs a terminal to run in: its standard input is not a "
         "terminal"},
        {"output to a file", [] { ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO); },
         "closewrite: the screen program needs a terminal to run in: its standard output is not a "
         "terminal"},
        {"unknown terminal type", [] { ::setenv("TERM", "no-such-terminal", 1); },
         "closewrite: cannot use the terminal type \"no-such-terminal\""},
        {"terminal that cannot move its cursor", [] { ::setenv("TERM", "dumb", 1); },
         "closewrite: cannot use the terminal type \"dumb\""},
    };
    for (const Case& c : cases) {
        PseudoTerminal pty(25, 80);
        const termios before = pty.modes();
        const Outcome outcome = runChild(
            pty, [](pid_t) {}, c.prepare);
        EXPECT_EQ(outcome.status, kTerminalFailureStatus) << c.name;
        EXPECT_NE(outcome.output.find(c.expectedMessage), std::string::npos)
            << c.name << ": " << outcome.output;
        EXPECT_EQ(outcome.output.find("READY"), std::string::npos) << c.name;
        EXPECT_EQ(pty.modes().c_lflag, before.c_lflag) << c.name;
    }
}

}  // namespace
}  // namespace closewrite
