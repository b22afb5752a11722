/*
 * Pushes steps that write to a log and checks that UndoStack runs them newest first, whether
 * through unwind, at the end of a scope or while an exception passes.
 */
#include "platform/terminal/undo_stack.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace closewrite {
namespace {

TEST(UndoStackTest, RunsNewestFirstAndEachOnce) {
    std::string log;
    {
        UndoStack undo;
        undo.push([&] { log += 'a'; });
        undo.push([&] { log += 'b'; });
        // This failure must neither leave unwind nor keep the older steps b and a from running.
        undo.push([&] { throw std::runtime_error("a failing step"); });
        undo.push([&] { log += 'c'; });
        undo.unwind();
        EXPECT_EQ(log, "cba");
        EXPECT_TRUE(undo.empty());
        // Pushed after the unwind and run by the destructor.
        undo.push([&] { log += 'd'; });
    }
    EXPECT_EQ(log, "cbad");
}

TEST(UndoStackTest, RunsWhenAnExceptionLeavesTheScope) {
    std::string log;
    try {
        UndoStack undo;
        undo.push([&] { log += "restored"; });
        throw std::runtime_error("fatal");
    } catch (const std::runtime_error&) {
        log += " then caught";
    }
    EXPECT_EQ(log, "restored then caught");
}

}  // namespace
}  // namespace closewrite
