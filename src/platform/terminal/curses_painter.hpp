#pragma once

#include <array>
#include <vector>

#include "console/screen.hpp"
#include "platform/terminal/palette.hpp"
#include "platform/terminal/screen_diff.hpp"

namespace closewrite {

// Draws Screens on the current curses screen, sending only what changed since the last one.
// Part of CursesTerminal; curses must be running.
class CursesPainter {
  public:
    explicit CursesPainter(ColorMode mode);

    // Brings the terminal up to `screen` with at most one update; true when anything was sent.
    // While the terminal is too small the screen is only kept, to be painted once it is enlarged.
    bool show(const Screen& screen);
    // The terminal is now rows x cols: a plain request to enlarge it when it is smaller than the
    // screen, otherwise the whole screen painted afresh.
    void resized(int rows, int cols);
    bool tooSmall() const { return tooSmall_; }

  private:
    void paintCells(const Screen& screen, const std::vector<CellRun>& runs);
    void showRequestToEnlarge(int rows, int cols);

    ColorMode mode_;
    std::array<wchar_t, 256> glyphs_{};
    // What the terminal shows, valid once painted_ is set.
    Screen last_;
    bool painted_ = false;
    bool haveScreen_ = false;
    bool tooSmall_ = false;
    // The cursor state last given to curs_set: 0 hidden, 1 normal, 2 block; -1 not yet set.
    int cursorState_ = -1;
    // Whether the terminal has a block ("very visible") cursor.
    bool hasVeryVisible_ = false;
};

}  // namespace closewrite
