#pragma once

#include <cmath>
#include <limits>

#include "base/failure.hpp"

namespace closewrite {

// Every stored number is a float. A formula is worked in long double on the float operands and
// rounded once, here, when it is assigned. A result that is not finite (a division by zero
// included) or does not fit a float raises the overflow failure.
inline float toSingle(long double value) {
    if (!std::isfinite(value)) raiseOverflow("result is not finite");
    const float rounded = static_cast<float>(value);
    if (!std::isfinite(rounded)) raiseOverflow("result does not fit a single");
    return rounded;
}

}  // namespace closewrite
