/*
 * Builds the one-line version text, newline included, from the version macro.
 */
#include "shell/command_line.hpp"

#include "closewrite_version.hpp"

namespace closewrite {

std::string versionText() {
    return std::string("closewrite ") + CLOSEWRITE_VERSION + "\n";
}

}  // namespace closewrite
