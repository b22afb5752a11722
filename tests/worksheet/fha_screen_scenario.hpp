#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/keys.hpp"
#include "screens/worksheet/fha_screen.hpp"
#include "support/scenario.hpp"

namespace closewrite::testing {

// The FHA acquisition screen on a headless console, with the worksheet of the FHA example:
// an FHA loan of 80000 with the MIP of 3.8 % financed, buyer's allowable costs of 1500 (survey
// 300, credit report 50, recording fee 750, appraisal 400), 10 % over 30 years.
struct FhaScenario : Scenario {
    FhaScenario() {
        newWorksheet(program.worksheet);
        Worksheet& w = program.worksheet;
        w.loanType = "2";
        w.feeFinanced = "y";
        w.salePrice = 80000.0f;
        w.surveyBuyer = 300.0f;
        w.creditReportBuyer = 50.0f;
        w.recordingFeeBuyer = 750.0f;
        w.appraisalBuyer = 400.0f;
        w.fhaMipPercent = 3.8f;
        w.interestRate = 10.0f;
        w.termYears = 30.0f;
    }

    Worksheet& w() { return program.worksheet; }

    FhaScenario& tab() {
        press(Key::character(key::tab));
        return *this;
    }
    FhaScenario& esc() {
        press(Key::character(key::esc));
        return *this;
    }
    // EDIT chosen, then the two entries typed.
    FhaScenario& edit(std::string_view appraisal, std::string_view additional) {
        tab().type("\r").type(appraisal).type("\r").type(additional).type("\r");
        return *this;
    }

    // The screen when the key loop first waited: the way in is over.
    const Screen& opened() const {
        for (const auto& frame : terminal.frames()) {
            if (toUtf8(frame.screen.rowText(25)).find("to Select EDIT") != std::string::npos) {
                return frame.screen;
            }
        }
        throw std::runtime_error("the key bar was never shown");
    }
    // The last screen shown: the one that read the key that left.
    const Screen& lastShown() const {
        if (terminal.frames().empty()) throw std::runtime_error("nothing was shown");
        return terminal.frames().back().screen;
    }
    bool cleared() const {
        for (int r = 1; r <= Screen::kRows; ++r) {
            for (int c = 1; c <= Screen::kCols; ++c) {
                if (screen().at(r, c) != Cell{' ', 14, 1}) return false;
            }
        }
        return true;
    }
};

}  // namespace closewrite::testing
