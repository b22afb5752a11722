/*
 * Reads the agent's files, worksheets and JSON input for the commands, and turns each fault found
 * into a CliError that names its source. A worksheet passes through three steps: its bytes are
 * read, parsed into a record with a list of faults, and recalculated. readSavedWorksheet stops
 * after the second, openSavedWorksheet goes through all three, and savedAndOpened starts from a
 * record in memory and makes the same trip through the file's text without touching a file. The
 * last functions guard against writing over an input.
 */
#include "cli/saved_worksheet.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "cli/cli_error.hpp"
#include "cli/nearest_names.hpp"
#include "model/net_sheet_format.hpp"
#include "model/recalculate.hpp"
#include "model/settings_file.hpp"
#include "model/title_rates_file.hpp"

namespace closewrite {

namespace {

[[noreturn]] void badFile(const std::string& fileName, const std::string& why) {
    throw CliError(kCliBadFile, fileName + ": " + why);
}

std::string readAgentFile(const FileSystem& files, const char* name) {
    try {
        return files.readFile(name);
    } catch (const Failure& failure) {
        throw CliError(kCliBadFile,
                       std::string(name) + ": cannot be read (" + failure.what() + ")");
    }
}

// For a worksheet that is not there: the files of its folder the name may mean, as the screen's
// dialogs take a name, without its ending or in another case ("willow" for willow.net).
std::vector<std::string> meantWorksheets(const std::string& fileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The link itself is looked at, not its target, so a dangling link counts as present and gets
    // no suggestions. Names are offered only for a file that is plainly absent; one that cannot be
    // examined gives none either.
    if (fs::symlink_status(fileName, error).type() != fs::file_type::not_found) return {};
    const fs::path path(fileName);
    const std::string typed = upperCase(path.filename().string());
    std::vector<std::string> meant;
    // A bare name has an empty parent path, which is no directory to open, so "." stands in for
    // it. The error code forms are used throughout: a folder that cannot be listed just ends the
    // search, and the first failure to read the worksheet is still the one reported.
    fs::directory_iterator item(path.parent_path().empty() ? "." : path.parent_path(), error);
    for (; !error && item != fs::directory_iterator(); item.increment(error)) {
        const std::string name = item->path().filename().string();
        const std::string upper = upperCase(name);
        std::error_code notFile;
        // Both sides are in upper case, so "willow" matches "Willow.net" through "WILLOW.NET" and
        // "WILLOW.NET" matches it directly. A folder of that name is passed over.
        if ((upper == typed || upper == typed + ".NET") && item->is_regular_file(notFile)) {
            meant.push_back((path.parent_path() / name).string());
        }
    }
    // Directory order is unspecified, so sorting comes before the cut to three; otherwise the
    // names offered could differ from run to run.
    std::sort(meant.begin(), meant.end());
    constexpr std::size_t kMostMeant = 3;
    if (meant.size() > kMostMeant) meant.resize(kMostMeant);
    return meant;
}

// A worksheet file saved a moment ago on another machine of a file server may reach this one
// short at first: it is read again for a while until whole.
std::string readWorksheetBytes(const std::string& fileName) {
    try {
        return readSettledFile(fileName,
                               [](const std::string& bytes) { return !netSheetCutShort(bytes); });
    } catch (const Failure& failure) {
        const std::vector<std::string> meant = meantWorksheets(fileName);
        // These are views into the strings of `meant`, which must stay alive and unchanged until
        // the message is built.
        const std::vector<std::string_view> names(meant.begin(), meant.end());
        throw CliError(kCliBadFile, withSuggestions(failure.what(), names));
    }
}

std::string readFileBytes(const std::string& fileName) {
    try {
        return readRegularFile(fileName);
    } catch (const Failure& failure) {
        throw CliError(kCliBadFile, failure.what());
    }
}

std::string faultText(const NetSheetFault& fault) {
    const std::string line = "line " + std::to_string(fault.line);
    return fault.kind == FailureKind::overflow ? line + " holds a number too large"
                                               : line + " is incomplete";
}

// Call this before using the parsed record. The empty file is tested first so that it gets its own
// message whatever faults were listed. Otherwise the first fault is spelled out and the rest are
// counted: three faults give the first one's line and "(and 2 more lines)".
void checkWhole(const std::string& fileName, const std::string& bytes,
                const std::vector<NetSheetFault>& faults) {
    if (bytes.empty()) badFile(fileName, "is empty, not a worksheet file");
    if (faults.empty()) return;
    std::string why = "damaged worksheet file: " + faultText(faults.front());
    if (faults.size() > 1) why += " (and " + std::to_string(faults.size() - 1) + " more lines)";
    badFile(fileName, why);
}

}  // namespace

std::optional<Settings> readSettingsFile(const FileSystem& files) {
    if (!files.fileExists("agent.ini")) return std::nullopt;
    Settings settings;
    const std::string fault = readSettingsText(readAgentFile(files, "agent.ini"), settings);
    if (!fault.empty()) badFile("agent.ini", "damaged settings file: " + fault);
    return settings;
}

AgentSetup readAgentSetup(const FileSystem& files) {
    AgentSetup setup;
    // A missing agent.ini leaves the default settings, while a damaged one has already raised
    // CliError by now.
    setup.settings = readSettingsFile(files).value_or(Settings{});
    if (files.fileExists("PTITLE.DST")) {
        const std::string fault =
            readTitleRatesText(readAgentFile(files, "PTITLE.DST"), setup.titleRates);
        if (!fault.empty()) badFile("PTITLE.DST", "damaged title rates file: " + fault);
    }
    return setup;
}

Worksheet readSavedWorksheet(const std::string& fileName) {
    const std::string bytes = readWorksheetBytes(fileName);
    Worksheet worksheet;
    // The record is filled while the faults are collected, so a damaged file leaves it partly
    // read; checkWhole throws before it can be returned.
    checkWhole(fileName, bytes, readNetSheetText(bytes, worksheet));
    return worksheet;
}

// The descriptor is used only for the name "-"; any other name is read as a regular file.
std::string readJsonFile(const std::string& fileName, int standardInput) {
    if (fileName != kStandardInputName) return readFileBytes(fileName);
    try {
        return readStandardInput(standardInput);
    } catch (const Failure& failure) {
        throw CliError(kCliBadFile, failure.what());
    }
}

std::string jsonSourceName(const std::string& fileName) {
    return fileName == kStandardInputName ? "standard input" : fileName;
}

Worksheet openSavedWorksheet(const std::string& fileName, const TitleRateTable& rates) {
    return openedWorksheet(readSavedWorksheet(fileName), fileName, rates);
}

Worksheet openedWorksheet(Worksheet worksheet, const std::string& fileName,
                          const TitleRateTable& rates) {
    std::string failed;
    // Failures arrive through the callback, which may run more than once; only the first is kept
    // and it is raised after the recalculation ends. The worksheet is a copy of the caller's, so a
    // refusal leaves the original as it was.
    recalculateWorksheet(worksheet, rates, [&](const Failure& failure) {
        if (failed.empty()) failed = failure.what();
    });
    if (!failed.empty()) badFile(fileName, "a figure cannot be worked out (" + failed + ")");
    return worksheet;
}

Worksheet savedAndOpened(const Worksheet& worksheet, const std::string& fileName,
                         const TitleRateTable& rates) {
    // The record is written to text and parsed back so that its numbers lose the same digits a
    // saved file would lose. Recalculating the original instead could give figures that differ
    // from those of the reopened file.
    const std::string bytes = netSheetText(worksheet);
    Worksheet saved;
    checkWhole(fileName, bytes, readNetSheetText(bytes, saved));
    return openedWorksheet(std::move(saved), fileName, rates);
}

bool isSameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    // Device and inode together identify a file, so hard links and differently spelled paths match
    // as well. The && chain compares them only once both calls have filled their structures.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void refuseOutputOverInput(const std::string& output, const std::string& input) {
    if (isSameFile(output, input)) {
        throw CliError(kCliBadUsage, output + ": is the file being read (" + input +
                                         "); writing it would spoil it, so nothing was written");
    }
}

}  // namespace closewrite
