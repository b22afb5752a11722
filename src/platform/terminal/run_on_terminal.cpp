/*
 * Runs a program on a curses terminal and turns each way it can end into an exit status. Every
 * change to the process or the terminal pushes its reversal onto an UndoStack at once, so a
 * failure part way undoes just what was done. Unwinding goes in reverse: the emergency restore is
 * disarmed, the terminal taken down, and the signal handlers removed last.
 */
#include "platform/terminal/run_on_terminal.hpp"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/terminal/curses_terminal.hpp"
#include "platform/terminal/terminal_signals.hpp"
#include "platform/terminal/undo_stack.hpp"

namespace closewrite {

std::string missingTerminalMessage() {
    const bool input = ::isatty(STDIN_FILENO) != 0;
    const bool output = ::isatty(STDOUT_FILENO) != 0;
    if (input && output) return {};
    const char* what = !input && !output ? "standard input and output are not terminals"
                       : !input          ? "standard input is not a terminal"
                                         : "standard output is not a terminal";
    return std::string("closewrite: the screen program needs a terminal to run in: its ") + what;
}

int runOnTerminal(const TerminalOptions& options, const TerminalProgram& program) {
    if (const std::string why = missingTerminalMessage(); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return kTerminalFailureStatus;
    }
    // Declared before the undo stack, so that they outlive the steps that take them down.
    std::unique_ptr<TerminalSignals> signals;
    std::unique_ptr<CursesTerminal> terminal;
    UndoStack undo;
    try {
        // The handlers come first: curses then leaves SIGINT and SIGTERM to them.
        signals = std::make_unique<TerminalSignals>();
        // Pushed only after construction succeeded; the lambda holds a reference, so signals must
        // outlive the stack.
        undo.push([&signals] { signals.reset(); });
        termios shellModes{};
        const bool haveModes = ::tcgetattr(STDIN_FILENO, &shellModes) == 0;

        // The shell's modes were read above because starting curses changes them; read later, they
        // would not be the ones to go back to.
        terminal = std::make_unique<CursesTerminal>(TerminalStreams{}, options.quiet);
        undo.push([&terminal] { terminal.reset(); });
        if (haveModes) {
            TerminalSignals::armEmergencyRestore(STDOUT_FILENO, terminal->resetSequence(),
                                                 STDIN_FILENO, shellModes);
            undo.push([] { TerminalSignals::disarmEmergencyRestore(); });
        }

        // One object serves as key source, clock and display.
        const int status = program(*terminal, *terminal, *terminal);
        undo.unwind();
        return status;
    } catch (const TerminalInterrupted& interrupted) {
        // This handler must precede the std::exception one, which is a base class and would report
        // an interrupt as an ordinary error. SIGINT, signal 2, gives 130.
        undo.unwind();
        return 128 + interrupted.signal();
    } catch (const std::exception& error) {
        // Unwinding comes before printing, so that the message lands on the restored terminal.
        undo.unwind();
        std::fprintf(stderr, "closewrite: %s\n", error.what());
    } catch (...) {
        undo.unwind();
        std::fprintf(stderr, "closewrite: stopped by an unknown error\n");
    }
    return kTerminalFailureStatus;
}

}  // namespace closewrite
