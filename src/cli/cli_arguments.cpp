/*
 * Serves the command line's callers by building a fresh ArgumentParser for each request, so the
 * list of command names and the message made from it follow the parser's own declaration.
 */
#include "cli/cli_arguments.hpp"

#include "cli/argument_parser.hpp"
#include "cli/cli_error.hpp"

namespace closewrite {

ParsedArguments parseArguments(const std::vector<std::string>& arguments) {
    return ArgumentParser().parse(arguments);
}

CliArguments parseCliArguments(const std::vector<std::string>& arguments) {
    ParsedArguments parsed = parseArguments(arguments);
    if (!parsed.command) throw CliError(kCliBadUsage, missingCommandMessage());
    return *parsed.command;
}

std::string missingCommandMessage() {
    const std::vector<std::string> names = cliCommandNames();
    std::string expected = "expected";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names a, b and c are joined as " a", ", b" and " or c".
        expected += (i == 0 ? " " : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    return expected + " (see closewrite --help)";
}

std::vector<std::string> cliCommandNames() {
    const ArgumentParser parser;
    std::vector<std::string> names;
    // Given a filter, CLI11 goes through the declared commands; without one it returns those
    // parsed, and this parser has read no line.
    for (const CLI::App* command :
         parser.declaration().get_subcommands([](const CLI::App*) { return true; })) {
        names.push_back(command->get_name());
    }
    return names;
}

}  // namespace closewrite
