/*
 * Declares the program's command line with CLI11 and turns an argument list into ParsedArguments,
 * or throws a CliError of kCliBadUsage. The constructor binds every option to a member, so CLI11
 * fills line_, parsed_, operands_ and the raw texts such as extra_ and wait_ while it parses.
 * parse() lets several of CLI11's own errors pass and then checks what was left over, so that
 * refusals come in the program's words. commandLine() works last: it copies line_, converts the
 * raw texts and checks the operands against the command. Nothing here resets the members between
 * two calls of parse().
 */
#include "cli/argument_parser.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>

#include "cli/cli_error.hpp"
#include "cli/help_formatter.hpp"
#include "cli/nearest_names.hpp"
#include "platform/chart/loan_chart.hpp"

namespace closewrite {

namespace {

constexpr const char* kProgram =
    "CLOSEWRITE, the real-estate closing-cost estimator: the Sales/Purchase Worksheet, seller's "
    "net proceeds, buyer's cash to close, monthly payment, FHA figures and title insurance, "
    "full-screen in an 80x25 terminal.\n"
    "\n"
    "It keeps its files (agent.ini, PTITLE.DST, *.net) in the current directory.";

constexpr const char* kNotes =
    "The schedule command works in whole cents at the worksheet's rate with all its decimals: "
    "the lender's level payment worked exactly and rounded to the cent (the worksheet's payment "
    "line, worked in single precision, may be a cent or more above or below it, the more often "
    "the larger the payment), each month's interest rounded to the cent, the balance ending at "
    "exactly 0.00 in the term's last month at "
    "the latest. The amortization screen and report schedule keep the original single-precision "
    "arithmetic, which drifts from it by cents a month and a few dollars over 30 years.\n"
    "\n"
    "Exit status: 0 done; 1 a file is missing, unreadable or damaged, is held by another program "
    "(its lock file), or lacks what the report "
    "needs (a schedule, or --extra, without a loan); 2 the command line is wrong, or an entry or "
    "an output is refused (an -o file that is the worksheet being read); 3 the destination, the "
    "chart or packet file or the output cannot be written, a font is not installed, a printer "
    "command failed or had to be ended, or the memory ran out.";

constexpr const char* kSavedWorksheets =
    "Commands for saved worksheets (no terminal needed; the settings and title rates of the "
    "current directory apply)";
constexpr const char* kChangedWorksheets =
    "Commands that make or change a worksheet (FIELD is a field name as closewrite fields lists "
    "them; each FIELD=VALUE does what typing VALUE into the dialog that enters FIELD does, in the "
    "order given; numbers are read strictly, a dollar sign and thousands separators allowed "
    "($400,000.00); loanType takes 1, 2 or 3, or conventional, FHA or VA; texts are UTF-8 made "
    "code page 437, without a double "
    "quote, CR, LF or NUL; an entry that a later one or the worksheet's own derivation replaces, "
    "such as loanAmount, is refused, and so is a worksheet over 1 MB; nothing is written then)";
constexpr const char* kAgentSettings = "The agent's settings";
// Appended to the descriptions of new and set, hence the semicolon it starts with.
constexpr const char* kFieldsListed = "; closewrite fields lists every FIELD";

constexpr const char* kHelp = "show this text and exit";
constexpr const char* kDiff =
    "print each field of the file the command changed, the entries' effects included, a line "
    "each: name: old -> new";
// Shared by the program's --printer and the one of report, so that both refuse a missing
// destination alike.
constexpr const char* kPrinterNeeds =
    "--printer needs a destination (a file, a .pdf file or |COMMAND)";
constexpr const char* kExtra = "AMOUNT";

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

// Never returns, which lets functions such as reportKind and packetFor end in it without a value
// to give back.
[[noreturn]] void badUsage(const std::string& message) {
    throw CliError(kCliBadUsage, message + " (see closewrite --help)");
}

ReportKind reportKind(const std::string& name) {
    // Names match exactly, capitals included: "seller" is found, "Seller" is refused.
    for (const ReportName& report : kReports) {
        if (report.name == name) return report.kind;
    }
    badUsage("unknown report '" + name + "': seller, buyer, fha or schedule");
}

constexpr const char* kWaitShown = "SECONDS";
constexpr const char* kWaitHelp =
    "when another program holds the worksheet (its lock file), wait up to SECONDS for it to let "
    "go; without it such a worksheet is refused at once";

// Serves two refusals: the constructor stores it with an empty text for an option left without its
// value, and waitMillis calls it with the text that was typed. extraNeeds, goalNeeds and
// roundNeeds are used in the same way.
std::string waitNeeds(const std::string& seconds) {
    return "--wait needs a number of seconds from 0 to 3600, such as 5 or 0.5, not '" + seconds +
           "'";
}

// A number of seconds, whole or with decimals, from 0 to an hour, in milliseconds.
std::chrono::milliseconds waitMillis(const std::string& seconds) {
    double value = -1;
    const auto [end, error] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    // The whole text must be used up, so "5s" is refused. The range is tested in the negated form
    // so that a NaN, which fails every comparison, is refused too. The last test turns away what
    // from_chars reads but is not plain decimals: "1e3" is 1000 and within the range, and "-0"
    // compares equal to 0.
    if (seconds.empty() || error != std::errc() || end != seconds.data() + seconds.size() ||
        !(value >= 0 && value <= 3600) ||
        seconds.find_first_not_of("0123456789.") != std::string::npos) {
        badUsage(waitNeeds(seconds));
    }
    // Rounded to the nearest millisecond: "0.5" gives 500, "0.0004" gives 0.
    return std::chrono::milliseconds(std::llround(value * 1000));
}

PacketFor packetFor(const std::string& name) {
    if (name == "seller") return PacketFor::seller;
    if (name == "buyer") return PacketFor::buyer;
    if (name == "both") return PacketFor::both;
    badUsage("--for takes seller, buyer or both, not '" + name + "'");
}

std::string extraNeeds(const std::string& amount) {
    return "--extra needs an amount in dollars, such as 150 or 150.25, not '" + amount + "'";
}

// Dollars and at most two decimals, such as "150", "150.5" or "150.50", in cents; a leading "-"
// only when the amount may be negative.
std::int64_t amountCents(const std::string& typed, const std::string& needs, bool mayBeNegative) {
    // When the amount may not be negative, the "-" stays in the text and fails the digit test
    // below.
    const bool negative = mayBeNegative && typed.starts_with('-');
    const std::string amount = negative ? typed.substr(1) : typed;
    // Without a point find gives npos and the whole text is the dollars. A second point lands in
    // the fraction, where the digit test refuses it.
    const std::size_t point = amount.find('.');
    const std::string whole = amount.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : amount.substr(point + 1);
    const auto digits = [](const std::string& text) {
        return text.find_first_not_of("0123456789") == std::string::npos;
    };
    // Either part may be empty but not both: "5." and ".5" are taken, "." is not. Eleven digits of
    // dollars and two of cents make at most 13 digits, which fit an int64, so the loop below
    // cannot overflow.
    if (whole.size() + fraction.size() == 0 || whole.size() > 11 || fraction.size() > 2 ||
        !digits(whole) || !digits(fraction)) {
        badUsage(needs);
    }
    // The fraction is filled to two digits and the point left out, so the digits read as cents:
    // "150.5" becomes "15050", which is 15050 cents, and "150" becomes "15000".
    std::int64_t cents = 0;
    std::string inCents = whole;
    inCents += fraction;
    inCents.append(2 - fraction.size(), '0');
    for (char c : inCents) cents = cents * 10 + (c - '0');
    return negative ? -cents : cents;
}

std::int64_t extraCents(const std::string& amount) {
    return amountCents(amount, extraNeeds(amount), false);
}

struct GoalOption {
    std::string_view name;
    PriceGoal goal;
};
// The place of a goal here is also its place in goals_, where the constructor binds its text and
// commandLine reads it. A goal added or moved must keep the two in step.
constexpr std::array<GoalOption, 3> kGoals{{
    {"--net", PriceGoal::netProceeds},
    {"--cash", PriceGoal::cashAtClosing},
    {"--payment", PriceGoal::monthlyPayment},
}};

std::string goalNeeds(std::string_view option, const std::string& amount) {
    return std::string(option) + " needs an amount in dollars, such as 300000 or 2500.50, not '" +
           amount + "'";
}

std::string roundNeeds(const std::string& amount) {
    return "--round needs an amount in dollars above 0, such as 100 or 0.50, not '" + amount + "'";
}

// The FIELD=... operands after the file of new, set and sweep.
void takeEntries(CliArguments& line, const std::string& command) {
    // With no operand there is no first file to step over, and begin() + 1 would lie past the end.
    // checkFileCount then names the missing file.
    if (line.files.empty()) return;
    line.entries.assign(line.files.begin() + 1, line.files.end());
    line.files.resize(1);
    if (line.command == CliCommand::create) {
        // The file of new is written and not read, so it moves to output and leaves files empty.
        // That is why checkFileCount looks at output for this command and at the number of files
        // for the others.
        line.output = line.files.front();
        line.files.clear();
    } else if (line.command == CliCommand::set && line.entries.empty()) {
        badUsage("set needs at least one FIELD=VALUE");
    } else if (line.command == CliCommand::sweep && line.entries.size() != 1) {
        badUsage(command + " needs one FIELD=FROM:TO:STEP");
    }
}

void checkFileCount(const CliArguments& line, const std::string& command) {
    // Runs after commandLine has taken out what is no file: the report's name, the entries of new,
    // set and sweep, and all operands of settings. For set and sweep takeEntries leaves one file
    // at most, so the refusal of more than one concerns the other commands that reach it.
    const std::size_t count = line.files.size();
    if (line.command == CliCommand::settings) return;
    if (line.command == CliCommand::fields) {
        if (count > 0) badUsage("fields takes no operands, not '" + line.files.front() + "'");
    } else if (line.command == CliCommand::create) {
        if (line.output.empty()) badUsage("new needs the worksheet file to make");
    } else if (line.command == CliCommand::importFields) {
        // An empty name, as an empty shell variable in quotes gives, counts as missing.
        if (count != 2 || line.files.front().empty() || line.files.back().empty()) {
            badUsage("import needs a JSON file and the worksheet file to make");
        }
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

// The option an argument such as "--printer", "--printer=" or "-o" names.
std::string optionName(const std::string& argument) {
    // Without a "=" find gives npos and the whole argument is kept; "--printer=" gives
    // "--printer".
    return argument.substr(0, argument.find('='));
}

// A refusal of a mistyped name with the known names nearest to it: fewer edits than half its
// length, and at most three.
std::string suggested(const std::string& refusal, const std::string& typed,
                      const std::vector<std::string>& known) {
    const std::vector<std::string_view> names(known.begin(), known.end());
    // The empty text is set apart because size() - 1 would wrap round to a huge number. Otherwise
    // 4 characters allow 1 edit, 6 allow 2, and 7 or more allow 3; one or two characters allow
    // none.
    const std::size_t mostEdits =
        typed.empty() ? 0 : std::min<std::size_t>(3, (typed.size() - 1) / 2);
    return withSuggestions(refusal, nearestNames(typed, names, mostEdits));
}

// The names the options of a command (or of the program) are typed by.
std::vector<std::string> optionNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::Option* option : app.get_options()) {
        // The operands are declared as an option without dashes, which nobody types by name, so
        // they are no suggestion. CLI11 keeps the other names without their dashes, which are put
        // back here to compare them with what was typed.
        if (option->get_positional()) continue;
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
        for (const std::string& name : option->get_snames()) names.push_back("-" + name);
    }
    return names;
}

[[noreturn]] void refuseUnknownOption(const CLI::App& app, const std::string& option,
                                      const std::string& after) {
    // Only the name is shown and compared: for "--prnter=x" that is "--prnter", so the value does
    // not count as edits.
    badUsage(suggested("unknown option '" + optionName(option) + "'" + after, optionName(option),
                       optionNames(app)));
}

}  // namespace

// CLI11 keeps references to the members named below and writes into them as it parses. The order
// of the declarations matters too: it is the order of the help text, and a command takes over
// settings of app_ at the moment it is added.
ArgumentParser::ArgumentParser() : app_(kProgram, "closewrite") {
    app_.formatter(std::make_shared<HelpFormatter>());
    // Unknown options and commands are named by parse(), in the program's own words.
    app_.allow_extras();
    // One command at most: a command's operand such as the report "schedule" stays an operand.
    app_.require_subcommand(0, 1);
    // Must come before the first option, since an option takes its defaults when it is declared
    // and a command takes them over from app_. With it a repeated option keeps its last value:
    // "--extra 100 --extra 200" means 200.
    app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.set_help_flag();  // declared below, after the options it is listed after
    app_.add_flag("-q,--quiet", parsed_.program.quiet, "no terminal bell with the program's tones");
    addValue(app_, "--printer", parsed_.program.printer, "DEST",
             "where printed reports go: a file each report is appended to, a file ending in .pdf "
             "that collects every report of the run as a PDF, or |COMMAND to run through /bin/sh "
             "with each report on its input; default $CLOSEWRITE_PRINTER, else the file LPT1.PRN",
             kPrinterNeeds);
    app_.set_help_flag("-h,--help", kHelp)->group(kInformation);
    app_.add_flag("-V,--version", parsed_.version, "show the version and exit")
        ->group(kInformation);

    CLI::App& report = addCommand(
        CliCommand::report, "report", "seller|buyer|fha|schedule FILE.net",
        "recalculate the worksheet and print a report without asking: seller (one page), buyer "
        "(two pages), fha (the two FHA pages) or schedule (the amortization schedule at the "
        "regular payment)",
        "closewrite report seller smith.net --printer smith-seller.pdf");
    // The commands declared after this one take over its heading in addCommand, until create sets
    // another. Moving a declaration can therefore move the command to another part of the help.
    report.group(kSavedWorksheets);
    // Kept in line_.printer, apart from the program's own --printer, which is kept in
    // parsed_.program.printer.
    addValue(report, "--printer", line_.printer, "DEST",
             "where the report goes: a file it is appended to, a file ending in .pdf, |COMMAND to "
             "run through /bin/sh with the report on its input, or - for the standard output; "
             "default $CLOSEWRITE_PRINTER, else the file LPT1.PRN",
             kPrinterNeeds);

    CLI::App& summary = addCommand(
        CliCommand::summary, "summary", "FILE.net [...]",
        "the figures to quote: parties, property, loan, the seller's and the buyer's results, the "
        "monthly payment, the FHA figures",
        "closewrite summary *.net --csv > office.csv");
    addFormats(summary, "one JSON object keyed by the record's field names",
               "a header row of those names and a row a file (RFC 4180)");

    CLI::App& compare = addCommand(CliCommand::compare, "compare", "A.net B.net [...]",
                                   "the same figures side by side, with the differences from A",
                                   "closewrite compare offer1.net offer2.net offer3.net");
    addFormats(compare, "the figures and the differences as one JSON object",
               "a header row of the field names and a row a file");

    CLI::App& schedule =
        addCommand(CliCommand::schedule, "schedule", "FILE.net",
                   "the loan's schedule to the cent, month by month, with its totals",
                   "closewrite schedule smith.net --extra 200 --csv > smith-schedule.csv");
    // Kept as text, so that commandLine converts it and words the refusal. schedule, chart and
    // packet share extra_, which works because at most one command is taken from a line.
    addValue(schedule, "--extra", extra_, kExtra,
             "pay AMOUNT more principal each month and show the interest and the time saved",
             extraNeeds(""));
    addFormats(schedule, "the loan, its payments and its totals as one JSON object",
               "RFC 4180 records: a payment a record, then the totals", Listed::csvFirst);

    CLI::App& chart = addCommand(
        CliCommand::chart, "chart", "FILE.net",
        "one letter-landscape page: the balance and interest paid by year, and each party's "
        "closing costs",
        "closewrite chart smith.net -o smith.pdf --extra 200");
    // The RequiredError that CLI11 raises when -o is absent is passed over in parse(). The test of
    // the file's ending in commandLine refuses the line instead. packet works the same way.
    addValue(chart, "-o", line_.output, "OUT.svg|OUT.png|OUT.pdf",
             "the file to draw, whose ending gives the format",
             "-o needs a file ending in .svg, .png or .pdf")
        ->required();
    addValue(chart, "--for", for_, "PARTY",
             "seller (the sale price, the seller's costs and net proceeds), buyer (the loan, the "
             "buyer's costs and cash at closing) or both (all of it, the default)",
             "--for needs seller, buyer or both");
    addValue(chart, "--extra", extra_, kExtra,
             "draw the loan with AMOUNT more principal each month too", extraNeeds(""));

    CLI::App& packet = addCommand(
        CliCommand::packet, "packet", "FILE.net",
        "one PDF to send the client: the estimate pages as printed, the chart, and the loan's "
        "schedule by year and by month, each page with a footer",
        "closewrite packet smith.net -o smith-packet.pdf --for buyer --extra 200");
    addValue(packet, "-o", line_.output, "OUT.pdf", "the PDF file to write",
             "-o needs a file ending in .pdf")
        ->required();
    addValue(packet, "--for", for_, "PARTY",
             "seller (the seller's page and the chart), buyer (the buyer's pages, the chart and "
             "the schedule) or both (all of them, the default)",
             "--for needs seller, buyer or both");
    addValue(packet, "--extra", extra_, kExtra,
             "draw and schedule the loan with AMOUNT more principal each month", extraNeeds(""));

    CLI::App& create =
        addCommand(CliCommand::create, "new", "OUT.net [FIELD=VALUE ...]",
                   std::string("a new worksheet with the entries, saved; an existing OUT.net "
                               "only with --force") +
                       kFieldsListed,
                   "closewrite new offer.net loanType=1 salePrice=305000 downPayment=15250");
    // Starts the second heading of the help, which the commands after this one take over until
    // settings sets its own.
    create.group(kChangedWorksheets);
    create.add_flag("--force", line_.force, "replace an OUT.net that is there already");
    create.add_flag("--diff", line_.diff, kDiff);
    addValue(create, "--wait", wait_, kWaitShown, kWaitHelp, waitNeeds(""));

    CLI::App& set = addCommand(
        CliCommand::set, "set", "FILE.net FIELD=VALUE ...",
        std::string("the saved worksheet with the entries, saved back or to OUT.net; the title "
                    "premiums take auto, none or an amount") +
            kFieldsListed,
        "closewrite set offer.net salePrice=300000 -o counter.net");
    addValue(set, "-o", line_.output, "OUT.net",
             "save the worksheet as OUT.net instead (not FILE.net itself); an existing OUT.net "
             "only with --force",
             "-o needs a worksheet file to write");
    set.add_flag("--force", line_.force, "replace an OUT.net that is there already");
    set.add_flag("--diff", line_.diff, kDiff);
    addValue(set, "--wait", wait_, kWaitShown, kWaitHelp, waitNeeds(""));

    addCommand(CliCommand::exportFields, "export", "FILE.net",
               "every field of the file as one JSON object",
               "closewrite export offer.net > offer.json");

    CLI::App& import =
        addCommand(CliCommand::importFields, "import", "FILE.json OUT.net",
                   "a worksheet from such an object, the values as they stand (FILE.json - "
                   "reads it from standard input)",
                   "closewrite import offer.json copy.net");
    import.add_flag("--force", line_.force, "replace an OUT.net that is there already");
    addValue(import, "--wait", wait_, kWaitShown, kWaitHelp, waitNeeds(""));

    CLI::App& sweep = addCommand(
        CliCommand::sweep, "sweep", "FILE.net FIELD=FROM:TO:STEP",
        "for each value of one field, the figures summary shows of the worksheet set saves at "
        "it, nothing written (at most 10000 rows)",
        "closewrite sweep offer.net salePrice=290000:310000:5000 --csv");
    addFormats(sweep, "an array of objects keyed by the record's field names",
               "a header row of those names and a row a value");

    CLI::App& solve = addCommand(
        CliCommand::solve, "solve", "FILE.net --net|--cash|--payment N",
        "the sale price to ask, as the saved worksheet holds it: the lowest whose seller's net "
        "proceeds are at least --net N, or the highest whose buyer's cash at closing (--cash N) "
        "or monthly payment (--payment N) is at most N; the figures at it, as summary shows them",
        "closewrite solve offer.net --net 300000");
    // The three goals are named in the operands' form, the one goal they make.
    const auto goal = [&](std::size_t index, const std::string& description) {
        // CLI11 takes the name as a std::string, while kGoals holds a string_view. The same index
        // picks the member that receives the text.
        const std::string name(kGoals[index].name);
        addValue(solve, name, goals_[index], "N", description, goalNeeds(name, ""))
            ->group(kInformation);
    };
    goal(0, "the seller's net proceeds to reach, at least N dollars (300000, 2500.50, -1000)");
    goal(1, "the buyer's cash at closing to keep to at most N dollars");
    goal(2, "the total monthly payment to keep to at most N dollars");
    addValue(solve, "--round", round_, "AMOUNT",
             "ask a multiple of AMOUNT dollars (100, 1000): the lowest (--net) or highest "
             "multiple that meets the goal",
             roundNeeds(""));
    solve.add_flag("--json", line_.json,
                   "{\"salePrice\": P, \"summary\": {...}} with summary --json's keys");
    addValue(solve, "-o", line_.output, "OUT.net",
             "also save the worksheet whose figures are shown, the one set FILE.net salePrice=P "
             "gives; an OUT.net that is there already only with --force",
             "-o needs a worksheet file to write");
    solve.add_flag("--force", line_.force, "replace an OUT.net that is there already")
        ->group(kInformation);

    // Takes no operands, yet addCommand declares them here as well; checkFileCount then refuses
    // any that are given in the program's words.
    CLI::App& fields = addCommand(
        CliCommand::fields, "fields", "",
        "every field an entry may name, with the item and screen that enter it, its label there "
        "and whether it is a number or a text; then the figures the program works out",
        "closewrite fields --json > fields.json");
    fields.add_flag("--json", line_.json, "the same as one JSON array of objects");

    CLI::App& settings = addCommand(
        CliCommand::settings, "settings", "[NAME=VALUE ...]",
        "the settings of agent.ini: the display mode (monochrome), the printer type (printerType: "
        "0 Epson LQ-2500, 1 IBM Proprinter, 2 LaserJet) and the agent's name (agentName); with "
        "entries, those changed and the file written as the set-up menu writes it",
        "closewrite settings agentName=\"Pat Agent\" printerType=0 monochrome=1");
    settings.group(kAgentSettings);
    addValue(settings, "--wait", wait_, kWaitShown,
             "when another program is writing agent.ini (its lock file), wait up to SECONDS for "
             "it; without it the command is refused at once",
             waitNeeds(""));

    // Done once all commands have their options, because CLI11 lists options in the order they
    // were declared and setting the help flag again puts it last.
    for (const Command& command : commands_) {
        command.app->set_help_flag("-h,--help", kHelp)->group(kInformation);
    }
    app_.footer(kNotes);  // after the commands, which would take it on
}

CLI::App& ArgumentParser::addCommand(CliCommand command, const std::string& name,
                                     const std::string& operands, const std::string& description,
                                     const std::string& example) {
    // app_ owns the command and keeps it at a fixed address, so the reference returned and the
    // pointer in commands_ stay good as more commands are added.
    CLI::App& app = *app_.add_subcommand(name, description);
    // Every command collects its operands in the same operands_, since only one command can be
    // chosen. The type name is there for the help alone, which shows the form of the operands; the
    // number of them is checked later.
    app.add_option("operands", operands_)->type_name(operands);
    app.footer(example);
    // In the group of the command before it, unless given its own.
    if (!commands_.empty()) app.group(commands_.back().app->get_group());
    commands_.push_back({&app, command});
    return app;
}

void ArgumentParser::addFormats(CLI::App& app, const std::string& json, const std::string& csv,
                                Listed order) {
    const auto add = [&](bool asCsv) {
        return asCsv ? app.add_flag("--csv", line_.csv, csv)
                     : app.add_flag("--json", line_.json, json);
    };
    const bool csvFirst = order == Listed::csvFirst;
    // The option declared first is listed first. Giving both raises an ExcludesError, which
    // parse() passes over; by then both flags are set, and commandLine refuses the pair.
    CLI::Option* first = add(csvFirst);
    first->excludes(add(!csvFirst));
}

CLI::Option* ArgumentParser::addValue(CLI::App& app, const std::string& name, std::string& value,
                                      const std::string& shownAs, const std::string& description,
                                      const std::string& needs) {
    CLI::Option* option = app.add_option(name, value, description)->type_name(shownAs);
    // Keyed by the option itself and not by its name, because several commands have an option such
    // as -o with different needs. refuseValueless and refuseEmptyValues read the text from here.
    needs_[option] = needs;
    return option;
}

// Asked for by the program's --help or by the command's.
bool ArgumentParser::helpAsked() const {
    // Goes by the counts, not by an exception, so parse() can also ask after another error: in
    // "--help --printer" the missing value raises an error, but help was already counted and is
    // shown.
    const std::vector<CLI::App*> chosen = app_.get_subcommands();
    return app_.get_help_ptr()->count() > 0 ||
           (!chosen.empty() && chosen.front()->get_help_ptr()->count() > 0);
}

// An option that takes a value was given without it, in the words of that command's option.
void ArgumentParser::refuseValueless(const CLI::App& app, const std::string& name) const {
    // For a name the command does not have, the lookup gives a null pointer. That is no key of
    // needs_, so the general wording below is used. The same holds for options declared without
    // addValue.
    if (const auto needs = needs_.find(app.get_option_no_throw(name)); needs != needs_.end()) {
        badUsage(needs->second);
    }
    badUsage(name + " needs a value");
}

void ArgumentParser::refuseEmptyValues(const CLI::App& app) const {
    for (const CLI::Option* option : app.get_options()) {
        const auto needs = needs_.find(option);
        // CLI11 accepts an empty argument as a value, as in -o "". The count is tested before
        // back() because an option not given has no results. The last result is the one that
        // matters, since the last of repeated values is kept.
        if (needs != needs_.end() && option->count() > 0 && option->results().back().empty()) {
            badUsage(needs->second);
        }
    }
}

void ArgumentParser::refuseUnknownCommand(const std::string& name) const {
    const std::string refusal = "unknown command '" + name + "'";
    // The word of an option that only informs ("help", "version") means that option.
    for (const CLI::Option* option : app_.get_options()) {
        // Names are compared without dashes. --quiet is not in this group, so the word "quiet"
        // goes on to the search among the commands.
        if (option->get_group() == kInformation && option->check_lname(name)) {
            const std::string meant = "--" + name;
            badUsage(withSuggestions(refusal, std::vector<std::string_view>{meant}));
        }
    }
    std::vector<std::string> names;
    for (const Command& command : commands_) names.push_back(command.app->get_name());
    badUsage(suggested(refusal, name, names));
}

// The order of the steps decides which refusal is seen. Empty "--name=" forms are refused before
// CLI11 runs, and help comes before any complaint about leftovers. Leftovers of the program come
// before those of the command, and the values are converted last. Each refusal throws, so only the
// first fault is reported.
ParsedArguments ArgumentParser::parse(std::vector<std::string> arguments) {
    // A command that holds no operand yet would hand "--" back to the program; what follows it is
    // the command's operands, so it is taken off here.
    const auto mark = std::find(arguments.begin(), arguments.end(), "--");
    // Copied before the erase below, which ends the use of mark. Without a "--" the range is
    // empty. In "report seller -- -odd.net" the copy holds "-odd.net".
    std::vector<std::string> afterMark(mark == arguments.end() ? mark : mark + 1, arguments.end());
    arguments.erase(mark, arguments.end());
    // CLI11 would take the argument after "--printer=" for its value; the value is empty.
    for (const std::string& argument : arguments) {
        // More than 3 characters, so that a bare "--=", which names no option, is left to CLI11.
        // The refusal is in the words of the command when the first argument is one, otherwise in
        // those of the program.
        if (argument.size() > 3 && argument.starts_with("--") && argument.ends_with('=')) {
            const auto named = std::find_if(
                commands_.begin(), commands_.end(),
                [&](const Command& c) { return c.app->get_name() == arguments.front(); });
            refuseValueless(named == commands_.end() ? app_ : *named->app, optionName(argument));
        }
    }
    // The handlers for single kinds of error stand before the one for ParseError, their base
    // class, which would otherwise catch them all. Those with an empty body leave the matter to
    // the checks after the parse.
    try {
        // The parse function that takes a vector reads it from the back, so the arguments go in
        // reversed.
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app_.parse(reversed);
    } catch (const CLI::CallForHelp&) {
    } catch (const CLI::ArgumentMismatch&) {
        if (!helpAsked()) {
            const std::vector<CLI::App*> chosen = app_.get_subcommands();
            // The option is looked up by the last argument, in the chosen command if there is one
            // and otherwise in the program.
            refuseValueless(chosen.empty() ? app_ : *chosen.front(), optionName(arguments.back()));
        }
    } catch (const CLI::RequiredError&) {
        // What is missing is named by the checks below.
    } catch (const CLI::ExcludesError&) {
    } catch (const CLI::ParseError& error) {
        if (!helpAsked()) badUsage(error.what());
    }
    if (helpAsked()) {
        // CLI11 hands this call on to the chosen command, so "report --help" shows the help of
        // report and "--help" alone that of the program.
        parsed_.help = app_.help();
        return parsed_;
    }
    // Holds only what the program itself could not place; the leftovers of a command are asked for
    // separately below. A leftover with a dash is taken for an option, any other for a command.
    for (const std::string& extra : app_.remaining()) {
        if (extra.starts_with('-')) refuseUnknownOption(app_, extra, "");
        refuseUnknownCommand(extra);
    }
    const std::vector<CLI::App*> chosen = app_.get_subcommands();
    if (chosen.empty()) {
        // Words after "--" need a command to belong to, so without one the first of them is
        // refused as a command.
        if (!afterMark.empty()) refuseUnknownCommand(afterMark.front());
        refuseEmptyValues(app_);
        // parsed_.command stays unset here, which tells the caller that only options of the
        // program were given.
        return parsed_;
    }
    const CLI::App& command = *chosen.front();
    // Even a valid option of the program may not stand before a command: "--quiet report seller
    // a.net" is refused. A command was chosen, so there is at least one argument and front() is
    // valid.
    if (arguments.front() != command.get_name()) {
        badUsage("the command " + command.get_name() + " comes first, before '" +
                 arguments.front() + "'");
    }
    for (const std::string& extra : command.remaining()) {
        refuseUnknownOption(command, extra, " for " + command.get_name());
    }
    // CLI11 takes "-5" for an operand when no option is named so; before "--" it is an option.
    for (const std::string& operand : operands_) {
        // A lone "-" passes, as import takes it for the standard input.
        if (operand.size() > 1 && operand.front() == '-') {
            refuseUnknownOption(command, operand, " for " + command.get_name());
        }
    }
    refuseEmptyValues(command);
    std::vector<std::string> operands = operands_;
    // Added after the dash test above, so a file such as "-odd.net" can be given behind "--".
    // These operands follow the ones before the mark, in the order typed.
    operands.insert(operands.end(), afterMark.begin(), afterMark.end());
    parsed_.command = commandLine(command, std::move(operands));
    return parsed_;
}

CliArguments ArgumentParser::commandLine(const CLI::App& app, std::vector<std::string> operands) {
    // Starts from the flags and texts CLI11 has already stored, and leaves line_ itself as it was.
    // What follows fills in the values that need converting.
    CliArguments line = line_;
    const std::string& name = app.get_name();
    for (const Command& command : commands_) {
        // Found by address: app is the same object that addCommand entered in commands_.
        if (command.app == &app) line.command = command.command;
    }
    // The lookup gives null for a command that has no such option. The count tells an option not
    // given from one given as 0: without --extra extraCents stays unset, while "--extra 0" sets it
    // to 0. --wait is handled the same way.
    if (const CLI::Option* extra = app.get_option_no_throw("--extra");
        extra && extra->count() > 0) {
        line.extraCents = extraCents(extra_);
    }
    if (const CLI::Option* wait = app.get_option_no_throw("--wait"); wait && wait->count() > 0) {
        line.wait = waitMillis(wait_);
    }
    if (line.command == CliCommand::solve) {
        int given = 0;
        for (std::size_t i = 0; i < kGoals.size(); ++i) {
            // get_option throws for a name that was not declared, so this loop may run for solve
            // only.
            if (app.get_option(std::string(kGoals[i].name))->count() == 0) continue;
            ++given;
            line.goal = kGoals[i].goal;
            line.goalCents = amountCents(goals_[i], goalNeeds(kGoals[i].name, goals_[i]), true);
        }
        // Refuses no goal as well as several. With "--net 300000 --cash 5000" given is 2, and the
        // goal the loop stored last is not used.
        if (given != 1) badUsage("solve needs one goal: --net, --cash or --payment N");
        if (app.get_option("--round")->count() > 0) {
            line.roundCents = amountCents(round_, roundNeeds(round_), false);
            // amountCents already refuses a "-", but "0" and "0.00" are amounts to it. A multiple
            // of zero has no meaning, so zero is refused here in the same words.
            if (*line.roundCents == 0) badUsage(roundNeeds(round_));
        }
    }
    if (line.command == CliCommand::report) {
        if (operands.empty()) badUsage("report needs a report: seller, buyer, fha or schedule");
        // The first operand is the report and not a file, and is taken out before the files are
        // counted: "report seller smith.net" leaves smith.net alone.
        line.report = reportKind(operands.front());
        operands.erase(operands.begin());
    }
    line.files = std::move(operands);
    // For settings every operand is a NAME=VALUE entry. checkFileCount returns at once for this
    // command, so the emptied files are not counted.
    if (line.command == CliCommand::settings) line.entries = std::move(line.files);
    if (line.command == CliCommand::create || line.command == CliCommand::set ||
        line.command == CliCommand::sweep) {
        takeEntries(line, name);
    }
    // Comes before the tests of the output below, so a chart without a worksheet is refused for
    // the worksheet first. new relies on takeEntries having set its output already.
    checkFileCount(line, name);
    if (line.csv && line.json) badUsage(name + " takes --csv or --json, not both");
    if (line.command == CliCommand::chart && !chartFormatOf(line.output)) {
        badUsage("chart needs -o OUT, a file ending in .svg, .png or .pdf");
    }
    if (line.command == CliCommand::packet && chartFormatOf(line.output) != ChartFormat::pdf) {
        badUsage("packet needs -o OUT.pdf, a file ending in .pdf");
    }
    // Without --for, packetFor keeps the value copied from line_; for_ is converted only when the
    // option was given, since an empty name would be refused.
    if (const CLI::Option* party = app.get_option_no_throw("--for"); party && party->count() > 0) {
        line.packetFor = packetFor(for_);
    }
    return line;
}

}  // namespace closewrite
