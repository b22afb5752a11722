#pragma once

namespace closewrite {

struct Desk;

// The worksheet's title bar and labels. It does not clear the screen first. Left of the title,
// the title bar shows whether the worksheet has changed since it was last cleared, opened or
// saved ("*" in column 2) and the name of the file it was opened from or saved to (from column 4).
void drawWorksheetForm(Desk& desk);

}  // namespace closewrite
