#pragma once

#include <string>
#include <vector>

#include "platform/file_system.hpp"

namespace closewrite {

struct Desk;
struct Ui;

// The pieces the open dialog and the file viewer share.

// The lines of the "*.net" listing: the directory, the names in cells of 18 columns (the name
// padded to 8, the dot and extension to 4, then 6 blanks; a longer name widens its cell), as
// many cells to a line as fit in 80 columns, then the free space. At most maxCellLines lines of
// cells are given (the rest would run into the prompt line); no line is wider than 80 columns.
std::vector<std::string> netSheetListingLines(const DirectoryListing& listing, int maxCellLines);

// Clears the screen in the normal colours and shows the title and the listing from row 3. When
// no file matches, the recovery reports it and the listing stays empty.
void showNetSheetListing(Ui& ui, FileSystem& files);

// Asks for a file name on row 23 and keeps it in netFileName; row 23 is blanked from column 20
// before and after.
void askNetFileName(Desk& desk);

// Whether the name typed is the answer that leaves: "q" or "Q", nothing around it.
bool isQuitAnswer(const std::string& typed);

// The worksheet's name in the name typed: the name exactly as typed, without the ".net" it may have
// been typed with (in any case: "maple.net" and "maple.NET" are maple).
std::string netSheetName(const std::string& typedName);

// The file of the name typed: its worksheet's name with ".net" after it.
std::string netSheetFileName(const std::string& typedName);

// What reading a net-sheet file gave.
enum class NetSheetRead { failed, whole, cutShort };

// Reads the net-sheet file of netFileName from the files into the worksheet. A file that cannot
// be read at all is reported once and changes nothing (failed); each line that cannot be read
// whole is reported in turn. A file that ends before its last field is read again for a while
// (readSettledFile), as a save on another machine may reach this one late; still short then, it
// is read as it is (cutShort). The bytes read are kept in `read` when it is given.
NetSheetRead readNetSheetFile(Desk& desk, FileSystem& files, std::string* read = nullptr);

}  // namespace closewrite
