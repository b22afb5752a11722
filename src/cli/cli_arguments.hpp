#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace closewrite {

enum class CliCommand { report, summary, compare, schedule, chart, create, set, exportFields, importFields, sweep };
enum class ReportKind { seller, buyer, fha, schedule };

// A command for saved worksheets as the command line gives it.
struct CliArguments {
    CliCommand command = CliCommand::summary;
    ReportKind report = ReportKind::seller;
    std::vector<std::string> files;  // the worksheet files, as given
    bool json = false;
    bool help = false;
    std::string printer;  // --printer DEST; empty when not given
    bool csv = false;
    std::optional<std::int64_t> extraCents;  // --extra AMOUNT, in cents
    std::string output;                      // -o OUT of chart and set, OUT.net of new and import
    std::vector<std::string> entries;        // FIELD=VALUE of new and set; FIELD=FROM:TO:STEP of sweep
    bool force = false;                      // --force of new and import
};

// The names of the commands for saved worksheets, as they are typed.
std::vector<std::string_view> cliCommandNames();

// Whether the first argument names one of the commands for saved worksheets.
bool isCliCommand(std::string_view firstArgument);

// The arguments after the program's name, the command first. Raises CliError with kCliBadUsage
// when they cannot be understood. "--" ends the options; every argument after it is a file.
CliArguments parseCliArguments(const std::vector<std::string>& arguments);

}  // namespace closewrite
