#pragma once

#include <CLI/App.hpp>
#include <string>

namespace closewrite {

// The option group of the options that only inform (help, version): listed with the others but
// left out of the usage lines.
inline constexpr const char* kInformation = "Information";

// The usage line of the program or of one of its commands: the name, the operands and the
// options, as the help shows it.
std::string synopsis(const CLI::App& app);

// The help texts, made from the declaration: the program's (the usage of every form, the
// options, each group of commands, an example of each command and the footer's notes) and each
// command's (its usage, description, options and example, its footer).
class HelpFormatter : public CLI::FormatterBase {
  public:
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
};

}  // namespace closewrite
