// The closewrite command: runs a command for saved worksheets, or reads the command line and runs
// the program on the terminal.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "cli/cli_error.hpp"
#include "cli/cli_main.hpp"
#include "console/console.hpp"
#include "console/tending_keys.hpp"
#include "platform/file_system.hpp"
#include "platform/printer/printer_destination.hpp"
#include "platform/terminal/run_on_terminal.hpp"
#include "screens/files/worksheet_hold.hpp"
#include "screens/program.hpp"
#include "shell/command_line.hpp"
#include "shell/main_menu.hpp"

int main(int argc, char** argv) {
    using namespace closewrite;
    // A write past the file-size limit (ulimit -f) then fails like one to a full disk, instead
    // of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    FileSystem files(".");
    const char* printerVariable = std::getenv(kPrinterEnvironmentVariable);
    CommandLine line;
    if (const std::optional<int> status =
            runCommandLine(arguments,
                           {.agentFiles = files,
                            .printerVariable = printerVariable,
                            .terminalOutput = ::isatty(STDOUT_FILENO) != 0},
                           std::cout, std::cerr, line)) {
        return *status;
    }
    const std::string destination = printerDestination(line.printer, printerVariable);
    if (destination == kStandardOutputDestination) {
        std::fputs(
            "closewrite: the printer destination '-' (standard output) is the program's "
            "screen; name a file, a .pdf file or |COMMAND\n",
            stderr);
        return kCliBadUsage;
    }
    if (const std::string why = missingTerminalMessage(); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return kTerminalFailureStatus;
    }
    const auto printer = makePrinterPort(destination);
    std::string rescued;
    const int status =
        runOnTerminal({.quiet = line.quiet}, [&](KeySource& keys, Clock& clock, Display& display) {
            // The worksheet's lock stays fresh while the agent thinks.
            TendingKeys tending(keys, clock, kLockTouchInterval);
            Console console(tending, clock, display);
            Program program(console, files);
            tending.setTask([&] { touchWorksheetLock(program); });
            program.printer = printer.get();
            program.printerDestination = destination;
            return runProgramRescuing(program, rescued);
        });
    // Once the terminal is back to normal.
    if (!rescued.empty()) std::fprintf(stderr, "%s\n", printableText(rescued).c_str());
    return status;
}
