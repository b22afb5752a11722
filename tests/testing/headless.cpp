/*
 * Plays the key script against a virtual clock: nextKey takes steps from the front of the queue
 * and moves the time, and show stores each changed screen with the time it appeared.
 */
#include "testing/headless.hpp"

namespace closewrite {

HeadlessTerminal& HeadlessTerminal::type(std::string_view text) {
    for (const char c : text) script_.push_back({Key::character(c), Millis(0)});
    return *this;
}

HeadlessTerminal& HeadlessTerminal::press(Key k) {
    script_.push_back({k, Millis(0)});
    return *this;
}

HeadlessTerminal& HeadlessTerminal::idle(Millis duration) {
    script_.push_back({std::nullopt, duration});
    return *this;
}

std::optional<Key> HeadlessTerminal::nextKey(Millis timeout) {
    if (script_.empty()) {
        if (timeout < Millis(0)) throw ScriptExhausted();
        if (timeout == Millis(0) && ++idlePolls_ > kMaxIdlePolls) throw ScriptExhausted();
        // An empty poll still costs 1 ms, so a loop that polls until a time is reached comes to
        // its end.
        now_ += timeout == Millis(0) ? Millis(1) : timeout;
        return std::nullopt;
    }
    Step& step = script_.front();
    if (!step.key) {
        const bool waitsForever = timeout < Millis(0);
        // With 5000 ms idle, a 3000 ms wait returns no key and leaves 2000 ms for the next read.
        const Millis passes = waitsForever ? step.idleFor : std::min(timeout, step.idleFor);
        now_ += passes;
        step.idleFor -= passes;
        if (step.idleFor <= Millis(0)) script_.pop_front();
        if (waitsForever) return nextKey(timeout);
        return std::nullopt;
    }
    idlePolls_ = 0;
    const Key k = *step.key;
    script_.pop_front();
    return k;
}

void HeadlessTerminal::show(const Screen& screen) {
    // The first frame is stored whatever its version, as lastVersion_ starts at 0.
    if (!frames_.empty() && screen.version() == lastVersion_) return;
    lastVersion_ = screen.version();
    frames_.push_back({screen, now_});
}

}  // namespace closewrite
