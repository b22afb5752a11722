#include "cli/cli_main.hpp"

#include <exception>
#include <optional>

#include "cli/chart_command.hpp"
#include "cli/cli_arguments.hpp"
#include "cli/cli_error.hpp"
#include "cli/field_guide.hpp"
#include "cli/loan_schedule.hpp"
#include "cli/locked_write.hpp"
#include "cli/report_command.hpp"
#include "cli/saved_worksheet.hpp"
#include "cli/settings_command.hpp"
#include "cli/summary_output.hpp"
#include "cli/worksheet_commands.hpp"
#include "platform/printer/printer_destination.hpp"
#include "shell/command_line.hpp"

namespace closewrite {

namespace {

// JSON text of the output: a file name that is not UTF-8 gets replacement characters.
std::string jsonText(const nlohmann::ordered_json& value) {
    return value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::vector<FieldEntry> fieldEntries(const std::vector<std::string>& arguments) {
    std::vector<FieldEntry> entries;
    entries.reserve(arguments.size());
    for (const std::string& argument : arguments) entries.push_back(parseFieldEntry(argument));
    return entries;
}

// The commands that make or change a worksheet, or print its fields; nullopt for the others.
std::optional<std::string> runWorksheetCommand(const CliArguments& line, const AgentSetup& setup,
                                               const CliEnvironment& environment) {
    switch (line.command) {
        case CliCommand::create: {
            const std::vector<FieldEntry> entries = fieldEntries(line.entries);
            const Worksheet worksheet = newWorksheetWith(setup.titleRates, entries);
            whileLocked(line.output, setup.settings, line.wait,
                        [&] { writeWorksheetFile(line.output, worksheet, line.force); });
            return "";
        }
        case CliCommand::set: {
            const std::vector<FieldEntry> entries = fieldEntries(line.entries);
            const std::string& target = line.output.empty() ? line.files.front() : line.output;
            // Read under the lock too, so that no other writer's work falls between.
            whileLocked(target, setup.settings, line.wait, [&] {
                Worksheet worksheet = openSavedWorksheet(line.files.front(), setup.titleRates);
                applyFieldEntries(worksheet, setup.titleRates, entries);
                writeWorksheetFile(target, worksheet, true);
            });
            return "";
        }
        case CliCommand::exportFields:
            return jsonText(exportedFields(readSavedWorksheet(line.files.front())));
        case CliCommand::importFields: {
            const std::string& source = line.files.front();
            const Worksheet worksheet = importedWorksheet(
                jsonSourceName(source), readJsonFile(source, environment.standardInput));
            whileLocked(line.files.back(), setup.settings, line.wait,
                        [&] { writeWorksheetFile(line.files.back(), worksheet, line.force); });
            return "";
        }
        case CliCommand::sweep: {
            const SweepRange range = parseSweepRange(line.entries.front());
            const Worksheet worksheet = openSavedWorksheet(line.files.front(), setup.titleRates);
            const SweepTable table = sweepTable(worksheet, setup.titleRates, range);
            if (line.json) return jsonText(sweepJson(table));
            return line.csv ? sweepCsv(table) : sweepText(table);
        }
        default:
            return std::nullopt;
    }
}

std::string runCommand(const CliArguments& line, const CliEnvironment& environment) {
    if (line.command == CliCommand::fields) {
        return line.json ? jsonText(fieldsJson()) : fieldsText();
    }
    if (line.command == CliCommand::settings) {
        if (line.entries.empty()) return settingsText(environment.agentFiles);
        changeSettings(environment.agentFiles, line.entries, line.wait);
        return "";
    }
    const AgentSetup setup = readAgentSetup(environment.agentFiles);
    if (auto done = runWorksheetCommand(line, setup, environment)) return *done;
    std::vector<NamedWorksheet> worksheets;
    for (const std::string& file : line.files) {
        worksheets.push_back({file, openSavedWorksheet(file, setup.titleRates)});
    }
    const Worksheet& first = worksheets.front().worksheet;
    switch (line.command) {
        case CliCommand::report:
            printReport(line.report, first, line.files.front(), setup,
                        printerDestination(line.printer, environment.printerVariable));
            return "";
        case CliCommand::summary:
            if (line.csv) return summaryCsv(worksheets);
            return line.json ? jsonText(summariesJson(worksheets)) : summariesText(worksheets);
        case CliCommand::compare:
            if (line.csv) return summaryCsv(worksheets);
            return line.json ? jsonText(compareJson(worksheets)) : compareText(worksheets);
        case CliCommand::schedule: {
            const LoanSchedules schedules =
                loanSchedules(first, line.files.front(), line.extraCents);
            if (line.json) return jsonText(scheduleJson(schedules));
            return line.csv ? scheduleCsv(schedules) : scheduleText(schedules);
        }
        case CliCommand::chart:
            writeLoanChart(first, line.files.front(), line.extraCents, line.output);
            return "";
        default:
            break;
    }
    return "";
}

}  // namespace

std::optional<int> runCommandLine(const std::vector<std::string>& arguments,
                                  const CliEnvironment& environment, std::ostream& out,
                                  std::ostream& err, CommandLine& program) {
    try {
        const ParsedArguments parsed = parseArguments(arguments);
        if (!parsed.help.empty()) {
            out << parsed.help;
        } else if (parsed.version) {
            out << versionText();
        } else if (parsed.command) {
            out << runCommand(*parsed.command, environment);
        } else {
            program = parsed.program;
            return std::nullopt;
        }
        out.flush();
        if (!out) throw CliError(kCliNotWritten, "the standard output cannot be written");
        return kCliDone;
    } catch (const CliError& error) {
        err << "closewrite: " << error.what() << "\n";
        return error.status();
    } catch (const std::exception& error) {
        err << "closewrite: " << error.what() << "\n";
        return kCliBadFile;
    }
}

int runCliCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment,
                  std::ostream& out, std::ostream& err) {
    CommandLine program;
    if (const std::optional<int> status =
            runCommandLine(arguments, environment, out, err, program)) {
        return *status;
    }
    err << "closewrite: " << missingCommandMessage() << "\n";
    return kCliBadUsage;
}

}  // namespace closewrite
