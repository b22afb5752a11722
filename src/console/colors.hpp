#pragma once

namespace closewrite {

// The PC text palette numbers the screens use by name.
namespace colour {
constexpr int black = 0;
constexpr int blue = 1;
constexpr int red = 4;
constexpr int white = 7;
constexpr int yellow = 14;
constexpr int brightWhite = 15;
}  // namespace colour

// The four colour pairs every screen draws with.
struct ColorScheme {
    int normalFg, normalBg;
    int alertFg, alertBg;
    int hotFg, hotBg;
    int fieldFg, fieldBg;
    bool operator==(const ColorScheme&) const = default;
};

// A display setting above 0 selects the monochrome pairs, 0 or less the colour pairs.
ColorScheme deriveColorScheme(float monochrome);

}  // namespace closewrite
