#pragma once

#include <cerrno>
#include <csignal>
#include <ctime>

namespace closewrite {

// Keeps a write to a pipe whose reader has gone from raising SIGPIPE, which would end the
// program: the signal is blocked while the object lives, and one the write raised is taken off
// again (unless it was pending already before).
class SigpipeBlock {
  public:
    SigpipeBlock() {
        sigemptyset(&pipeOnly_);
        sigaddset(&pipeOnly_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        sigprocmask(SIG_BLOCK, &pipeOnly_, &previous_);
    }
    ~SigpipeBlock() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;

    // After a write failed with EPIPE.
    void takeRaisedSignal() {
        if (wasPending_) return;
        const timespec noWait{};
        while (sigtimedwait(&pipeOnly_, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }

  private:
    sigset_t pipeOnly_{};
    sigset_t previous_{};
    bool wasPending_ = false;
};

}  // namespace closewrite
