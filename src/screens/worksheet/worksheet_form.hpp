#pragma once

namespace closewrite {

struct Program;

// The worksheet's title bar and labels. It does not clear the screen first.
void drawWorksheetForm(Program& program);

}  // namespace closewrite
