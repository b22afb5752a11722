#pragma once

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace closewrite {

// Who holds a file: the line of its lock file.
struct LockHolder {
    std::string name;  // the agent's name, as the program holds text (CP437)
    std::string host;
    long pid = 0;
    std::int64_t since = 0;  // when the lock was taken, in seconds since 1970 (UTC)
};

// This program as a holder: the agent's name (blanks around it dropped; the login name when the
// set-up holds none, or only its default), the host name, the process id and the time now.
LockHolder thisProgram(std::string_view agentName);

// The lock line: "NAME",HOST,PID,YYYY-MM-DDTHH:MM:SSZ and CR LF. A double quote in the name is
// left out.
std::string lockLine(const LockHolder& holder);
// The holder a lock line names; nullopt for anything else.
std::optional<LockHolder> readLockLine(std::string_view line);
// The time a lock was taken as the clock of this machine shows it, HH:MM.
std::string clockTime(std::int64_t since);

// How long a lock of another host stays good without being touched.
inline constexpr std::chrono::minutes kLockLifeElsewhere{5};
// Whether a lock's holder is gone: on this host when its process no longer exists, on another
// when the lock has not been touched for kLockLifeElsewhere.
bool holderIsGone(const LockHolder& holder, std::chrono::system_clock::time_point touched,
                  std::string_view thisHost, std::chrono::system_clock::time_point now);

// The lock file of a file: ".NAME.lock" beside the file its path leads to through symbolic links,
// so that every name of one file has one lock. It never matches "*.net".
std::filesystem::path lockPathFor(const std::filesystem::path& file);

// A lock file this program made; it goes when the lock is released or destroyed (only while the
// lock file still is the one it made).
class FileLock {
  public:
    FileLock() = default;
    FileLock(std::filesystem::path path, std::string line, dev_t device, ino_t inode);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { release(); }

    bool held() const { return !path_.empty(); }
    // The lock file; empty when nothing is held.
    const std::filesystem::path& path() const { return path_; }
    // Whether the lock file is still the one this program made (a program on another host may
    // have taken it over after five minutes without a touch).
    bool stillHeld() const;
    // Marks the lock as alive for programs on other hosts; puts it back should it have gone. A
    // lock another program has taken over meanwhile is given up.
    void touch();
    void release();

  private:
    std::filesystem::path path_;
    std::string line_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// What an attempt to lock a file gave.
struct LockAttempt {
    FileLock lock;                     // held when it was taken
    std::optional<LockHolder> holder;  // the living holder when another program has it
    // Neither: the lock cannot be made there (a folder that may not be written, say); the write
    // that follows meets the same refusal.
    bool taken() const { return lock.held(); }
};

// Takes the lock of a file, created whole and exclusively beside it; a lock whose holder is gone
// (holderIsGone), or that cannot be read as a lock, is taken over without a question.
LockAttempt takeFileLock(const std::filesystem::path& file, const LockHolder& me);
// The same, trying again until the lock is taken or `wait` has passed.
LockAttempt takeFileLockWithin(const std::filesystem::path& file, const LockHolder& me,
                               std::chrono::milliseconds wait);

}  // namespace closewrite
