#include "screens/setup/setup_files.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "model/settings_file.hpp"
#include "model/title_rates_file.hpp"
#include "platform/file_lock.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

// How long the set-up waits for another writer of its files.
constexpr std::chrono::seconds kSetupFileWait{5};

// The lock of one of the set-up's files, taken as the agent of the settings; Failure naming the
// holder when another program keeps it past kSetupFileWait, or saying why it cannot be made.
FileLock setupFileLock(const FileSystem& files, std::string_view name,
                       const std::string& agentName) {
    const std::filesystem::path path = files.pathOf(name);
    LockAttempt attempt = takeFileLockWithin(path, thisProgram(agentName), kSetupFileWait);
    if (attempt.holder) {
        throw Failure(FailureKind::other, path.string() + ": is in use by " +
                                              toUtf8(attempt.holder->name) + " on " +
                                              toUtf8(attempt.holder->host));
    }
    if (!attempt.taken()) throw Failure(FailureKind::other, attempt.failure);
    return std::move(attempt.lock);
}

// A set-up file's content; nullopt when there is none. Any other failure to read it is raised.
std::optional<std::string> currentContent(const FileSystem& files, std::string_view name) {
    try {
        return files.readFile(name);
    } catch (const Failure& failure) {
        if (failure.kind() == FailureKind::fileNotFound) return std::nullopt;
        throw;
    }
}

}  // namespace

void writeSettingsFile(const FileSystem& files, const Settings& settings,
                       const BeforePutInPlace& beforePutInPlace) {
    files.writeFile("AGENT.INI", settingsFileText(settings), beforePutInPlace);
}

void saveSettingChange(Ui& ui, const FileSystem& files, Settings& settings,
                       const SettingChange& change) {
    change(settings);
    runStep(ui, [&] {
        const FileLock lock = setupFileLock(files, "AGENT.INI", settings.agentName);
        Settings written = settings;
        if (const std::optional<std::string> now = currentContent(files, "AGENT.INI")) {
            readSettingsText(*now, written);
        }
        change(written);
        writeSettingsFile(files, written, [&lock] { lock.checkStillHeld(); });
        settings.agentName = written.agentName;
    });
}

void refreshAgentName(const FileSystem& files, Settings& settings) {
    try {
        Settings now;
        if (readSettingsText(files.readFile("agent.ini"), now).empty()) {
            settings.agentName = now.agentName;
        }
    } catch (const Failure&) {
        // missing, or nothing this program can read: the name stays
    }
}

void readTitleRatesFile(Ui& ui, FileSystem& files, TitleRateTable& rates) {
    runStep(ui, [&] {
        // Reading into a separate table leaves the caller's rates untouched when the file cannot
        // be read or parsed.
        TitleRateTable read;
        readTitleRatesText(files.readFile("PTITLE.DST"), read);
        rates = read;
    });
}

void loadTitleRates(Ui& ui, FileSystem& files, TitleRateTable& rates) {
    // Defaults are written only when no file exists: one that is there but fails to read is
    // reported and not overwritten.
    if (files.fileExists("ptitle.dst")) {
        readTitleRatesFile(ui, files, rates);
        return;
    }
    rates = TitleRateTable{};
    ui.console.printAt(23, 20, "RUN SYSEM SET UP TO CHANGE DEFAULT SETTINGS ");
    ui.console.pause(3);
    saveTitleRates(ui, files, rates);
}

void saveTitleRates(Ui& ui, FileSystem& files, const TitleRateTable& rates) {
    runStep(ui, [&] {
        const FileLock lock = setupFileLock(files, "PTITLE.DST", "");
        files.writeFile("PTITLE.DST", titleRatesFileText(rates),
                        [&lock] { lock.checkStillHeld(); });
    });
}

}  // namespace closewrite
