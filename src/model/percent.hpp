#pragma once

#include "base/single.hpp"

namespace closewrite {

// A dependent amount: (base × percent) / 100, the product formed first in extended precision and
// the result rounded once to single.
inline float percentOf(long double base, float percent) {
    return toSingle(base * percent / 100);
}

}  // namespace closewrite
