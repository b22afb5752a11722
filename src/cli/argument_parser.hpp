#pragma once

#include <CLI/App.hpp>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "cli/cli_arguments.hpp"

namespace closewrite {

// The command line's one declaration: the program's options, and each command for saved
// worksheets with its operands, its options and an example. The help texts are made from it.
class ArgumentParser {
  public:
    ArgumentParser();
    ArgumentParser(const ArgumentParser&) = delete;
    ArgumentParser& operator=(const ArgumentParser&) = delete;

    const CLI::App& declaration() const { return app_; }

    // Reads one command line (the arguments after the program's name); a parser reads one only.
    // Raises CliError with kCliBadUsage when the line cannot be understood.
    ParsedArguments parse(std::vector<std::string> arguments);

  private:
    struct Command {
        CLI::App* app;
        CliCommand command;
    };

    CLI::App& addCommand(CliCommand command, const std::string& name, const std::string& operands,
                         const std::string& description, const std::string& example);
    enum class Listed { jsonFirst, csvFirst };
    // --json and --csv, of which the command takes one at most, in the order its usage shows them.
    void addFormats(CLI::App& app, const std::string& json, const std::string& csv,
                    Listed order = Listed::jsonFirst);
    CLI::Option* addValue(CLI::App& app, const std::string& name, std::string& value,
                          const std::string& shownAs, const std::string& description,
                          const std::string& needs);
    CliArguments commandLine(const CLI::App& app, std::vector<std::string> operands);
    bool helpAsked() const;
    [[noreturn]] void refuseValueless(const CLI::App& app, const std::string& name) const;
    void refuseEmptyValues(const CLI::App& app) const;
    [[noreturn]] void refuseUnknownCommand(const std::string& name) const;

    CLI::App app_;
    ParsedArguments parsed_;             // the program's options are read into it
    CliArguments line_;                  // and every command's options into this
    std::vector<std::string> operands_;  // the operands of the command given
    std::string extra_;                  // --extra AMOUNT as given
    std::string for_;                    // --for of chart and packet as given
    std::array<std::string, 3> goals_;   // solve's --net, --cash and --payment as given
    std::string round_;                  // solve's --round AMOUNT as given
    std::string wait_;                   // --wait SECONDS as given
    std::vector<Command> commands_;
    std::map<const CLI::Option*, std::string> needs_;  // what an option without its value says
};

}  // namespace closewrite
