/*
 * Checks the 25 by 80 screen by writing text and reading back cells, cursor and version. The
 * position from locate and the colours from setColor stay in force for the writes that follow, so
 * their order matters. The flag passed to write tells whether the line ends after the text.
 */
#include "console/screen.hpp"

#include <gtest/gtest.h>

#include "base/cp437.hpp"
#include "testing/snapshot.hpp"

namespace closewrite {
namespace {

TEST(Screen, TextStaysOnTheLineOrEndsIt) {
    Screen s;
    s.locate(3, 10);
    s.write("abc", false);
    EXPECT_EQ(s.cursorRow(), 3);
    EXPECT_EQ(s.cursorCol(), 13);
    s.write("de", true);
    EXPECT_EQ(s.cursorRow(), 4);
    EXPECT_EQ(s.cursorCol(), 1);
    EXPECT_EQ(rowUtf8(s, 3), "         abcde");
}

TEST(Screen, WritesInTheCurrentColours) {
    Screen s;
    s.setColor(14, 1);
    s.clear();
    EXPECT_EQ(s.at(25, 80), (Cell{' ', 14, 1}));
    s.setColor(7, 4);
    s.locate(1, 1);
    s.write("x", false);
    EXPECT_EQ(s.at(1, 1), (Cell{'x', 7, 4}));
    // A new colour applies to later writes only; cells already on the screen keep theirs.
    EXPECT_EQ(s.at(1, 2), (Cell{' ', 14, 1}));
}

TEST(Screen, EndingLineOnRow25Scrolls) {
    Screen s;
    s.setColor(14, 1);
    s.clear();
    s.locate(1, 1);
    s.write("top", true);
    s.write("second", false);
    s.setColor(7, 0);
    s.locate(25, 1);
    s.write("bottom", true);
    EXPECT_EQ(rowUtf8(s, 1), "second");
    EXPECT_EQ(rowUtf8(s, 24), "bottom");
    // The row that scrolling brings in takes the current colours, 7 on 0, not the 14 on 1 of the
    // earlier clear.
    EXPECT_EQ(s.at(25, 1), (Cell{' ', 7, 0}));
    EXPECT_EQ(s.cursorRow(), 25);
    EXPECT_EQ(s.cursorCol(), 1);
}

TEST(Screen, EightyCharactersOnRow25DoNotScroll) {
    Screen s;
    s.locate(1, 1);
    s.write("top", false);
    s.locate(25, 1);
    s.write(std::string(80, '='), false);
    EXPECT_EQ(rowUtf8(s, 1), "top");
    EXPECT_EQ(rowUtf8(s, 25), std::string(80, '='));
    // The cursor stays on the last column; moving on at once would scroll "top" away.
    EXPECT_EQ(s.cursorCol(), 80);
}

TEST(Screen, EightyCharactersThenLineEndAdvanceOneRow) {
    Screen s;
    s.locate(5, 1);
    s.write(std::string(80, '-'), true);
    // The full row and the line end together advance one row, to 6 and not 7.
    EXPECT_EQ(s.cursorRow(), 6);
    EXPECT_EQ(s.cursorCol(), 1);
}

TEST(Screen, LongTextWrapsToTheNextRow) {
    Screen s;
    s.locate(2, 79);
    s.write("abcd", false);
    EXPECT_EQ(s.rowText(2).substr(78), "ab");
    EXPECT_EQ(rowUtf8(s, 3), "cd");
}

TEST(Screen, BoxCharactersAreCp437) {
    Screen s;
    s.write(cp437("╔═╗░◄►"), false);
    EXPECT_EQ(s.rowText(1).substr(0, 6), "\xC9\xCD\xBB\xB0\x11\x10");
    EXPECT_EQ(rowUtf8(s, 1), "╔═╗░◄►");
}

TEST(Screen, VersionCountsOnlyChanges) {
    Screen s;
    s.locate(4, 4);
    const auto v = s.version();
    s.locate(4, 4);
    s.setCursorVisible(true);
    EXPECT_EQ(s.version(), v);
    s.setCursorVisible(false);
    EXPECT_GT(s.version(), v);
}

}  // namespace
}  // namespace closewrite
