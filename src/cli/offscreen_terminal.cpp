/*
 * Lets a wait for a key run out at once by moving the clock on; a negative timeout raises a
 * failure.
 */
#include "cli/offscreen_terminal.hpp"

#include "base/failure.hpp"

namespace closewrite {

std::optional<Key> OffscreenTerminal::nextKey(Millis timeout) {
    if (timeout < Millis(0)) throw Failure(FailureKind::other, "a key was asked for");
    now_ += timeout;
    return std::nullopt;
}

}  // namespace closewrite
