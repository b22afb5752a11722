#pragma once

#include <filesystem>

namespace closewrite {

// Whether a new file could be made at a path: its folder (the current one for a bare name)
// exists, is a folder, and can be written and searched. The check itself creates nothing.
bool folderTakesNewFile(const std::filesystem::path& path);

}  // namespace closewrite
