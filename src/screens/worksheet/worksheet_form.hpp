#pragma once

namespace closewrite {

struct Ui;

// The worksheet's title bar and labels. It does not clear the screen first.
void drawWorksheetForm(Ui& ui);

}  // namespace closewrite
