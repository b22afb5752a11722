#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/keys.hpp"
#include "screens/worksheet/detail_screens.hpp"
#include "support/scenario.hpp"

namespace closewrite::testing {

// A detail screen on a headless console. The lines of the edit pass are typed first (each
// followed by ENTER; "" skips an entry), then the keys of the selection.
struct DetailScenario : Scenario {
    DetailScenario() { newWorksheet(program.worksheet); }

    Worksheet& w() { return program.worksheet; }

    DetailScenario& lines(std::initializer_list<std::string_view> typed) {
        for (std::string_view line : typed) type(line).type("\r");
        return *this;
    }
    DetailScenario& skip(int count) {
        for (int i = 0; i < count; ++i) type("\r");
        return *this;
    }
    DetailScenario& esc() {
        press(Key::character(key::esc));
        return *this;
    }

    // The screen as the selection first showed it after edit pass number `pass` (from 0).
    const Screen& selection(int promptRow, int pass = 0) const {
        int seen = 0;
        bool showing = false;
        for (const auto& frame : terminal.frames()) {
            const bool shows =
                toUtf8(frame.screen.rowText(promptRow)).find("arrow keys = select") !=
                std::string::npos;
            if (shows && !showing && seen++ == pass) return frame.screen;
            showing = shows;
        }
        throw std::runtime_error("the selection was never shown");
    }

    // Whether the whole screen is blank in the normal colours.
    bool cleared() const {
        for (int r = 1; r <= Screen::kRows; ++r) {
            for (int c = 1; c <= Screen::kCols; ++c) {
                if (screen().at(r, c) != Cell{' ', 14, 1}) return false;
            }
        }
        return true;
    }
};

// A panel row as it reads from column 16: the label in the first 20 columns, then the amounts
// as shown, right-aligned in their 11-column cells at columns 36 and 50.
inline std::string panelRow(std::string label, const std::string& seller,
                            const std::string& buyer = "") {
    label.resize(20, ' ');
    std::string row = label + std::string(11 - seller.size(), ' ') + seller;
    if (!buyer.empty()) row += "   " + std::string(11 - buyer.size(), ' ') + buyer;
    return row;
}

}  // namespace closewrite::testing
