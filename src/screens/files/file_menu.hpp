#pragma once

namespace closewrite {

struct Desk;
class FileSystem;

// The worksheet's file menu on row 23: S saves, O opens (asking first, as
// unsavedWorksheetSettled does), anything else leaves. It returns with row 23 blanked; the
// caller redraws the worksheet form and values (after an open they show the opened file).
void fileMenu(Desk& desk, FileSystem& files);

// Asks for a name and writes the worksheet to its net-sheet file, asking before it replaces a
// file. A failed write is reported and leaves any earlier file as it was.
void saveNetSheet(Desk& desk, FileSystem& files);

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
