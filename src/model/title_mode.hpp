#pragma once

namespace closewrite {

// How a title insurance column's amount came about. The record keeps it as the number the
// net-sheet file holds; the code decides on this.
enum class TitleMode {
    none = 0,        // no policy, or deleted
    calculated = 1,  // from the rate table, and worked out again when the amount changes
    typed = 2,
};

// A stored number other than 1 or 2, as a file may hold, decides like no policy.
constexpr TitleMode titleMode(float stored) {
    if (stored == 1) return TitleMode::calculated;
    if (stored == 2) return TitleMode::typed;
    return TitleMode::none;
}

constexpr float storedTitleMode(TitleMode mode) {
    return static_cast<float>(mode);
}

}  // namespace closewrite
