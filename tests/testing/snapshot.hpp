#pragma once

#include <string>

#include "console/screen.hpp"

namespace closewrite {

// One row of the screen as UTF-8, trailing blanks dropped.
std::string rowUtf8(const Screen& screen, int row);
// Text from a row and column on, as UTF-8, `length` cells long.
std::string textAt(const Screen& screen, int row, int col, int length);

// A readable picture of the whole screen for test failures, ready to paste: each row framed by
// "|", the cursor marked below its row, and each row's colour runs as fg/bg x count.
std::string snapshot(const Screen& screen);

}  // namespace closewrite
