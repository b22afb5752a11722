#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/colors.hpp"
#include "console/screen.hpp"
#include "console/terminal_io.hpp"

namespace closewrite {

// The text console the screens use: the screen with its cursor and colours, the keyboard, the
// speaker and the pause. It shows the screen before every read of the keyboard and every wait.
class Console {
  public:
    Console(KeySource& keys, Clock& clock, Display& display);

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    void locate(int row, int col) { screen_.locate(row, col); }
    void locate(int row, int col, bool cursorVisible);
    void showCursor(bool visible, bool block = false);
    void color(ColorPair pair) { screen_.setColor(pair.fg, pair.bg); }
    void cls() { screen_.clear(); }
    // Writes text staying on the line.
    void print(std::string_view text) { screen_.write(text, false); }
    // Writes text and ends the line.
    void printLine(std::string_view text = {}) { screen_.write(text, true); }
    void printAt(int row, int col, std::string_view text) {
        locate(row, col);
        print(text);
    }

    // Waits for one key and returns one character of it: a key without a character comes as two
    // successive calls, the character 0, then the scan code.
    char waitKey();
    // Waits for one key and returns it whole. A scan code that waitKey still owes comes first, as
    // the key of that character.
    Key waitWholeKey();
    // Returns at once: nullopt when no key is waiting, otherwise as waitWholeKey.
    std::optional<Key> pollKey();
    // As waitWholeKey, for a key that answers a question or chooses from a menu: the cursor is
    // shown where it stands while the key is awaited, and is hidden again afterwards if it was.
    Key waitAnswerKey();
    // Reads a line at the cursor: printable characters are echoed in the current colours,
    // BACKSPACE deletes, ESC clears the line, ENTER ends. Up to kMaxLine characters are taken;
    // the echo never scrolls the screen. The cursor is shown where the next character goes while
    // the line is typed, and is hidden again afterwards if it was. The cursor then goes to
    // column 1 of the next row (it stays on row 25).
    std::string readLine();
    // Whether the last readLine ended on row 25, where the cursor could not go to a next row.
    bool lineEndedOnLastRow() const { return lineEndedOnLastRow_; }
    static constexpr std::size_t kMaxLine = 255;

    // Shows the cursor for as long as it lives, wherever it is placed meanwhile, for keys that
    // are awaited one after another; the cursor is hidden again afterwards if it was.
    class CursorShown {
      public:
        explicit CursorShown(Console& console)
            : screen_(console.screen_), wasVisible_(screen_.cursorVisible()) {
            screen_.setCursorVisible(true);
        }
        ~CursorShown() { screen_.setCursorVisible(wasVisible_); }
        CursorShown(const CursorShown&) = delete;
        CursorShown& operator=(const CursorShown&) = delete;

      private:
        Screen& screen_;
        bool wasVisible_;
    };

    // Sounds a tone of a frequency in Hz for a number of clock ticks of 1/18.2 second and waits
    // until it ends.
    void tone(int frequency, int ticks);
    // Waits a whole number of seconds; a key press ends the pause early and is left for the next
    // read of the keyboard.
    void pause(int seconds);

    // Shows the screen now (reads and waits do this themselves).
    void refresh() { display_.show(screen_); }

  private:
    std::optional<Key> fetch(Millis timeout);

    Screen screen_;
    KeySource& keys_;
    Clock& clock_;
    Display& display_;
    // Keys read ahead by a pause, and the scan code still owed by waitKey.
    std::deque<Key> pending_;
    std::optional<unsigned char> owedScan_;
    bool lineEndedOnLastRow_ = false;
};

}  // namespace closewrite
