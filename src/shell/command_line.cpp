#include "shell/command_line.hpp"

#include <string_view>

namespace closewrite {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--printer" || argument.starts_with("--printer=")) {
            if (argument == "--printer") {
                line.printer = i + 1 < arguments.size() ? arguments[++i] : "";
            } else {
                line.printer = argument.substr(std::string_view("--printer=").size());
            }
            if (line.printer.empty()) {
                line.error = "--printer needs a destination (a file, or |COMMAND)";
                break;
            }
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version" || argument == "-V") {
            line.version = true;
        } else if (argument == "--quiet" || argument == "-q") {
            line.quiet = true;
        } else {
            line.error = "unknown argument '" + argument + "'";
            break;
        }
    }
    return line;
}

std::string usageText(const std::string& programName) {
    return "Usage: " + programName +
           " [--quiet] [--printer DEST]\n"
           "\n"
           "CLOSEWRITE, the real-estate closing-cost estimator: the Sales/Purchase Worksheet,\n"
           "seller's net proceeds, buyer's cash to close, monthly payment, FHA figures and\n"
           "title insurance, full-screen in an 80x25 terminal.\n"
           "\n"
           "It keeps its files (agent.ini, PTITLE.DST, *.net) in the current directory.\n"
           "\n"
           "Options:\n"
           "  -q, --quiet     no terminal bell with the program's tones\n"
           "      --printer DEST\n"
           "                  where printed reports go: a file each report is appended to, or\n"
           "                  |COMMAND to run through /bin/sh with each report on its input;\n"
           "                  default $CLOSEWRITE_PRINTER, else the file LPT1.PRN\n"
           "  -h, --help      show this text and exit\n"
           "  -V, --version   show the version and exit\n";
}

std::string versionText() {
    return std::string("closewrite ") + CLOSEWRITE_VERSION + "\n";
}

}  // namespace closewrite
