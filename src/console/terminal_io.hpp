#pragma once

#include <chrono>
#include <optional>

#include "console/keys.hpp"

namespace closewrite {

class Screen;

using Millis = std::chrono::milliseconds;

// The single seam through which keys reach the program: the real terminal, a script and a test
// all plug in here.
class KeySource {
  public:
    virtual ~KeySource() = default;
    // The next key, waiting at most `timeout` (a negative timeout waits for ever). nullopt when
    // no key came in time.
    virtual std::optional<Key> nextKey(Millis timeout) = 0;
};

// The one clock of the program; pauses and tones are measured on it.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual Millis now() = 0;
    virtual void sleepFor(Millis duration) = 0;
};

// Where the screen is shown and tones are sounded.
class Display {
  public:
    virtual ~Display() = default;
    // Shows the screen as it is now (a display sends only what changed).
    virtual void show(const Screen& screen) = 0;
    // Starts a tone; the console waits out its duration on the clock.
    virtual void tone(int frequency, int ticks) = 0;
};

}  // namespace closewrite
