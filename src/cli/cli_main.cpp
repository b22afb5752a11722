#include "cli/cli_main.hpp"

#include <exception>

#include "cli/chart_command.hpp"
#include "cli/cli_arguments.hpp"
#include "cli/cli_error.hpp"
#include "cli/loan_schedule.hpp"
#include "cli/report_command.hpp"
#include "cli/saved_worksheet.hpp"
#include "cli/summary_output.hpp"
#include "platform/printer/printer_destination.hpp"
#include "shell/command_line.hpp"

namespace closewrite {

namespace {

// JSON text of the output: a file name that is not UTF-8 gets replacement characters.
std::string jsonText(const nlohmann::ordered_json& value) {
    return value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string runCommand(const CliArguments& line, const CliEnvironment& environment) {
    const AgentSetup setup = readAgentSetup(environment.agentFiles);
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
            return line.json ? jsonText(summaryJson(first)) : summaryText(first);
        case CliCommand::compare:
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
    }
    return "";
}

}  // namespace

int runCliCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment,
                  std::ostream& out, std::ostream& err) {
    try {
        const CliArguments line = parseCliArguments(arguments);
        if (line.help) {
            out << usageText("closewrite");
        } else {
            out << runCommand(line, environment);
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

}  // namespace closewrite
