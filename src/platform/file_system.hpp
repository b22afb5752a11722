#pragma once

#include <chrono>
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

// The whole of a regular file (symbolic links followed as followTrustedLinks does). Anything else
// (a folder, a pipe, a device, a socket) is refused without waiting for it, and so is a file larger
// than kLargestReadableFile. fileNotFound when there is nothing at the path, other for the rest.
std::string readRegularFile(const std::filesystem::path& path);

// All that a descriptor such as standard input gives until its end, when it is a pipe, a socket
// or a regular file; a terminal, a device or a folder is refused, and so is more than
// kLargestReadableFile bytes. The messages start with "standard input".
std::string readStandardInput(int fd);

// Called once a new content is complete, just before it is put in place: it raises Failure to
// stop the write (the writer's lock taken over meanwhile, say), and the target stays as it was.
using BeforePutInPlace = std::function<void()>;

// Replaces a file whole: `write` puts the new content into a temporary file beside the target,
// which is renamed over the target only once it is complete; when `write` returns false or
// anything else fails, the old file stays as it was and the temporary file goes.
// - A symbolic link is followed only when it belongs to the user or to root (see
//   followTrustedLinks): the file it leads to is replaced, in its own folder, and the link stays.
// - A target that is not a regular file, or that the user may not write, is refused untouched.
// - A folder on a file system where two machines can both create one file (see
//   refuseUnsharedWrites) is refused before anything is made there.
// - The replaced file keeps its mode. Where the rename would give it another owner or group
//   (which only root may set), the new content is written into the file itself instead, its
//   space reserved first, once the old content is kept, synced, in ".NAME.bak" beside it; that
//   copy goes when the new content is synced. A write in place that fails puts the old content
//   back; only when that fails too (or after a crash) is ".NAME.bak" left, and the failure says
//   so.
// - A new file gets 0666 less the umask.
// - Each writer makes a temporary file of its own, ".NAME.HOST.PID.RANDOM.tmp", created
//   exclusively, closed before it is renamed or removed. What a writer that died left is
//   removed (clearLeftTemporaries) by the next save of the target in a folder of a few thousand
//   entries; in a larger one, whose listing would cost every save more than the save itself,
//   by the next program that takes over a lock left behind (see file_lock.hpp).
// - What is put in place is read back and compared before the write counts as done.
void replaceFile(const std::filesystem::path& target, const std::function<bool(int fd)>& write,
                 const BeforePutInPlace& beforePutInPlace = {});

// Creates a file that must not exist yet, whole or not at all: false, with nothing written, when
// an entry of the name (of any kind, a symbolic link too) is there; the check is one step with
// putting the file in place, so that of two creators at once only one succeeds. The name is the
// program's own: a link there is never followed.
bool createWholeFile(const std::filesystem::path& path, std::string_view bytes,
                     const BeforePutInPlace& beforePutInPlace = {});

// A temporary file untouched this long is taken as left behind whatever its host (a save takes
// well under a second; a slow file server, seconds).
inline constexpr std::chrono::hours kLeftTemporaryAge{1};
// Removes, beside a target, the temporaries of its saves that no living writer is behind: those
// of this host whose process is gone, and any older than kLeftTemporaryAge. A living writer's,
// on any host, is left alone; anything but a file there (a link) is removed, never followed.
void clearLeftTemporaries(const std::filesystem::path& target);

// Removes a file, holding it open meanwhile (a link or anything that cannot be opened is just
// removed): a FUSE file system (sshfs) that is still handling a file's last close when the file
// is removed keeps a hidden copy of it for good, while a file removed as it is open is hidden
// only until that close.
void removeFile(const std::filesystem::path& path);

// Where a path leads through symbolic links: the last target, even when it does not exist yet.
// A link that belongs neither to the user nor to root is not followed: Failure naming it, so that
// a co-worker's link in a shared folder never leads a write or a read into someone else's file.
std::filesystem::path followTrustedLinks(const std::filesystem::path& path);
std::filesystem::path linkTarget(const std::filesystem::path& path);

// A name beside a target that no other program picks: ".NAME.XXXXXX.tmp", six random letters
// and digits.
std::filesystem::path uniqueNameBeside(const std::filesystem::path& target);

// The type of the file system that holds a folder, as /proc/self/mountinfo names it ("ext4",
// "fuse.sshfs"); empty when it cannot be told.
std::string fileSystemTypeOf(const std::filesystem::path& folder);
// The type of the mount of a device (major:minor) in the text of a mountinfo file.
std::string mountTypeIn(std::string_view mountinfo, unsigned major, unsigned minor);
// Raises Failure, naming the file system, when a folder lies on one where two machines can both
// create the same file exclusively (smbnetfs): there no lock can keep two agents apart, so the
// program writes nothing there. Reading stays possible.
void refuseUnsharedWrites(const std::filesystem::path& folder);

// The lock file of a file (no link followed): ".NAME.lock" beside it. It never matches "*.net".
std::filesystem::path lockFileBeside(const std::filesystem::path& file);

// How long a reader waits for a file that reads short or changes while it is read (a save on
// another machine of a file server, whose new content reaches this one a moment later).
inline constexpr std::chrono::seconds kSettleTime{3};
// A regular file read as readRegularFile reads it, read again (every 50 ms, up to kSettleTime)
// while `whole` says the bytes are not a whole file or the file changed while it was read; the
// last bytes read then. A file missing while its lock is there (a file server may show no file
// for a moment while another machine puts a new one in its place) is looked for again the
// same way.
std::string readSettledFile(const std::filesystem::path& path,
                            const std::function<bool(const std::string&)>& whole);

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
    // See readSettledFile.
    std::string readSettledFile(std::string_view name,
                                const std::function<bool(const std::string&)>& whole) const;
    // See replaceFile.
    void writeFile(std::string_view name, std::string_view bytes,
                   const BeforePutInPlace& beforePutInPlace = {}) const;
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
