#pragma once

#include <sys/types.h>
#include <chrono>
#include <cstddef>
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
    // Random letters of the one lock this is, so that a program can tell its own lock from any
    // other (a copy of its line, a file server's stale view) by reading it back.
    std::string token;
};

// This program as a holder: the agent's name (blanks around it dropped; the login name when the
// set-up holds none, or only its default), the host name, the process id and the time now.
LockHolder thisProgram(std::string_view agentName);

// The lock line: "NAME",HOST,PID,YYYY-MM-DDTHH:MM:SSZ,TOKEN and CR LF. A double quote, CR or LF
// in the name is left out, and so is a comma, double quote, CR or LF in the host; the name is
// cut to kLongestLockName bytes, so that a line is short whatever the agent is called.
inline constexpr std::size_t kLongestLockName = 160;
std::string lockLine(const LockHolder& holder);
// The holder a lock line names (with or without a token, as earlier programs wrote it); nullopt
// for anything else.
std::optional<LockHolder> readLockLine(std::string_view line);
// A lock file longer than this holds no lock line.
inline constexpr std::size_t kLongestLockFile = 4096;
// The time a lock was taken as the clock of this machine shows it, HH:MM.
std::string clockTime(std::int64_t since);

// How long a lock of another host stays good without being touched.
inline constexpr std::chrono::minutes kLockLifeElsewhere{5};
// How long a lock file that holds no lock line (empty, or still being written by a program that
// could not make it whole at once) counts as held.
inline constexpr std::chrono::seconds kLockSettleTime{10};
// Whether a lock's holder is gone: on this host when its process no longer exists (or its pid
// is none the system can have), on another when the lock's time of touch lies
// kLockLifeElsewhere or more from now, before or after.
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
    FileLock(std::filesystem::path path, std::string line);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { release(); }

    bool held() const { return !path_.empty(); }
    // The lock file; empty when nothing is held.
    const std::filesystem::path& path() const { return path_; }
    // Whether the lock file still holds this program's line (a program on another host may
    // have taken it over after five minutes without a touch).
    bool stillHeld() const;
    // For the write the lock keeps: raises Failure, naming who has the lock now, unless it is
    // still held, checked just before the new content is put in place.
    void checkStillHeld() const;
    // Marks the lock as alive for programs on other hosts; puts it back should it have gone. A
    // lock another program has taken over meanwhile is given up.
    void touch();
    void release();

  private:
    std::filesystem::path path_;
    std::string line_;
};

// What an attempt to lock a file gave.
struct LockAttempt {
    FileLock lock;                     // held when it was taken
    std::optional<LockHolder> holder;  // the living holder when another program has it
    // Neither: why the lock cannot be made there (a folder that may not be written, a file
    // system that cannot make a file exclusively). Nothing may be written then.
    std::string failure;
    bool taken() const { return lock.held(); }
};

// Takes the lock of a file, created whole and exclusively beside it and read back; a lock whose
// holder is gone (holderIsGone), or that holds no lock line and is older than kLockSettleTime, is
// taken over without a question: of any number of programs taking one over at once, one gets
// it. A folder or anything else in the lock's place that is no file counts as held and is left
// alone.
LockAttempt takeFileLock(const std::filesystem::path& file, const LockHolder& me);
// The same, trying again until the lock is taken or `wait` has passed.
LockAttempt takeFileLockWithin(const std::filesystem::path& file, const LockHolder& me,
                               std::chrono::milliseconds wait);

}  // namespace closewrite
