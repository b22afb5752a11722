/*
 * Checks how DOS text colours become curses colours, colour pairs and attributes. The terminal's
 * abilities choose a mode, and the mode then decides both which pairs are defined and which pair
 * and flags a cell gets. These two must agree, or a cell would name a pair that was never set up,
 * so the last test holds one against the other.
 */
#include "platform/terminal/palette.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace closewrite {
namespace {

// DOS has blue in bit 0 and red in bit 2, curses the other way round, so these two bits change
// places and the others stay: 6 (110) becomes 3 (011), and 14 becomes 11.
TEST(PaletteTest, DosColoursMapToCursesColours) {
    // black, blue, green, cyan, red, magenta, brown, white and their bright versions
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(cursesColor(dos), expected[dos]) << dos;
}

// Sixteen foregrounds on eight backgrounds need 128 pairs besides pair 0, so 129 is the least that
// will do and 128 falls back to eight colours. There 64 are enough, since black on black uses pair
// 0.
TEST(PaletteTest, ModeFollowsColoursAndPairs) {
    struct Case {
        bool hasColors;
        int colors;
        int pairs;
        ColorMode expected;
    };
    const Case cases[] = {
        {true, 256, 65536, ColorMode::sixteen},
        {true, 16, 129, ColorMode::sixteen},
        {true, 16, 128, ColorMode::eightWithBold},
        {true, 16, 64, ColorMode::eightWithBold},
        {true, 8, 64, ColorMode::eightWithBold},
        {true, 8, 256, ColorMode::eightWithBold},
        {true, 8, 63, ColorMode::none},
        {false, 0, 0, ColorMode::none},
        {false, 256, 65536, ColorMode::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseColorMode(c.hasColors, c.colors, c.pairs), c.expected)
            << c.colors << " colours, " << c.pairs << " pairs";
    }
}

// With sixteen colours the pair is 1 + fg * 8 + bg, so 15 on 7 gives 128. With eight, a bright
// foreground loses 8 and sets the first flag instead: 14 on 1 gives 6 * 8 + 1 = 49. Without
// colours the pair stays 0 and a background other than black sets the second flag.
TEST(PaletteTest, CellStyles) {
    struct Case {
        ColorMode mode = ColorMode::none;
        int fg = 0;
        int bg = 0;
        CellStyle expected;
    };
    const Case cases[] = {
        {ColorMode::sixteen, 0, 0, {1, false, false}},
        {ColorMode::sixteen, 14, 1, {1 + 14 * 8 + 1, false, false}},
        {ColorMode::sixteen, 15, 7, {128, false, false}},
        {ColorMode::eightWithBold, 14, 1, {6 * 8 + 1, true, false}},
        {ColorMode::eightWithBold, 7, 0, {56, false, false}},
        {ColorMode::eightWithBold, 0, 0, {0, false, false}},
        {ColorMode::none, 7, 0, {0, false, false}},
        {ColorMode::none, 15, 1, {0, true, true}},
        {ColorMode::none, 0, 7, {0, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellStyle(c.mode, c.fg, c.bg), c.expected) << c.fg << " on " << c.bg;
    }
}

TEST(PaletteTest, PairsCoverEveryCombinationOnce) {
    struct Case {
        ColorMode mode;
        int foregrounds;
        std::size_t pairCount;
        int maxPair;
    };
    const Case cases[] = {
        {ColorMode::sixteen, 16, 128, 128},
        {ColorMode::eightWithBold, 8, 63, 63},
        {ColorMode::none, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto defs = pairDefinitions(c.mode);
        EXPECT_EQ(defs.size(), c.pairCount);
        std::set<short> numbers;
        for (const auto& d : defs) {
            EXPECT_GE(d.pair, 1);
            EXPECT_LE(d.pair, c.maxPair);
            numbers.insert(d.pair);
        }
        // Together with the size and the range above, this means that each number from 1 to
        // maxPair is used exactly once.
        EXPECT_EQ(numbers.size(), defs.size()) << "pair numbers are unique";
        // Each combination's style names a pair defined with its curses colours.
        for (int fg = 0; fg < c.foregrounds; ++fg) {
            for (int bg = 0; bg < 8; ++bg) {
                const short pair = cellStyle(c.mode, fg, bg).pair;
                // Pair 0 is not among the definitions. With eight colours it is black on black,
                // which leaves 8 * 8 - 1 = 63 to define.
                if (pair == 0) continue;
                const PairDefinition expected{pair, static_cast<short>(cursesColor(fg)),
                                              static_cast<short>(cursesColor(bg))};
                EXPECT_NE(std::find(defs.begin(), defs.end(), expected), defs.end())
                    << fg << " on " << bg;
            }
        }
    }
}

}  // namespace
}  // namespace closewrite
