#include "console/tending_keys.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "testing/headless.hpp"

namespace closewrite {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

struct Tended {
    HeadlessTerminal terminal;
    TendingKeys keys{terminal, terminal, seconds(30)};
    std::vector<Millis> runs;
    Tended() {
        keys.setTask([this] { runs.push_back(terminal.now()); });
    }
};

// A wait for a key of any length runs the task every 30 seconds of it, and no sooner.
TEST(TendingKeys, ALongWaitRunsTheTaskEveryInterval) {
    Tended t;
    t.terminal.idle(minutes(5) + seconds(10)).type("x");
    const auto key = t.keys.nextKey(Millis(-1));
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->is('x'));
    ASSERT_EQ(t.runs.size(), 10u);
    for (std::size_t i = 0; i < t.runs.size(); ++i) {
        EXPECT_EQ(t.runs[i], seconds(30) * static_cast<int>(i + 1)) << i;
    }
    // A key that comes at once runs nothing.
    t.terminal.type("y");
    EXPECT_TRUE(t.keys.nextKey(Millis(-1)));
    EXPECT_EQ(t.runs.size(), 10u);
}

// A wait with a timeout still ends at its time, with the task run on the way when it is due.
TEST(TendingKeys, AWaitWithATimeoutEndsOnTime) {
    Tended t;
    t.terminal.idle(minutes(10));
    EXPECT_FALSE(t.keys.nextKey(seconds(45)));
    EXPECT_EQ(t.terminal.now(), seconds(45));
    EXPECT_EQ(t.runs, std::vector<Millis>{seconds(30)});
    EXPECT_FALSE(t.keys.nextKey(seconds(10)));
    EXPECT_EQ(t.terminal.now(), seconds(55));
    EXPECT_EQ(t.runs.size(), 1u);
    EXPECT_FALSE(t.keys.nextKey(seconds(10)));
    EXPECT_EQ(t.runs, (std::vector<Millis>{seconds(30), seconds(60)}));
}

// A poll returns at once; the task still runs when it is due.
TEST(TendingKeys, APollReturnsAtOnce) {
    Tended t;
    t.terminal.type("k");
    const auto key = t.keys.nextKey(Millis(0));
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->is('k'));
    EXPECT_EQ(t.terminal.now(), Millis(0));
    t.terminal.sleepFor(seconds(31));
    EXPECT_FALSE(t.keys.nextKey(Millis(0)));
    EXPECT_EQ(t.runs.size(), 1u);
}

}  // namespace
}  // namespace closewrite
