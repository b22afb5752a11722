#pragma once

#include <cstdint>
#include <filesystem>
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
    std::string readFile(std::string_view name) const;
    // Replaces the file whole: the bytes go to a temporary file in the same directory, which is
    // renamed over the old file only once it is written completely, so a failed write leaves the
    // old file as it was.
    void writeFile(std::string_view name, std::string_view bytes) const;
    // The entries that match a pattern of "*" and "?" wildcards, such as "*.net".
    DirectoryListing list(std::string_view pattern) const;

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
