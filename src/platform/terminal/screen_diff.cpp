/*
 * Finds which stretches of the screen need drawing again, either by comparing two screens or by
 * listing every row in full.
 */
#include "platform/terminal/screen_diff.hpp"

namespace closewrite {

std::vector<CellRun> changedRuns(const Screen& before, const Screen& after) {
    std::vector<CellRun> runs;
    for (int row = 1; row <= Screen::kRows; ++row) {
        int col = 1;
        while (col <= Screen::kCols) {
            if (before.at(row, col) == after.at(row, col)) {
                ++col;
                continue;
            }
            // Cells 5 to 7 differing give start 5 and leave col at 8, so the length is 3.
            const int start = col;
            while (col <= Screen::kCols && !(before.at(row, col) == after.at(row, col))) ++col;
            runs.push_back({row, start, col - start});
        }
    }
    return runs;
}

std::vector<CellRun> allRuns() {
    std::vector<CellRun> runs;
    for (int row = 1; row <= Screen::kRows; ++row) runs.push_back({row, 1, Screen::kCols});
    return runs;
}

}  // namespace closewrite
