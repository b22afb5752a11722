#pragma once

#include <cmath>
#include <string>

#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "model/cents.hpp"

namespace closewrite::testing {

// Whether the net-sheet file keeps a sale price exactly and the worksheet shows it as it is,
// worked out from the text the file writes of it and the picture the worksheet shows the price
// with: the price typed as item 5 reads it, its single written with the file's digits reads back
// as the same decimal, and that single shows as the price to the cent.
inline bool fileHoldsAsShown(Cents price) {
    const float single = parseNumber(centsText(price));
    const long double stored = std::stold(numberText(single)) * 100;
    if (std::fabs(stored - static_cast<long double>(price)) > 1e-3L) return false;
    std::string shown = formatPicture("###########.##", {single});
    shown.erase(0, shown.find_first_not_of(' '));
    return shown == centsText(price);
}

// The next price beyond one, in a direction (1 up, -1 down), that fileHoldsAsShown, stepping by
// the smallest step seven significant digits leave at that size; 0 when it leaves 0.01 to
// 99,999,999.99.
inline Cents nextHeldPrice(Cents price, int direction) {
    constexpr Cents kTop = 9'999'999'999;
    for (;;) {
        Cents step = 1;
        for (Cents size = 10'000'000; price + direction >= size && step < 1000; size *= 10) {
            step *= 10;
        }
        price = direction > 0 ? (price / step + 1) * step : (price - 1) / step * step;
        if (price < 1 || price > kTop) return 0;
        if (fileHoldsAsShown(price)) return price;
    }
}

}  // namespace closewrite::testing
