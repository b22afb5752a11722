#pragma once

#include <string>

namespace closewrite {

// The options of the program on the terminal, as the command line gives them.
struct CommandLine {
    bool quiet = false;   // no terminal bell with the tones
    std::string printer;  // --printer DEST: a file, or |COMMAND; empty when not given
};

std::string versionText();

}  // namespace closewrite
