#pragma once

#include <vector>

#include "console/screen.hpp"

namespace closewrite {

// A stretch of cells on one row, rows and columns counted from 1.
struct CellRun {
    int row;
    int col;
    int length;
    bool operator==(const CellRun&) const = default;
};

// The runs of cells that differ between two screens, row by row from the top left; a run never
// spans two rows and never takes in a cell that is the same on both.
std::vector<CellRun> changedRuns(const Screen& before, const Screen& after);

// The whole screen as one run per row, for a full repaint.
std::vector<CellRun> allRuns();

}  // namespace closewrite
