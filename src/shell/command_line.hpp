#pragma once

#include <string>
#include <vector>

namespace closewrite {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool quiet = false;   // no terminal bell with the tones
    std::string printer;  // --printer DEST: a file, or |COMMAND; empty when not given
    std::string error;    // set when the arguments could not be understood
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText(const std::string& programName);
std::string versionText();

}  // namespace closewrite
