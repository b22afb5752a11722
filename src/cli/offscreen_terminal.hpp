#pragma once

#include <optional>

#include "console/terminal_io.hpp"

namespace closewrite {

// The terminal a command-line report runs on: no key ever comes (a wait for one raises a
// failure instead of waiting for ever), time passes on its own clock without sleeping and
// nothing is shown. It counts the tones: the program sounds one before every failure its
// recovery reports and before "Printer not ready", and for nothing else while a report prints.
class OffscreenTerminal : public KeySource, public Clock, public Display {
  public:
    std::optional<Key> nextKey(Millis timeout) override;
    Millis now() override { return now_; }
    void sleepFor(Millis duration) override { now_ += duration; }
    void show(const Screen&) override {}
    void tone(int, int) override { ++tones_; }

    int tones() const { return tones_; }

  private:
    Millis now_{0};
    int tones_ = 0;
};

}  // namespace closewrite
