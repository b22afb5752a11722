#pragma once

#include <string>

namespace closewrite {

// The decimal digits of a float's magnitude times a power of ten, worked on the exact binary
// value of the float (2.675f is 2.67499995..., so it never counts as a tie).
struct ScaledDigits {
    std::string whole;  // floor(magnitude x 10^decimals); "0" when that is zero
    bool halfOrMore;    // the part dropped is one half or more
};

// magnitude must be finite and not negative; decimals may be negative.
ScaledDigits scaledDigits(float magnitude, int decimals);

// A digit string plus one ("999" gives "1000").
void incrementDigits(std::string& digits);

}  // namespace closewrite
