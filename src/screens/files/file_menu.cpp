#include "screens/files/file_menu.hpp"

#include <optional>
#include <string>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "console/entry_prompt.hpp"
#include "console/keys.hpp"
#include "model/net_sheet_format.hpp"
#include "platform/file_system.hpp"
#include "screens/desk.hpp"
#include "screens/files/file_differences.hpp"
#include "screens/files/net_sheet_files.hpp"
#include "screens/files/worksheet_changes.hpp"
#include "screens/files/worksheet_hold.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

constexpr int kSavingTone = 2000;
constexpr int kSavingTicks = 3;
constexpr auto kRowWidth = static_cast<std::size_t>(Screen::kCols);
// The row above the questions, where the changed-on-disk question names what changed.
constexpr int kChangesRow = 22;

void blanksAt(Console& console, int row, int col, std::size_t count) {
    console.locate(row, col, false);
    console.print(std::string(count, ' '));
}

// What a save does once it knows whether the file changed on disk.
enum class ChangedAnswer { overwrite, otherName, quit };

// The question when the file changed on disk since this program opened or saved it: row 22 names
// what changed there (the first field or two, as it was and as it is), row 23 asks. O replaces
// the file; Q or ESC keeps it and leaves the save; any other key, ENTER too, keeps it and asks
// for another name.
ChangedAnswer changedAnswer(Ui& ui, const DiskChange& change) {
    Console& console = ui.console;
    showCentred(console, kChangesRow,
                "On disk: " + differencesLine(change.before, change.now, kRowWidth - 11));
    showCentred(console, 23,
                cp437("File Changed Since Opened  ◄O► Overwrite  ◄ENTER► Other Name  ◄Q► Quit"));
    const Key answer = console.waitAnswerKey();
    blanksAt(console, kChangesRow, 1, kRowWidth);
    blanksAt(console, 23, 1, kRowWidth);
    if (answer.is('O') || answer.is('o')) return ChangedAnswer::overwrite;
    if (answer.is('Q') || answer.is('q') || answer.is(key::esc)) return ChangedAnswer::quit;
    return ChangedAnswer::otherName;
}

// "SAVING FILE", then the worksheet written whole or not at all: a failure leaves the earlier
// file as it was.
void writeNetSheet(Desk& desk, FileSystem& files, const std::string& fileName, NextHold hold) {
    Console& console = desk.console;
    const auto save = [&] {
        std::string text = netSheetText(desk.worksheet);
        // Put in place only while the lock is still this program's.
        const FileLock& lock = hold.same ? desk.hold.lock : hold.lock;
        files.writeFile(fileName, text, [&lock] { lock.checkStillHeld(); });
        desk.noteWorksheetUnchanged(netSheetName(desk.netFileName));
        noteSaved(desk, std::move(hold), std::move(text));
    };
    try {
        console.locate(23, 25, false);
        desk.alertColors();
        console.tone(kSavingTone, kSavingTicks);
        console.print("         SAVING FILE          ");
        console.pause(2);
    } catch (const Failure&) {
        throw;
    } catch (...) {
        // The program is being ended: the save announced on the screen still happens. Should it
        // fail, the worksheet is rescued instead.
        try {
            save();
        } catch (const Failure&) {
        }
        throw;
    }
    desk.normalColors();
    runStep(desk, save);
}

}  // namespace

bool overwriteAgreed(Ui& ui) {
    Console& console = ui.console;
    console.printAt(23, 10,
                    cp437("             File Exists  ◄ENTER► Overwrite ◄Q► Quit          "));
    console.locate(23, 63);
    // A key without a character is taken whole, so that its scan code is not left for the
    // worksheet's next read.
    const Key key = console.waitAnswerKey();
    if (key.is('Q') || key.is('q')) return false;
    blanksAt(console, 23, 10, 62);
    return true;
}

void fileMenu(Desk& desk, FileSystem& files) {
    Console& console = desk.console;
    console.locate(23, 1, false);
    console.printLine(std::string(76, ' '));
    console.locate(23, 1);
    console.print(std::string(20, ' ') + cp437("◄S► Save File") + "  " + cp437("◄O► Open File") +
                  " " + cp437("◄Q► Quit") + std::string(23, ' '));
    console.locate(23, 60);
    console.showCursor(true);
    const std::string answer = console.readLine();
    if (answer == "S" || answer == "s") {
        saveNetSheet(desk, files);
    } else if (answer == "O" || answer == "o") {
        if (unsavedWorksheetSettled(desk, files)) openNetSheet(desk, files);
    } else {
        blanksAt(console, 23, 25, 34);
    }
    blanksAt(console, 23, 20, 44);
}

void saveNetSheet(Desk& desk, FileSystem& files) {
    Console& console = desk.console;
    while (true) {
        blanksAt(console, 23, 1, 80);
        console.locate(23, 20);
        console.print(cp437("        Enter File Name ◄Q► Quit "));
        console.showCursor(true);
        desk.netFileName = console.readLine();
        blanksAt(console, 23, 1, 80);
        // ENTER alone saves nothing, as at every other prompt, rather than a hidden ".net".
        if (desk.netFileName.empty() || isQuitAnswer(desk.netFileName)) break;
        const std::string fileName = netSheetFileName(desk.netFileName);
        SaveHold hold = holdForSaving(desk, files, fileName);
        if (!hold.next) {
            if (hold.otherName) continue;
            break;
        }
        if (const std::optional<DiskChange> change =
                changedSinceHeld(desk, files, *hold.next, fileName)) {
            const ChangedAnswer answer = changedAnswer(desk, *change);
            if (answer == ChangedAnswer::otherName) continue;
            if (answer == ChangedAnswer::quit) break;
        } else if (files.fileExists(fileName) && !overwriteAgreed(desk)) {
            break;
        }
        writeNetSheet(desk, files, fileName, std::move(*hold.next));
        break;
    }
    blanksAt(console, 23, 1, 80);
}

void openNetSheet(Desk& desk, FileSystem& files) {
    Console& console = desk.console;
    showNetSheetListing(desk, files);
    while (true) {
        askNetFileName(desk);
        console.cls();
        if (isQuitAnswer(desk.netFileName)) break;
        if (files.fileExists(netSheetFileName(desk.netFileName))) {
            std::optional<NextHold> hold =
                holdForOpening(desk, files, netSheetFileName(desk.netFileName));
            if (!hold) break;  // Q: another program has it
            std::string read;
            const NetSheetRead opened = readNetSheetFile(desk, files, &read);
            if (opened == NetSheetRead::cutShort) holdReadOnly(*hold);
            if (opened != NetSheetRead::failed) {
                desk.noteWorksheetUnchanged(netSheetName(desk.netFileName));
                noteOpened(desk, std::move(*hold), std::move(read));
            }
            desk.normalColors();
            console.locate(23, 25, false);
            console.print("       RETRIEVING FILE        ");
            console.pause(2);
            if (opened == NetSheetRead::cutShort) {
                // Saving it back would make the loss for good.
                console.locate(23, 25, false);
                console.print("  FILE CUT SHORT: READ ONLY   ");
                console.pause(2);
            }
            break;
        }
        console.printAt(23, 25, "       File Not Found         ");
        console.pause(2);
    }
    console.locate(23, 1, false);
    console.printLine(std::string(80, ' '));
}

bool unsavedWorksheetSettled(Desk& desk, FileSystem& files) {
    if (!worksheetChanged(desk)) return true;
    Console& console = desk.console;
    desk.normalColors();
    // In the place of the overwrite question, in the same way.
    console.printAt(23, 10,
                    cp437("   Worksheet Not Saved  ◄S► Save  ◄Q► Discard  ◄ESC► Return   "));
    console.locate(23, 70, true);
    const Key key = console.waitWholeKey();
    blanksAt(console, 23, 10, 62);
    if (key.is('Q') || key.is('q')) return true;
    if (!key.is('S') && !key.is('s')) return false;
    saveNetSheet(desk, files);
    return !worksheetChanged(desk);
}

}  // namespace closewrite
