#pragma once

#include "screens/services.hpp"
#include "screens/session.hpp"
#include "screens/ui.hpp"
#include "screens/worksheet/worksheet_screens.hpp"

namespace closewrite {

// Everything one run of the program works on: the UI, the session and the services, which a
// screen that needs only some of them takes on their own, and the screens the worksheet opens.
// Nothing of it is global, so every test builds its own.
struct Program : Ui, Session, Services {
    Program(Console& console, FileSystem& files) : Ui(console), Services(files) {}

    // The screens the worksheet opens that are not its own dialogs.
    WorksheetScreens screens;
};

}  // namespace closewrite
