#pragma once

#include "screens/desk.hpp"
#include "screens/services.hpp"
#include "screens/worksheet/worksheet_screens.hpp"

namespace closewrite {

// Everything one run of the program works on: the UI and the session (the desk), the services,
// which a screen that needs only some of them takes on their own, and the screens the worksheet
// opens. Nothing of it is global, so every test builds its own.
struct Program : Desk, Services {
    Program(Console& console, FileSystem& files) : Desk(console), Services(files) {}

    // The screens the worksheet opens that are not its own dialogs.
    WorksheetScreens screens;
};

}  // namespace closewrite
