#pragma once

namespace closewrite {

struct Desk;
class FileSystem;

// The set-up menu: title rates, files on disk, display colours, printer, information pages.
// Returns to the main menu on Q.
void setupMenu(Desk& desk, FileSystem& files);

// Asks for the display mode, stores it and saves it into agent.ini (the file's other settings
// kept, saveSettingChange) and derives the colours again.
void colorOption(Desk& desk, FileSystem& files);
// Asks for the printer type, stores it and saves it into agent.ini the same way.
void printerOption(Desk& desk, FileSystem& files);

}  // namespace closewrite
