#pragma once

#include <optional>
#include <string>
#include <utility>

#include "console/colors.hpp"
#include "console/console.hpp"
#include "console/input_field.hpp"
#include "platform/file_system.hpp"
#include "platform/printer/printer_port.hpp"
#include "setup/settings.hpp"
#include "setup/title_rate_table.hpp"
#include "worksheet/worksheet.hpp"
#include "worksheet/worksheet_screens.hpp"

namespace closewrite {

// Everything one run of the program works on. Screens are free functions that take it; nothing
// of it is global, so every test builds its own.
struct Program {
    Program(Console& console, FileSystem& files) : console(console), files(files) {}

    Console& console;
    FileSystem& files;
    Settings settings;
    ColorScheme colors = deriveColorScheme(DisplayMode::colour);
    TitleRateTable titleRates;
    Worksheet worksheet;
    InputField field;
    PrinterPort* printer = nullptr;  // LPT1; none means a printer that is never ready
    // The main menu's prompt; once a choice was refused it stays refused for the run.
    std::string menuPrompt = " Your Selection Please ";
    bool quitRequested = false;
    // The worksheet's New banner is still to be shown once.
    bool newBannerPending = false;
    // The seller's FHA-allowable closing costs in percent of the FHA maximum mortgage, as last
    // judged by the FHA acquisition screen; kept for the whole run.
    float sellerCostPercent = 0;
    // The calculator's last result, kept from one use to the next.
    float calcResult = 0;
    std::string netFileName;  // the name last typed in a file dialog, without ".net"
    // The worksheet as it stood when it was last cleared, opened or saved, while the worksheet
    // screen is open (nothing otherwise), with the name of the file it came from or went to
    // (without ".net"; empty after clearing). A terminating signal rescues a worksheet that no
    // longer matches it (files/worksheet_rescue.hpp).
    struct UnchangedWorksheet {
        Worksheet worksheet;
        std::string fileName;
    };
    std::optional<UnchangedWorksheet> unchangedWorksheet;
    // The screens the worksheet opens that are not its own dialogs.
    WorksheetScreens screens;

    void noteWorksheetUnchanged(std::string fileName = {}) {
        unchangedWorksheet = UnchangedWorksheet{worksheet, std::move(fileName)};
    }

    void normalColors() { console.color(colors[ColorRole::normal]); }
    void alertColors() { console.color(colors[ColorRole::alert]); }
    void hotColors() { console.color(colors[ColorRole::hot]); }
    void fieldColors() { console.color(colors[ColorRole::field]); }
};

}  // namespace closewrite
