#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace closewrite::testing {

// Runs `body` in a child process and gives its exit status; -1 when it has not ended within
// `limit` (it is killed then), so that a call that would wait for ever fails the test instead of
// hanging it.
inline int exitStatusWithin(std::chrono::milliseconds limit, const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The user an unprivileged check runs as when the tests run as root.
constexpr uid_t kNobody = 65534;

// A process that has ended, whose id no process has for now.
inline long endedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// In a child process: gives up root, so that permissions apply as to an ordinary user. Without
// root, the user stays who it is. False when the change failed.
inline bool becomeOrdinaryUser() {
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// Whether an ordinary user can reach a folder: false when a folder above it may not be searched
// by others, as a working tree inside a private temporary folder (mktemp -d makes it 0700). A test
// that acts as another user has nothing to show there.
inline bool othersCanReach(const char* folder) {
    return exitStatusWithin(std::chrono::seconds(5), [&] {
               return becomeOrdinaryUser() && ::access(folder, X_OK) == 0 ? 0 : 1;
           }) == 0;
}

}  // namespace closewrite::testing
