#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/net_sheet_fixture.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace closewrite::testing {

// A record in which every field holds something, so that what a read leaves alone shows.
inline Worksheet filledWorksheet() {
    Worksheet w;
    for (const NumberField& n : kWorksheetNumbers) at(w, n) = -1;
    for (const TextField& t : kWorksheetTexts) at(w, t) = "old";
    return w;
}

// The line of the fixture that holds a place (1 to 199).
inline int fixtureLine(int place) {
    static const std::vector<int> firstPlaces{1,  12,  23,  32,  41,  50,  59,  69,  80,
                                              93, 104, 111, 118, 128, 146, 164, 182, 200};
    int line = 0;
    while (firstPlaces[line] <= place) ++line;
    return line;
}

// Whether the fixture's fields of the lines in [from, to] hold their places and every other
// fixture field still holds what filledWorksheet() put there; the fields of the unchecked lines
// may hold anything.
inline ::testing::AssertionResult holdsFixtureLines(const Worksheet& w, int from, int to,
                                                    const std::vector<int>& unchecked = {}) {
    auto skipped = [&](int line) {
        return std::find(unchecked.begin(), unchecked.end(), line) != unchecked.end();
    };
    for (const auto& [field, place] : kFixtureNumbers) {
        const int line = fixtureLine(static_cast<int>(place));
        if (skipped(line)) continue;
        const float expected = line >= from && line <= to ? place : -1.0f;
        if (at(w, field) != expected) {
            return ::testing::AssertionFailure()
                   << "place " << place << " holds " << at(w, field) << ", not " << expected;
        }
    }
    for (const auto& [field, place] : kFixtureTexts) {
        const int line = fixtureLine(place);
        if (skipped(line)) continue;
        const std::string expected =
            line >= from && line <= to ? "T" + std::to_string(place) : "old";
        if (at(w, field) != expected) {
            return ::testing::AssertionFailure()
                   << "place " << place << " holds " << at(w, field) << ", not " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace closewrite::testing
