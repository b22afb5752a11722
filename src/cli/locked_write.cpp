#include "cli/locked_write.hpp"

#include "base/cp437.hpp"
#include "cli/cli_error.hpp"

namespace closewrite {

std::string inUseMessage(const std::string& fileName, const LockHolder& holder) {
    return fileName + " is in use by " + toUtf8(holder.name) + " on " + holder.host + " since " +
           clockTime(holder.since);
}

void whileLocked(const std::string& fileName, const Settings& settings,
                 std::chrono::milliseconds wait, const std::function<void()>& work) {
    const LockAttempt attempt = takeFileLockWithin(fileName, thisProgram(settings.agentName), wait);
    if (attempt.holder) throw CliError(kCliBadFile, inUseMessage(fileName, *attempt.holder));
    work();
}

}  // namespace closewrite
