#include "screens/recovery.hpp"

namespace closewrite {

namespace {
constexpr int kFailureTone = 2500;
constexpr int kFailureTicks = 2;
}  // namespace

void reportFailure(Program& program, FailureKind kind) {
    Console& console = program.console;
    console.locate(23, 25, false);
    program.alertColors();
    console.tone(kFailureTone, kFailureTicks);
    if (kind == FailureKind::fileNotFound) {
        console.printLine("    File  Not  Found.                ");
        console.pause(2);
        program.normalColors();
        console.locate(23, 25);
        console.printLine("    Invalid Filename                 ");
    } else {
        console.printLine("         Invalid Entry Try Again     ");
        console.pause(2);
        program.normalColors();
    }
}

}  // namespace closewrite
