/*
 * Checks how runStep turns a failure thrown inside a step into a tone, a message on row 23 and a
 * false result. Each step runs in a fresh Scenario, so the clock and the tone log start from
 * nothing. The tests then read the stored frames, the tones and the virtual time.
 */
#include "screens/recovery.hpp"

#include <gtest/gtest.h>

#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::Scenario;

TEST(Recovery, MissingFileShowsFileNotFoundThenInvalidFilename) {
    Scenario s;
    s.program.normalColors();
    s.console.cls();
    bool after = false;
    const bool ran = runStep(s.program, [&] { s.files.readFile("none.net"); });
    after = true;
    EXPECT_FALSE(ran);
    EXPECT_TRUE(after);
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0], (ToneRecord{2500, 2, Millis(0)}));
    // This text is overwritten before runStep returns, so it is looked up among the stored frames,
    // while the final text is read from the live screen.
    const auto* shown = s.frameWith(23, "File  Not  Found.");
    ASSERT_NE(shown, nullptr);
    EXPECT_TEXT(shown->screen, 23, 25, "    File  Not  Found.                ");
    EXPECT_EQ(shown->screen.at(23, 29), (Cell{'F', 7, 4}));
    EXPECT_FALSE(shown->screen.cursorVisible());
    EXPECT_TEXT(s.screen(), 23, 25, "    Invalid Filename                 ");
    EXPECT_EQ(s.screen().at(23, 29), (Cell{'I', 14, 1}));
    EXPECT_EQ(s.terminal.now(), Millis(110 + 2000));
    EXPECT_EQ(s.screen().fg(), 14);
}

TEST(Recovery, OtherFailuresShowInvalidEntry) {
    for (FailureKind kind : {FailureKind::other, FailureKind::overflow}) {
        Scenario s;
        runStep(s.program, [&] { throw Failure(kind, "x"); });
        EXPECT_TEXT(s.screen(), 23, 25, "         Invalid Entry Try Again     ");
        EXPECT_EQ(s.screen().at(23, 34), (Cell{'I', 7, 4}));
        EXPECT_EQ(s.screen().fg(), 14);
        EXPECT_EQ(s.terminal.now(), Millis(110 + 2000));
        EXPECT_EQ(s.terminal.tones().size(), 1u);
    }
}

TEST(Recovery, KeyDuringTheMessageEndsThePauseAndIsKept) {
    Scenario s;
    s.type("k");
    runStep(s.program, [&] { throw Failure(FailureKind::other, "x"); });
    // With k already waiting only the 110 ms pass; the 2000 ms pause is skipped, and k is still
    // there for waitKey.
    EXPECT_EQ(s.terminal.now(), Millis(110));
    EXPECT_EQ(s.console.waitKey(), 'k');
}

TEST(Recovery, AStepThatRunsThroughShowsNothing) {
    Scenario s;
    EXPECT_TRUE(runStep(s.program, [] {}));
    EXPECT_TRUE(s.terminal.tones().empty());
}

}  // namespace
}  // namespace closewrite
