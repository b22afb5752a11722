#pragma once

namespace closewrite {

struct Program;

// The information pages of the set-up menu, one after the other; any key goes on.
void supportPages(Program& program);

}  // namespace closewrite
