#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/screen.hpp"
#include "console/terminal_io.hpp"

namespace closewrite {

// Raised when a scripted run needs a key the script does not hold, so that no test can hang.
class ScriptExhausted : public std::runtime_error {
  public:
    ScriptExhausted() : std::runtime_error("the key script ran out") {}
};

struct ToneRecord {
    int frequency;
    int ticks;
    Millis at;
    bool operator==(const ToneRecord&) const = default;
};

// A console backend for tests: keys come from a script, time is virtual (pauses and tones take
// no real time), tones are logged and the last shown screen can be inspected.
class HeadlessTerminal : public KeySource, public Clock, public Display {
  public:
    // Queues each byte of a text as one key (CP437 bytes; "\r" is ENTER).
    HeadlessTerminal& type(std::string_view text);
    // Queues one key: Key::character(c) or Key::extended(scan).
    HeadlessTerminal& press(Key k);
    // Queues an idle moment: the next read finds no key waiting (a poll finds nothing, a wait
    // lets the given time pass first).
    HeadlessTerminal& idle(Millis duration = Millis(0));
    std::size_t keysLeft() const { return script_.size(); }

    std::optional<Key> nextKey(Millis timeout) override;
    Millis now() override { return now_; }
    void sleepFor(Millis duration) override { now_ += duration; }
    void show(const Screen& screen) override;
    void tone(int frequency, int ticks) override { tones_.push_back({frequency, ticks, now_}); }

    const std::vector<ToneRecord>& tones() const { return tones_; }
    // Every distinct screen shown, with the time it was first shown.
    struct Frame {
        Screen screen;
        Millis at;
    };
    const std::vector<Frame>& frames() const { return frames_; }
    // How many times a poll came back empty with nothing left in the script: a loop that polls
    // without end is stopped after kMaxIdlePolls.
    static constexpr int kMaxIdlePolls = 100000;

  private:
    struct Step {
        std::optional<Key> key;  // none for an idle moment
        Millis idleFor;
    };
    std::deque<Step> script_;
    Millis now_{0};
    std::vector<ToneRecord> tones_;
    std::vector<Frame> frames_;
    std::uint64_t lastVersion_ = 0;
    int idlePolls_ = 0;
};

// A console on a headless terminal, ready for a test.
struct HeadlessConsole {
    HeadlessTerminal terminal;
    Console console{terminal, terminal, terminal};
};

}  // namespace closewrite
