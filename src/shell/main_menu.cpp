/*
 * Runs the program from start-up through the main menu to the exit. The settings and title rates
 * are loaded first, then the menu is redrawn for each choice until quitRequested is set, with the
 * worksheet and the set-up run as steps that return to it. A wrapper around the run rescues the
 * worksheet when an exception ends it. All of them work on the same Program.
 */
#include "shell/main_menu.hpp"

#include <memory>
#include <new>
#include <string>

#include "base/cp437.hpp"
#include "console/menu_choice.hpp"
#include "screens/files/worksheet_hold.hpp"
#include "screens/files/worksheet_rescue.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/setup/setup_files.hpp"
#include "screens/setup/setup_menu.hpp"
#include "screens/worksheet/command_loop.hpp"
#include "shell/startup.hpp"

namespace closewrite {

namespace {

// One full screen row of code page 437's light shade character.
const std::string kShade(80, '\xB0');

void drawMainMenu(Desk& desk) {
    Console& console = desk.console;
    desk.normalColors();
    console.cls();
    console.color(desk.colors[ColorRole::menuBand]);
    console.showCursor(false);
    for (int row = 2; row <= 5; ++row) console.printAt(row, 1, kShade);
    desk.normalColors();
    // The title goes over the shaded rows 2 to 5, so it is printed after them; the prompt further
    // down does the same on rows 19 to 21.
    console.printAt(3, 31, "   CLOSEWRITE 1.45  ");
    console.printAt(4, 31, " REAL ESTATE PROGRAM ");
    console.printAt(9, 20, cp437("◄1►     SALES / PURCHASE  WORKSHEET "));
    console.printAt(11, 20, cp437("◄2►     SYSTEM SET UP FILE/DEFAULTS"));
    console.printAt(13, 20, cp437("◄Q►     QUIT/EXIT and RETURN TO DOS"));
    console.color(desk.colors[ColorRole::menuBand]);
    for (int row = 19; row <= 21; ++row) console.printAt(row, 1, kShade);
    desk.normalColors();
    console.printAt(23, 1,
                    "        Closing-cost estimates at the table: net sheet, cash to close,");
    console.printAt(24, 20, "monthly payment, FHA figures and amortization.");
    console.printAt(20, 30, desk.menuPrompt);
    // The usual prompt is 23 characters long from column 30, so column 52 is its trailing blank.
    console.locate(20, 52, false);
}

}  // namespace

void mainMenu(Program& program) {
    program.quitRequested = false;
    program.menuPrompt = " Your Selection Please ";
    while (!program.quitRequested) {
        drawMainMenu(program);
        // The digits 3 to 5 are in the list but have no case below, so they end in the default
        // branch and are refused.
        switch (readMenuChoice(program.console, "12345Q")) {
            // Whatever fails inside the worksheet or the set-up and is not handled there leads
            // back here.
            case '1':
                program.newBannerPending = false;
                newWorksheet(program.worksheet);
                // Copies the worksheet just cleared, under an empty file name. Noted before the
                // clearing, the copy would hold the old values and the empty worksheet would count
                // as changed.
                program.noteWorksheetUnchanged();
                runStep(program, [&] { worksheetCommandLoop(program); });
                // Left on purpose: nothing to rescue until the worksheet is opened again, and
                // nothing held.
                program.unchangedWorksheet.reset();
                releaseWorksheetHold(program);
                break;
            case '2':
                runStep(program, [&] { setupMenu(program, program.files); });
                break;
            case 'Q':
                program.quitRequested = true;
                break;
            default:
                program.menuPrompt = " Invalid Choice! Select Again. ";
                break;
        }
    }
}

int runProgram(Program& program) {
    Console& console = program.console;
    // The settings come first because the colours used from here on are derived from them.
    loadSettingsAndGreet(program, program.files);
    console.locate(23, 65, false);
    program.normalColors();
    console.cls();
    loadTitleRates(program, program.files, program.titleRates);
    mainMenu(program);
    console.cls();
    console.refresh();
    return 0;
}

int runProgramRescuing(Program& program, std::string& rescued) {
    // Room the rescue can count on when the memory has run out, given back before it runs.
    constexpr std::size_t kRescueReserve = 1 << 20;
    // Taken before the run, while memory is still to be had; the 1,048,576 bytes are left
    // uninitialised, since nothing reads them.
    auto reserve = std::make_unique_for_overwrite<char[]>(kRescueReserve);
    try {
        return runProgram(program);
    } catch (...) {
        reserve.reset();
        try {
            rescued = rescueWorksheet(program, program.files);
        } catch (const std::bad_alloc&) {
            rescued =
                "closewrite: the worksheet had not been saved and could not be rescued: out "
                "of memory";
        }
        // The inner handler is finished by now, so this passes on the exception that ended the run
        // and not a bad_alloc from the rescue.
        throw;
    }
}

}  // namespace closewrite
