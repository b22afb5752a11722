#pragma once

#include <vector>

namespace closewrite {

// How the PC's 16 foreground and 8 background colours are shown on a terminal. The colour
// numbers here are curses colour numbers (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white, and 8-15 their bright versions), which are the same on every curses.
enum class ColorMode {
    // No colours: the background becomes reverse video, bright foregrounds bold.
    none,
    // Eight colours: 64 pairs of the normal colours; bright foregrounds are drawn bold.
    eightWithBold,
    // Sixteen colours and 128 pairs: every combination has its own pair.
    sixteen,
};

ColorMode chooseColorMode(bool hasColors, int colors, int colorPairs);

// The curses colour of a PC colour number 0-15. The PC numbers blue 1 and red 4, and cyan 3 and
// brown 6, the other way round from curses.
int cursesColor(int dosColor);

struct CellStyle {
    short pair = 0;
    bool bold = false;
    bool reverse = false;
    bool operator==(const CellStyle&) const = default;
};

// How a cell of PC foreground fg (0-15) on background bg (0-7) is drawn.
CellStyle cellStyle(ColorMode mode, int fg, int bg);

struct PairDefinition {
    short pair;
    short fg;  // curses colours
    short bg;
    bool operator==(const PairDefinition&) const = default;
};

// The colour pairs to set up for a mode. In the eight-colour mode black on black is left to pair
// 0, the terminal's own default pair, because a terminal with eight colours often has only 64
// pairs, pair 0 among them and not redefinable.
std::vector<PairDefinition> pairDefinitions(ColorMode mode);

}  // namespace closewrite
