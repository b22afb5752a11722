#include "platform/printer/command_printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "base/failure.hpp"
#include "platform/printer/sigpipe_block.hpp"

extern char** environ;

namespace closewrite {

namespace {

constexpr const char* kShell = "/bin/sh";

[[noreturn]] void raisePrinterFailure(const std::string& what) {
    throw Failure(FailureKind::other, "printer command: " + what);
}

// The command's wait status once it has ended, or nothing when it is still running after the
// limit (or is no longer ours to wait for).
std::optional<int> waitForExit(pid_t child, std::chrono::milliseconds limit, bool& gone) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    gone = false;
    while (true) {
        int status = 0;
        const pid_t got = ::waitpid(child, &status, WNOHANG);
        if (got == child) return status;
        if (got < 0 && errno != EINTR) {
            gone = true;
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string exitText(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    return "ended with wait status " + std::to_string(status);
}

std::string waitText(std::chrono::milliseconds wait) {
    if (wait.count() % 1000 == 0) return std::to_string(wait.count() / 1000) + " s";
    return std::to_string(wait.count()) + " ms";
}

}  // namespace

CommandPrinter::CommandPrinter(std::string command, CommandPrinterLimits limits)
    : command_(std::move(command)), limits_(limits) {}

CommandPrinter::~CommandPrinter() {
    if (input_ >= 0) ::close(input_);
    endGroups();
}

std::uint8_t CommandPrinter::status() {
    if (command_.find_first_not_of(" \t") == std::string::npos) return kPrinterFaultStatus;
    return ::access(kShell, X_OK) == 0 ? kPrinterIdleStatus : kPrinterFaultStatus;
}

void CommandPrinter::claim() {
    forgetFinishedGroups();
    claimed_ = true;
}

void CommandPrinter::start() {
    // What a command leaves running when its shell ends comes to the program, not to init, so
    // that it can be ended and reaped with the rest of the command's process group.
    static const bool subreaper = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    (void)subreaper;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) raisePrinterFailure(std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    // The command starts with every signal at its default and none blocked, whatever the
    // program's terminal handling has set, in a process group of its own.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    sigdelset(&signals, SIGKILL);
    sigdelset(&signals, SIGSTOP);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    std::string shell = "sh";
    std::string option = "-c";
    char* arguments[] = {shell.data(), option.data(), command_.data(), nullptr};
    pid_t child = -1;
    const int error = ::posix_spawn(&child, kShell, &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(fds[0]);
    if (error != 0) {
        ::close(fds[1]);
        raisePrinterFailure(std::string("cannot start: ") + std::strerror(error));
    }
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    input_ = fds[1];
    child_ = child;
    groups_.push_back({child, false});
}

void CommandPrinter::write(std::string_view bytes) {
    if (!claimed_) raisePrinterFailure("not claimed");
    if (dropping_ || bytes.empty()) return;
    if (child_ < 0) start();
    send(bytes);
}

void CommandPrinter::send(std::string_view bytes) {
    SigpipeBlock block;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(input_, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno == EPIPE) {
            // The command has closed its input; how it went is its exit status.
            block.takeRaisedSignal();
            dropping_ = true;
            return;
        }
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            dropping_ = true;
            reported_ = true;
            raisePrinterFailure(std::strerror(errno));
        }
        pollfd ready{input_, POLLOUT, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(limits_.stall.count()));
        if (polled == 0) {
            dropping_ = true;
            reported_ = true;
            raisePrinterFailure("stopped taking input");
        }
    }
}

void CommandPrinter::release() {
    if (!claimed_) return;
    claimed_ = false;
    const bool reported = std::exchange(reported_, false);
    dropping_ = false;
    if (input_ >= 0) ::close(std::exchange(input_, -1));
    if (child_ < 0) return;
    const pid_t child = std::exchange(child_, -1);
    bool gone = false;
    const std::optional<int> status = waitForExit(child, limits_.finish, gone);
    if (status || gone) {
        for (Group& group : groups_) group.leaderReaped |= group.id == child;
    }
    if (!status) {
        if (gone || !limits_.endUnfinished) return;
        endGroups();
        if (!reported)
            raisePrinterFailure("did not finish within " + waitText(limits_.finish) +
                                " and was ended");
        return;
    }
    const bool succeeded = WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    if (!succeeded && !reported) raisePrinterFailure(exitText(*status));
}

namespace {

// Reaps what has ended in a group: the leader, and the processes the program took over as the
// subreaper of the commands (those whose parent ended before them). Whether the leader was
// among them, or is not ours to wait for.
bool reapGroup(pid_t group) {
    bool leaderGone = false;
    while (true) {
        int status = 0;
        const pid_t got = ::waitpid(-group, &status, WNOHANG);
        if (got > 0) {
            leaderGone |= got == group;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        return leaderGone || (got < 0 && errno == ECHILD);
    }
}

// Whether any process is left in a group (one that has ended but is not yet reaped counts).
bool groupHoldsProcesses(pid_t group) {
    return ::kill(-group, 0) == 0 || errno == EPERM;
}

}  // namespace

void CommandPrinter::forgetFinishedGroups() {
    std::erase_if(groups_, [](Group& group) {
        group.leaderReaped |= reapGroup(group.id);
        return group.leaderReaped && !groupHoldsProcesses(group.id);
    });
}

void CommandPrinter::endGroups() {
    if (child_ > 0) child_ = -1;
    forgetFinishedGroups();
    const auto signalAll = [this](int signal) {
        for (const Group& group : groups_) ::kill(-group.id, signal);
    };
    // Ended within the grace period: the group is empty and its leader reaped.
    const auto waitForGroups = [this](std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (true) {
            forgetFinishedGroups();
            if (groups_.empty() || std::chrono::steady_clock::now() >= deadline) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    if (groups_.empty()) return;
    signalAll(SIGTERM);
    signalAll(SIGCONT);  // a stopped command takes its SIGTERM only once it runs again
    waitForGroups(limits_.grace);
    if (groups_.empty()) return;
    signalAll(SIGKILL);
    waitForGroups(std::chrono::seconds(2));
}

}  // namespace closewrite
