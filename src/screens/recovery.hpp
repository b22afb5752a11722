#pragma once

#include <utility>

#include "base/failure.hpp"
#include "screens/ui.hpp"

namespace closewrite {

// Tells the agent that a step failed: a tone, the message on row 23 and a pause. A missing file
// shows "File Not Found." and leaves "Invalid Filename" behind; every other failure shows
// "Invalid Entry Try Again".
void reportFailure(Ui& ui, FailureKind kind);

// Runs one step of a screen or an operation. A failure is reported and the caller goes on with
// its next step; nothing is retried and nothing is rolled back. Returns whether the step ran
// through.
template <typename Step>
bool runStep(Ui& ui, Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const Failure& failure) {
        reportFailure(ui, failure.kind());
        return false;
    }
}

}  // namespace closewrite
