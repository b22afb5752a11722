/*
 * Puts the message for a failed step on row 23, holds it for a pause and returns to the normal
 * colours.
 */
#include "screens/recovery.hpp"

namespace closewrite {

namespace {
constexpr int kFailureTone = 2500;
constexpr int kFailureTicks = 2;
}  // namespace

void reportFailure(Ui& ui, FailureKind kind) {
    Console& console = ui.console;
    console.locate(23, 25, false);
    ui.alertColors();
    console.tone(kFailureTone, kFailureTicks);
    if (kind == FailureKind::fileNotFound) {
        console.printLine("    File  Not  Found.                ");
        console.pause(2);
        ui.normalColors();
        // Back to the starting column, so the second message is written over the first and stays
        // there.
        console.locate(23, 25);
        console.printLine("    Invalid Filename                 ");
    } else {
        console.printLine("         Invalid Entry Try Again     ");
        console.pause(2);
        ui.normalColors();
    }
}

}  // namespace closewrite
