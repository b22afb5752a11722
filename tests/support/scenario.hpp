#pragma once

#include <string>

#include "base/cp437.hpp"
#include "console/console.hpp"
#include "platform/file_system.hpp"
#include "screens/program.hpp"
#include "support/temp_dir.hpp"
#include "testing/headless.hpp"
#include "testing/snapshot.hpp"

namespace closewrite::testing {

// A row of the screen with nothing on it.
inline const std::string kBlankRow(80, ' ');

// The title rate table as the set-up first writes it.
inline constexpr const char* kDefaultRates = "3,2.5,2.5,1.5,25,4,3,2,1.5\r\n";

// The text on a screen at a row and column, as long as the expected (UTF-8) text is in cells.
inline std::string textLike(const Screen& screen, int row, int col, const std::string& expected) {
    return textAt(screen, row, col, static_cast<int>(cp437(expected).size()));
}

// Expects a screen to show a text at a row and column.
#define EXPECT_TEXT(screen, row, col, text) \
    EXPECT_EQ(::closewrite::testing::textLike((screen), (row), (col), (text)), (text))

// A program on a headless console whose files live in a fresh temporary directory.
struct Scenario {
    TempDir dir;
    HeadlessTerminal terminal;
    Console console{terminal, terminal, terminal};
    FileSystem files{dir.path()};
    Program program{console, files};

    Scenario& type(std::string_view text) {
        terminal.type(text);
        return *this;
    }
    Scenario& press(const Key& k) {
        terminal.press(k);
        return *this;
    }

    const Screen& screen() const { return console.screen(); }
    std::string row(int r) const { return rowUtf8(screen(), r); }
    std::string at(int r, int c, int length) const { return textAt(screen(), r, c, length); }
    std::string picture() const { return snapshot(screen()); }

    // The first shown frame at or after `from` whose row holds the text, or nullptr.
    const HeadlessTerminal::Frame* frameWith(int r, const std::string& text,
                                             std::size_t from = 0) const {
        const auto& frames = terminal.frames();
        for (std::size_t i = from; i < frames.size(); ++i) {
            if (toUtf8(frames[i].screen.rowText(r)).find(text) != std::string::npos) {
                return &frames[i];
            }
        }
        return nullptr;
    }
};

}  // namespace closewrite::testing
