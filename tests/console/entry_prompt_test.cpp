/*
 * Checks how prompt and help rows are laid out and how typed text becomes a stored number or
 * string. Keys are queued on a headless terminal before the read that consumes them, and the
 * screen is then examined by row and cell. An empty entry leaves the caller's variable alone, so
 * the entry tests start from a known value, 42 or "old", and compare it afterwards.
 */
#include "console/entry_prompt.hpp"

#include <gtest/gtest.h>

#include "base/failure.hpp"
#include "console/colors.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

TEST(EntryPrompt, ScreenLineIsEightyColumnsWhenItCanBe) {
    EXPECT_EQ(screenLine("abc", 1), "abc" + std::string(77, ' '));
    EXPECT_EQ(screenLine("abc", 15), std::string(14, ' ') + "abc" + std::string(63, ' '));
    // A value grown by "%" gives up trailing spaces first.
    const std::string grown = "Enter % - Current entry is %12345.678 points    ";
    // The text is 48 characters long and starts in column 35, which leaves room for 46: two of its
    // four trailing blanks go and the last word stays whole.
    EXPECT_EQ(screenLine(grown, 35), std::string(34, ' ') + grown.substr(0, 46));
    // Text that does not fit is kept whole.
    EXPECT_EQ(screenLine(std::string(85, 'x'), 1), std::string(85, 'x'));
}

// A line in the middle of its row over the whole row, the cursor one blank after it; a line as
// wide as the row (or wider, cut) leaves the cursor in the last column.
TEST(EntryPrompt, ACentredLineFillsItsRowAndTheCursorWaitsAfterIt) {
    struct Case {
        std::string text;
        std::string row;
        int cursorCol;
    };
    const Case cases[] = {
        {"abcd", std::string(38, ' ') + "abcd" + std::string(38, ' '), 44},
        {"abc", std::string(38, ' ') + "abc" + std::string(39, ' '), 43},
        {std::string(90, 'x'), std::string(80, 'x'), 80},
    };
    for (const Case& c : cases) {
        testing::Scenario s;
        // Filling the row with # first exposes any cell that showCentred fails to overwrite.
        s.console.printAt(23, 1, std::string(80, '#'));
        showCentred(s.console, 23, c.text);
        EXPECT_EQ(s.screen().rowText(23), c.row) << c.text;
        EXPECT_EQ(s.screen().cursorRow(), 23);
        EXPECT_EQ(s.screen().cursorCol(), c.cursorCol) << c.text;
        EXPECT_FALSE(s.screen().cursorVisible());
    }
}

struct EntryCase {
    const char* typed;
    float stored;
    bool entered;
};

TEST(EntryPrompt, NumberEntryFiltersParsesAndKeepsOnEmpty) {
    const EntryCase cases[] = {
        {"", 42, false},  {"$1,250.50", 1250.5f, true}, {"12a3", 123, true},   {"5-3", 5, true},
        {"abc", 0, true}, {"-75", -75, true},           {"1.5.2", 1.5f, true}, {" 9", 9, true},
    };
    for (const EntryCase& c : cases) {
        HeadlessConsole h;
        h.terminal.type(c.typed).type("\r");
        float value = 42;
        const ColorScheme colors = deriveColorScheme(DisplayMode::colour);
        // Characters that cannot belong to a number are dropped before parsing, so $1,250.50 reads
        // as 1250.5 and 12a3 as 123. Parsing stops where the number ends: 5-3 gives 5. With no
        // digits left, abc still counts as an entry and stores 0, unlike an empty line, which
        // returns false.
        EXPECT_EQ(readNumberEntry(h.console, colors, 4, 17, 11, value), c.entered) << c.typed;
        EXPECT_EQ(value, c.stored) << c.typed;
        // The field is read at (4, 17) over 11 cells blanked in the field colours.
        const Screen& s = h.console.screen();
        const std::string typed = c.typed;
        EXPECT_EQ(s.rowText(4).substr(16, typed.size()), typed);
        // The 11 cells from column 17 end at 27, so 16 and 28 must keep the screen's own colours;
        // a shifted or wider field would show here.
        EXPECT_EQ(s.at(4, 16), (Cell{' ', 7, 0})) << c.typed;
        EXPECT_EQ(s.at(4, 27), (Cell{' ', 1, 7})) << c.typed;
        EXPECT_EQ(s.at(4, 28), (Cell{' ', 7, 0})) << c.typed;
    }
}

TEST(EntryPrompt, NumberBeyondASingleRaisesAndStoresNothing) {
    HeadlessConsole h;
    // Forty nines come to about 1e40, past the float limit of about 3.4e38. They also outnumber
    // the field's 11 cells, so its width does not cap what is typed.
    h.terminal.type("9" + std::string(39, '9') + "\r");
    float value = 42;
    EXPECT_THROW(
        readNumberEntry(h.console, deriveColorScheme(DisplayMode::colour), 4, 17, 11, value),
        Failure);
    EXPECT_EQ(value, 42);
}

TEST(EntryPrompt, TextEntryIsTakenAsTypedAndEmptyKeepsIt) {
    for (const auto& [typed, stored] : {std::pair{"", "old"}, std::pair{" a,b ", " a,b "}}) {
        HeadlessConsole h;
        h.terminal.type(typed).type("\r");
        std::string text = "old";
        readTextEntry(h.console, deriveColorScheme(DisplayMode::colour), 2, 10, 30, text);
        EXPECT_EQ(text, stored) << '"' << typed << '"';
    }
}

TEST(EntryPrompt, PromptAndHelpLinesInTheFieldColours) {
    HeadlessConsole h;
    const ColorScheme colors = deriveColorScheme(DisplayMode::colour);
    h.console.color(colors[ColorRole::normal]);
    h.console.cls();
    showEntryPrompt(h.console, colors, "Enter it", 10);
    const Screen& s = h.console.screen();
    EXPECT_EQ(rowUtf8(s, 23), std::string(9, ' ') + "Enter it");
    EXPECT_EQ(rowUtf8(s, 25),
              "        Press Enter ◄──┘ to Skip entry and leave current entry unchanged");
    for (int col : {1, 80}) {
        EXPECT_EQ(s.at(23, col), (Cell{' ', 1, 7})) << col;
        EXPECT_EQ(s.at(25, col), (Cell{' ', 1, 7})) << col;
    }
    // Row 25 is written without scrolling the screen.
    EXPECT_EQ(rowUtf8(s, 24), "");
    // s refers to the live screen, so it shows the cleared row without being fetched again.
    clearPromptLine(h.console, colors);
    EXPECT_EQ(rowUtf8(s, 23), "");
    EXPECT_EQ(s.at(23, 1), (Cell{' ', 14, 1}));
}

}  // namespace
}  // namespace closewrite
