#pragma once

namespace closewrite {

struct Ui;

// The information pages of the set-up menu, one after the other; any key goes on.
void supportPages(Ui& ui);

}  // namespace closewrite
