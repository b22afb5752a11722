#pragma once

#include <cstdint>
#include <string>

namespace closewrite {

// Money in whole cents.
using Cents = std::int64_t;

// Cents as dollars and cents: "-1234.05".
std::string centsText(Cents cents);

// Cents as a reader is shown them: "$1,234.05", "-$12.00".
std::string dollarsText(Cents cents);

// The most units a shown number holds, either way: far beyond any figure the worksheet's
// pictures show (1,000,000,000,000,000.00 dollars), so that the difference of two never
// overflows.
inline constexpr std::int64_t kMostShownUnits = 100'000'000'000'000'000;

// A number as the screens and the printed pages show it with `decimals` decimals (0 to 6), in
// units of its last decimal: rounded as the pictures round it (formatPicture: halves away from
// zero on the exact value of the single, so 14000.005f, which is 14000.0048828125, is 1400000
// cents). A number beyond kMostShownUnits either way is held there; a NaN is 0.
std::int64_t shownUnits(float value, int decimals);

// An amount to the cent as every output shows it: shownUnits(amount, 2). The one rounding of
// money for the screen's figures wherever they are written (text, JSON, CSV, differences).
Cents shownCents(float amount);

// Units of `decimals` decimals as text, without blanks: "-1234.05", "6.500", "30".
std::string unitsText(std::int64_t units, int decimals);

}  // namespace closewrite
