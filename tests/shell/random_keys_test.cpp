// Whatever an agent types, the program goes on: random key runs through every screen end only
// when the keys run out (or the program is left), never with another exception; so do numbers
// beyond any range typed into every entry of every screen.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "shell/main_menu.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::Scenario;

// Numbers no entry can hold or no calculation can carry: beyond the float range, at its edge, and
// rates, terms and amounts whose results overflow or divide by zero.
const std::vector<std::string> kOutOfRange = {std::string(39, '9'),
                                              std::string(38, '9'),
                                              "-" + std::string(39, '9'),
                                              "1E38",
                                              "-1E38",
                                              "3E38",
                                              "1E39",
                                              "340282350000000000000000000000000000000",
                                              "99999",
                                              "9999999",
                                              "0",
                                              "-1",
                                              ".0000001"};

// Keys from the start that open each screen: the worksheet's items and commands, the screens
// behind the amortization worksheet and the printing menu, and the set-up menu's choices; and
// whether the screen takes a number somewhere (the others take texts and choices only, or refuse
// what is no number with "Redo from start").
struct ScreenPath {
    std::string keys;
    bool takesNumbers;
};
std::vector<ScreenPath> everyScreen() {
    std::vector<ScreenPath> paths;
    for (int item = 1; item <= 32; ++item) {
        const bool textOnly = item <= 4 || item == 9 || item == 19;
        paths.push_back({"\r1" + std::to_string(item) + "\r", !textOnly});
    }
    for (const char* command :
         {"A", "A\r1", "A\r2", "A\r3", "A\r4", "A\r/", "FHA\r\t", "F\rO", "N", "/"}) {
        paths.push_back({std::string("\r1") + command + "\r", true});
    }
    for (const char* command : {"A\rA", "F", "F\rS", "P", "P\rB", "P\rS", "P\rW"}) {
        paths.push_back({std::string("\r1") + command + "\r", false});
    }
    paths.push_back({"\r21", true});
    for (const char* choice : {"2", "3", "4", "5"})
        paths.push_back({std::string("\r2") + choice, false});
    return paths;
}

// Runs the program again after each Q until its keys run out; any other way out is a failure.
void runUntilKeysRunOut(Scenario& s, const std::string& what) {
    try {
        while (s.terminal.keysLeft() > 0) runProgram(s.program);
    } catch (const ScriptExhausted&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": " << e.what() << "\n" << s.picture();
    }
}

// The recovery's tone tells each failure it reported.
int failuresReported(const Scenario& s) {
    int count = 0;
    for (const ToneRecord& tone : s.terminal.tones())
        count += tone.frequency == 2500 && tone.ticks == 2;
    return count;
}

// The agent's files: ordinary ones, or (variant 1 and 2) settings and rates at the edges of the
// float range, which every printed report and every title premium then works with.
void writeAgentFiles(Scenario& s, unsigned variant = 0) {
    switch (variant % 3) {
        case 0:
            s.dir.write("AGENT.INI", "0,1,\"Pat\"\r\n");
            s.dir.write("PTITLE.DST", "3,2.5,2.5,1.5,25,4,3,2,1.5\r\n");
            break;
        case 1:
            s.dir.write("AGENT.INI", "3E38,-3E38,\"Pat\"\r\n");
            s.dir.write("PTITLE.DST", "3E38,3E38,3E38,3E38,3E38,-3E38,3E38,3E38,3E38\r\n");
            break;
        case 2:
            s.dir.write("AGENT.INI", "-1,3E38,\"Pat\"\r\n");
            s.dir.write("PTITLE.DST", "-3E38,1E-38,0,0,-3E38,3E38,0,0,0\r\n");
            break;
    }
}

Key randomKey(std::mt19937& random) {
    static const std::string typed =
        "0123456789.-,$ ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static const unsigned char scans[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
                                          71, 72, 73, 75, 77, 79, 80, 81, 82, 83};
    switch (random() % 10) {
        case 0:
            return Key::character(key::enter);
        case 1:
            return Key::extended(scans[random() % sizeof scans]);
        case 2:
            return Key::character(std::array{key::esc, key::tab, key::backspace}[random() % 3]);
        case 3: {
            // Any byte but NUL, which the keyboard never sends as a character, and "/", which a
            // file-name prompt would take as a path out of the test's directory.
            const auto byte = static_cast<char>(1 + random() % 255);
            return Key::character(byte == '/' ? '?' : byte);
        }
        default:
            return Key::character(typed[random() % typed.size()]);
    }
}

// Each out-of-range number typed into each screen, entry after entry, with the screen's choices
// (1 to 9, Y, TAB, down) between them so that every entry of the screen gets one; then the
// screen is left. Every screen that takes numbers reports them through the recovery.
TEST(OutOfRangeEntries, EveryScreenReportsThemAndGoesOn) {
    for (const ScreenPath& path : everyScreen()) {
        int reported = 0;
        for (const std::string& number : kOutOfRange) {
            Scenario s;
            writeAgentFiles(s);
            s.type(path.keys);
            for (int entry = 0; entry < 36; ++entry) {
                s.type(number + "\r");
                const int choice = entry % 12;
                if (choice < 11) {
                    s.type(std::string(1, "123456789Y\t"[choice]));
                } else {
                    s.press(Key::extended(key::scan::down));
                }
            }
            s.press(Key::character(key::esc)).type("Q\rQ\rQ");
            runUntilKeysRunOut(s,
                               "keys " + ::testing::PrintToString(path.keys) + " then " + number);
            reported += failuresReported(s);
        }
        if (path.takesNumbers) {
            EXPECT_GT(reported, 0) << ::testing::PrintToString(path.keys);
        }
    }
}

// A storm from each screen in turn: random keys, and now and then a whole entry, an ordinary
// number or one out of range; with agent files at the edges of the range for some.
TEST(RandomKeys, TheProgramNeverFails) {
    const std::vector<ScreenPath> paths = everyScreen();
    for (unsigned seed = 1; seed <= paths.size(); ++seed) {
        Scenario s;
        writeAgentFiles(s, seed);
        std::mt19937 random(seed);
        s.type(paths[seed - 1].keys);
        for (int i = 0; i < 3000; ++i) {
            s.press(randomKey(random));
            if (random() % 50 == 0) {
                s.type((random() % 2 ? std::to_string(random() % 40)
                                     : kOutOfRange[random() % kOutOfRange.size()]) +
                       "\r");
            }
        }
        runUntilKeysRunOut(s, "seed " + std::to_string(seed));
    }
}

}  // namespace
}  // namespace closewrite
