// A command and the screen program's start in a folder of many worksheets against the same in a
// folder of a few: agent.ini and PTITLE.DST, as the set-up writes them (AGENT.INI), are found
// without reading the whole folder, so the times stay close; a save reads the folder once for
// each file it replaces.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli_main.hpp"
#include "console/console.hpp"
#include "model/net_sheet_format.hpp"
#include "platform/file_system.hpp"
#include "screens/program.hpp"
#include "shell/main_menu.hpp"
#include "testing/headless.hpp"

namespace closewrite {
namespace {

// A temporary folder with the agent's files, one worksheet and `others` more files, removed at
// the end.
class Folder {
  public:
    explicit Folder(long others) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "closewrite-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        std::ofstream(path_ / "AGENT.INI", std::ios::binary) << "0,1,\"Pat Agent\"\r\n";
        std::ofstream(path_ / "PTITLE.DST", std::ios::binary) << "3,2.5,2.5,1.5,25,4,3,2,1.5\r\n";
        Worksheet offer;
        offer.salePrice = 250000;
        offer.downPayment = 50000;
        offer.interestRate = 6.5f;
        offer.termYears = 30;
        std::ofstream(path_ / "offer.net", std::ios::binary) << netSheetText(offer);
        for (long i = 0; i < others; ++i) {
            std::ofstream(path_ / ("client" + std::to_string(i) + ".net"));
        }
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// closewrite summary offer.net, in one process.
void BM_SummaryInAFolderOf(benchmark::State& state) {
    const Folder folder(state.range(0));
    FileSystem files(folder.path());
    const std::vector<std::string> arguments = {"summary", (folder.path() / "offer.net").string()};
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(runCliCommand(arguments, {files, nullptr}, out, err));
    }
}
BENCHMARK(BM_SummaryInAFolderOf)
    ->Arg(10)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

// From start to the main menu and out again, headless.
void BM_StartInAFolderOf(benchmark::State& state) {
    const Folder folder(state.range(0));
    FileSystem files(folder.path());
    for (auto _ : state) {
        HeadlessTerminal terminal;
        terminal.type("\rq");
        Console console(terminal, terminal, terminal);
        Program program(console, files);
        benchmark::DoNotOptimize(runProgram(program));
    }
}
BENCHMARK(BM_StartInAFolderOf)
    ->Arg(10)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

// closewrite set offer.net salePrice=..., in one process: the lock taken and let go, the worksheet
// read and saved. Each save (and each lock) looks through the folder for what killed writers
// left, so the time grows with the folder.
void BM_SetInAFolderOf(benchmark::State& state) {
    const Folder folder(state.range(0));
    FileSystem files(folder.path());
    const std::string offer = (folder.path() / "offer.net").string();
    long price = 250000;
    for (auto _ : state) {
        const std::vector<std::string> arguments = {"set", offer,
                                                    "salePrice=" + std::to_string(++price)};
        std::ostringstream out, err;
        benchmark::DoNotOptimize(runCliCommand(arguments, {files, nullptr}, out, err));
    }
}
BENCHMARK(BM_SetInAFolderOf)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

}  // namespace
}  // namespace closewrite
