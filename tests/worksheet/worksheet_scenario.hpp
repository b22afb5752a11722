#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/worksheet.hpp"
#include "screens/worksheet/command_loop.hpp"
#include "support/scenario.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace closewrite::testing {

// A worksheet open on a headless console: the agent's keys are typed, then Q leaves the loop.
struct WorksheetScenario : Scenario {
    WorksheetScenario() { newWorksheet(program.worksheet); }

    Worksheet& w() { return program.worksheet; }

    // Types the keys at the command prompt, then "q" ENTER (and Q for a worksheet left unsaved,
    // should it be asked), and runs the loop.
    void run(std::string_view keys = {}) {
        type(keys);
        type("q\rq");
        worksheetCommandLoop(program);
    }

    // Whether a frame shows the loop waiting for a command with nothing typed yet.
    static bool waitsForCommand(const Screen& screen) {
        return screen.cursorVisible() && screen.cursorRow() == 23 && screen.cursorCol() == 57 &&
               screen.at(23, 57).ch == ' ';
    }

    // The screen each time the loop waited for a command, in order.
    std::vector<const Screen*> promptScreens() const {
        std::vector<const Screen*> found;
        for (const auto& frame : terminal.frames()) {
            if (waitsForCommand(frame.screen)) found.push_back(&frame.screen);
        }
        return found;
    }

    // The screen as the loop showed it when it last waited for a command (before Q).
    const Screen& last() const {
        const auto found = promptScreens();
        if (found.empty()) throw std::runtime_error("the loop never waited for a command");
        return *found.back();
    }
    // The first frame from `from` on that shows the cursor at a cell, waiting for input there.
    const Screen* waitingAt(int r, int c, std::size_t from = 0) const {
        const auto& frames = terminal.frames();
        for (std::size_t i = from; i < frames.size(); ++i) {
            const Screen& screen = frames[i].screen;
            if (screen.cursorVisible() && screen.cursorRow() == r && screen.cursorCol() == c) {
                return &screen;
            }
        }
        return nullptr;
    }

    std::string lastRow(int r) const { return rowUtf8(last(), r); }
    std::string lastAt(int r, int c, int length) const { return textAt(last(), r, c, length); }
};

// Whether two records hold the same value in every field.
inline ::testing::AssertionResult sameRecord(const Worksheet& a, const Worksheet& b) {
    for (std::size_t i = 0; i < kWorksheetNumbers.size(); ++i) {
        const float x = at(a, kWorksheetNumbers[i]);
        const float y = at(b, kWorksheetNumbers[i]);
        if (!(x == y))
            return ::testing::AssertionFailure() << "number " << i << ": " << x << " vs " << y;
    }
    for (std::size_t i = 0; i < kWorksheetTexts.size(); ++i) {
        if (at(a, kWorksheetTexts[i]) != at(b, kWorksheetTexts[i])) {
            return ::testing::AssertionFailure()
                   << "text " << i << ": \"" << at(a, kWorksheetTexts[i]) << "\" vs \""
                   << at(b, kWorksheetTexts[i]) << "\"";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace closewrite::testing
