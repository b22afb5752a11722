#pragma once

#include <string>

namespace closewrite {

struct Session;
class FileSystem;

// When the program is ended by a signal (or its terminal goes away), or by a fault that no step
// handles (an exception no step caught, the memory running out), while the worksheet is open
// and it has changed since it was last cleared, opened or saved: writes it to a new net-sheet
// file in the program's directory, named after the worksheet's file with "-rescue" added
// ("rescue.net" when it has none; "-2", "-3", ... after that when the name is taken, so that no
// file is ever replaced). Gives the line for standard error that names the file, or says why
// it could not be written; empty when there was nothing to rescue.
std::string rescueWorksheet(const Session& session, const FileSystem& files);

}  // namespace closewrite
