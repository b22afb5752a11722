/*
 * Keys reach a caller from three places in a fixed order: the scan code waitKey still owes, then
 * keys a pause read ahead, then the key source. waitWholeKey and pollKey settle the owed code
 * themselves; fetch shows the screen and serves the other two. The line editor and the answer keys
 * are built on waitWholeKey, so they follow the same order.
 */
#include "console/console.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace closewrite {

Console::Console(KeySource& keys, Clock& clock, Display& display)
    : keys_(keys), clock_(clock), display_(display) {}

void Console::locate(int row, int col, bool cursorVisible) {
    screen_.locate(row, col);
    screen_.setCursorVisible(cursorVisible);
}

void Console::showCursor(bool visible, bool block) {
    screen_.setCursorVisible(visible);
    screen_.setCursorBlock(block);
}

std::optional<Key> Console::fetch(Millis timeout) {
    display_.show(screen_);
    if (!pending_.empty()) {
        Key k = pending_.front();
        pending_.pop_front();
        return k;
    }
    return keys_.nextKey(timeout);
}

char Console::waitKey() {
    const Key k = waitWholeKey();
    // For the Up key (scan 72) this call returns 0, and the next read, by whichever method, gives
    // character 72.
    if (k.isExtended()) owedScan_ = k.scan;
    return k.ch;
}

Key Console::waitWholeKey() {
    if (owedScan_) return Key::character(static_cast<char>(*std::exchange(owedScan_, {})));
    // The result is dereferenced unchecked, so the key source must not answer a timeout of -1 with
    // nullopt.
    return *fetch(Millis(-1));
}

std::optional<Key> Console::pollKey() {
    if (owedScan_) return Key::character(static_cast<char>(*std::exchange(owedScan_, {})));
    return fetch(Millis(0));
}

Key Console::waitAnswerKey() {
    const CursorShown shown(*this);
    return waitWholeKey();
}

std::string Console::readLine() {
    const CursorShown shown(*this);
    std::string line;
    const int startRow = screen_.cursorRow();
    const int startCol = screen_.cursorCol();
    // The cells from the cursor to the end of the screen: from row 23, column 71, that is 2 * 80 +
    // 10 = 170.
    const int capacity =
        (Screen::kRows - startRow) * Screen::kCols + (Screen::kCols - startCol + 1);
    auto placeCursor = [&](std::size_t offset) {
        // Offsets past the last cell stay on it, so typing on never scrolls. From row 23, column
        // 71, offset 10 gives linear 80, which is row 24, column 1.
        const int cell = static_cast<int>(std::min<std::size_t>(offset, capacity - 1));
        const int linear = (startCol - 1) + cell;
        screen_.locate(startRow + linear / Screen::kCols, linear % Screen::kCols + 1);
    };
    placeCursor(0);
    while (true) {
        const Key k = waitWholeKey();
        if (k.isExtended()) continue;  // a key the line editor does not use
        // Unsigned, so that characters 128 to 255 pass the test for 32 and above instead of
        // turning negative.
        const auto c = static_cast<unsigned char>(k.ch);
        if (c == key::enter) break;
        if (c == key::backspace || c == 127) {
            if (line.empty()) continue;
            line.pop_back();
            // Characters beyond the capacity were never echoed, so there is no cell to blank for
            // them.
            if (static_cast<int>(line.size()) < capacity) {
                placeCursor(line.size());
                screen_.put(' ');
            }
            placeCursor(line.size());
        } else if (c == key::esc) {
            while (!line.empty()) {
                line.pop_back();
                if (static_cast<int>(line.size()) < capacity) {
                    placeCursor(line.size());
                    screen_.put(' ');
                }
            }
            placeCursor(0);
        } else if (c >= 32 && line.size() < kMaxLine) {
            if (static_cast<int>(line.size()) < capacity) {
                placeCursor(line.size());
                screen_.put(c);
            }
            line.push_back(static_cast<char>(c));
            placeCursor(line.size());
        }
    }
    // Noted before the cursor moves, since a line ended on row 24 also leaves it on row 25.
    lineEndedOnLastRow_ = screen_.cursorRow() == Screen::kRows;
    screen_.locate(std::min(Screen::kRows, screen_.cursorRow() + 1), 1);
    return line;
}

void Console::tone(int frequency, int ticks) {
    display_.show(screen_);
    display_.tone(frequency, ticks);
    // 18 ticks wait 989 ms.
    clock_.sleepFor(Millis(std::lround(ticks * 1000.0 / 18.2)));
}

void Console::pause(int seconds) {
    // A key already waiting ends the pause before it starts.
    if (!pending_.empty() || owedScan_) return;
    display_.show(screen_);
    const Millis end = clock_.now() + Millis(seconds * 1000L);
    while (true) {
        // Worked out afresh each time round, as the key source may return without a key before the
        // time is up.
        const Millis left = end - clock_.now();
        if (left <= Millis(0)) return;
        if (auto k = keys_.nextKey(left)) {
            pending_.push_back(*k);
            return;
        }
    }
}

}  // namespace closewrite
