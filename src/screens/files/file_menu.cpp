#include "screens/files/file_menu.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "model/net_sheet_format.hpp"
#include "screens/files/net_sheet_files.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

constexpr int kSavingTone = 2000;
constexpr int kSavingTicks = 3;

void blanksAt(Console& console, int row, int col, std::size_t count) {
    console.locate(row, col, false);
    console.print(std::string(count, ' '));
}

// The overwrite question; any key but Q replaces the file.
bool overwriteAgreed(Ui& ui) {
    Console& console = ui.console;
    console.printAt(23, 10,
                    cp437("             File Exists  ◄ENTER► Overwrite ◄Q► Quit          "));
    // A key without a character is taken whole, so that its scan code is not left for the
    // worksheet's next read.
    const Key key = console.waitWholeKey();
    if (key.is('Q') || key.is('q')) return false;
    blanksAt(console, 23, 10, 62);
    return true;
}

}  // namespace

void fileMenu(Program& program) {
    Console& console = program.console;
    console.locate(23, 1, false);
    console.printLine(std::string(76, ' '));
    console.locate(23, 1);
    console.print(std::string(20, ' ') + cp437("◄S► Save File") + "  " + cp437("◄O► Open File") +
                  " " + cp437("◄Q► Quit") + std::string(23, ' '));
    console.locate(23, 60);
    console.showCursor(true);
    const std::string answer = console.readLine();
    if (answer == "S" || answer == "s") {
        saveNetSheet(program);
    } else if (answer == "O" || answer == "o") {
        openNetSheet(program);
    } else {
        blanksAt(console, 23, 25, 34);
    }
    blanksAt(console, 23, 20, 44);
}

void saveNetSheet(Program& program) {
    Console& console = program.console;
    blanksAt(console, 23, 1, 80);
    console.locate(23, 20);
    console.print(cp437("        Enter File Name ◄Q► Quit "));
    console.showCursor(true);
    program.netFileName = console.readLine();
    blanksAt(console, 23, 1, 80);
    // ENTER alone saves nothing, as at every other prompt, rather than a hidden ".net".
    if (!program.netFileName.empty() && !isQuitAnswer(program.netFileName) &&
        (!program.files.fileExists(netSheetFileName(program.netFileName)) ||
         overwriteAgreed(program))) {
        // Written whole or not at all: a failure leaves the earlier file as it was.
        const auto save = [&] {
            program.files.writeFile(netSheetFileName(program.netFileName),
                                    netSheetText(program.worksheet));
            program.noteWorksheetUnchanged(program.netFileName);
        };
        try {
            console.locate(23, 25, false);
            program.alertColors();
            console.tone(kSavingTone, kSavingTicks);
            console.print("         SAVING FILE          ");
            console.pause(2);
        } catch (const Failure&) {
            throw;
        } catch (...) {
            // The program is being ended: the save announced on the screen still happens. Should
            // it fail, the worksheet is rescued instead.
            try {
                save();
            } catch (const Failure&) {
            }
            throw;
        }
        program.normalColors();
        runStep(program, save);
    }
    blanksAt(console, 23, 1, 80);
}

void openNetSheet(Program& program) {
    Console& console = program.console;
    showNetSheetListing(program, program.files);
    while (true) {
        askNetFileName(program);
        console.cls();
        if (isQuitAnswer(program.netFileName)) break;
        if (program.files.fileExists(netSheetFileName(program.netFileName))) {
            if (readNetSheetFile(program, program.files))
                program.noteWorksheetUnchanged(program.netFileName);
            program.normalColors();
            console.locate(23, 25, false);
            console.print("       RETRIEVING FILE        ");
            console.pause(2);
            break;
        }
        console.printAt(23, 25, "       File Not Found         ");
        console.pause(2);
    }
    console.locate(23, 1, false);
    console.printLine(std::string(80, ' '));
}

}  // namespace closewrite
