#include "screens/setup/setup_menu.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/typed_number.hpp"
#include "console/menu_choice.hpp"
#include "platform/file_system.hpp"
#include "screens/desk.hpp"
#include "screens/files/net_sheet_viewer.hpp"
#include "screens/recovery.hpp"
#include "screens/setup/setup_files.hpp"
#include "screens/setup/support_pages.hpp"
#include "screens/setup/title_rate_editor.hpp"

namespace closewrite {

namespace {

void drawSetupMenu(Ui& ui, const std::string& prompt) {
    Console& console = ui.console;
    ui.normalColors();
    console.cls();
    console.printAt(5, 20, "      SET UP SYSTEM DATA FILES    ");
    console.printAt(8, 20, cp437("◄1►    CHANGE TITLE INSURANCE DATA    "));
    console.printAt(9, 20, cp437("◄2►    VIEW FILES ON DISK                "));
    console.printAt(10, 20, cp437("◄3►    SET DISPLAY COLOR OPTIONS"));
    console.printAt(11, 20, cp437("◄4►    SET UP PRINTER           "));
    console.printAt(12, 20, cp437("◄5►    About CLOSEWRITE Support "));
    console.printAt(13, 20, cp437("◄Q►    QUIT"));
    console.printAt(20, 30, prompt);
    console.locate(20, 52);
}

// Shows a prompt in the alert colours and reads a line after it until the line holds one number
// (an empty line is 0); any other line is refused with "Redo from start" and the prompt comes
// again on the next line.
float askNumber(Ui& ui, int row, int col, const std::string& prompt) {
    Console& console = ui.console;
    ui.alertColors();
    console.locate(row, col);
    console.showCursor(true);
    while (true) {
        console.print(prompt);
        const std::string line = console.readLine();
        if (const auto value = parseWholeNumber(line)) {
            console.showCursor(false);
            return *value;
        }
        // A line typed on the last row leaves the cursor there: scroll it up before the message.
        if (console.lineEndedOnLastRow()) console.printLine();
        console.printLine("Redo from start");
    }
}

}  // namespace

void colorOption(Desk& desk, FileSystem& files) {
    const float monochrome =
        askNumber(desk, 18, 15, cp437("ENTER ◄ 1 ► for MONOCHROME  OR ◄ 0 ► for COLOR "));
    saveSettingChange(desk, files, desk.settings,
                      [monochrome](Settings& settings) { settings.monochrome = monochrome; });
    desk.colors = deriveColorScheme(displayMode(desk.settings.monochrome));
}

void printerOption(Desk& desk, FileSystem& files) {
    const float printerType = askNumber(
        desk, 18, 10, cp437("ENTER ◄0► EPSON LQ-2500  ◄1► IBM PROPRINTER  ◄2► LASERJET "));
    saveSettingChange(desk, files, desk.settings,
                      [printerType](Settings& settings) { settings.printerType = printerType; });
}

void setupMenu(Desk& desk, FileSystem& files) {
    std::string prompt = " Your Selection Please ";
    while (true) {
        drawSetupMenu(desk, prompt);
        const char choice = readMenuChoice(desk.console, "123456Q");
        if (choice == 'Q') return;
        if (choice == '6') prompt = " Invalid Choice! Select Again. ";
        // Whatever fails inside a choice and is not handled there ends that choice only.
        runStep(desk, [&] {
            switch (choice) {
                case '1':
                    titleRateEditor(desk, files);
                    break;
                case '2':
                    viewNetSheet(desk, files);
                    break;
                case '3':
                    colorOption(desk, files);
                    break;
                case '4':
                    printerOption(desk, files);
                    break;
                case '5':
                    supportPages(desk);
                    break;
            }
        });
    }
}

}  // namespace closewrite
