#pragma once

#include <array>
#include <cstddef>

namespace closewrite {

// The PC text palette numbers; only the scheme table below names them.
namespace colour {
constexpr int black = 0;
constexpr int blue = 1;
constexpr int red = 4;
constexpr int white = 7;
constexpr int yellow = 14;
constexpr int brightWhite = 15;
}  // namespace colour

struct ColorPair {
    int fg;
    int bg;
    bool operator==(const ColorPair&) const = default;
};

// What a piece of a screen is, for its colours. The first four are the pairs every screen draws
// with; the others are the few fixed mixes some screens use.
enum class ColorRole {
    normal,
    alert,
    hot,
    field,
    keyBarHot,  // the key names of a key bar: the hot foreground on the normal background
    frameText,  // a detail frame's face and a choice not taken: black on the field background
    shadow,     // a frame's shadow: black on black
    menuBand,   // the main menu's shaded bands, the same on both displays
    count,      // not a role: the number of roles
};
inline constexpr std::size_t kColorRoleCount = static_cast<std::size_t>(ColorRole::count);

enum class DisplayMode { colour, monochrome };

// A display setting above 0 selects the monochrome display, 0 or less the colour display.
constexpr DisplayMode displayMode(float monochrome) {
    return monochrome > 0 ? DisplayMode::monochrome : DisplayMode::colour;
}

// The pair of each role on one display.
struct ColorScheme {
    std::array<ColorPair, kColorRoleCount> pairs;

    ColorPair operator[](ColorRole role) const { return pairs[static_cast<std::size_t>(role)]; }
    bool operator==(const ColorScheme&) const = default;
};

ColorScheme deriveColorScheme(DisplayMode mode);

}  // namespace closewrite
