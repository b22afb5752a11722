#include "cli/cli_arguments.hpp"

#include <array>

#include "cli/cli_error.hpp"
#include "platform/chart/loan_chart.hpp"

namespace closewrite {

namespace {

struct CommandName {
    std::string_view name;
    CliCommand command;
};
constexpr std::array<CommandName, 10> kCommands{{
    {"report", CliCommand::report},
    {"summary", CliCommand::summary},
    {"compare", CliCommand::compare},
    {"schedule", CliCommand::schedule},
    {"chart", CliCommand::chart},
    {"new", CliCommand::create},
    {"set", CliCommand::set},
    {"export", CliCommand::exportFields},
    {"import", CliCommand::importFields},
    {"sweep", CliCommand::sweep},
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

// The value of an option given as "--name VALUE" or "--name=VALUE"; nullopt when the argument
// is not that option.
std::optional<std::string> optionValue(std::string_view name, const std::vector<std::string>& arguments,
                                       std::size_t& i) {
    const std::string& argument = arguments[i];
    if (argument == name) return i + 1 < arguments.size() ? arguments[++i] : "";
    if (argument.size() > name.size() && argument.starts_with(name) &&
        argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    return std::nullopt;
}

// Dollars and at most two decimals, such as "150", "150.5" or "150.50", in cents.
std::int64_t extraCents(const std::string& amount) {
    const std::size_t point = amount.find('.');
    const std::string whole = amount.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : amount.substr(point + 1);
    const auto digits = [](const std::string& text) {
        return text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (whole.size() + fraction.size() == 0 || whole.size() > 11 || fraction.size() > 2 ||
        !digits(whole) || !digits(fraction)) {
        badUsage("--extra needs an amount in dollars, such as 150 or 150.25, not '" + amount +
                 "'");
    }
    std::int64_t cents = 0;
    std::string inCents = whole;
    inCents += fraction;
    inCents.append(2 - fraction.size(), '0');
    for (char c : inCents) cents = cents * 10 + (c - '0');
    return cents;
}

// One option of a command; false when the argument is no option at all.
bool takeOption(CliArguments& line, const std::string& command,
                const std::vector<std::string>& arguments, std::size_t& i) {
    const std::string& argument = arguments[i];
    if (argument.size() < 2 || argument.front() != '-') return false;
    const bool loanCommand =
        line.command == CliCommand::schedule || line.command == CliCommand::chart;
    const bool givesTable = line.command == CliCommand::summary ||
                            line.command == CliCommand::compare ||
                            line.command == CliCommand::schedule ||
                            line.command == CliCommand::sweep;
    if (argument == "--json" && givesTable) {
        line.json = true;
    } else if (argument == "--csv" && givesTable) {
        line.csv = true;
    } else if (argument == "--force" &&
               (line.command == CliCommand::create || line.command == CliCommand::importFields)) {
        line.force = true;
    } else if (const auto output = line.command == CliCommand::set
                                       ? optionValue("-o", arguments, i)
                                       : std::nullopt) {
        line.output = *output;
        if (line.output.empty()) badUsage("-o needs a worksheet file to write");
    } else if (line.command == CliCommand::report) {
        const auto printer = optionValue("--printer", arguments, i);
        if (!printer) badUsage("unknown option '" + argument + "' for " + command);
        line.printer = *printer;
        if (line.printer.empty()) {
            badUsage("--printer needs a destination (a file, a .pdf file or |COMMAND)");
        }
    } else if (const auto extra = loanCommand ? optionValue("--extra", arguments, i)
                                              : std::nullopt) {
        line.extraCents = extraCents(*extra);
    } else if (const auto output = line.command == CliCommand::chart
                                       ? optionValue("-o", arguments, i)
                                       : std::nullopt) {
        line.output = *output;
        if (line.output.empty()) badUsage("-o needs a file ending in .svg, .png or .pdf");
    } else {
        badUsage("unknown option '" + argument + "' for " + command);
    }
    return true;
}

// The FIELD=... arguments after the file of new, set and sweep.
void takeEntries(CliArguments& line, const std::string& command) {
    if (line.files.empty()) return;
    line.entries.assign(line.files.begin() + 1, line.files.end());
    line.files.resize(1);
    if (line.command == CliCommand::create) {
        line.output = line.files.front();
        line.files.clear();
    } else if (line.command == CliCommand::set && line.entries.empty()) {
        badUsage("set needs at least one FIELD=VALUE");
    } else if (line.command == CliCommand::sweep && line.entries.size() != 1) {
        badUsage(command + " needs one FIELD=FROM:TO:STEP");
    }
}

void checkFileCount(const CliArguments& line, const std::string& command) {
    const std::size_t count = line.files.size();
    if (line.command == CliCommand::create) {
        if (line.output.empty()) badUsage("new needs the worksheet file to make");
    } else if (line.command == CliCommand::importFields) {
        if (count != 2) badUsage("import needs a JSON file and the worksheet file to make");
    } else if (line.command == CliCommand::summary) {
        if (count == 0) badUsage("summary needs a worksheet file");
    } else if (line.command == CliCommand::compare) {
        if (count < 2) badUsage("compare needs at least two worksheet files");
    } else if (count == 0) {
        badUsage(command + " needs a worksheet file");
    } else if (count > 1) {
        badUsage(command + " takes one worksheet file, not " + std::to_string(count));
    }
}

}  // namespace

std::vector<std::string_view> cliCommandNames() {
    std::vector<std::string_view> names;
    names.reserve(kCommands.size());
    for (const CommandName& command : kCommands) names.push_back(command.name);
    return names;
}

bool isCliCommand(std::string_view firstArgument) {
    for (const CommandName& command : kCommands) {
        if (command.name == firstArgument) return true;
    }
    return false;
}

CliArguments parseCliArguments(const std::vector<std::string>& arguments) {
    CliArguments line;
    if (arguments.empty() || !isCliCommand(arguments.front())) {
        badUsage("expected report, summary, compare, schedule, chart, new, set, export, import or sweep");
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
    if (line.command == CliCommand::create || line.command == CliCommand::set ||
        line.command == CliCommand::sweep) {
        takeEntries(line, command);
    }
    checkFileCount(line, command);
    if (line.csv && line.json) badUsage(command + " takes --csv or --json, not both");
    if (line.command == CliCommand::chart && !chartFormatOf(line.output)) {
        badUsage("chart needs -o OUT, a file ending in .svg, .png or .pdf");
    }
    return line;
}

}  // namespace closewrite
