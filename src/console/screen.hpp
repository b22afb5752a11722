#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace closewrite {

// One character cell of the text screen: a CP437 byte, a foreground colour 0-15 and a background
// colour 0-7 (the PC's text palette numbers).
struct Cell {
    unsigned char ch = ' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool operator==(const Cell&) const = default;
};

// The 80 x 25 text screen the program draws on, with its cursor and current colour pair. It knows
// nothing of the terminal that shows it. Rows and columns count from 1.
class Screen {
  public:
    static constexpr int kRows = 25;
    static constexpr int kCols = 80;

    Screen();

    // Cursor position; a column or row outside the screen is clamped to it.
    void locate(int row, int col);
    int cursorRow() const { return row_; }
    int cursorCol() const { return col_; }
    void setCursorVisible(bool visible) { change(cursorVisible_, visible); }
    bool cursorVisible() const { return cursorVisible_; }
    // A full block cursor (scan lines 0 to 31) while input is awaited; otherwise the underline.
    void setCursorBlock(bool block) { change(cursorBlock_, block); }
    bool cursorBlock() const { return cursorBlock_; }

    void setColor(int fg, int bg);
    int fg() const { return fg_; }
    int bg() const { return bg_; }

    // Fills every cell with a blank in the current colours and puts the cursor at row 1, column 1.
    void clear();

    // Writes CP437 text at the cursor in the current colours. Text that runs past column 80
    // continues on the next row. With endLine the cursor then moves to column 1 of the next row.
    // A line ended on row 25, or text that runs on past row 25, column 80, scrolls the screen up
    // one row; writing up to column 80 on row 25 without ending the line does not.
    void write(std::string_view text, bool endLine);
    // Puts one character at the cursor without moving it or scrolling (used by line input).
    void put(unsigned char ch);

    const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
    // The characters of one row, as CP437 bytes.
    std::string rowText(int row) const;

    // Counts every change of the cells or the cursor, so that a display can tell whether there is
    // anything new to show.
    std::uint64_t version() const { return version_; }

  private:
    template <typename T>
    void change(T& field, T value) {
        if (field != value) {
            field = value;
            ++version_;
        }
    }
    static int index(int row, int col) { return (row - 1) * kCols + (col - 1); }
    void scrollUp();
    void newLine();

    std::array<Cell, static_cast<std::size_t>(kRows) * kCols> cells_{};
    int row_ = 1;
    int col_ = 1;
    // Set after a character was written in column 80: the next character goes to the next row.
    bool wrapPending_ = false;
    bool cursorVisible_ = true;
    bool cursorBlock_ = false;
    std::uint8_t fg_ = 7;
    std::uint8_t bg_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace closewrite
