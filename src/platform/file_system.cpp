#include "platform/file_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

fs::path temporaryFor(const fs::path& target) {
    return target.parent_path() / ("." + target.filename().string() + ".tmp");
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

void replaceFile(const fs::path& requested, const std::function<bool(int fd)>& write) {
    const fs::path target = followLinks(requested);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) failWithErrno(target, "", errno);
    if (exists) {
        refuseUnlessRegular(target, old);
        // Renaming over it would replace a file its owner protected; the folder alone does not
        // decide.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            failWithErrno(target, "may not be written", errno);
        }
    }

    const fs::path temp = temporaryFor(target);
    // What a save that was killed left behind.
    ::unlink(temp.c_str());
    int fd;
    do {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                    0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) failWithErrno(target, "cannot create a file beside it", errno);

    errno = 0;
    bool done = true;
    if (exists) {
        // The owner first: changing it can clear the set-id bits that the mode then restores.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
        done = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    done = done && write(fd) && ::fsync(fd) == 0;
    int error = done ? 0 : errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temp.c_str(), target.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (done) return;
    ::unlink(temp.c_str());
    failWithErrno(target, "cannot write", error != 0 ? error : EIO);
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

void FileSystem::writeFile(std::string_view name, std::string_view bytes) const {
    replaceFile(find(name).value_or(directory_ / toUtf8(name)),
                [bytes](int fd) { return writeAll(fd, bytes); });
}

bool FileSystem::createFile(std::string_view name, std::string_view bytes) const {
    if (find(name)) return false;
    const fs::path path = directory_ / toUtf8(name);
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                    0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EEXIST) return false;
    if (fd < 0) failWithErrno(path, "cannot create", errno);
    bool done = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = done ? 0 : errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done) return true;
    ::unlink(path.c_str());
    failWithErrno(path, "cannot write", error != 0 ? error : EIO);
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
