/*
 * Runs a piece of work while a file's lock is held, and turns a lock that is not obtained into a
 * CliError before the work starts. One form takes a file name and passes it on as both path and
 * shown name; the other does the locking.
 */
#include "cli/locked_write.hpp"

#include "base/cp437.hpp"
#include "cli/cli_error.hpp"

namespace closewrite {

std::string inUseMessage(const std::string& fileName, const LockHolder& holder) {
    // What the lock file says is anyone's to write: shown as glyphs, never as terminal codes.
    const std::string host = holder.host.empty() ? "" : " on " + toUtf8(holder.host);
    return fileName + " is in use by " + toUtf8(holder.name) + host + " since " +
           clockTime(holder.since);
}

void whileLocked(const std::filesystem::path& path, const std::string& shownName,
                 const Settings& settings, std::chrono::milliseconds wait, const LockedWork& work) {
    const LockAttempt attempt = takeFileLockWithin(path, thisProgram(settings.agentName), wait);
    // Tested before taken(), so that a held file is refused with its holder's name and not as one
    // that cannot be locked.
    if (attempt.holder) throw CliError(kCliBadFile, inUseMessage(shownName, *attempt.holder));
    if (!attempt.taken()) {
        throw CliError(kCliNotWritten, shownName + ": cannot be locked, so nothing was written (" +
                                           attempt.failure + ")");
    }
    const FileLock& lock = attempt.lock;
    // The check refers to the lock inside `attempt`, so `work` must not keep it for use after this
    // call returns.
    work([&lock] { lock.checkStillHeld(); });
}

void whileLocked(const std::string& fileName, const Settings& settings,
                 std::chrono::milliseconds wait, const LockedWork& work) {
    whileLocked(std::filesystem::path(fileName), fileName, settings, wait, work);
}

}  // namespace closewrite
