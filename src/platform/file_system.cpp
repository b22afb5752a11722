#include "platform/file_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/failure.hpp"
#include "console/cp437.hpp"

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

[[noreturn]] void fail(FailureKind kind, const std::string& what) {
    throw Failure(kind, what);
}

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Writes all bytes to a file descriptor; false on any failure.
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

}  // namespace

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
    if (fs::symlink_status(wanted, ec).type() != fs::file_type::not_found && !ec) return wanted;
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
    if (!path) fail(FailureKind::fileNotFound, "file not found: " + std::string(name));
    std::error_code ec;
    if (fs::is_directory(*path, ec)) fail(FailureKind::other, "a directory: " + path->string());
    std::ifstream in(*path, std::ios::binary);
    if (!in) fail(FailureKind::other, systemError("cannot open " + path->string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) fail(FailureKind::other, "cannot read " + path->string());
    return std::move(bytes).str();
}

void replaceFile(const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(target, ec)) fail(FailureKind::other, "a directory: " + target.string());
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string temp = (target.parent_path() / hidden).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) fail(FailureKind::other, systemError("cannot create " + target.string()));
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string why = systemError("cannot write " + target.string());
        ::unlink(temp.c_str());
        fail(FailureKind::other, why);
    }
}

void FileSystem::writeFile(std::string_view name, std::string_view bytes) const {
    replaceFile(find(name).value_or(directory_ / toUtf8(name)), bytes);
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
        fail(FailureKind::fileNotFound, "no file matches " + std::string(pattern));
    return listing;
}

}  // namespace closewrite
