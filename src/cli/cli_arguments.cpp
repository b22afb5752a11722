#include "cli/cli_arguments.hpp"

#include <array>

#include "cli/cli_error.hpp"

namespace closewrite {

namespace {

struct CommandName {
    std::string_view name;
    CliCommand command;
};
constexpr std::array<CommandName, 3> kCommands{{
    {"report", CliCommand::report},
    {"summary", CliCommand::summary},
    {"compare", CliCommand::compare},
}};

struct ReportName {
    std::string_view name;
    ReportKind kind;
};
constexpr std::array<ReportName, 4> kReports{{
    {"seller", ReportKind::seller},
    {"buyer", ReportKind::buyer},
    {"fha", ReportKind::fha},
    {"schedule", ReportKind::schedule},
}};

[[noreturn]] void badUsage(const std::string& message) {
    throw CliError(kCliBadUsage, message + " (see closewrite --help)");
}

ReportKind reportKind(const std::string& name) {
    for (const ReportName& report : kReports) {
        if (report.name == name) return report.kind;
    }
    badUsage("unknown report '" + name + "': seller, buyer, fha or schedule");
}

bool isHelp(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

// Asked for help anywhere before "--", the rest of the line does not matter.
bool helpAsked(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") return false;
        if (isHelp(argument)) return true;
    }
    return false;
}

// One option of a command; false when the argument is no option at all.
bool takeOption(CliArguments& line, const std::string& command,
                const std::vector<std::string>& arguments, std::size_t& i) {
    const std::string& argument = arguments[i];
    if (argument.size() < 2 || argument.front() != '-') return false;
    if (argument == "--json" && line.command != CliCommand::report) {
        line.json = true;
    } else if ((argument == "--printer" || argument.starts_with("--printer=")) &&
               line.command == CliCommand::report) {
        if (argument == "--printer") {
            line.printer = i + 1 < arguments.size() ? arguments[++i] : "";
        } else {
            line.printer = argument.substr(std::string_view("--printer=").size());
        }
        if (line.printer.empty()) {
            badUsage("--printer needs a destination (a file, a .pdf file or |COMMAND)");
        }
    } else {
        badUsage("unknown option '" + argument + "' for " + command);
    }
    return true;
}

void checkFileCount(const CliArguments& line, const std::string& command) {
    const std::size_t count = line.files.size();
    if (line.command == CliCommand::compare) {
        if (count < 2) badUsage("compare needs at least two worksheet files");
    } else if (count == 0) {
        badUsage(command + " needs a worksheet file");
    } else if (count > 1) {
        badUsage(command + " takes one worksheet file, not " + std::to_string(count));
    }
}

}  // namespace

bool isCliCommand(std::string_view firstArgument) {
    for (const CommandName& command : kCommands) {
        if (command.name == firstArgument) return true;
    }
    return false;
}

CliArguments parseCliArguments(const std::vector<std::string>& arguments) {
    CliArguments line;
    if (arguments.empty() || !isCliCommand(arguments.front())) {
        badUsage("expected report, summary or compare");
    }
    const std::string& command = arguments.front();
    for (const CommandName& name : kCommands) {
        if (name.name == command) line.command = name.command;
    }
    if (helpAsked(arguments)) {
        line.help = true;
        return line;
    }
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (!optionsEnded && arguments[i] == "--") {
            optionsEnded = true;
        } else if (optionsEnded || !takeOption(line, command, arguments, i)) {
            positional.push_back(arguments[i]);
        }
    }
    if (line.command == CliCommand::report) {
        if (positional.empty()) badUsage("report needs a report: seller, buyer, fha or schedule");
        line.report = reportKind(positional.front());
        positional.erase(positional.begin());
    }
    line.files = std::move(positional);
    checkFileCount(line, command);
    return line;
}

}  // namespace closewrite
