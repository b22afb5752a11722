#pragma once

namespace closewrite {

struct Program;

// The worksheet screen: draws it, then reads one command after another on the command line
// (an item number 1 to 32 or a command word) and runs it, until Q. Leaves with the screen
// cleared; the worksheet keeps its content.
void worksheetCommandLoop(Program& program);

}  // namespace closewrite
