/*
 * Drives the console, the input field and the colour scheme without a real display, by scripting
 * the keys and reading back what happened. A console test queues keys and idle spans on the
 * headless terminal, then calls the console, which takes them in that order. Reading past the end
 * of the script throws, so the keys must be queued before the call that needs them. Time is the
 * terminal's own clock, so pauses and tones are checked as exact milliseconds, and output is
 * checked as cells of the screen.
 */
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "console/colors.hpp"
#include "console/input_field.hpp"
#include "testing/headless.hpp"
#include "testing/snapshot.hpp"

namespace closewrite {
namespace {

// A key without a character comes as NUL followed by its scan code as a character: up is 72, which
// is 'H'. The second call therefore takes no new key from the script.
TEST(Console, WaitKeyDeliversAKeyWithoutCharacterAsTwoCharacters) {
    HeadlessConsole h;
    h.terminal.press(Key::extended(key::scan::up)).type("a");
    EXPECT_EQ(h.console.waitKey(), '\0');
    EXPECT_EQ(h.console.waitKey(), 'H');
    EXPECT_EQ(h.console.waitKey(), 'a');
}

TEST(Console, PollKeyGivesNothingOrTheWholeKey) {
    HeadlessConsole h;
    // The idle span is what the first poll meets, so it returns nothing; without it that poll
    // would already take the arrow key.
    h.terminal.idle().press(Key::extended(key::scan::down)).type("x");
    EXPECT_EQ(h.console.pollKey(), std::nullopt);
    EXPECT_EQ(h.console.pollKey(), Key::extended(key::scan::down));
    EXPECT_EQ(h.console.pollKey(), Key::character('x'));
}

// A scan code still owed by waitKey is the next key of every reader, as the character of that
// code, and a pause does not wait while it is owed.
TEST(Console, AScanCodeOwedByWaitKeyComesNextAsACharacter) {
    HeadlessConsole h;
    h.terminal.press(Key::extended(key::scan::down))
        .press(Key::extended(key::scan::up))
        .press(Key::extended(key::scan::left))
        .type("\r");
    // Takes only the first half of the down key, leaving its scan code owed to whichever reader
    // comes next.
    EXPECT_EQ(h.console.waitKey(), '\0');
    h.console.pause(5);
    EXPECT_EQ(h.terminal.now(), Millis(0));
    EXPECT_EQ(h.console.waitWholeKey(), Key::character('P'));  // 80
    EXPECT_EQ(h.console.waitKey(), '\0');
    EXPECT_EQ(h.console.pollKey(), Key::character('H'));  // 72
    EXPECT_EQ(h.console.waitKey(), '\0');
    // The owed 'K' becomes the first character of the line, and the scripted return ends it.
    EXPECT_EQ(h.console.readLine(), "K");  // 75
}

TEST(Console, WaitWholeKeyTakesAKeyWithoutCharacterAtOnce) {
    HeadlessConsole h;
    h.terminal.press(Key::extended(key::scan::f1)).type("b");
    EXPECT_EQ(h.console.waitWholeKey(), Key::extended(key::scan::f1));
    EXPECT_EQ(h.console.waitKey(), 'b');
}

TEST(Console, RunningOutOfScriptedKeysThrows) {
    HeadlessConsole h;
    EXPECT_THROW(h.console.waitKey(), ScriptExhausted);
    EXPECT_THROW(h.console.waitWholeKey(), ScriptExhausted);
    // An empty poll is a normal answer, so pollKey is called until it throws; the exception is the
    // only way out of this loop.
    EXPECT_THROW(while (!h.console.pollKey()){}, ScriptExhausted);
}

TEST(Console, PauseEndsEarlyOnAKeyAndLeavesIt) {
    HeadlessConsole h;
    // The key arrives half a second into a pause of two seconds, so the clock must stop at 500.
    h.terminal.idle(Millis(500)).type("y");
    h.console.pause(2);
    EXPECT_EQ(h.terminal.now(), Millis(500));
    EXPECT_EQ(h.console.waitKey(), 'y');
}

TEST(Console, PauseWithoutKeysTakesItsWholeTime) {
    HeadlessConsole h;
    h.console.pause(3);
    EXPECT_EQ(h.terminal.now(), Millis(3000));
}

TEST(Console, ToneIsLoggedAndWaitedOut) {
    HeadlessConsole h;
    h.console.tone(2500, 2);
    ASSERT_EQ(h.terminal.tones().size(), 1u);
    // The record holds the time at which the tone began, which is zero although the clock has
    // moved on by the time it is read.
    EXPECT_EQ(h.terminal.tones()[0], (ToneRecord{2500, 2, Millis(0)}));
    // 2 / 18.2 s is 109.9 ms, rounded to 110.
    EXPECT_EQ(h.terminal.now(), Millis(110));  // 2 ticks of 1/18.2 second
}

TEST(Console, ReadLineEchoesEditsAndEnds) {
    HeadlessConsole h;
    h.console.color({14, 1});
    h.console.locate(10, 5);
    // Backspace takes away the x, the 5 follows in its place, and the left arrow changes nothing,
    // which leaves "125".
    h.terminal.type("12x")
        .press(Key::character(key::backspace))
        .type("5")
        .press(Key::extended(key::scan::left))
        .type("\r");
    EXPECT_EQ(h.console.readLine(), "125");
    EXPECT_EQ(rowUtf8(h.console.screen(), 10), "    125");
    // The line began in column 5, so its third character stands in column 7, in the colours set
    // before reading. Return then moves the cursor to the start of the next row.
    EXPECT_EQ(h.console.screen().at(10, 7), (Cell{'5', 14, 1}));
    EXPECT_EQ(h.console.screen().cursorRow(), 11);
    EXPECT_EQ(h.console.screen().cursorCol(), 1);
}

TEST(Console, ReadLineEscClearsTheLine) {
    HeadlessConsole h;
    h.terminal.type("abc").press(Key::character(key::esc)).type("d\r");
    EXPECT_EQ(h.console.readLine(), "d");
    EXPECT_EQ(rowUtf8(h.console.screen(), 1), "d");
}

TEST(Console, ReadLineTakesLongLinesWithoutScrolling) {
    HeadlessConsole h;
    h.console.locate(1, 1);
    h.console.print("top");
    // Only 11 cells are left from column 70 to the end of the bottom row, far fewer than the 120
    // characters typed. The full text must still be returned, and "top" in row 1 shows that
    // nothing scrolled.
    h.console.locate(25, 70);
    const std::string typed(120, 'z');
    h.terminal.type(typed + "\r");
    EXPECT_EQ(h.console.readLine(), typed);
    EXPECT_EQ(rowUtf8(h.console.screen(), 1), "top");
    EXPECT_EQ(h.console.screen().rowText(25).substr(69), std::string(11, 'z'));
    EXPECT_EQ(h.console.screen().cursorRow(), 25);
}

// Wherever a line is typed or a key answers, the cursor shows where it stands while the key is
// awaited, though it was hidden before; afterwards it is as it was.
TEST(Console, TheCursorShowsWhileALineOrAnAnswerIsAwaited) {
    struct Case {
        const char* name;
        void (*read)(Console&);
        const char* keys;
    };
    const Case cases[] = {
        {"readLine", [](Console& c) { (void)c.readLine(); }, "ab\r"},
        {"waitAnswerKey", [](Console& c) { (void)c.waitAnswerKey(); }, "q"},
    };
    for (const Case& c : cases) {
        for (const bool visibleBefore : {false, true}) {
            HeadlessConsole h;
            // The refresh fixes the state before the wait as a frame of its own.
            h.console.locate(23, 63, visibleBefore);
            h.console.refresh();
            h.terminal.type(c.keys);
            c.read(h.console);
            // The frames shown from the first wait on (a frame is kept when the screen changed).
            const auto& frames = h.terminal.frames();
            // With the cursor hidden, frame 0 is the one from the refresh and the wait begins at
            // frame 1. With it already visible, the wait changes nothing on the screen, so frame 0
            // is also the first waiting frame.
            const std::size_t first = visibleBefore ? 0 : 1;
            ASSERT_GT(frames.size(), first) << c.name;
            const Screen& waiting = frames[first].screen;
            EXPECT_EQ(waiting.cursorRow(), 23) << c.name;
            EXPECT_EQ(waiting.cursorCol(), 63) << c.name;
            for (std::size_t i = first; i < frames.size(); ++i) {
                EXPECT_TRUE(frames[i].screen.cursorVisible()) << c.name << " frame " << i;
            }
            EXPECT_EQ(h.console.screen().cursorVisible(), visibleBefore) << c.name;
        }
    }
}

TEST(Console, ReadFieldBlanksInFieldColoursAndEchoesInNormal) {
    HeadlessConsole h;
    const ColorScheme colors = deriveColorScheme(DisplayMode::colour);
    // Row 23, column 30, width 10, so the field covers columns 30 to 39. The typed 7 takes the
    // normal colours, the blanks after it keep the field's, and column 40 must still have its
    // default colours.
    InputField field{23, 30, 10, {}};
    h.terminal.type("7\r");
    readField(h.console, colors, field);
    EXPECT_EQ(field.fieldText, "7");
    const Screen& s = h.console.screen();
    EXPECT_EQ(s.at(23, 30), (Cell{'7', 14, 1}));
    EXPECT_EQ(s.at(23, 31), (Cell{' ', 1, 7}));
    EXPECT_EQ(s.at(23, 39), (Cell{' ', 1, 7}));
    EXPECT_EQ(s.at(23, 40), (Cell{' ', 7, 0}));
    EXPECT_TRUE(s.cursorBlock());
}

// With no width to blank, the text already in the row must survive the read, and a bare return
// gives an empty field.
TEST(Console, ReadFieldOfWidthZeroBlanksNothing) {
    HeadlessConsole h;
    h.console.printAt(5, 1, "keep this");
    InputField field{5, 1, 0, {}};
    h.terminal.type("\r");
    readField(h.console, deriveColorScheme(DisplayMode::colour), field);
    EXPECT_EQ(field.fieldText, "");
    EXPECT_EQ(rowUtf8(h.console.screen(), 5), "keep this");
}

TEST(ColorScheme, MonochromeAboveZero) {
    // 0.5 shows that the limit is anything above zero, not one or more; zero and negative settings
    // give colour.
    const std::pair<float, DisplayMode> cases[] = {{1, DisplayMode::monochrome},
                                                   {2, DisplayMode::monochrome},
                                                   {0.5f, DisplayMode::monochrome},
                                                   {0, DisplayMode::colour},
                                                   {-1, DisplayMode::colour}};
    for (const auto& [setting, mode] : cases) EXPECT_EQ(displayMode(setting), mode) << setting;
}

TEST(ColorScheme, EachRoleHasItsPairOnBothDisplays) {
    struct Case {
        ColorRole role;
        ColorPair colour, mono;
    };
    const Case cases[] = {
        {ColorRole::normal, {14, 1}, {7, 0}},     {ColorRole::alert, {7, 4}, {0, 7}},
        {ColorRole::hot, {15, 1}, {15, 0}},       {ColorRole::field, {1, 7}, {0, 7}},
        {ColorRole::keyBarHot, {15, 1}, {15, 0}}, {ColorRole::frameText, {0, 7}, {0, 7}},
        {ColorRole::shadow, {0, 0}, {0, 0}},      {ColorRole::menuBand, {15, 1}, {15, 1}},
    };
    // A role added to the enumeration without a row here stops the build.
    static_assert(std::size(cases) == kColorRoleCount);
    const ColorScheme colour = deriveColorScheme(DisplayMode::colour);
    const ColorScheme mono = deriveColorScheme(DisplayMode::monochrome);
    for (const Case& c : cases) {
        // The role is turned into a number so that a failure can print it.
        const int role = static_cast<int>(c.role);
        EXPECT_EQ(colour[c.role], c.colour) << role;
        EXPECT_EQ(mono[c.role], c.mono) << role;
    }
}

}  // namespace
}  // namespace closewrite
