/*
 * Checks only the parent folder, so whatever already exists at the path itself goes unexamined.
 */
#include "platform/printer/printer_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace closewrite {

bool folderTakesNewFile(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    // AT_EACCESS tests the effective IDs, which creating a file would use.
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace closewrite
