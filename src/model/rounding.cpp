/*
 * Cuts amounts down to multiples of a unit with a small tolerance, working on the magnitude and
 * putting the sign back at the end.
 */
#include "model/rounding.hpp"

#include <cmath>

#include "base/single.hpp"

namespace closewrite {

namespace {

long double signOf(float x) {
    return x > 0 ? 1.0L : (x < 0 ? -1.0L : 0.0L);
}

}  // namespace

float roundDownTolerant(float x, float unit) {
    // For example, 3 with unit 0.5 gives 6 − 0.001, so 5 units and 2.5.
    long double units = std::floor(std::fabs(static_cast<long double>(x)) / unit - 0.001f);
    // Literally the formula would turn a value below 0.001 unit into minus one unit.
    if (units < 0) units = 0;
    return toSingle(signOf(x) * units * unit);
}

float roundDownWithSlack(float x, float unit) {
    // For example, 2.497 with unit 0.5 gives 4.994 + 0.01, so 5 units and 2.5.
    const long double units = std::floor(std::fabs(static_cast<long double>(x)) / unit + 0.01f);
    return toSingle(signOf(x) * units * unit);
}

// For example, 123475 becomes 1234.75 hundreds, then 2469 halves, and ends as 123450.
float roundDownToFifty(float amount) {
    const float hundreds = toSingle(static_cast<long double>(amount) / 100);
    const float cut = roundDownTolerant(hundreds, 0.01f);
    const float dollars = toSingle(static_cast<long double>(cut) * 100);
    const float again = toSingle(static_cast<long double>(dollars) / 100);
    const float halves = roundDownWithSlack(again, 0.5f);
    return toSingle(static_cast<long double>(halves) * 100);
}

}  // namespace closewrite
