#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace closewrite {

struct DirectoryListing {
    std::string path;                // the directory, as CP437 text
    std::vector<std::string> names;  // matching entries, sorted, as CP437 text
    std::uintmax_t freeBytes = 0;
};

// The largest file the program reads: far more than any file of its own holds. A larger file is
// taken as damaged, so that a huge file cannot fill the memory.
constexpr std::uintmax_t kLargestReadableFile = 1 << 20;

// Every file the program reads or writes goes through these, so that none of them can hang the
// program or cut a file short. Failures are raised as the program's Failure, with a message that
// starts with the path.

// The whole of a regular file (symbolic links followed). Anything else (a folder, a pipe, a
// device, a socket) is refused without waiting for it, and so is a file larger than
// kLargestReadableFile. fileNotFound when there is nothing at the path, other for the rest.
std::string readRegularFile(const std::filesystem::path& path);

// All that a descriptor such as standard input gives until its end, when it is a pipe, a socket
// or a regular file; a terminal, a device or a folder is refused, and so is more than
// kLargestReadableFile bytes. The messages start with "standard input".
std::string readStandardInput(int fd);

// Replaces a file whole: `write` puts the new content into a temporary file beside the target,
// which is renamed over the target only once it is complete; when `write` returns false or
// anything else fails, the old file stays as it was and the temporary file goes.
// - A symbolic link is followed: the file it leads to is replaced, in its own folder, and the
//   link stays.
// - A target that is not a regular file, or that the user may not write, is refused untouched.
// - The replaced file keeps its mode. Where the rename would give it another owner or group
//   (which only root may set), the new content is written into the file itself instead, once the
//   old content is kept, synced, in ".NAME.bak" beside it; that copy goes when the new content is
//   synced, and only a crash in between leaves it.
// - A new file gets 0666 less the umask.
// - Each writer makes a temporary file of its own (".NAME.N.tmp", created exclusively) and holds
//   an flock on it while it writes, so that saves of one target at the same time never take each
//   other's: each renames its own, and the target always holds one whole content. A temporary
//   file whose writer died (its flock free, or where there are no flocks, untouched for ten
//   minutes) is removed by the next save of the target.
void replaceFile(const std::filesystem::path& target, const std::function<bool(int fd)>& write);

// Creates a file that must not exist yet, whole or not at all: false, with nothing written, when
// an entry of the name (of any kind, a symbolic link too) is there; the check is one step with
// putting the file in place, so that of two creators at once only one succeeds.
bool createWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Where a path leads through symbolic links: the last target, even when it does not exist yet.
std::filesystem::path linkTarget(const std::filesystem::path& path);

// A name beside a target that no other program picks: ".NAME.XXXXXX.tmp", six random letters
// and digits.
std::filesystem::path uniqueNameBeside(const std::filesystem::path& target);

// Writes all the bytes to a file descriptor; false on any failure.
bool writeAll(int fd, std::string_view bytes);

// The program's files live in one directory (the current directory when it runs). Names are
// CP437 text and are matched without regard to case, as on the file system the program was made
// for: "agent.ini" finds AGENT.INI, and writing "AGENT.INI" replaces an existing agent.ini.
// Failures are raised as the program's Failure: fileNotFound for a file to be read that does not
// exist (or a listing that finds nothing), other for everything else.
class FileSystem {
  public:
    explicit FileSystem(std::filesystem::path directory = ".");

    const std::filesystem::path& directory() const { return directory_; }

    // Whether an entry of this name (of any kind) exists; any failure of the search gives false.
    bool fileExists(std::string_view name) const;
    // See readRegularFile.
    std::string readFile(std::string_view name) const;
    // See replaceFile.
    void writeFile(std::string_view name, std::string_view bytes) const;
    // Creates a file that must not exist yet: false, with nothing written, when an entry of the
    // name is there already.
    bool createFile(std::string_view name, std::string_view bytes) const;
    // The entries that match a pattern of "*" and "?" wildcards, such as "*.net".
    DirectoryListing list(std::string_view pattern) const;
    // The path a name reads and writes: the existing entry of any case, else the name as given.
    std::filesystem::path pathOf(std::string_view name) const;

  private:
    // The existing entry for a name, matched without regard to case (an exact match first).
    std::optional<std::filesystem::path> find(std::string_view name) const;
    std::filesystem::path directory_;
};

// Replaces the file at a path whole, as FileSystem::writeFile does, for a path given as it is
// (UTF-8, no matching of case).
void replaceFile(const std::filesystem::path& target, std::string_view bytes);

// Wildcard match without regard to ASCII case; "*" matches any run, "?" one character.
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace closewrite
