#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "model/settings.hpp"
#include "platform/file_lock.hpp"
#include "platform/file_system.hpp"

namespace closewrite {

// What a command that finds a file held is told: "x.net is in use by Pat Agent on office-2 since
// 14:02" (the holder's name in UTF-8, the time of this machine's clock).
std::string inUseMessage(const std::string& fileName, const LockHolder& holder);

// Runs `work`, which writes the file (and may read it first), holding the file's lock, taken as
// the agent of the settings; it goes when `work` ends, whichever way. `work` is given the check
// its write makes just before it puts the new content in place, which refuses it should the
// lock have been lost meanwhile. A file another living program holds is refused with CliError
// (kCliBadFile) naming the holder, unless it lets go within `wait`. Where no lock can be made (a
// folder that may not be written, a file system that cannot keep machines apart), nothing runs:
// CliError (kCliNotWritten) saying why.
using LockedWork = std::function<void(const BeforePutInPlace& stillLocked)>;
void whileLocked(const std::string& fileName, const Settings& settings,
                 std::chrono::milliseconds wait, const LockedWork& work);
// The same for a file at a path, named in the refusal as `shownName`.
void whileLocked(const std::filesystem::path& path, const std::string& shownName,
                 const Settings& settings, std::chrono::milliseconds wait, const LockedWork& work);

}  // namespace closewrite
