/*
 * Shows the agent's settings as text and changes them from entries given on the command line. A
 * change parses all its entries before taking the lock, so a bad one is refused with nothing
 * written; reading the old settings, merging and writing then happen under that one lock. Values
 * given by the user go through strict checks that raise kCliBadUsage, while a failed write becomes
 * kCliNotWritten.
 */
#include "cli/settings_command.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "base/number_text.hpp"
#include "cli/cli_error.hpp"
#include "cli/locked_write.hpp"
#include "cli/saved_worksheet.hpp"
#include "cli/worksheet_commands.hpp"
#include "model/apply_entry.hpp"
#include "model/settings.hpp"
#include "screens/setup/setup_files.hpp"

namespace closewrite {

namespace {

// Part of the refusal of an unknown name; keep it in step with the names changeSettings compares.
constexpr const char* kSettingsNamed = "the settings are monochrome, printerType and agentName";

[[noreturn]] void badUsage(const std::string& message) {
    throw CliError(kCliBadUsage, message);
}

std::string printerText(float printerType) {
    switch (printerModel(printerType)) {
        case PrinterModel::epsonLq2500:
            return "Epson LQ-2500";
        case PrinterModel::ibmProprinter:
            return "IBM Proprinter";
        case PrinterModel::laserJet:
            return "LaserJet";
        case PrinterModel::other:
            break;
    }
    return "no printer set-up (0 Epson LQ-2500, 1 IBM Proprinter, 2 LaserJet)";
}

// The strict check comes before parseNumber, so text that does not read as a number is refused
// here and never stored as whatever parseNumber would make of it.
float strictSetting(const FieldEntry& entry) {
    if (!readsStrictly(entry.value)) {
        badUsage(entry.field + ": \"" + entry.value + "\" is not a number");
    }
    return parseNumber(entry.value);
}

// Returns the name as worksheetText converted it, not the text typed. Characters the settings file
// could not give back are tested first, because they have a message of their own; any other
// refusal is reported as a character missing from CP437.
std::string agentNameOf(const std::string& value) {
    WorksheetText name = worksheetText(value);
    if (name.unstorable) {
        badUsage(
            "agentName may not hold a double quote, CR, LF or NUL: the settings file could "
            "not give it back");
    }
    if (!name.refusal.empty()) badUsage("agentName holds a character that CP437 lacks");
    return std::move(name.text);
}

}  // namespace

std::string settingsText(const FileSystem& files) {
    // Kept as an optional so that a missing file can be told from one that holds the default
    // values; only the missing one gets the extra first line.
    const std::optional<Settings> read = readSettingsFile(files);
    const Settings settings = read.value_or(Settings{});
    std::string text = read ? "" : "No agent.ini here: the defaults.\n";
    // The stored number is printed beside its meaning. Any value above 0 reads as monochrome, so 0
    // and negative numbers are both colour.
    text += "Display mode (monochrome)   " + numberText(settings.monochrome) + ": " +
            (settings.monochrome > 0 ? "monochrome" : "colour") + "\n";
    text += "Printer type (printerType)  " + numberText(settings.printerType) + ": " +
            printerText(settings.printerType) + "\n";
    text += "Agent name (agentName)      \"" + toUtf8(settings.agentName) + "\"\n";
    return text;
}

void changeSettings(const FileSystem& files, const std::vector<std::string>& entries,
                    std::chrono::milliseconds wait) {
    // Empty means "not given", which a plain number could not express, since 0 is a valid value.
    std::optional<float> monochrome, printerType;
    std::optional<std::string> agentName;
    // A setting named twice takes its last value: monochrome given as 0 and then as 1 ends as 1.
    // With no entries at all the file is still rewritten with the settings it holds, or with the
    // defaults.
    for (const std::string& argument : entries) {
        const FieldEntry entry = parseFieldEntry(argument);
        if (entry.field == "monochrome") {
            monochrome = strictSetting(entry);
        } else if (entry.field == "printerType") {
            printerType = strictSetting(entry);
        } else if (entry.field == "agentName") {
            agentName = agentNameOf(entry.value);
        } else {
            badUsage("no setting is named " + entry.field + ": " + kSettingsNamed);
        }
    }
    // Read and written under the file's lock, so that two writers at once take turns.
    whileLocked(files.pathOf("AGENT.INI"), "agent.ini", Settings{}, wait,
                [&](const auto& stillLocked) {
                    // Starts from the defaults. When all three settings are given they replace
                    // every value here, so even a damaged agent.ini can be overwritten; with
                    // fewer, the damage raises CliError and nothing is written.
                    Settings settings;
                    // The file is read only for what the entries leave as it is.
                    if (!monochrome || !printerType || !agentName) {
                        settings = readSettingsFile(files).value_or(Settings{});
                    }
                    if (monochrome) settings.monochrome = *monochrome;
                    if (printerType) settings.printerType = *printerType;
                    if (agentName) settings.agentName = *agentName;
                    try {
                        // The lock check is handed on to the writer, which is how a lock lost
                        // since the read can still stop the write.
                        writeSettingsFile(files, settings, stillLocked);
                    } catch (const Failure& failure) {
                        throw CliError(kCliNotWritten, "agent.ini: cannot be written (" +
                                                           std::string(failure.what()) + ")");
                    }
                });
}

}  // namespace closewrite
