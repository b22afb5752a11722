#include "platform/file_system.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "base/cp437.hpp"
#include "base/failure.hpp"

namespace closewrite {
namespace fs = std::filesystem;

namespace {

char fold(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return fold(x) == fold(y); });
}

[[noreturn]] void fail(FailureKind kind, const fs::path& path, const std::string& why) {
    throw Failure(kind, path.string() + ": " + why);
}

[[noreturn]] void failWithErrno(const fs::path& path, const std::string& what, int error,
                                FailureKind kind = FailureKind::other) {
    fail(kind, path, what.empty() ? std::strerror(error) : what + ": " + std::strerror(error));
}

// Only regular files are read or replaced: a pipe, a device or a socket could keep the program
// waiting for ever, or never end.
void refuseUnlessRegular(const fs::path& path, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) fail(FailureKind::other, path, "is a folder");
    if (!S_ISREG(info.st_mode)) fail(FailureKind::other, path, "is not a regular file");
}

[[noreturn]] void failTooLarge(const fs::path& path) {
    fail(FailureKind::other, path, "is too large (over 1 MB)");
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Where a path leads through symbolic links: the last target even when it does not exist yet,
// so that saving through a dangling link creates the file it names. Only links of the user or of
// root are followed: any other user can plant one in a shared folder.
fs::path followLinks(fs::path path) {
    constexpr int kMostLinks = 40;
    for (int links = 0; links < kMostLinks; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        if (info.st_uid != ::geteuid() && info.st_uid != 0) {
            fail(FailureKind::other, path,
                 "is a symbolic link of another user (uid " + std::to_string(info.st_uid) +
                     "), which is not followed");
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    fail(FailureKind::other, path, "too many levels of symbolic links");
}

bool entryThere(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The host part of a temporary's name: the host name with anything but letters, digits and '-'
// as '_', so that the name splits back into its parts.
std::string hostTag() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "localhost";
    std::string tag(name);
    constexpr std::size_t kLongestTag = 64;
    if (tag.size() > kLongestTag) tag.resize(kLongestTag);
    for (char& c : tag) {
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!kept) c = '_';
    }
    return tag;
}

std::string randomLetters(std::size_t count) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string random(count, 'x');
    for (char& c : random) c = kLetters[device() % (sizeof kLetters - 1)];
    return random;
}

// The start of every temporary name of a target: ".NAME." with NAME cut so that a whole
// temporary name stays within the 255 bytes a file name may have.
std::string temporaryPrefix(const fs::path& target) {
    constexpr std::size_t kLongestStem = 120;
    std::string name = target.filename().string();
    if (name.size() > kLongestStem) name.resize(kLongestStem);
    return "." + name + ".";
}

// A temporary of this writer: ".NAME.HOST.PID.RANDOM.tmp".
fs::path temporaryName(const fs::path& target) {
    return target.parent_path() / (temporaryPrefix(target) + hostTag() + "." +
                                   std::to_string(::getpid()) + "." + randomLetters(6) + ".tmp");
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The system's highest process id; a pid above it names no process.
long highestPid() {
    long highest = 4194304;  // the kernel's limit when the file cannot be read
    if (FILE* file = std::fopen("/proc/sys/kernel/pid_max", "re")) {
        long read = 0;
        if (std::fscanf(file, "%ld", &read) == 1 && read > 0) highest = read;
        std::fclose(file);
    }
    return highest;
}

std::chrono::system_clock::duration ageOf(const struct stat& info) {
    const auto touched = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_mtim.tv_sec) +
            std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
    const auto age = std::chrono::system_clock::now() - touched;
    return age < age.zero() ? -age : age;
}

// Whether a temporary left in the folder has no living writer: one of this host whose process is
// gone, or any untouched for kLeftTemporaryAge. `rest` is its name after the target's prefix.
bool temporaryIsLeft(std::string_view rest, const struct stat& info, const std::string& host) {
    if (ageOf(info) >= kLeftTemporaryAge) return true;
    // HOST.PID.RANDOM.tmp
    constexpr std::string_view kSuffix = ".tmp";
    if (rest.size() <= kSuffix.size() || rest.substr(rest.size() - kSuffix.size()) != kSuffix) {
        return false;
    }
    rest.remove_suffix(kSuffix.size());
    const std::size_t randomDot = rest.rfind('.');
    if (randomDot == std::string_view::npos) return false;
    rest = rest.substr(0, randomDot);
    const std::size_t pidDot = rest.rfind('.');
    if (pidDot == std::string_view::npos || rest.substr(0, pidDot) != host) return false;
    const std::string_view pidText = rest.substr(pidDot + 1);
    long pid = 0;
    const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    if (error != std::errc() || end != pidText.data() + pidText.size()) return false;
    if (pid == static_cast<long>(::getpid())) return false;
    if (pid <= 0 || pid > highestPid()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Whether the folder is small enough for every save to look through it for what killed writers
// left: its size (which grows with its entries) at most this. A crowded folder is looked
// through only after a lock left behind was taken over, the mark of a writer that died.
constexpr off_t kSmallFolderSize = off_t{64} * 1024;

bool folderIsSmall(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && info.st_size <= kSmallFolderSize;
}

}  // namespace

void clearLeftTemporaries(const fs::path& target) {
    const std::string prefix = temporaryPrefix(target);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::string host = hostTag();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix ||
            name.substr(name.size() - 4) != ".tmp") {
            continue;
        }
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Anything but a file (a link someone put there) is never a writer's.
        if (!S_ISREG(info.st_mode) || temporaryIsLeft(name.substr(prefix.size()), info, host)) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

namespace {

// Makes the writer's own temporary file beside the target, under a name no other writer has.
struct Temporary {
    fs::path path;
    int fd = -1;
};
Temporary createTemporary(const fs::path& target) {
    int error = EEXIST;
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries && error == EEXIST; ++attempt) {
        const fs::path temp = temporaryName(target);
        int fd;
        do {
            // Read back too, should the content go into the target itself.
            fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                        0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) return Temporary{temp, fd};
        error = errno;
    }
    failWithErrno(target, "cannot create a file beside it", error);
}

void syncFolder(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// What a descriptor gives until its end, at most kLargestReadableFile bytes.
std::string readToEnd(int fd, const fs::path& path) {
    std::string bytes;
    char buffer[64 * 1024];
    while (bytes.size() <= kLargestReadableFile) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failWithErrno(path, "cannot read", errno);
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    failTooLarge(path);
}

}  // namespace

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

namespace {

struct FileRead {
    std::string bytes;
    bool steady = true;  // the file did not change while it was read
};

FileRead readRegularFileOnce(const fs::path& path) {
    const fs::path file = followLinks(path);
    // Looked at before it is opened, so that a device is never opened at all.
    struct stat before {};
    if (::stat(file.c_str(), &before) != 0) {
        const int error = errno;
        failWithErrno(path, "", error,
                      error == ENOENT ? FailureKind::fileNotFound : FailureKind::other);
    }
    refuseUnlessRegular(path, before);
    if (static_cast<std::uintmax_t>(before.st_size) > kLargestReadableFile) failTooLarge(path);
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) failWithErrno(path, "", errno);
    const Descriptor opened(fd);
    // It may have been swapped for something else since.
    struct stat at {};
    if (::fstat(fd, &at) != 0) failWithErrno(path, "", errno);
    refuseUnlessRegular(path, at);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FileRead read{readToEnd(fd, path)};
    struct stat after {};
    read.steady = ::fstat(fd, &after) == 0 && sameFile(at, after) && at.st_size == after.st_size &&
                  at.st_mtim.tv_sec == after.st_mtim.tv_sec &&
                  at.st_mtim.tv_nsec == after.st_mtim.tv_nsec &&
                  static_cast<std::uintmax_t>(after.st_size) == read.bytes.size();
    return read;
}

}  // namespace

std::string readRegularFile(const fs::path& path) {
    return readRegularFileOnce(path).bytes;
}

void removeFile(const fs::path& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    ::unlink(path.c_str());
    if (fd >= 0) ::close(fd);
}

fs::path lockFileBeside(const fs::path& file) {
    return file.parent_path() / ("." + file.filename().string() + ".lock");
}

std::string readSettledFile(const fs::path& path,
                            const std::function<bool(const std::string&)>& whole) {
    const auto deadline = std::chrono::steady_clock::now() + kSettleTime;
    while (true) {
        FileRead read;
        try {
            read = readRegularFileOnce(path);
        } catch (const Failure& failure) {
            if (failure.kind() != FailureKind::fileNotFound ||
                std::chrono::steady_clock::now() >= deadline ||
                !entryThere(lockFileBeside(followLinks(path)))) {
                throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        if ((read.steady && whole(read.bytes)) || std::chrono::steady_clock::now() >= deadline) {
            return std::move(read.bytes);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string readStandardInput(int fd) {
    const fs::path shown = "standard input";
    struct stat info {};
    if (::fstat(fd, &info) != 0) failWithErrno(shown, "", errno);
    if (::isatty(fd) != 0) fail(FailureKind::other, shown, "is a terminal");
    if (S_ISDIR(info.st_mode)) fail(FailureKind::other, shown, "is a folder");
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode)) {
        fail(FailureKind::other, shown, "is not a pipe or a regular file");
    }
    return readToEnd(fd, shown);
}

std::string mountTypeIn(std::string_view mountinfo, unsigned major, unsigned minor) {
    const std::string device = std::to_string(major) + ":" + std::to_string(minor);
    while (!mountinfo.empty()) {
        const std::size_t end = mountinfo.find('\n');
        const std::string_view line = mountinfo.substr(0, end);
        mountinfo.remove_prefix(end == std::string_view::npos ? mountinfo.size() : end + 1);
        // ID PARENT MAJOR:MINOR ROOT MOUNTPOINT OPTIONS [TAGS...] - TYPE SOURCE OPTIONS
        const std::size_t first = line.find(' ');
        const std::size_t second =
            first == std::string_view::npos ? first : line.find(' ', first + 1);
        const std::size_t third =
            second == std::string_view::npos ? second : line.find(' ', second + 1);
        if (third == std::string_view::npos ||
            line.substr(second + 1, third - second - 1) != device) {
            continue;
        }
        const std::size_t dash = line.find(" - ");
        if (dash == std::string_view::npos) continue;
        const std::string_view rest = line.substr(dash + 3);
        return std::string(rest.substr(0, rest.find(' ')));
    }
    return {};
}

std::string fileSystemTypeOf(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return {};
    std::string mountinfo;
    if (FILE* file = std::fopen("/proc/self/mountinfo", "re")) {
        char buffer[16 * 1024];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) mountinfo.append(buffer, n);
        std::fclose(file);
    }
    return mountTypeIn(mountinfo, major(info.st_dev), minor(info.st_dev));
}

void refuseUnsharedWrites(const fs::path& folder) {
    // Its exclusive create is the client's own: two mounts of one share both win it.
    if (fileSystemTypeOf(folder) == "fuse.smbnetfs") {
        fail(FailureKind::other, folder.empty() ? fs::path(".") : folder,
             "lies on smbnetfs, where two machines can both create the same file, so no lock "
             "keeps agents apart there and nothing is written (mount the share with sshfs "
             "instead, or work in a folder of this machine)");
    }
}

namespace {

enum class Existing { replace, refuse };
// A name the user gave, or one the program picks itself (a lock, a backup copy): a link in the
// place of the latter is replaced, never written through.
enum class Named { byUser, byProgram };

std::string contentOf(int fd) {
    std::string bytes;
    char buffer[64 * 1024];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failWithErrno("", "cannot read", errno);
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

bool replaceWhole(const fs::path& target, const std::function<bool(int fd)>& write,
                  Existing existing, Named named, bool keepOwner,
                  const BeforePutInPlace& beforePutInPlace);

bool pwriteAll(int fd, std::string_view bytes) {
    for (off_t at = 0; !bytes.empty();) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

// Puts `bytes` into the open file whole, in place: its space reserved first where the file
// system can, then written, cut to length and synced.
bool overwriteWith(int fd, std::string_view bytes, off_t oldSize) {
    const auto size = static_cast<off_t>(bytes.size());
    if (size > oldSize) {
        const int reserved = ::posix_fallocate(fd, 0, size);
        // A file system that cannot reserve (EOPNOTSUPP) is written without; anything else (a
        // full disk) stops before the file is touched.
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
            errno = reserved;
            return false;
        }
    }
    return pwriteAll(fd, bytes) && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
}

// The new content written into the existing file itself, so that the file keeps its owner and
// group where a rename would give it the writer's. The old content is first kept, synced, in
// `.NAME.bak` beside it, which goes once the new content is synced. Should the new content not
// go in whole, the old one is put back; only when that fails too is the backup left, and the
// failure names it.
void writeInPlace(const fs::path& target, std::string_view bytes) {
    int fd;
    do {
        fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) failWithErrno(target, "cannot write", errno);
    const Descriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) failWithErrno(target, "cannot write", errno);
    refuseUnlessRegular(target, info);
    // One writer in place at a time (on this machine: the lock keeps machines apart).
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) break;
    }
    const std::string old = contentOf(fd);
    const fs::path backup = target.parent_path() / ("." + target.filename().string() + ".bak");
    const mode_t mode = info.st_mode & 0777;
    replaceWhole(backup, [&](int b) { return ::fchmod(b, mode) == 0 && writeAll(b, old); },
                 Existing::replace, Named::byProgram, false, {});
    if (overwriteWith(fd, bytes, info.st_size)) {
        removeFile(backup);
        syncFolder(target);
        return;
    }
    const int error = errno != 0 ? errno : EIO;
    if (overwriteWith(fd, old, static_cast<off_t>(bytes.size()))) {
        removeFile(backup);
        failWithErrno(target, "cannot write (its old content is kept)", error);
    }
    failWithErrno(target,
                  "cannot write, and its old content could not be put back: it is kept in " +
                      backup.filename().string() +
                      " beside it (copy it over the file with cp, which keeps the file's owner)",
                  error);
}

// The complete temporary file put in place of a target that must not exist: one step that fails
// when an entry of the name is there. A file system without that rename takes a hard link; one
// without hard links a file created exclusively, the content copied in.
bool putInPlaceOfNothing(const fs::path& temp, std::string_view content, const fs::path& target,
                         int& error) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    error = errno;
    if (error == EEXIST) return false;
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP) return false;
    if (::link(temp.c_str(), target.c_str()) == 0) {
        removeFile(temp);
        return true;
    }
    error = errno;
    if (error == EEXIST || entryThere(target)) {
        error = EEXIST;
        return false;
    }
    int fd;
    do {
        fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                    0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = errno;
        if (entryThere(target)) error = EEXIST;
        return false;
    }
    struct stat info {};
    const bool done = ::stat(temp.c_str(), &info) == 0 && ::fchmod(fd, info.st_mode & 07777) == 0 &&
                      writeAll(fd, content) && ::fsync(fd) == 0;
    error = done ? 0 : errno;
    if (::close(fd) != 0 && done) error = errno;
    if (error != 0) {
        removeFile(target);
        return false;
    }
    removeFile(temp);
    return true;
}

// Whether the file at the name holds exactly the content: what a write put in place where no
// other writer could have put another file since (a file that must not have been there, the
// file written in place), read back.
bool holdsContent(const fs::path& target, std::string_view content) {
    int fd;
    do {
        fd = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const Descriptor file(fd);
    struct stat there {};
    if (::fstat(fd, &there) != 0 || !S_ISREG(there.st_mode)) return false;
    try {
        return contentOf(fd) == content;
    } catch (const Failure&) {
        return false;
    }
}

// False only when the target must not exist and does.
bool replaceWhole(const fs::path& target, const std::function<bool(int fd)>& write,
                  Existing existing, Named named, bool keepOwner,
                  const BeforePutInPlace& beforePutInPlace) {
    refuseUnsharedWrites(target.parent_path());
    struct stat old {};
    bool exists = ::lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) failWithErrno(target, "", errno);
    if (exists && existing == Existing::refuse) return false;
    if (exists && named == Named::byProgram && S_ISLNK(old.st_mode)) {
        exists = false;  // the rename replaces the link itself
    } else if (exists) {
        refuseUnlessRegular(target, old);
        // Renaming over it would replace a file its owner protected; the folder alone does not
        // decide.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            failWithErrno(target, "may not be written", errno);
        }
    }

    // What dead writers left goes first, so that a writer killed at any point leaves one at most.
    if (folderIsSmall(target)) clearLeftTemporaries(target);
    Temporary temp = createTemporary(target);
    bool done = true;
    bool refused = false;
    int error = 0;
    std::string content;
    // Whether what is put in place can only be this writer's: then it is read back whole. A
    // rename over an existing file may be followed at once by another writer's, and the numbers
    // of a file removed are soon another's.
    bool onlyOurs = existing == Existing::refuse;
    const auto closeTemporary = [&temp] {
        const int fd = temp.fd;
        temp.fd = -1;
        return fd < 0 || ::close(fd) == 0;
    };
    try {
        errno = 0;
        bool inPlace = false;
        if (exists) {
            // The owner first: changing it can clear the set-id bits that the mode then
            // restores.
            struct stat made {};
            ::fstat(temp.fd, &made);
            if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
                inPlace = ::fchown(temp.fd, old.st_uid, old.st_gid) != 0 && keepOwner;
            }
            done = ::fchmod(temp.fd, old.st_mode & 07777) == 0;
        }
        done = done && write(temp.fd) && ::fsync(temp.fd) == 0;
        error = done ? 0 : errno;
        if (done) content = contentOf(temp.fd);
        // Closed before it is renamed or removed: some file servers refuse to rename an open
        // file, and removing one leaves a hidden copy behind.
        if (!closeTemporary() && done) {
            done = false;
            error = errno;
        }
        if (done && beforePutInPlace) beforePutInPlace();
        if (done && inPlace) {
            removeFile(temp.path);
            writeInPlace(target, content);
            onlyOurs = true;
        } else if (done && existing == Existing::refuse) {
            done = putInPlaceOfNothing(temp.path, content, target, error);
            refused = !done && error == EEXIST;
        } else if (done && ::rename(temp.path.c_str(), target.c_str()) != 0) {
            error = errno;
            // A file server may take the old file away and then fail: the new content goes in
            // its place rather than leave nothing there.
            done = exists && !entryThere(target) && entryThere(temp.path) &&
                   ::rename(temp.path.c_str(), target.c_str()) == 0;
        }
    } catch (...) {
        closeTemporary();
        removeFile(temp.path);
        throw;
    }
    closeTemporary();
    // The rename took the name away; should it not have, the file is still ours to remove.
    if (!done) removeFile(temp.path);
    if (done) {
        syncFolder(target);
        if (onlyOurs && !holdsContent(target, content)) {
            fail(FailureKind::other, target,
                 "cannot write: what is there now is not what was written");
        }
        return true;
    }
    if (refused) return false;
    failWithErrno(target, "cannot write", error != 0 ? error : EIO);
}

}  // namespace

void replaceFile(const fs::path& requested, const std::function<bool(int fd)>& write,
                 const BeforePutInPlace& beforePutInPlace) {
    replaceWhole(followLinks(requested), write, Existing::replace, Named::byUser, true,
                 beforePutInPlace);
}

bool createWholeFile(const fs::path& path, std::string_view bytes,
                     const BeforePutInPlace& beforePutInPlace) {
    return replaceWhole(
        path, [bytes](int fd) { return writeAll(fd, bytes); }, Existing::refuse, Named::byProgram,
        true, beforePutInPlace);
}

fs::path followTrustedLinks(const fs::path& path) {
    return followLinks(path);
}

fs::path linkTarget(const fs::path& path) {
    return followLinks(path);
}

fs::path uniqueNameBeside(const fs::path& target) {
    return target.parent_path() /
           ("." + target.filename().string() + "." + randomLetters(6) + ".tmp");
}

FileSystem::FileSystem(fs::path directory) : directory_(std::move(directory)) {}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::optional<fs::path> FileSystem::find(std::string_view name) const {
    const fs::path wanted = directory_ / toUtf8(name);
    std::error_code ec;
    const fs::path parent = wanted.parent_path();
    const std::string leaf = wanted.filename().string();
    if (leaf.empty()) return std::nullopt;
    // The name as given, as the set-up writes it and as a user may have, before the folder is
    // read: in a folder of many worksheets reading it costs far more than three looks.
    const std::string upper = upperCase(leaf);
    std::string lower = leaf;
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const std::string& spelled : {leaf, upper, lower}) {
        const fs::path candidate = parent / spelled;
        if (fs::symlink_status(candidate, ec).type() != fs::file_type::not_found && !ec) {
            return candidate;
        }
    }
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (sameName(entry, leaf)) return it->path();
    }
    return std::nullopt;
}

bool FileSystem::fileExists(std::string_view name) const {
    try {
        return find(name).has_value();
    } catch (...) {
        return false;
    }
}

std::string FileSystem::readFile(std::string_view name) const {
    const auto path = find(name);
    if (!path) fail(FailureKind::fileNotFound, directory_ / toUtf8(name), "file not found");
    return readRegularFile(*path);
}

std::string FileSystem::readSettledFile(
    std::string_view name, const std::function<bool(const std::string&)>& whole) const {
    const auto path = find(name);
    if (!path) fail(FailureKind::fileNotFound, directory_ / toUtf8(name), "file not found");
    return closewrite::readSettledFile(*path, whole);
}

std::filesystem::path FileSystem::pathOf(std::string_view name) const {
    return find(name).value_or(directory_ / toUtf8(name));
}

void FileSystem::writeFile(std::string_view name, std::string_view bytes,
                           const BeforePutInPlace& beforePutInPlace) const {
    replaceFile(
        pathOf(name), [bytes](int fd) { return writeAll(fd, bytes); }, beforePutInPlace);
}

bool FileSystem::createFile(std::string_view name, std::string_view bytes) const {
    if (find(name)) return false;
    return createWholeFile(directory_ / toUtf8(name), bytes);
}

void replaceFile(const fs::path& target, std::string_view bytes) {
    replaceFile(target, [bytes](int fd) { return writeAll(fd, bytes); });
}

DirectoryListing FileSystem::list(std::string_view pattern) const {
    DirectoryListing listing;
    std::error_code ec;
    const fs::path absolute = fs::absolute(directory_, ec).lexically_normal();
    std::string shown = absolute.string();
    if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
    listing.path = cp437(shown);
    for (fs::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = cp437(it->path().filename().string());
        if (matchesPattern(entry, pattern)) listing.names.push_back(entry);
    }
    std::sort(listing.names.begin(), listing.names.end());
    const auto space = fs::space(directory_, ec);
    listing.freeBytes = ec ? 0 : space.available;
    if (listing.names.empty())
        throw Failure(FailureKind::fileNotFound, "no file matches " + std::string(pattern));
    return listing;
}

}  // namespace closewrite
