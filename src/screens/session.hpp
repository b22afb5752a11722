#pragma once

#include <optional>
#include <string>
#include <utility>

#include "model/settings.hpp"
#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"
#include "screens/files/worksheet_hold.hpp"

namespace closewrite {

// What the agent works on during one run: the worksheet, the set-up and the title rates, and
// the values the screens keep from one use to the next.
struct Session {
    Settings settings;
    TitleRateTable titleRates;
    Worksheet worksheet;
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
    // longer matches it (screens/files/worksheet_rescue.hpp).
    struct UnchangedWorksheet {
        Worksheet worksheet;
        std::string fileName;
    };
    std::optional<UnchangedWorksheet> unchangedWorksheet;
    // The worksheet's file on a shared folder: its lock, or read only.
    WorksheetHold hold;

    void noteWorksheetUnchanged(std::string fileName = {}) {
        unchangedWorksheet = UnchangedWorksheet{worksheet, std::move(fileName)};
    }
};

}  // namespace closewrite
