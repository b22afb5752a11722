#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_lock.hpp"

namespace closewrite {

struct Desk;
struct Session;
class FileSystem;

// What the program has of the file the worksheet came from or went to, so that agents on one
// shared folder never overwrite each other's work unknowingly: the file's lock while the
// worksheet holds it, or the mark that it was opened read only because another program held it,
// and the file's content as this program last read or wrote it.
struct WorksheetHold {
    std::filesystem::path file;  // empty while the worksheet has no file
    FileLock lock;
    bool readOnly = false;
    std::optional<std::string> content;
};

// The holder touches its lock at least this often while it waits for keys.
inline constexpr std::chrono::seconds kLockTouchInterval{30};

// The mark of the worksheet screen for its hold: 'R' while it is read only, else a blank. The
// title bar shows it in a cell of its own, beside the changed mark (worksheet_changes.hpp).
char holdMark(const Session& session);

// What an open or a save of a file is to hold afterwards.
struct NextHold {
    std::filesystem::path file;
    FileLock lock;
    bool readOnly = false;
    bool same = false;  // the file the worksheet holds already, with its lock
};

// Before the file menu's open reads a file: takes its lock. When another living program holds
// it, asks on row 23 "File In Use by NAME since HH:MM  ◄ENTER► Read Only  ◄Q► Quit": any key but
// Q opens it read only; Q opens nothing (nullopt). Where no lock can be made (a folder that may
// not be written, a file system that cannot keep machines apart) it opens read only.
std::optional<NextHold> holdForOpening(Desk& desk, FileSystem& files, const std::string& fileName);
// A file read that is not whole: the worksheet opens it read only, and lets go of its lock.
void holdReadOnly(NextHold& next);
// After the file was read: the worksheet holds what `next` took, and the content read.
void noteOpened(Session& session, NextHold next, std::string content);

// What a save may hold for its file; refused, whether the agent asked for another name.
struct SaveHold {
    std::optional<NextHold> next;
    bool otherName = false;
};
// Before a save writes a file: the lock the worksheet holds for it, or that file's lock (also
// for the own file of a read-only worksheet, whose holder may have let go). When another living
// program holds it, the save is refused on row 23 with "Not Saved, In Use by NAME since HH:MM
// ◄ENTER► Other Name  ◄Q► Quit": Q (or ESC) leaves the save, any other key asks for another
// name. Where no lock can be made, it is refused with "File Cannot Be Locked" and the reason,
// until a key.
SaveHold holdForSaving(Desk& desk, FileSystem& files, const std::string& fileName);
// When the file the save is about to replace is the one the worksheet holds and it changed on
// disk since this program last read or wrote it: the content it held then and the content it
// holds now.
struct DiskChange {
    std::string before;
    std::string now;
};
std::optional<DiskChange> changedSinceHeld(const Session& session, const FileSystem& files,
                                           const NextHold& next, const std::string& fileName);
// After the file was written: the worksheet holds the file and its lock, with the content saved.
void noteSaved(Session& session, NextHold next, std::string content);

// The worksheet was cleared or left: its lock goes.
void releaseWorksheetHold(Session& session);
// Keeps the worksheet's lock alive while the program waits (see FileLock::touch).
void touchWorksheetLock(Session& session);

}  // namespace closewrite
