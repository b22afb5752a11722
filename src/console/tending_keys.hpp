#pragma once

#include <functional>
#include <optional>

#include "console/terminal_io.hpp"

namespace closewrite {

// The keys of another source, with a task run at least once every interval while the program
// waits for them (a long wait is cut into waits of at most the interval). The task runs on the
// program's one thread, between two waits, never during a key's work.
class TendingKeys : public KeySource {
  public:
    TendingKeys(KeySource& keys, Clock& clock, Millis interval);

    void setTask(std::function<void()> task) { task_ = std::move(task); }
    std::optional<Key> nextKey(Millis timeout) override;

  private:
    void tendIfDue();

    KeySource& keys_;
    Clock& clock_;
    Millis interval_;
    Millis lastRun_;
    std::function<void()> task_;
};

}  // namespace closewrite
