/*
 * Keeps the grid of cells, the cursor and the current colours. Filling the last column only sets
 * wrapPending_; the next character or line end starts the new row, so a full row 25 can be written
 * without scrolling.
 */
#include "console/screen.hpp"

#include <algorithm>

namespace closewrite {

Screen::Screen() {
    clear();
}

void Screen::locate(int row, int col) {
    change(row_, std::clamp(row, 1, kRows));
    change(col_, std::clamp(col, 1, kCols));
    wrapPending_ = false;
}

void Screen::setColor(int fg, int bg) {
    // Sixteen foregrounds but eight backgrounds: a background of 15 becomes 7.
    fg_ = static_cast<std::uint8_t>(fg & 15);
    bg_ = static_cast<std::uint8_t>(bg & 7);
}

void Screen::clear() {
    cells_.fill(Cell{' ', fg_, bg_});
    row_ = 1;
    col_ = 1;
    wrapPending_ = false;
    ++version_;
}

void Screen::scrollUp() {
    std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kCols, cells_.end(), Cell{' ', fg_, bg_});
}

void Screen::newLine() {
    col_ = 1;
    wrapPending_ = false;
    // On the last row the text moves up and the cursor's row stays.
    if (row_ == kRows) {
        scrollUp();
    } else {
        ++row_;
    }
}

void Screen::write(std::string_view text, bool endLine) {
    for (const char c : text) {
        if (wrapPending_) newLine();
        cells_[index(row_, col_)] = Cell{static_cast<unsigned char>(c), fg_, bg_};
        if (col_ == kCols) {
            wrapPending_ = true;
        } else {
            ++col_;
        }
    }
    // After exactly 80 characters from column 1 this moves down one row, not two.
    if (endLine) newLine();
    ++version_;
}

// Leaves the cursor where it is; readLine places it again after each echo.
void Screen::put(unsigned char ch) {
    cells_[index(row_, col_)] = Cell{ch, fg_, bg_};
    ++version_;
}

std::string Screen::rowText(int row) const {
    std::string text;
    text.reserve(kCols);
    for (int col = 1; col <= kCols; ++col) text.push_back(static_cast<char>(at(row, col).ch));
    return text;
}

}  // namespace closewrite
