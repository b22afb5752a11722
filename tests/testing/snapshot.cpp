/*
 * Turns screen cells into UTF-8 text that tests can compare or print. Rows and columns count from
 * 1. Text is cut or trimmed while it is still one byte per cell and converted afterwards, so
 * lengths mean cells and not UTF-8 bytes.
 */
#include "testing/snapshot.hpp"

#include <cstdio>

#include "base/cp437.hpp"

namespace closewrite {

std::string rowUtf8(const Screen& screen, int row) {
    std::string text = screen.rowText(row);
    // On a blank row the search returns npos, and adding 1 wraps it to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return toUtf8(text);
}

std::string textAt(const Screen& screen, int row, int col, int length) {
    return toUtf8(screen.rowText(row).substr(col - 1, length));
}

std::string snapshot(const Screen& screen) {
    std::string out;
    for (int row = 1; row <= Screen::kRows; ++row) {
        char label[8];
        std::snprintf(label, sizeof label, "%2d |", row);
        out += label;
        out += toUtf8(screen.rowText(row));
        out += '|';
        int col = 1;
        while (col <= Screen::kCols) {
            const Cell& first = screen.at(row, col);
            int run = 1;
            // A run ends where either colour changes or the row ends.
            while (col + run <= Screen::kCols && screen.at(row, col + run).fg == first.fg &&
                   screen.at(row, col + run).bg == first.bg) {
                ++run;
            }
            char colours[24];
            std::snprintf(colours, sizeof colours, " %d/%dx%d", first.fg, first.bg, run);
            out += colours;
            col += run;
        }
        out += "\n";
        if (row == screen.cursorRow()) {
            // The row label takes four characters, so column 1 stands at offset 4, which is 3 + 1.
            out.append(3 + static_cast<std::size_t>(screen.cursorCol()), ' ');
            out += "^ cursor";
            out += screen.cursorVisible() ? (screen.cursorBlock() ? " (block)" : "") : " (hidden)";
            out += '\n';
        }
    }
    return out;
}

}  // namespace closewrite
