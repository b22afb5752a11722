/*
 * Translates PC colour attributes into curses colour pairs plus bold and reverse. The mode from
 * chooseColorMode governs the rest: cellStyle numbers a cell's pair, and pairDefinitions takes its
 * numbers from cellStyle. Pairs set up and pairs drawn therefore agree as long as both get the
 * same mode.
 */
#include "platform/terminal/palette.hpp"

#include <array>

namespace closewrite {
namespace {

// PC colour number -> curses colour number, for the eight normal colours.
constexpr std::array<int, 8> kDosToCurses = {
    0,  // black
    4,  // blue
    2,  // green
    6,  // cyan
    1,  // red
    5,  // magenta
    3,  // brown, which curses calls yellow
    7,  // white (light grey)
};

}  // namespace

ColorMode chooseColorMode(bool hasColors, int colors, int colorPairs) {
    if (!hasColors || colors < 8 || colorPairs < 64) return ColorMode::none;
    // The highest pair cellStyle gives is 1 + 15 * 8 + 7 = 128; with pair 0 that makes 129.
    if (colors >= 16 && colorPairs >= 129) return ColorMode::sixteen;
    return ColorMode::eightWithBold;
}

int cursesColor(int dosColor) {
    // Bright red, 12: 12 & 7 = 4 maps to curses 1, and bit 8 raises it to 9.
    const int base = kDosToCurses[dosColor & 7];
    return (dosColor & 8) != 0 ? base + 8 : base;
}

CellStyle cellStyle(ColorMode mode, int fg, int bg) {
    fg &= 15;
    bg &= 7;
    switch (mode) {
        case ColorMode::sixteen:
            return {static_cast<short>(1 + fg * 8 + bg), false, false};
        case ColorMode::eightWithBold:
            // 15 on 1 is pair 7 * 8 + 1 = 57 with bold; 7 on 1 shares that pair without it.
            return {static_cast<short>((fg & 7) * 8 + bg), fg >= 8, false};
        case ColorMode::none:
            break;
    }
    return {0, fg >= 8, bg != 0};
}

std::vector<PairDefinition> pairDefinitions(ColorMode mode) {
    std::vector<PairDefinition> pairs;
    const int foregrounds = mode == ColorMode::sixteen ? 16 : mode == ColorMode::none ? 0 : 8;
    for (int fg = 0; fg < foregrounds; ++fg) {
        for (int bg = 0; bg < 8; ++bg) {
            const short pair = cellStyle(mode, fg, bg).pair;
            if (pair == 0) continue;
            pairs.push_back(
                {pair, static_cast<short>(cursesColor(fg)), static_cast<short>(cursesColor(bg))});
        }
    }
    return pairs;
}

}  // namespace closewrite
