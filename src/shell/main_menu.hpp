#pragma once

namespace closewrite {

struct Program;

// The whole run: start-up, the main menu until Q, and the exit. Returns the exit status.
int runProgram(Program& program);

// The main menu loop; returns when Q is chosen.
void mainMenu(Program& program);

}  // namespace closewrite
