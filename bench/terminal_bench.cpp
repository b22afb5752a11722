// The bytes the terminal backend sends to a real terminal (a pseudo-terminal running
// xterm-256color at 80 x 25): for one key that changes one prompt line on a menu screen, against
// a repaint of all 2,000 cells. Goal: bytes per such key within twice the changed cells.
#include <benchmark/benchmark.h>

#include <string>

#include "base/cp437.hpp"
#include "console/screen.hpp"
#include "platform/terminal/curses_terminal.hpp"
#include "platform/terminal/screen_diff.hpp"
#include "testing/pseudo_terminal.hpp"

namespace closewrite {
namespace {

Screen menuScreen(int fg, int bg) {
    Screen s;
    s.setColor(fg, bg);
    s.clear();
    s.setColor(15, bg);
    s.locate(1, 1);
    s.write(cp437("░░░░░░░░░░░░░░░░░░░░░░░░░░ CLOSING COST ESTIMATOR ░░░░░░░░░░░░░░░░░░░░░░░░░░░░"),
            false);
    s.setColor(fg, bg);
    s.locate(4, 20);
    s.write(cp437("╔════════════════════════════════════════╗"), false);
    const char* items[] = {"1  Net sheet worksheet", "2  Amortization schedule", "3  Calculator",
                           "4  Set up", "Q  Quit"};
    for (int row = 5; row <= 15; ++row) {
        s.locate(row, 20);
        s.write(cp437("║                                        ║"), false);
    }
    for (int i = 0; i < 5; ++i) {
        s.locate(6 + 2 * i, 26);
        s.write(items[i], false);
    }
    s.locate(16, 20);
    s.write(cp437("╚════════════════════════════════════════╝"), false);
    s.setColor(1, 7);
    s.locate(23, 1);
    s.write("                          Press the number of your choice                       ",
            false);
    s.setCursorVisible(false);
    return s;
}

// The menu after a key that is not a choice: the prompt line says so.
Screen withInvalidPrompt(Screen s) {
    s.setColor(7, 4);
    s.locate(23, 1);
    s.write("          Invalid choice - press 1, 2, 3 or 4, or Q to leave the program        ",
            false);
    return s;
}

// A screen full of text, every cell of it.
Screen fullScreen(int fg, int bg) {
    Screen s;
    s.setColor(fg, bg);
    s.clear();
    for (int row = 1; row <= Screen::kRows; ++row) {
        std::string line;
        for (int col = 0; col < Screen::kCols; ++col)
            line.push_back(static_cast<char>('A' + (row + col) % 26));
        s.locate(row, 1);
        s.write(line, false);
    }
    s.setCursorVisible(false);
    return s;
}

int changedCells(const Screen& a, const Screen& b) {
    int cells = 0;
    for (const CellRun& run : changedRuns(a, b)) cells += run.length;
    return cells;
}

// Shows the two screens in turn and counts what reaches the terminal.
void alternate(benchmark::State& state, const Screen& a, const Screen& b) {
    PseudoTerminal pty(25, 80);
    CursesTerminal terminal(TerminalStreams{pty.slaveIn(), pty.slaveOut(), "xterm-256color"}, true);
    terminal.show(a);
    const auto firstPaint = static_cast<double>(pty.drain(Millis(20)).size());
    double bytes = 0;
    bool showB = true;
    for (auto _ : state) {
        terminal.show(showB ? b : a);
        state.PauseTiming();
        bytes += static_cast<double>(pty.drain(Millis(5)).size());
        showB = !showB;
        state.ResumeTiming();
    }
    const int cells = changedCells(a, b);
    state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
    state.counters["changed_cells"] = cells;
    state.counters["goal_bytes"] = 2.0 * cells;
    state.counters["first_paint_bytes"] = firstPaint;
}

void keyChangingOnePrompt(benchmark::State& state) {
    const Screen menu = menuScreen(14, 1);
    alternate(state, menu, withInvalidPrompt(menu));
}
BENCHMARK(keyChangingOnePrompt)->Iterations(200);

void fullRepaint(benchmark::State& state) {
    alternate(state, fullScreen(14, 1), fullScreen(7, 0));
}
BENCHMARK(fullRepaint)->Iterations(100);

}  // namespace
}  // namespace closewrite
