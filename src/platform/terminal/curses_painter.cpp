#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include "platform/terminal/curses_painter.hpp"

#include <cwchar>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "platform/terminal/screen_diff.hpp"

namespace closewrite {

CursesPainter::CursesPainter(ColorMode mode) : mode_(mode) {
    const char* veryVisible = tigetstr("cvvis");
    // (char*)-1 is curses' answer for a name that is not a string capability.
    hasVeryVisible_ =
        veryVisible != nullptr &&
        veryVisible != reinterpret_cast<char*>(-1);  // NOLINT(performance-no-int-to-ptr)
    for (int byte = 0; byte < 256; ++byte) {
        const auto glyph = static_cast<wchar_t>(cp437ToUnicode(static_cast<unsigned char>(byte)));
        // A glyph the locale would not draw one column wide would throw every later column off.
        glyphs_[byte] = ::wcwidth(glyph) == 1 ? glyph : L'?';
    }
}

bool CursesPainter::show(const Screen& screen) {
    if (tooSmall_) {
        last_ = screen;
        haveScreen_ = true;
        return false;
    }
    const std::vector<CellRun> runs = painted_ ? changedRuns(last_, screen) : allRuns();
    const bool cursorChanged = !painted_ || screen.cursorRow() != last_.cursorRow() ||
                               screen.cursorCol() != last_.cursorCol() ||
                               screen.cursorVisible() != last_.cursorVisible() ||
                               screen.cursorBlock() != last_.cursorBlock();
    if (runs.empty() && !cursorChanged) return false;

    const int cursor = !screen.cursorVisible() ? 0 : screen.cursorBlock() ? 2 : 1;
    // Hide the cursor before drawing, show it only once the drawing is done and it is in place.
    if (cursor == 0 && cursorState_ != 0) {
        curs_set(0);  // ERR: the terminal cannot hide it; nothing to be done
        cursorState_ = 0;
    }
    if (!painted_) {
        // The terminal's contents are unknown (first show, resize): clear it and send it all.
        werase(stdscr);
        clearok(curscr, TRUE);
    }
    paintCells(screen, runs);
    leaveok(stdscr, cursor == 0 ? TRUE : FALSE);
    if (cursor != 0) wmove(stdscr, screen.cursorRow() - 1, screen.cursorCol() - 1);
    wnoutrefresh(stdscr);
    doupdate();
    if (cursor != 0 && cursorState_ != cursor) {
        // Some terminals' "very visible" code (cvvis) does not undo "invisible" (civis): make
        // the cursor normal-visible first, then ask for the block where there is one.
        curs_set(1);  // ERR: the terminal cannot show it; nothing to be done
        if (cursor == 2 && hasVeryVisible_) curs_set(2);
        cursorState_ = cursor;
    }
    last_ = screen;
    painted_ = true;
    haveScreen_ = true;
    return true;
}

void CursesPainter::paintCells(const Screen& screen, const std::vector<CellRun>& runs) {
    std::array<cchar_t, Screen::kCols> line{};
    for (const CellRun& run : runs) {
        for (int i = 0; i < run.length; ++i) {
            const Cell& cell = screen.at(run.row, run.col + i);
            const CellStyle style = cellStyle(mode_, cell.fg, cell.bg);
            const attr_t attributes =
                (style.bold ? A_BOLD : A_NORMAL) | (style.reverse ? A_REVERSE : A_NORMAL);
            const wchar_t text[2] = {glyphs_[cell.ch], L'\0'};
            setcchar(&line[i], text, attributes, style.pair, nullptr);
        }
        // Writing a string does not move the cursor, so the bottom-right cell is no error.
        mvwadd_wchnstr(stdscr, run.row - 1, run.col - 1, line.data(), run.length);
    }
}

void CursesPainter::resized(int rows, int cols) {
    tooSmall_ = rows < Screen::kRows || cols < Screen::kCols;
    painted_ = false;
    if (tooSmall_) {
        showRequestToEnlarge(rows, cols);
    } else if (haveScreen_) {
        const Screen screen = last_;
        show(screen);
    }
}

void CursesPainter::showRequestToEnlarge(int rows, int cols) {
    const std::string text = "Please make the terminal at least 80 columns by 25 rows (it is " +
                             std::to_string(cols) + " by " + std::to_string(rows) + ").";
    werase(stdscr);
    wattrset(stdscr, A_NORMAL);
    // Text that does not fit is cut off by curses, which is all that can be done.
    mvwaddstr(stdscr, 0, 0, text.c_str());
    curs_set(0);
    cursorState_ = 0;
    leaveok(stdscr, TRUE);
    clearok(curscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
}

}  // namespace closewrite
