/*
 * Cuts a wait for a key into slices no longer than the interval and runs the task between them,
 * with lastRun_ carrying the schedule over from one call to the next.
 */
#include "console/tending_keys.hpp"

#include <algorithm>

namespace closewrite {

TendingKeys::TendingKeys(KeySource& keys, Clock& clock, Millis interval)
    : keys_(keys), clock_(clock), interval_(interval), lastRun_(clock.now()) {}

void TendingKeys::tendIfDue() {
    if (clock_.now() - lastRun_ < interval_) return;
    if (task_) task_();
    lastRun_ = clock_.now();
}

std::optional<Key> TendingKeys::nextKey(Millis timeout) {
    const Millis start = clock_.now();
    while (true) {
        tendIfDue();
        // At least 1 ms: time may have passed since tendIfDue, and a negative wait would mean
        // waiting for ever.
        Millis wait = std::max(Millis(1), interval_ - (clock_.now() - lastRun_));
        if (timeout >= Millis(0)) {
            const Millis left = timeout - (clock_.now() - start);
            // A zero timeout still polls the source once; a positive one that has run out does
            // not.
            if (left <= Millis(0))
                return timeout == Millis(0) ? keys_.nextKey(Millis(0)) : std::nullopt;
            wait = std::min(wait, left);
        }
        if (auto key = keys_.nextKey(wait)) return key;
    }
}

}  // namespace closewrite
