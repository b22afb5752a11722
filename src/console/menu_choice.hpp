#pragma once

#include <string_view>

#include "console/console.hpp"

namespace closewrite {

// Waits for one of a menu's keys (letters compared in upper case), with the cursor shown where it
// stands, and returns it in upper case. Every other key, a key without a character included, is
// passed over without a sign.
char readMenuChoice(Console& console, std::string_view choices);

}  // namespace closewrite
