// The screen schedule of a 30-year loan (360 months, the five anniversary pauses answered at
// once by a script), headless and through the terminal backend into a pseudo-terminal running
// xterm-256color at 80 x 25. Goal: under 50 ms of CPU for the 360 months, and no full-screen
// repaint per month: only the schedule row (and the cursor) changes from one month to the next.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "console/console.hpp"
#include "model/amortization_state.hpp"
#include "model/payment.hpp"
#include "platform/file_system.hpp"
#include "platform/terminal/curses_terminal.hpp"
#include "platform/terminal/screen_diff.hpp"
#include "screens/loans/amortization_screen.hpp"
#include "screens/loans/schedule_view.hpp"
#include "screens/program.hpp"
#include "testing/headless.hpp"
#include "testing/pseudo_terminal.hpp"

namespace closewrite {
namespace {

constexpr int kMonths = 360;

// Polls that find nothing, then the key that answers the next wait: a wait passes over the
// idle moments a poll did not use.
void answerAfterPolls(HeadlessTerminal& keys, int polls) {
    for (int i = 0; i < polls; ++i) keys.idle();
    keys.type("\r");
}

// A view of 100000 at 10 % over 30 years in the regular mode, keys from a fresh script, shown
// on `display`.
void viewSchedule(HeadlessTerminal& keys, Display& display) {
    for (int pause = 0; pause < 5; ++pause) answerAfterPolls(keys, 30);
    answerAfterPolls(keys, 2 * kMonths);
    Console console(keys, keys, display);
    FileSystem files(std::filesystem::temp_directory_path());
    Program program(console, files);
    Worksheet& w = program.worksheet;
    w.loanAmount = 100000.0f;
    w.interestRate = 10.0f;
    w.termYears = 30.0f;
    computePayment(w);
    AmortizationState state;
    drawAmortizationScreen(program, state);
    scheduleView(program, state);
}

void headlessView(benchmark::State& state) {
    double frames = 0;
    int largestChange = 0;
    for (auto _ : state) {
        HeadlessTerminal terminal;
        viewSchedule(terminal, terminal);
        state.PauseTiming();
        const auto& shown = terminal.frames();
        frames += static_cast<double>(shown.size());
        // After the first frame (the whole screen) and before the summary clears its rows.
        for (std::size_t i = 2; i + 2 < shown.size(); ++i) {
            int cells = 0;
            for (const CellRun& run : changedRuns(shown[i - 1].screen, shown[i].screen)) {
                cells += run.length;
            }
            largestChange = std::max(largestChange, cells);
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["largest_change_cells"] = largestChange;
    state.counters["months"] = kMonths;
}
BENCHMARK(headlessView)->Unit(benchmark::kMillisecond);

void terminalView(benchmark::State& state) {
    PseudoTerminal pty(25, 80);
    CursesTerminal terminal(TerminalStreams{pty.slaveIn(), pty.slaveOut(), "xterm-256color"}, true);
    // The pseudo-terminal is read all along, so that the program never waits on a full buffer.
    std::atomic<bool> reading{true};
    std::atomic<double> received{0};
    std::thread reader([&] {
        while (reading) received = received + static_cast<double>(pty.drain(Millis(2)).size());
    });
    double bytes = 0;
    for (auto _ : state) {
        const double before = received;
        HeadlessTerminal keys;
        viewSchedule(keys, terminal);
        state.PauseTiming();
        std::this_thread::sleep_for(Millis(20));
        bytes += received - before;
        state.ResumeTiming();
    }
    reading = false;
    reader.join();
    state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_month"] =
        benchmark::Counter(bytes / kMonths, benchmark::Counter::kAvgIterations);
    state.counters["full_screen_cells"] = Screen::kRows * Screen::kCols;
}
BENCHMARK(terminalView)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace closewrite
