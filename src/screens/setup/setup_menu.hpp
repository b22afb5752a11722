#pragma once

namespace closewrite {

struct Program;

// The set-up menu: title rates, files on disk, display colours, printer, information pages.
// Returns to the main menu on Q.
void setupMenu(Program& program);

// Asks for the display mode, stores and saves it and derives the colours again.
void colorOption(Program& program);
// Asks for the printer type and stores and saves it.
void printerOption(Program& program);

}  // namespace closewrite
