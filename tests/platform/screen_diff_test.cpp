/*
 * Changes a copy of a screen and compares the runs that changedRuns reports with the expected
 * ones. A run is a row, a first column and a length, counted from 1 on a screen of 25 rows by 80
 * columns, and it never crosses a row.
 */
#include "platform/terminal/screen_diff.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace closewrite {
namespace {

TEST(ScreenDiffTest, RunsOfChangedCells) {
    struct Case {
        const char* name;
        std::function<void(Screen&)> change;
        std::vector<CellRun> expected;
    };
    // Writing blanks over blank cells or moving the cursor yields no run, since only the cells'
    // contents and colours count.
    const std::vector<Case> cases = {
        {"nothing", [](Screen&) {}, {}},
        {"cursor only", [](Screen& s) { s.locate(10, 10); }, {}},
        {"same text again", [](Screen& s) { s.write("  ", false); }, {}},
        {"one cell", [](Screen& s) { s.write("x", false); }, {{1, 1, 1}}},
        {"a word",
         [](Screen& s) {
             s.locate(23, 25);
             s.write("HELLO", false);
         },
         {{23, 25, 5}}},
        {"colour only",
         [](Screen& s) {
             s.setColor(7, 4);
             s.locate(5, 80);
             s.write(" ", false);
         },
         {{5, 80, 1}}},
        {"bottom right",
         [](Screen& s) {
             // Filling the last cell must not scroll; otherwise the text would turn up a row
             // higher.
             s.locate(25, 79);
             s.write("ab", false);
         },
         {{25, 79, 2}}},
        {"gap splits a run",
         [](Screen& s) {
             // The blank in the middle equals the old cell, so columns 1 and 3 form separate runs.
             s.locate(2, 1);
             s.write("a b", false);
         },
         {{2, 1, 1}, {2, 3, 1}}},
        {"wrapping text is two runs",
         [](Screen& s) {
             // Columns 79 and 80 take "ab", then "cd" goes on at row 4, column 1.
             s.locate(3, 79);
             s.write("abcd", false);
         },
         {{3, 79, 2}, {4, 1, 2}}},
    };
    for (const Case& c : cases) {
        Screen before;
        Screen after = before;
        c.change(after);
        EXPECT_EQ(changedRuns(before, after), c.expected) << c.name;
    }
}

TEST(ScreenDiffTest, ClearedScreenIsEveryRowWhole) {
    Screen before;
    Screen after;
    after.setColor(14, 1);
    after.clear();
    EXPECT_EQ(changedRuns(before, after), allRuns());
    ASSERT_EQ(allRuns().size(), 25u);
    EXPECT_EQ(allRuns().back(), (CellRun{25, 1, 80}));
}

}  // namespace
}  // namespace closewrite
