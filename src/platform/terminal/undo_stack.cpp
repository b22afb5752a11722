#include "platform/terminal/undo_stack.hpp"

namespace closewrite {

void UndoStack::unwind() noexcept {
    while (!steps_.empty()) {
        const std::function<void()> step = std::move(steps_.back());
        steps_.pop_back();
        try {
            step();
        } catch (...) {  // NOLINT(bugprone-empty-catch): the remaining steps matter more
        }
    }
}

}  // namespace closewrite
