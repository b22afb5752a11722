#pragma once

#include <functional>
#include <vector>

namespace closewrite {

// The steps that put the terminal back, pushed as each change is made and run in reverse order,
// each once, however the program ends: by an explicit unwind or by the stack's destruction.
class UndoStack {
  public:
    UndoStack() = default;
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;
    ~UndoStack() { unwind(); }

    void push(std::function<void()> undo) { steps_.push_back(std::move(undo)); }
    // Runs every step still on the stack, newest first. A step that throws does not keep the
    // older ones from running.
    void unwind() noexcept;
    bool empty() const { return steps_.empty(); }

  private:
    std::vector<std::function<void()>> steps_;
};

}  // namespace closewrite
