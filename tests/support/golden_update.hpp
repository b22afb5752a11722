#pragma once

#include <cstdlib>
#include <string_view>

namespace closewrite::testing {

// CLOSEWRITE_GOLDEN_UPDATE set (and not "0"): every test that compares with stored data writes
// the data anew instead (scripts/update-golden), after a deliberate change of behaviour.
inline bool updatingGolden() {
    const char* update = std::getenv("CLOSEWRITE_GOLDEN_UPDATE");
    return update != nullptr && *update != '\0' && std::string_view(update) != "0";
}

}  // namespace closewrite::testing
