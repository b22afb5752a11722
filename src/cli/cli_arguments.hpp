#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/solve_price.hpp"
#include "shell/command_line.hpp"

namespace closewrite {

enum class CliCommand {
    report,
    summary,
    compare,
    schedule,
    chart,
    packet,
    create,
    set,
    exportFields,
    importFields,
    sweep,
    solve,
    fields,
    settings
};
enum class ReportKind { seller, buyer, fha, schedule };
enum class PacketFor { seller, buyer, both };

// A command for saved worksheets as the command line gives it.
struct CliArguments {
    CliCommand command = CliCommand::summary;
    ReportKind report = ReportKind::seller;
    std::vector<std::string> files;  // the worksheet files, as given
    bool json = false;
    std::string printer;  // --printer DEST; empty when not given
    bool csv = false;
    std::optional<std::int64_t> extraCents;  // --extra AMOUNT, in cents
    std::string output;  // -o OUT of chart, packet, set and solve; OUT.net of new and import
    PacketFor packetFor = PacketFor::both;  // --for of chart and packet
    // FIELD=VALUE of new and set; FIELD=FROM:TO:STEP of sweep; NAME=VALUE of settings
    std::vector<std::string> entries;
    bool force = false;                       // --force of new, set and import
    bool diff = false;                        // --diff of new and set
    PriceGoal goal = PriceGoal::netProceeds;  // solve's --net, --cash or --payment
    std::int64_t goalCents = 0;               // and its amount, in cents
    std::optional<std::int64_t> roundCents;   // solve's --round AMOUNT, in cents
    // --wait SECONDS of the commands that write a worksheet: how long to wait for another
    // program's lock on it.
    std::chrono::milliseconds wait{0};
};

// What a command line asks for: a help text, the version, a command for saved worksheets, or
// the program on the terminal with its options.
struct ParsedArguments {
    std::string help;  // the program's or a command's help text; empty when not asked for
    bool version = false;
    std::optional<CliArguments> command;
    CommandLine program;  // without a command
};

// The arguments after the program's name. Raises CliError with kCliBadUsage when they cannot be
// understood. "--" ends the options; every argument after it is an operand of the command.
ParsedArguments parseArguments(const std::vector<std::string>& arguments);

// The same for a line that names a command (the first argument); one that does not is bad usage.
CliArguments parseCliArguments(const std::vector<std::string>& arguments);

// What a line that names no command is told.
std::string missingCommandMessage();

// The commands for saved worksheets, as they are typed, in the order the help lists them.
std::vector<std::string> cliCommandNames();

}  // namespace closewrite
