// Whatever an agent types, the program goes on: random key runs through every screen end only
// when the keys run out (or the program is left), never with another exception.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "shell/main_menu.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::Scenario;

Key randomKey(std::mt19937& random) {
    static const std::string typed =
        "0123456789.-,$ ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static const unsigned char scans[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
                                          71, 72, 73, 75, 77, 79, 80, 81, 82, 83};
    switch (random() % 10) {
        case 0:
            return Key(1, key::enter);
        case 1:
            return key::extended(scans[random() % sizeof scans]);
        case 2:
            return Key(
                1, static_cast<char>(std::array{key::esc, key::tab, key::backspace}[random() % 3]));
        case 3: {
            // Any byte but "/", which a file-name prompt would take as a path out of the test's
            // directory.
            const auto byte = static_cast<char>(random() % 256);
            return Key(1, byte == '/' ? '?' : byte);
        }
        default:
            return Key(1, typed[random() % typed.size()]);
    }
}

TEST(RandomKeys, TheProgramNeverFails) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Scenario s;
        s.dir.write("AGENT.INI", "0,1,\"Pat\"\r\n");
        s.dir.write("PTITLE.DST", "3,2.5,2.5,1.5,25,4,3,2,1.5\r\n");
        std::mt19937 random(seed);
        // Into the worksheet or the set-up menu first, so that the keys reach the screens.
        s.type(seed % 2 ? "\r1" : "\r2");
        for (int i = 0; i < 3000; ++i) {
            s.press(randomKey(random));
            // Now and then a whole entry, as agents type them.
            if (random() % 50 == 0) s.type(std::to_string(random() % 40) + "\r");
        }
        // A Q at the main menu ends a run; the next run takes the keys that are left.
        try {
            while (s.terminal.keysLeft() > 0) {
                runProgram(s.program);
            }
        } catch (const ScriptExhausted&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "seed " << seed << ": " << e.what() << "\n" << s.picture();
        }
    }
}

}  // namespace
}  // namespace closewrite
