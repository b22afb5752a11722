// From start to the main menu and out again, headless: reading agent.ini and PTITLE.DST,
// drawing the start-up box and the main menu. Pauses cost nothing on the virtual clock, so the
// time measured is the program's own work.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "console/console.hpp"
#include "platform/file_system.hpp"
#include "screens/program.hpp"
#include "shell/main_menu.hpp"
#include "testing/headless.hpp"

namespace closewrite {
namespace {

void BM_StartToMainMenu(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "closewrite-bench-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    std::ofstream(dir / "AGENT.INI", std::ios::binary) << "0,1,\"Pat Agent\"\r\n";
    std::ofstream(dir / "PTITLE.DST", std::ios::binary) << "3,2.5,2.5,1.5,25,4,3,2,1.5\r\n";
    FileSystem files(dir);
    for (auto _ : state) {
        HeadlessTerminal terminal;
        terminal.type("\rq");
        Console console(terminal, terminal, terminal);
        Program program(console, files);
        benchmark::DoNotOptimize(runProgram(program));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace closewrite
