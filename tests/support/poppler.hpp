#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace closewrite::testing {

// The standard output of a shell command.
inline std::string commandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

// Whether pdftotext and pdfinfo (poppler-utils) are there to look into PDF files.
inline bool havePoppler() {
    return commandOutput("pdftotext -v 2>&1; pdfinfo -v 2>&1").find("pdfinfo") !=
           std::string::npos;
}

}  // namespace closewrite::testing
