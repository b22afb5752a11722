// The bytes the worksheet screen sends to a real terminal (a pseudo-terminal running
// xterm-256color at 80 x 25) for each key typed and for each whole command, from the ENTER of
// one command to the prompt of the next: ordinary entries, and the long entries that run over
// the form and are cleaned up after their command. Keys come from a script and pauses take no
// time, so only the terminal's bytes are measured.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "platform/file_system.hpp"
#include "platform/terminal/curses_terminal.hpp"
#include "screens/program.hpp"
#include "screens/worksheet/command_loop.hpp"
#include "testing/headless.hpp"
#include "testing/pseudo_terminal.hpp"

namespace closewrite {
namespace {

// The real terminal backend behind the console, counting what each show sends.
class CountingDisplay : public Display {
  public:
    struct Shown {
        std::size_t bytes;
        bool atCommandPrompt;
    };

    CountingDisplay()
        : pty_(25, 80),
          terminal_(TerminalStreams{pty_.slaveIn(), pty_.slaveOut(), "xterm-256color"}, true) {}

    void show(const Screen& screen) override {
        terminal_.show(screen);
        shown_.push_back({pty_.drain(Millis(1)).size(),
                          screen.cursorVisible() && screen.cursorRow() == 23 &&
                              screen.cursorCol() == 57 && screen.at(23, 57).ch == ' '});
    }
    void tone(int, int) override {}

    const std::vector<Shown>& shown() const { return shown_; }

  private:
    PseudoTerminal pty_;
    CursesTerminal terminal_;
    std::vector<Shown> shown_;
};

struct Figures {
    double perCommand = 0;
    double perKey = 0;
};

// Runs the commands (each typed whole, ENTERs included) on a new worksheet and works out the
// bytes from the first prompt on: per command, and per key read.
Figures run(const std::filesystem::path& dir, const std::vector<std::string>& commands) {
    FileSystem files(dir);
    HeadlessTerminal keys;
    std::size_t typed = 0;
    for (const std::string& command : commands) {
        keys.type(command);
        typed += command.size();
    }
    keys.type("q\r");
    CountingDisplay display;
    Console console(keys, keys, display);
    Program program(console, files);
    newWorksheet(program.worksheet);
    worksheetCommandLoop(program);

    std::size_t bytes = 0;
    bool counting = false;
    for (const CountingDisplay::Shown& shown : display.shown()) {
        if (counting) bytes += shown.bytes;
        counting = counting || shown.atCommandPrompt;
    }
    // The last prompt's "q" and ENTER are not part of the commands.
    return {static_cast<double>(bytes) / static_cast<double>(commands.size()),
            static_cast<double>(bytes) / static_cast<double>(typed)};
}

const std::vector<std::string> kOrdinary = {
    "5\r150000\r",     "6\r15000\r",     "8\r7.5\r30\r", "1\rLee Buyer\r",
    "2\rSam Seller\r", "12\r300\r400\r", "29\r0\r350\r", "3\r12 Elm Street\r",
};

const std::vector<std::string> kLong = {
    "1\r" + std::string(40, 'B') + "\r",
    "2\r" + std::string(35, 'S') + "\r",
    "23\rABCDEFGHIJKLMNOPQRSTUVWXYZ\r10\r20\r",
    "8\r" + std::string(30, '9') + "\r30\r",
    "9\rmaybe\r",
    "5\r" + std::string(42, '9') + "\r",
    std::string(300, 'x') + "\r",
    "8\r7\r100\r",
    "8\r7\r30\r",
};

void measure(benchmark::State& state, const std::vector<std::string>& commands) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "closewrite-bench-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    Figures figures;
    for (auto _ : state) figures = run(dir, commands);
    std::filesystem::remove_all(dir);
    state.counters["bytes_per_command"] = figures.perCommand;
    state.counters["bytes_per_key"] = figures.perKey;
}

void ordinaryCommands(benchmark::State& state) {
    measure(state, kOrdinary);
}
BENCHMARK(ordinaryCommands)->Iterations(3)->Unit(benchmark::kMillisecond);

void longEntries(benchmark::State& state) {
    measure(state, kLong);
}
BENCHMARK(longEntries)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace closewrite
