/*
 * Runs work on a file under its lock, or refuses with the name of whoever holds it. The overload
 * for a plain file name passes it on as both the path and the shown name.
 */
#include "cli/locked_write.hpp"

#include "base/cp437.hpp"
#include "cli/cli_error.hpp"

namespace closewrite {

std::string inUseMessage(const std::string& fileName, const LockHolder& holder) {
    return fileName + " is in use by " + toUtf8(holder.name) + " on " + holder.host + " since " +
           clockTime(holder.since);
}

void whileLocked(const std::filesystem::path& path, const std::string& shownName,
                 const Settings& settings, std::chrono::milliseconds wait,
                 const std::function<void()>& work) {
    const LockAttempt attempt = takeFileLockWithin(path, thisProgram(settings.agentName), wait);
    // A holder in the result means the lock was not obtained, so this must come before work;
    // attempt stays in scope until work has ended.
    if (attempt.holder) throw CliError(kCliBadFile, inUseMessage(shownName, *attempt.holder));
    work();
}

void whileLocked(const std::string& fileName, const Settings& settings,
                 std::chrono::milliseconds wait, const std::function<void()>& work) {
    whileLocked(std::filesystem::path(fileName), fileName, settings, wait, work);
}

}  // namespace closewrite
