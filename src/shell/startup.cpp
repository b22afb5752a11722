/*
 * Loads the settings, shows the start-up box and waits for a key. The settings have to be read
 * before anything is drawn, because the colours are derived from them and the box shows the
 * agent's name. Settings that are missing or unreadable do not stop the run: a notice is shown for
 * a moment, and the program goes on with what the desk's settings hold.
 */
#include "shell/startup.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "model/settings_file.hpp"
#include "platform/file_system.hpp"
#include "screens/desk.hpp"

namespace closewrite {

namespace {

// The information lines of the start-up box, by row, starting at column 7 inside the frame.
struct BoxLine {
    int row;
    const char* text;
};
constexpr BoxLine kInformation[] = {
    {5, "The Sales / Purchase Worksheet for a home sale being negotiated:"},
    {6, "seller's net proceeds, buyer's cash to close, the monthly payment,"},
    {7, "FHA acquisition figures and title insurance from your rate table,"},
    {8, "amortization schedules, a calculator and printed estimates."},
    {10, "Estimates are prepared by agent:"},
    {12, "At the main menu, 1 opens the worksheet: type an item number 1 to 32"},
    {13, "and ENTER to enter that item, or a command letter from the menu bar;"},
    {14, "2 sets up the title rates, the display colours and the printer, and"},
    {15, "lists the worksheets saved on disk; Q leaves the program."},
    {16, "Worksheets are saved as *.net files in the current directory,"},
    {17, "next to agent.ini (your settings) and PTITLE.DST (title rates)."},
    {18, "ENTER alone keeps an entry on the worksheet and its screens; it gives"},
    {19, "0 in the title rates, set-up 3 and 4, amortization and calculator."},
    {20, "Schedules, charts, sweeps and scripts work from the command line:"},
    {21, "   closewrite --help                           lists its commands"},
};
// Shown while the agent's name is not set.
constexpr BoxLine kNameHint = {22,
                               "   closewrite settings agentName=\"Your Name\"   sets your name"};

// Whether the agent's name is still the one given when there is no settings file (or none).
bool agentNameUnset(const std::string& name) {
    // Cuts blanks at both ends: for "  Ann Lee " the first other character is at 2 and the last at
    // 8, so 8 - 2 + 1 = 7 characters are kept. Text of nothing but blanks has no such position and
    // is answered separately.
    const auto trimmed = [](const std::string& text) {
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) return std::string();
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    };
    const std::string shown = trimmed(name);
    // Both names are trimmed, so blanks around either do not matter. A name typed exactly like the
    // default also counts as unset.
    return shown.empty() || shown == trimmed(Settings{}.agentName);
}

// Reads agent.ini; false when it is missing or does not hold all three settings.
bool readSettingsFile(FileSystem& files, Settings& settings) {
    if (!files.fileExists("agent.ini")) return false;
    try {
        // An empty result means the text was read in full. A Failure, from the file or from its
        // text, is treated like a missing file.
        return readSettingsText(files.readFile("agent.INI"), settings).empty();
    } catch (const Failure&) {
        return false;
    }
}

void drawStartupBox(Desk& desk) {
    Console& console = desk.console;
    // Four blanks, a corner, 71 characters and a corner make 77 columns. The frame therefore
    // stands in columns 5 and 77, and a text starting at column 7 can have 70 characters before it
    // runs into the right side.
    const std::string rule(71, '\xCD');
    const std::string inside(71, ' ');
    console.locate(2, 1);
    console.printLine("    \xC9" + rule + "\xBB");
    // These 20 rows follow the top edge on row 2, which puts the bottom edge on row 23 and leaves
    // row 24 free for the prompt.
    for (int row = 3; row <= 22; ++row) console.printLine("    \xBA" + inside + "\xBA");
    console.printLine("    \xC8" + rule + "\xBC");
    console.printAt(3, 32, "CLOSEWRITE   Version 1.45");
    for (const BoxLine& line : kInformation) console.printAt(line.row, 7, line.text);
    if (agentNameUnset(desk.settings.agentName)) {
        console.printAt(kNameHint.row, 7, kNameHint.text);
    }
    std::string name = upperCase(desk.settings.agentName);
    // Pads a short name and cuts a long one to 30 characters, so it fills columns 46 to 75 and
    // stays inside the frame.
    name.resize(30, ' ');
    console.printAt(10, 46, name);
}

}  // namespace

void loadSettingsAndGreet(Desk& desk, FileSystem& files) {
    Console& console = desk.console;
    const bool found = readSettingsFile(files, desk.settings);
    // Done whether or not the file was found, so that the notice below already has its colours.
    desk.colors = deriveColorScheme(displayMode(desk.settings.monochrome));
    if (!found) {
        desk.normalColors();
        console.showCursor(false);
        console.printAt(24, 23, "RUN SET UP TO CHANGE DEFAULT SETTINGS ");
        console.pause(3);
    }
    desk.normalColors();
    // Also removes the notice from row 24, where the prompt is printed next.
    console.cls();
    drawStartupBox(desk);
    console.printAt(24, found ? 22 : 20, cp437("Press ◄ ENTER ► to begin"));
    console.showCursor(false);
    console.waitWholeKey();
}

}  // namespace closewrite
