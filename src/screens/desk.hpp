#pragma once

#include "screens/session.hpp"
#include "screens/ui.hpp"

namespace closewrite {

// Desk: what a screen that shows and edits the session works at: the UI and the session, without
// the files, the printer or the other screens. Most of the worksheet's screens and dialogs need
// nothing more.
struct Desk : Ui, Session {
    explicit Desk(Console& console) : Ui(console) {}
};

}  // namespace closewrite
