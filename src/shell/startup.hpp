#pragma once

namespace closewrite {

struct Program;

// Reads agent.ini (or takes the defaults and says so), derives the colours and shows the
// start-up box until a key is pressed.
void loadSettingsAndGreet(Program& program);

}  // namespace closewrite
