#include "platform/file_system.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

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
// so that saving through a dangling link creates the file it names.
fs::path followLinks(fs::path path) {
    constexpr int kMostLinks = 40;
    for (int links = 0; links < kMostLinks; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    fail(FailureKind::other, path, "too many levels of symbolic links");
}

// The temporary files of a save are `.NAME.N.tmp` beside the target, N one of a few slots, so
// that a later save finds those of a writer that died without reading the folder. A writer holds
// an exclusive flock on its own for as long as it writes it; one whose lock can be taken has no
// living writer.
constexpr int kTemporarySlots = 16;
// Where the file system keeps no flocks: a temporary file untouched for this long is taken as
// left behind (a save takes well under a second).
constexpr auto kUnlockedTemporaryAge = std::chrono::minutes(10);

fs::path temporarySlot(const fs::path& target, int slot) {
    return target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(slot) + ".tmp");
}

// A temporary name past the slots, when every slot is busy: six random letters and digits.
fs::path temporaryBeyondSlots(const fs::path& target) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string random(6, 'x');
    for (char& c : random) c = kLetters[device() % (sizeof kLetters - 1)];
    return target.parent_path() / ("." + target.filename().string() + "." + random + ".tmp");
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the entry at the path is the file of the descriptor.
bool pathIsFile(const fs::path& path, int fd) {
    struct stat byName {
    }, byDescriptor{};
    return ::lstat(path.c_str(), &byName) == 0 && ::fstat(fd, &byDescriptor) == 0 &&
           sameFile(byName, byDescriptor);
}

bool lockUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// Removes what a temporary name holds when no living writer is behind it: a file whose flock can
// be taken, an old one where there are no flocks, or anything a save never makes there (a
// symbolic link, ...). True when the name is free afterwards.
bool clearLeftTemporary(const fs::path& temp) {
    struct stat info {};
    if (::lstat(temp.c_str(), &info) != 0) return errno == ENOENT;
    if (!S_ISREG(info.st_mode)) return ::unlink(temp.c_str()) == 0;
    int fd;
    do {
        fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno == ENOENT;
    const Descriptor file(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (!lockUnsupported(errno)) return false;  // its writer is at work
        const auto age = std::chrono::system_clock::now() -
                         std::chrono::system_clock::from_time_t(info.st_mtime);
        if (age < kUnlockedTemporaryAge) return false;
    }
    // Locked now, it can still be a writer's that renamed it away and put a new one there.
    if (!pathIsFile(temp, fd)) return false;
    return ::unlink(temp.c_str()) == 0;
}

// Makes the writer's own temporary file beside the target, under a name no other living writer
// has, removing on the way what writers that died left in the slots. The descriptor holds the
// file's flock (where the file system has them) until it is closed.
struct Temporary {
    fs::path path;
    int fd = -1;
};
Temporary createTemporary(const fs::path& target) {
    int error = 0;
    std::optional<Temporary> made;
    constexpr int kTriesBeyondSlots = 100;
    // Each slot is tried again while what is there goes as left behind, a bounded number of times.
    int retries = 0;
    constexpr int kMostRetries = 100;
    for (int slot = 1; slot <= kTemporarySlots + kTriesBeyondSlots; ++slot) {
        const fs::path temp =
            slot <= kTemporarySlots ? temporarySlot(target, slot) : temporaryBeyondSlots(target);
        if (made) {
            // The rest of the slots, for what dead writers left there.
            if (slot > kTemporarySlots) break;
            clearLeftTemporary(temp);
            continue;
        }
        int fd;
        do {
            // Read back too, should the content go into the target itself.
            fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                        0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            error = errno;
            if (error != EEXIST) break;
            if (clearLeftTemporary(temp) && ++retries < kMostRetries) --slot;  // free again
            continue;
        }
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        // A later save may have taken it for left behind before the lock was in place.
        if (!pathIsFile(temp, fd)) {
            ::close(fd);
            if (++retries < kMostRetries) --slot;
            continue;
        }
        made = Temporary{temp, fd};
    }
    if (!made) {
        failWithErrno(target, "cannot create a file beside it", error != 0 ? error : EEXIST);
    }
    return *made;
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

std::string readRegularFile(const fs::path& path) {
    // Looked at before it is opened, so that a device is never opened at all.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        failWithErrno(path, "", error,
                      error == ENOENT ? FailureKind::fileNotFound : FailureKind::other);
    }
    refuseUnlessRegular(path, info);
    if (static_cast<std::uintmax_t>(info.st_size) > kLargestReadableFile) failTooLarge(path);
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) failWithErrno(path, "", errno);
    const Descriptor file(fd);
    // It may have been swapped for something else since.
    if (::fstat(fd, &info) != 0) failWithErrno(path, "", errno);
    refuseUnlessRegular(path, info);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return readToEnd(fd, path);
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

namespace {

enum class Existing { replace, refuse };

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
                  Existing existing, bool keepOwner);

// The new content, complete in `temp`, written into the existing file itself, so that the file
// keeps its owner and group where a rename would give it the writer's. The old content is first
// kept, synced, in `.NAME.bak` beside it, which goes once the new content is synced: a crash in
// between leaves it for the old content to be put back.
bool writeInPlace(const fs::path& target, int temp) {
    int fd;
    do {
        fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const Descriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // One writer in place at a time.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) break;
    }
    const std::string old = contentOf(fd);
    const std::string bytes = contentOf(temp);
    const fs::path backup = target.parent_path() / ("." + target.filename().string() + ".bak");
    const mode_t mode = info.st_mode & 0777;
    if (!replaceWhole(
            backup, [&](int b) { return ::fchmod(b, mode) == 0 && writeAll(b, old); },
            Existing::replace, false)) {
        return false;
    }
    std::string_view rest = bytes;
    for (off_t at = 0; !rest.empty();) {
        const ssize_t n = ::pwrite(fd, rest.data(), rest.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0) return false;
    ::unlink(backup.c_str());
    syncFolder(target);
    return true;
}

// The complete temporary file put in place of a target that must not exist: one step that fails
// when an entry of the name is there. A file system without that rename takes a hard link; one
// without hard links a file created exclusively, the content copied in.
bool putInPlaceOfNothing(const fs::path& temp, int tempFd, const fs::path& target, int& error) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    error = errno;
    if (error == EEXIST) return false;
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP) return false;
    if (::link(temp.c_str(), target.c_str()) == 0) {
        ::unlink(temp.c_str());
        return true;
    }
    error = errno;
    if (error == EEXIST) return false;
    int fd;
    do {
        fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                    0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat info {};
    const bool done = ::fstat(tempFd, &info) == 0 && ::fchmod(fd, info.st_mode & 07777) == 0 &&
                      writeAll(fd, contentOf(tempFd)) && ::fsync(fd) == 0;
    error = done ? 0 : errno;
    ::close(fd);
    if (!done) {
        ::unlink(target.c_str());
        return false;
    }
    ::unlink(temp.c_str());
    return true;
}

// False only when the target must not exist and does.
bool replaceWhole(const fs::path& target, const std::function<bool(int fd)>& write,
                  Existing existing, bool keepOwner) {
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) failWithErrno(target, "", errno);
    if (exists && existing == Existing::refuse) return false;
    if (exists) {
        refuseUnlessRegular(target, old);
        // Renaming over it would replace a file its owner protected; the folder alone does not
        // decide.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            failWithErrno(target, "may not be written", errno);
        }
    }

    const Temporary temp = createTemporary(target);
    bool done = true;
    bool refused = false;
    int error = 0;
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
        if (done && inPlace) {
            done = writeInPlace(target, temp.fd);
            if (!done) error = errno;
            ::unlink(temp.path.c_str());
        } else if (done && existing == Existing::refuse) {
            done = putInPlaceOfNothing(temp.path, temp.fd, target, error);
            refused = !done && error == EEXIST;
        } else if (done && ::rename(temp.path.c_str(), target.c_str()) != 0) {
            done = false;
            error = errno;
        }
    } catch (...) {
        ::unlink(temp.path.c_str());
        ::close(temp.fd);
        throw;
    }
    // The rename took the name away; should it not have, the file is still ours to remove.
    if (!done) ::unlink(temp.path.c_str());
    // Held open until now for its flock; its content was synced before it was put in place.
    ::close(temp.fd);
    if (done) {
        syncFolder(target);
        return true;
    }
    if (refused) return false;
    failWithErrno(target, "cannot write", error != 0 ? error : EIO);
}

}  // namespace

void replaceFile(const fs::path& requested, const std::function<bool(int fd)>& write) {
    replaceWhole(followLinks(requested), write, Existing::replace, true);
}

bool createWholeFile(const fs::path& path, std::string_view bytes) {
    return replaceWhole(
        path, [bytes](int fd) { return writeAll(fd, bytes); }, Existing::refuse, true);
}

fs::path linkTarget(const fs::path& path) {
    return followLinks(path);
}

fs::path uniqueNameBeside(const fs::path& target) {
    return temporaryBeyondSlots(target);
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

std::filesystem::path FileSystem::pathOf(std::string_view name) const {
    return find(name).value_or(directory_ / toUtf8(name));
}

void FileSystem::writeFile(std::string_view name, std::string_view bytes) const {
    replaceFile(pathOf(name), [bytes](int fd) { return writeAll(fd, bytes); });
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
