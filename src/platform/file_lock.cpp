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

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "platform/file_system.hpp"

namespace closewrite {
namespace fs = std::filesystem;

namespace {

// The name the set-up gives when it holds none.
constexpr std::string_view kUnsetAgentName = "** ? **";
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

std::string randomToken() {
    static constexpr char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    std::string token(16, '0');
    for (char& c : token) c = kLetters[device() % (sizeof kLetters - 1)];
    return token;
}

// The lock file as it is: its entry (not followed) and, for a regular file, what it holds, read
// through one descriptor up to one byte past kLongestLockFile.
struct LockFile {
    std::string bytes;
    struct stat info {};
    bool readable = false;  // a regular file that could be read
};

// nullopt when there is none.
std::optional<LockFile> readLockFile(const fs::path& path) {
    LockFile file;
    if (::lstat(path.c_str(), &file.info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return file;
    }
    if (!S_ISREG(file.info.st_mode)) return file;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        return file;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        file.info = opened;
        file.readable = true;
        char buffer[kLongestLockFile + 1];
        std::size_t have = 0;
        while (have < sizeof buffer) {
            const ssize_t n = ::read(fd, buffer + have, sizeof buffer - have);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                file.readable = false;
                break;
            }
            if (n == 0) break;
            have += static_cast<std::size_t>(n);
        }
        file.bytes.assign(buffer, have);
    }
    ::close(fd);
    return file;
}

std::chrono::system_clock::time_point touchedAt(const struct stat& info) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_mtim.tv_sec) +
            std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
}

std::chrono::system_clock::duration distance(std::chrono::system_clock::time_point a,
                                             std::chrono::system_clock::time_point b) {
    return a < b ? b - a : a - b;
}

// The system's highest process id.
long highestPid() {
    long highest = 4194304;  // the kernel's own limit, should the setting not be readable
    if (FILE* file = std::fopen("/proc/sys/kernel/pid_max", "re")) {
        long read = 0;
        if (std::fscanf(file, "%ld", &read) == 1 && read > 0) highest = read;
        std::fclose(file);
    }
    return highest;
}

// Who a lock file there stands for: its holder while that lives; nullopt when it is to be
// taken over.
std::optional<LockHolder> livingHolder(const LockFile& there, const LockHolder& me) {
    const auto now = std::chrono::system_clock::now();
    const std::int64_t touched = there.info.st_mtim.tv_sec;
    // A folder, a device: nothing this program made, and nothing it removes.
    if (!S_ISREG(there.info.st_mode) && !S_ISLNK(there.info.st_mode)) {
        return LockHolder{"another program", "", 0, touched, ""};
    }
    if (there.readable) {
        if (auto holder = readLockLine(there.bytes)) {
            if (holderIsGone(*holder, touchedAt(there.info), me.host, now)) return std::nullopt;
            return holder;
        }
    } else if (S_ISREG(there.info.st_mode)) {
        // A lock this user may not read: its holder is known only by its touches.
        if (distance(touchedAt(there.info), now) >= kLockLifeElsewhere) return std::nullopt;
        return LockHolder{"another user", "", 0, touched, ""};
    }
    // No lock line (empty, cut short, a link): held while it may still be being written.
    if (distance(touchedAt(there.info), now) >= kLockSettleTime) return std::nullopt;
    return LockHolder{"another program", "", 0, touched, ""};
}

// FNV-1a, the same on every machine and build, for names that programs on several machines
// must agree on.
std::uint64_t stableHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// How long the mark of a takeover stays good: a takeover takes milliseconds, and only one
// killed in its middle leaves its mark.
constexpr std::chrono::seconds kTakeoverLife{30};

// Removes a lock whose holder is gone, so that it can be made anew, in a way no number of other
// programs doing the same at once can spoil: the one that creates the takeover's mark (named
// after what the lock holds, so that all who judged the same lock meet on it) reads the lock
// once more and removes it only when it still is the one judged; the rest leave it be. False
// when another program is at it.
bool removeLeftLock(const fs::path& file, const fs::path& path, const LockFile& judged,
                    const std::string& line) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(stableHash(judged.bytes)));
    const fs::path mark = fs::path(path.string() + "." + hash + ".take");
    bool marked = false;
    try {
        marked = createWholeFile(mark, line);
    } catch (const Failure&) {
        return false;
    }
    if (!marked) {
        const auto there = readLockFile(mark);
        if (there && S_ISREG(there->info.st_mode) &&
            distance(touchedAt(there->info), std::chrono::system_clock::now()) >= kTakeoverLife) {
            removeFile(mark);  // its taker was killed in the middle
        }
        return false;
    }
    const auto now = readLockFile(path);
    if (now && now->readable == judged.readable && now->bytes == judged.bytes &&
        (now->info.st_mode & S_IFMT) == (judged.info.st_mode & S_IFMT)) {
        removeFile(path);
        // Its holder died: what it was writing may be left too.
        clearLeftTemporaries(file);
        clearLeftTemporaries(path);
    }
    removeFile(mark);
    return true;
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
        if (name.size() == kLongestLockName) break;
        if (c != '"' && c != '\r' && c != '\n') name += c;
    }
    std::string host;
    for (const char c : holder.host) {
        if (c != '"' && c != '\r' && c != '\n' && c != ',') host += c;
    }
    const std::time_t since = static_cast<std::time_t>(holder.since);
    std::tm utc{};
    ::gmtime_r(&since, &utc);
    char time[32];
    std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string line = "\"" + name + "\"," + host + "," + std::to_string(holder.pid) + "," + time;
    if (!holder.token.empty()) line += "," + holder.token;
    return line + "\r\n";
}

std::optional<LockHolder> readLockLine(std::string_view line) {
    if (line.size() > kLongestLockFile) return std::nullopt;
    // A whole line ends with its CR LF: one without is still being written.
    if (line.size() < 2 || line.substr(line.size() - 2) != "\r\n") return std::nullopt;
    line.remove_suffix(2);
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
    if (error != std::errc() || end != rest.data() + pidEnd) return std::nullopt;
    rest.remove_prefix(pidEnd + 1);
    const std::size_t timeEnd = rest.find(',');
    if (timeEnd != std::string_view::npos) {
        holder.token = std::string(rest.substr(timeEnd + 1));
        rest = rest.substr(0, timeEnd);
    }
    const std::string time(rest);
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
        if (holder.pid <= 0 || holder.pid > highestPid()) return true;
        return ::kill(static_cast<pid_t>(holder.pid), 0) != 0 && errno == ESRCH;
    }
    return distance(touched, now) >= kLockLifeElsewhere;
}

fs::path lockPathFor(const fs::path& file) {
    return lockFileBeside(linkTarget(file));
}

FileLock::FileLock(fs::path path, std::string line)
    : path_(std::move(path)), line_(std::move(line)) {}

FileLock::FileLock(FileLock&& other) noexcept
    : path_(std::move(other.path_)), line_(std::move(other.line_)) {
    other.path_.clear();
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        line_ = std::move(other.line_);
        other.path_.clear();
    }
    return *this;
}

// The line is this lock's alone (its token), so what the file holds tells whose it is, on a file
// server too, whose numbers for a file may change from one look to the next.
bool FileLock::stillHeld() const {
    if (!held()) return false;
    const auto now = readLockFile(path_);
    return now && now->readable && now->bytes == line_;
}

void FileLock::checkStillHeld() const {
    if (stillHeld()) return;
    const auto now = readLockFile(path_);
    const auto holder = now && now->readable ? readLockLine(now->bytes) : std::nullopt;
    std::string who = "nobody";
    if (holder) who = toUtf8(holder->name) + " on " + toUtf8(holder->host);
    throw Failure(FailureKind::other, path_.string() +
                                          ": the lock was lost meanwhile (held now by " + who +
                                          "), so nothing was written");
}

void FileLock::touch() {
    if (!held()) return;
    const auto now = readLockFile(path_);
    if (!now) {
        // Gone from under it (a hand that cleaned the folder): made again.
        try {
            createWholeFile(path_, line_);
        } catch (const Failure&) {
        }
        return;
    }
    if (!now->readable || now->bytes != line_) {
        path_.clear();  // another program's now
        return;
    }
    ::utimensat(AT_FDCWD, path_.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}

void FileLock::release() {
    if (!held()) return;
    // Read and removed through one descriptor, held until the lock is gone (see removeFile).
    int fd;
    do {
        fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        std::string bytes(line_.size() + 1, '\0');
        std::size_t have = 0;
        while (have < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            have += static_cast<std::size_t>(n);
        }
        bytes.resize(have);
        if (bytes == line_) ::unlink(path_.c_str());
        ::close(fd);
    }
    path_.clear();
}

LockAttempt takeFileLock(const fs::path& file, const LockHolder& me) {
    LockAttempt attempt;
    fs::path path;
    try {
        path = lockPathFor(file);
    } catch (const Failure& failure) {
        attempt.failure = failure.what();
        return attempt;
    }
    LockHolder mine = me;
    mine.token = randomToken();
    const std::string line = lockLine(mine);
    // A lock moved away as left behind may be followed by another program's at once; a few
    // rounds settle who has it.
    constexpr int kRounds = 16;
    for (int round = 0; round < kRounds; ++round) {
        bool made = false;
        try {
            made = createWholeFile(path, line);
        } catch (const Failure& failure) {
            attempt.failure = failure.what();
            return attempt;
        }
        const auto there = readLockFile(path);
        if (!there) continue;  // released meanwhile
        if (there->readable && there->bytes == line) {
            attempt.lock = FileLock(path, line);
            return attempt;
        }
        if (made) continue;  // made, and at once another's: judged again
        if (auto holder = livingHolder(*there, me)) {
            attempt.holder = std::move(holder);
            return attempt;
        }
        if (!removeLeftLock(linkTarget(file), path, *there, line)) {
            // Another program is taking it over: it has it in a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 5));
        }
    }
    // Taken over and over by others: held, by whoever has it now.
    if (const auto there = readLockFile(path)) attempt.holder = livingHolder(*there, me);
    if (!attempt.holder) attempt.holder = LockHolder{"another program", "", 0, secondsNow(), ""};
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
