#pragma once

#include <string>

namespace closewrite {

struct Program;

// The whole run: start-up, the main menu until Q, and the exit. Returns the exit status.
int runProgram(Program& program);

// runProgram, and when something that no step handles ends it (a terminating signal, an
// exception no step caught, the memory running out), first the rescue of a changed worksheet
// (screens/files/worksheet_rescue.hpp), whose line for standard error goes into `rescued`; then
// the ending goes on.
int runProgramRescuing(Program& program, std::string& rescued);

// The main menu loop; returns when Q is chosen.
void mainMenu(Program& program);

}  // namespace closewrite
