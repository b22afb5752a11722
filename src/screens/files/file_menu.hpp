#pragma once

namespace closewrite {

struct Desk;
struct Ui;
class FileSystem;

// The worksheet's file menu on row 23: S saves, O opens (asking first, as
// unsavedWorksheetSettled does), anything else leaves. It returns with row 23 blanked; the
// caller redraws the worksheet form and values (after an open they show the opened file).
void fileMenu(Desk& desk, FileSystem& files);

// Asks for a name and writes the worksheet to its net-sheet file, asking before it replaces a
// file. A file another program holds, or one that changed on disk since this program opened or
// saved it, may be left for another name. A failed write is reported and leaves any earlier
// file as it was.
void saveNetSheet(Desk& desk, FileSystem& files);

// The question before a file is replaced, on row 23: "File Exists  ◄ENTER► Overwrite ◄Q►
// Quit". Any key but Q agrees.
bool overwriteAgreed(Ui& ui);

// Lists the net-sheet files, asks for a name until one exists (or Q) and reads that file into the
// worksheet. The screen is left cleared for the caller's redraw.
void openNetSheet(Desk& desk, FileSystem& files);

// Before a command that puts another worksheet in place of this one (Q, N, the file menu's
// open): when the worksheet has changed since it was last cleared, opened or saved, asks on row
// 23 "Worksheet Not Saved  ◄S► Save  ◄Q► Discard  ◄ESC► Return" for one key. S runs the save
// dialog, Q discards the changes, any other key returns. True when the command may go on: nothing
// had changed, the changes are discarded, or the worksheet was saved. Row 23 is left blank.
bool unsavedWorksheetSettled(Desk& desk, FileSystem& files);

}  // namespace closewrite
