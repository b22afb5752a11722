#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <random>
#include <thread>

#include "base/failure.hpp"
#include "platform/file_system.hpp"

namespace closewrite {
namespace fs = std::filesystem;

namespace {

// The name the set-up gives when it holds none.
constexpr std::string_view kUnsetAgentName = "** ? **";
// A lock line is short; anything longer is no lock.
constexpr std::size_t kLongestLockLine = 512;

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string loginName() {
    if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_name[0] != 0) {
        return user->pw_name;
    }
    return "user " + std::to_string(::geteuid());
}

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "localhost";
    return name;
}

std::int64_t secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct LockFile {
    std::string bytes;
    struct stat info {};
};

// The lock file as it is, read through one descriptor; nullopt when there is none.
std::optional<LockFile> readLockFile(const fs::path& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        // Not a lock this program can read (a link, no permission, ...): counted as gone, so
        // that it is moved away.
        LockFile unreadable;
        ::lstat(path.c_str(), &unreadable.info);
        return unreadable;
    }
    LockFile file;
    ::fstat(fd, &file.info);
    if (S_ISREG(file.info.st_mode)) {
        char buffer[kLongestLockLine + 1];
        ssize_t n;
        do {
            n = ::read(fd, buffer, sizeof buffer);
        } while (n < 0 && errno == EINTR);
        if (n > 0) file.bytes.assign(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return file;
}

bool sameLockFile(const struct stat& a, dev_t device, ino_t inode) {
    return a.st_dev == device && a.st_ino == inode;
}

std::chrono::system_clock::time_point touchedAt(const struct stat& info) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_mtim.tv_sec) +
            std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
}

// Moves a lock whose holder is gone out of the way, in one step that no other program taking it
// over at the same time can also do: the lock is renamed to a name of this program's own, and
// only when what was moved is the very file judged (the same file, the same line) does it go.
// Had another program put its fresh lock there in between, that lock is put back.
void moveAwayLeftLock(const fs::path& path, const LockFile& judged) {
    const fs::path away = uniqueNameBeside(path);
    if (::rename(path.c_str(), away.c_str()) != 0) return;
    const auto moved = readLockFile(away);
    if (moved && sameLockFile(moved->info, judged.info.st_dev, judged.info.st_ino) &&
        moved->bytes == judged.bytes) {
        ::unlink(away.c_str());
        return;
    }
    // Not the one judged: back where it was, unless a lock is there again already.
    if (::link(away.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        ::rename(away.c_str(), path.c_str());
        return;
    }
    ::unlink(away.c_str());
}

}  // namespace

LockHolder thisProgram(std::string_view agentName) {
    LockHolder me;
    me.name = trimmed(agentName);
    if (me.name.empty() || me.name == kUnsetAgentName) me.name = loginName();
    me.host = hostName();
    me.pid = static_cast<long>(::getpid());
    me.since = secondsNow();
    return me;
}

std::string lockLine(const LockHolder& holder) {
    std::string name;
    for (const char c : holder.name) {
        if (c != '"' && c != '\r' && c != '\n') name += c;
    }
    const std::time_t since = static_cast<std::time_t>(holder.since);
    std::tm utc{};
    ::gmtime_r(&since, &utc);
    char time[32];
    std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return "\"" + name + "\"," + holder.host + "," + std::to_string(holder.pid) + "," + time +
           "\r\n";
}

std::optional<LockHolder> readLockLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.size() < 2 || line.front() != '"') return std::nullopt;
    const std::size_t close = line.find('"', 1);
    if (close == std::string_view::npos || close + 1 >= line.size() || line[close + 1] != ',') {
        return std::nullopt;
    }
    LockHolder holder;
    holder.name = std::string(line.substr(1, close - 1));
    std::string_view rest = line.substr(close + 2);
    const std::size_t hostEnd = rest.find(',');
    if (hostEnd == 0 || hostEnd == std::string_view::npos) return std::nullopt;
    holder.host = std::string(rest.substr(0, hostEnd));
    rest.remove_prefix(hostEnd + 1);
    const std::size_t pidEnd = rest.find(',');
    if (pidEnd == std::string_view::npos) return std::nullopt;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + pidEnd, holder.pid);
    if (error != std::errc() || end != rest.data() + pidEnd || holder.pid <= 0) {
        return std::nullopt;
    }
    const std::string time(rest.substr(pidEnd + 1));
    std::tm utc{};
    const char* parsed = ::strptime(time.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    if (parsed == nullptr || *parsed != 0) return std::nullopt;
    holder.since = static_cast<std::int64_t>(::timegm(&utc));
    return holder;
}

std::string clockTime(std::int64_t since) {
    const std::time_t time = static_cast<std::time_t>(since);
    std::tm local{};
    ::localtime_r(&time, &local);
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

bool holderIsGone(const LockHolder& holder, std::chrono::system_clock::time_point touched,
                  std::string_view thisHost, std::chrono::system_clock::time_point now) {
    if (holder.host == thisHost) {
        return ::kill(static_cast<pid_t>(holder.pid), 0) != 0 && errno == ESRCH;
    }
    return now - touched >= kLockLifeElsewhere;
}

fs::path lockPathFor(const fs::path& file) {
    const fs::path target = linkTarget(file);
    return target.parent_path() / ("." + target.filename().string() + ".lock");
}

FileLock::FileLock(fs::path path, std::string line, dev_t device, ino_t inode)
    : path_(std::move(path)), line_(std::move(line)), device_(device), inode_(inode) {}

FileLock::FileLock(FileLock&& other) noexcept
    : path_(std::move(other.path_)),
      line_(std::move(other.line_)),
      device_(other.device_),
      inode_(other.inode_) {
    other.path_.clear();
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        line_ = std::move(other.line_);
        device_ = other.device_;
        inode_ = other.inode_;
        other.path_.clear();
    }
    return *this;
}

bool FileLock::stillHeld() const {
    if (!held()) return false;
    const auto now = readLockFile(path_);
    return now && sameLockFile(now->info, device_, inode_) && now->bytes == line_;
}

void FileLock::touch() {
    if (!held()) return;
    const auto now = readLockFile(path_);
    if (!now) {
        // Gone from under it (a hand that cleaned the folder): made again.
        try {
            if (createWholeFile(path_, line_)) {
                struct stat info {};
                if (::stat(path_.c_str(), &info) == 0) {
                    device_ = info.st_dev;
                    inode_ = info.st_ino;
                }
            }
        } catch (const Failure&) {
        }
        return;
    }
    if (!sameLockFile(now->info, device_, inode_) || now->bytes != line_) {
        path_.clear();  // another program's now
        return;
    }
    ::utimensat(AT_FDCWD, path_.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}

void FileLock::release() {
    if (!held()) return;
    if (stillHeld()) ::unlink(path_.c_str());
    path_.clear();
}

LockAttempt takeFileLock(const fs::path& file, const LockHolder& me) {
    const fs::path path = lockPathFor(file);
    const std::string line = lockLine(me);
    LockAttempt attempt;
    // A lock moved away as left behind may be followed by another program's at once; a few
    // rounds settle who has it.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        bool made = false;
        try {
            made = createWholeFile(path, line);
        } catch (const Failure&) {
            return attempt;  // no lock can be made there
        }
        if (made) {
            struct stat info {};
            if (::stat(path.c_str(), &info) == 0) {
                attempt.lock = FileLock(path, line, info.st_dev, info.st_ino);
            }
            return attempt;
        }
        const auto there = readLockFile(path);
        if (!there) continue;  // released meanwhile
        const auto holder = readLockLine(there->bytes);
        if (holder && !holderIsGone(*holder, touchedAt(there->info), me.host,
                                    std::chrono::system_clock::now())) {
            attempt.holder = holder;
            return attempt;
        }
        moveAwayLeftLock(path, *there);
    }
    // Taken over and over by others: held, by whoever has it now.
    if (const auto there = readLockFile(path)) attempt.holder = readLockLine(there->bytes);
    if (!attempt.holder) attempt.holder = LockHolder{"another program", me.host, 0, secondsNow()};
    return attempt;
}

LockAttempt takeFileLockWithin(const fs::path& file, const LockHolder& me,
                               std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::minstd_rand random(static_cast<unsigned>(::getpid()));
    while (true) {
        LockAttempt attempt = takeFileLock(file, me);
        if (!attempt.holder || std::chrono::steady_clock::now() >= deadline) return attempt;
        // Not in step with another program that waits too.
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + random() % 30));
    }
}

}  // namespace closewrite
