#include "cli/help_formatter.hpp"

#include <CLI/App.hpp>
#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

namespace closewrite {

namespace {

constexpr std::size_t kWidth = 78;
constexpr std::size_t kColumn = 18;  // where the descriptions of options and commands start

// The text in lines of at most kWidth columns, each after `indent` spaces; a newline in the text
// starts a new line, an empty one a blank line.
std::string wrapped(const std::string& text, std::size_t indent) {
    std::string out;
    std::size_t start = 0;
    // The bound is inclusive so that empty text, or the end after a final newline, still gives one
    // blank line; start then becomes size() + 1 and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::istringstream words(text.substr(start, end - start));
        std::string row;
        std::string word;
        while (words >> word) {
            // row already holds the indent, so kWidth bounds the whole line. A word too long for
            // it is not cut but gets its own line.
            if (!row.empty() && row.size() + 1 + word.size() > kWidth) {
                out += row + "\n";
                row.clear();
            }
            row += row.empty() ? std::string(indent, ' ') + word : " " + word;
        }
        out += row + "\n";
        start = end + 1;
    }
    return out;
}

// A usage after `lead` in lines of at most the terminal's 80 columns, broken between its parts
// (never inside brackets), each further line under the part after the first `names` (the
// program's and the command's names).
std::string usageLines(const std::string& lead, const std::string& usage, std::size_t names) {
    constexpr std::size_t kUsageWidth = 80;
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : usage) {
        if (c == ' ' && depth == 0) {
            if (!parts.back().empty()) parts.emplace_back();
            continue;
        }
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        parts.back() += c;
    }
    std::string line = lead;
    std::size_t indent = lead.size();
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i == std::min(names, parts.size() - 1)) indent = line.size() + (i > 0 ? 1 : 0);
        if (i > 0 && line.size() + 1 + parts[i].size() > kUsageWidth && line.size() > indent) {
            out += line + "\n";
            line = std::string(indent - 1, ' ');
        }
        line += (i > 0 ? " " : "") + parts[i];
    }
    return out + line + "\n";
}

std::string valueOf(const CLI::Option& option) {
    // A flag has no type name.
    return option.get_type_name().empty() ? "" : " " + option.get_type_name();
}

std::string optionForm(const CLI::Option& option) {
    const std::string name = option.get_lnames().empty() ? "-" + option.get_snames().front()
                                                         : "--" + option.get_lnames().front();
    return name + valueOf(option);
}

// A name and its description, on one line when the name leaves room.
std::string row(const std::string& name, const std::string& description) {
    std::string text = wrapped(description, kColumn);
    // A name of up to 16 characters replaces as many spaces of the indent, so the description
    // stays at its column with at least two spaces before it.
    if (name.size() + 2 <= kColumn) return text.replace(0, name.size(), name);
    return name + "\n" + text;
}

std::string optionRows(const CLI::App& app) {
    std::string rows;
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_positional()) continue;
        const auto& shortNames = option->get_snames();
        const auto& longNames = option->get_lnames();
        std::string name = "  ";
        if (shortNames.empty()) {
            // Four spaces stand in for "-x, ", so that the long names line up.
            name += "    ";
        } else {
            name += "-" + shortNames.front() + (longNames.empty() ? "" : ", ");
        }
        if (!longNames.empty()) name += "--" + longNames.front();
        rows += row(name + valueOf(*option), option->get_description());
    }
    return rows;
}

std::vector<const CLI::App*> commandsOf(const CLI::App& app) {
    // CLI11's call without a filter gives only the commands met in parsing; a filter that accepts
    // everything gives the declared ones.
    return app.get_subcommands([](const CLI::App*) { return true; });
}

// The program's commands, group by group in the order the groups first come.
std::string commandRows(const CLI::App& app) {
    std::vector<std::string> groups;
    for (const CLI::App* command : commandsOf(app)) {
        if (std::find(groups.begin(), groups.end(), command->get_group()) == groups.end()) {
            groups.push_back(command->get_group());
        }
    }
    std::string rows;
    for (const std::string& group : groups) {
        rows += "\n" + wrapped(group + ":", 0);
        for (const CLI::App* command : commandsOf(app)) {
            if (command->get_group() != group) continue;
            const std::string usage = synopsis(*command).substr(app.get_name().size() + 1);
            rows += usageLines("  ", usage, 1) + wrapped(command->get_description(), kColumn);
        }
    }
    return rows;
}

}  // namespace

std::string synopsis(const CLI::App& app) {
    std::string text = app.get_name();
    if (app.get_parent() != nullptr) text = app.get_parent()->get_name() + " " + text;
    std::set<const CLI::Option*> shown;
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_group() == kInformation || shown.contains(option)) continue;
        if (option->get_positional()) {
            // A command without operands has none to show.
            if (!option->get_type_name().empty()) text += " " + option->get_type_name();
            continue;
        }
        std::string form = optionForm(*option);
        // Options that exclude each other share one bracket, as in "[--a | --b]". CLI11 records
        // the exclusion on both sides, so the partners go into shown to keep them from coming
        // again.
        for (const CLI::Option* other : option->get_excludes()) {
            form += " | " + optionForm(*other);
            shown.insert(other);
        }
        text += option->get_required() ? " " + form : " [" + form + "]";
    }
    return text;
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const {
    const std::vector<const CLI::App*> commands = commandsOf(*app);
    const std::size_t names = app->get_parent() != nullptr ? 2 : 1;
    std::string text = usageLines("Usage: ", synopsis(*app), names);
    for (const CLI::App* command : commands) text += usageLines("       ", synopsis(*command), 2);
    text += "\n" + wrapped(app->get_description(), 0) + "\nOptions:\n" + optionRows(*app);
    if (app->get_parent() != nullptr) return text + "\nExample:\n  " + app->get_footer() + "\n";
    text += commandRows(*app) + "\nExamples:\n";
    for (const CLI::App* command : commands) text += "  " + command->get_footer() + "\n";
    return text + "\n" + wrapped(app->get_footer(), 0);
}

}  // namespace closewrite
