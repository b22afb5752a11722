/*
 * Turns one command line into output and an exit status. runCommandLine parses the arguments, then
 * writes the help, the version or a command's results, or hands the options for the terminal
 * program back with nullopt. runCommand builds the results as one string: it asks
 * runWorksheetCommand first and opens the listed worksheets itself only when that returns nullopt.
 * Failures travel up as exceptions to runCommandLine, which makes a message and a status of them,
 * so the command functions here get neither out nor err.
 */
#include "cli/cli_main.hpp"

#include <exception>
#include <new>
#include <optional>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "cli/chart_command.hpp"
#include "cli/cli_arguments.hpp"
#include "cli/cli_error.hpp"
#include "cli/field_guide.hpp"
#include "cli/loan_schedule.hpp"
#include "cli/locked_write.hpp"
#include "cli/packet_command.hpp"
#include "cli/report_command.hpp"
#include "cli/saved_worksheet.hpp"
#include "cli/settings_command.hpp"
#include "cli/solve_command.hpp"
#include "cli/summary_output.hpp"
#include "cli/sweep_command.hpp"
#include "cli/worksheet_commands.hpp"
#include "platform/printer/printer_destination.hpp"
#include "shell/command_line.hpp"

namespace closewrite {

namespace {

// JSON text of the output: a file name that is not UTF-8 gets replacement characters.
std::string jsonText(const nlohmann::ordered_json& value) {
    // The library's default handler would throw on bytes that are not UTF-8. The false leaves
    // valid characters beyond ASCII unescaped.
    return value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Keeps the order of the command line. An entry that parseFieldEntry raises on ends the command,
// so callers parse before they take a lock.
std::vector<FieldEntry> fieldEntries(const std::vector<std::string>& arguments) {
    std::vector<FieldEntry> entries;
    entries.reserve(arguments.size());
    for (const std::string& argument : arguments) entries.push_back(parseFieldEntry(argument));
    return entries;
}

// The commands that make or change a worksheet, or print its fields; nullopt for the others.
std::optional<std::string> runWorksheetCommand(const CliArguments& line, const AgentSetup& setup,
                                               const CliEnvironment& environment) {
    // A returned string, even an empty one, means the command is done; only nullopt sends
    // runCommand on to its own switch.
    switch (line.command) {
        case CliCommand::create: {
            // Kept unchanged beside the edited copy, so that --diff shows what the entries changed
            // in a new worksheet.
            const Worksheet opened = openedNewWorksheet(setup.titleRates);
            Worksheet worksheet = opened;
            applyFieldEntries(worksheet, setup.titleRates, fieldEntries(line.entries));
            whileLocked(line.output, setup.settings, line.wait, [&](const auto& stillLocked) {
                writeWorksheetFile(line.output, worksheet, line.force, stillLocked);
            });
            return line.diff ? fieldChanges(opened, worksheet) : "";
        }
        case CliCommand::set: {
            const std::string& source = line.files.front();
            // Without -o the source itself is the target, so the check applies only to a separate
            // output.
            if (!line.output.empty()) refuseOutputOverInput(line.output, source);
            const std::vector<FieldEntry> entries = fieldEntries(line.entries);
            // The lock is taken on the file that gets written, which with -o is not the source.
            const std::string& target = line.output.empty() ? source : line.output;
            std::string changes;
            // Read under the lock too, so that no other writer's work falls between.
            whileLocked(target, setup.settings, line.wait, [&](const auto& stillLocked) {
                // --diff compares with the worksheet as stored, before openedWorksheet, so
                // whatever opening alters is compared along with the entries.
                const Worksheet stored = readSavedWorksheet(source);
                Worksheet worksheet = openedWorksheet(stored, source, setup.titleRates);
                applyFieldEntries(worksheet, setup.titleRates, entries);
                // Writing back to the source counts as forced, since that file is there already; a
                // separate -o target needs --force.
                writeWorksheetFile(target, worksheet, line.output.empty() || line.force,
                                   stillLocked);
                if (line.diff) changes = fieldChanges(stored, worksheet);
            });
            return changes;
        }
        case CliCommand::exportFields:
            // Reads the stored worksheet without the agent's title rates, unlike the commands that
            // go through openSavedWorksheet.
            return jsonText(exportedFields(readSavedWorksheet(line.files.front())));
        case CliCommand::importFields: {
            const std::string& source = line.files.front();
            // Import names two files, the source first and the target last. The check comes before
            // the source is read, which may use up the standard input.
            refuseOutputOverInput(line.files.back(), source);
            const Worksheet worksheet = importedWorksheet(
                jsonSourceName(source), readJsonFile(source, environment.standardInput));
            whileLocked(line.files.back(), setup.settings, line.wait, [&](const auto& stillLocked) {
                writeWorksheetFile(line.files.back(), worksheet, line.force, stillLocked);
            });
            return "";
        }
        case CliCommand::sweep: {
            // Parsed before the worksheet is opened, so a malformed range is reported first.
            const SweepRange range = parseSweepRange(line.entries.front());
            const Worksheet worksheet = openSavedWorksheet(line.files.front(), setup.titleRates);
            const SweepTable table =
                sweepTable(worksheet, line.files.front(), setup.titleRates, range);
            if (line.json) return jsonText(sweepJson(table));
            return line.csv ? sweepCsv(table) : sweepText(table);
        }
        case CliCommand::solve: {
            const PriceSolution solution = solvedPrice(line, setup.titleRates);
            return line.json ? jsonText(solvedJson(solution)) : solvedText(line, solution);
        }
        default:
            return std::nullopt;
    }
}

// Takes the commands in the order of what they need: fields nothing, settings only the agent's
// files, the others the whole setup. The result is the text for out, empty when the output goes
// elsewhere or there is nothing to tell.
std::string runCommand(const CliArguments& line, const CliEnvironment& environment) {
    if (line.command == CliCommand::fields) {
        return line.json ? jsonText(fieldsJson()) : fieldsText();
    }
    if (line.command == CliCommand::settings) {
        if (line.entries.empty()) return settingsText(environment.agentFiles);
        changeSettings(environment.agentFiles, line.entries, line.wait);
        return "";
    }
    // Read only after fields and settings have returned, so a setup that cannot be read does not
    // keep an agent from changing the settings.
    const AgentSetup setup = readAgentSetup(environment.agentFiles);
    if (auto done = runWorksheetCommand(line, setup, environment)) return *done;
    // Every file is opened before any result is made, so one that fails ends the command with
    // nothing printed.
    std::vector<NamedWorksheet> worksheets;
    for (const std::string& file : line.files) {
        worksheets.push_back({file, openSavedWorksheet(file, setup.titleRates)});
    }
    // Needs at least one file on the line, as front() of an empty vector is undefined.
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
            // The CSV of compare is the same as that of summary; only the text and the JSON
            // differ.
            if (line.csv) return summaryCsv(worksheets);
            return line.json ? jsonText(compareJson(worksheets)) : compareText(worksheets);
        case CliCommand::schedule: {
            const LoanSchedules schedules =
                loanSchedules(first, line.files.front(), line.extraCents);
            if (line.json) return jsonText(scheduleJson(schedules));
            return line.csv ? scheduleCsv(schedules) : scheduleText(schedules);
        }
        case CliCommand::chart:
            // Checked before the chart is written, so that OUT cannot replace the worksheet it is
            // drawn from.
            refuseOutputOverInput(line.output, line.files.front());
            writeLoanChart(first, line.files.front(), line.extraCents, line.output,
                           chartPartyOf(line.packetFor));
            return "";
        case CliCommand::packet:
            writePacket(first, line.files.front(), setup, line.packetFor, line.extraCents,
                        line.output);
            return "";
        // The commands not listed have returned above, so a new CliCommand needs a case here or in
        // runWorksheetCommand, or it ends quietly with an empty result.
        default:
            break;
    }
    return "";
}

}  // namespace

std::optional<int> runCommandLine(const std::vector<std::string>& arguments,
                                  const CliEnvironment& environment, std::ostream& out,
                                  std::ostream& err, CommandLine& program) {
    // Parsing and the final flush are inside the try as well, so bad usage and a failed write end
    // in the same handlers.
    try {
        const ParsedArguments parsed = parseArguments(arguments);
        if (!parsed.help.empty()) {
            out << parsed.help;
        } else if (parsed.version) {
            out << versionText();
        } else if (parsed.command) {
            // The results are complete before the first byte goes to out, so a command that fails
            // leaves out empty.
            const std::string results = runCommand(*parsed.command, environment);
            out << (environment.terminalOutput ? printableText(results) : results);
        } else {
            // The one path that changes program; on the others the caller's value stays as it was.
            program = parsed.program;
            return std::nullopt;
        }
        // Flushing first brings out errors that buffering would hide, such as a full disk;
        // otherwise the status could be 0 for lost output.
        out.flush();
        if (!out) throw CliError(kCliNotWritten, "the standard output cannot be written");
        return kCliDone;
    } catch (const CliError& error) {
        // CliError derives from std::exception, so its handler must stand before the general one,
        // or its own status would be lost.
        err << "closewrite: " << printableText(error.what()) << "\n";
        return error.status();
    } catch (const std::bad_alloc&) {
        err << "closewrite: " << kOutOfMemoryMessage << "\n";
        return kOutOfMemoryStatus;
    } catch (const std::exception& error) {
        err << "closewrite: " << printableText(error.what()) << "\n";
        // An exception without a status of its own counts as a file that cannot be used, status 1.
        return kCliBadFile;
    }
}

int runCliCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment,
                  std::ostream& out, std::ostream& err) {
    // Only receives options that are then dropped: nullopt here means no command was named, which
    // gives status 2.
    CommandLine program;
    if (const std::optional<int> status =
            runCommandLine(arguments, environment, out, err, program)) {
        return *status;
    }
    err << "closewrite: " << missingCommandMessage() << "\n";
    return kCliBadUsage;
}

}  // namespace closewrite
