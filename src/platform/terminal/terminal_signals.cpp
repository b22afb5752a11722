#include "platform/terminal/terminal_signals.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace closewrite {
namespace {

// The only mutable globals of the program, because signal handlers can reach nothing else:
// the signal noted for the program, and what a crash writes and sets to put the terminal back,
// prepared beforehand so that the handler needs no allocation or library call.
volatile std::sig_atomic_t gInterrupt = 0;
volatile std::sig_atomic_t gArmed = 0;
char gResetBytes[512];
std::size_t gResetLength = 0;
int gOutputFd = -1;
int gModesFd = -1;
termios gModes{};

void restoreTerminal() {
    if (gArmed == 0) return;
    const char* next = gResetBytes;
    std::size_t left = gResetLength;
    while (left > 0) {
        const ssize_t written = ::write(gOutputFd, next, left);
        if (written <= 0) break;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    ::tcsetattr(gModesFd, TCSANOW, &gModes);
}

extern "C" void noteInterrupt(int signal) {
    if (gInterrupt != 0) return;
    gInterrupt = signal;
    ::alarm(TerminalSignals::kInterruptGraceSeconds);
}

extern "C" void restoreAndEnd(int signal) {
    restoreTerminal();
    // The handler was installed with SA_RESETHAND and SA_NODEFER: this takes the default action.
    ::raise(signal);
}

// SIGALRM: the program's own after an interrupt that it did not act on in time.
extern "C" void alarmArrived(int signal) {
    if (gInterrupt != 0) {
        restoreTerminal();
        ::_exit(128 + gInterrupt);
    }
    restoreAndEnd(signal);
}

// The signals whose default action ends the process, besides the interrupts and the alarm.
std::vector<int> endingSignals() {
    std::vector<int> signals{SIGSEGV, SIGBUS,    SIGFPE,  SIGILL,  SIGABRT, SIGQUIT,
                             SIGTRAP, SIGSYS,    SIGXCPU, SIGXFSZ, SIGPIPE, SIGUSR1,
                             SIGUSR2, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
    return signals;
}

}  // namespace

TerminalInterrupted::TerminalInterrupted(int signal)
    : signal_(signal), what_("terminal interrupted by signal " + std::to_string(signal)) {}

void TerminalSignals::install(int signal, void (*handler)(int), int flags) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    if (::sigaction(signal, &action, nullptr) == 0) previous_.emplace_back(signal, old);
}

TerminalSignals::TerminalSignals() {
    gInterrupt = 0;
    // Without SA_RESTART: a call that waits returns, so that the program can act on the signal.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) install(signal, noteInterrupt, 0);
    install(SIGALRM, alarmArrived, SA_RESETHAND | SA_NODEFER);
    for (const int signal : endingSignals()) {
        install(signal, restoreAndEnd, SA_RESETHAND | SA_NODEFER);
    }
}

TerminalSignals::~TerminalSignals() {
    disarmEmergencyRestore();
    ::alarm(0);
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
        ::sigaction(it->first, &it->second, nullptr);
    }
    gInterrupt = 0;
}

void TerminalSignals::armEmergencyRestore(int outputFd, std::string_view resetBytes, int modesFd,
                                          const termios& modes) {
    gArmed = 0;
    gResetLength = std::min(resetBytes.size(), sizeof gResetBytes);
    std::memcpy(gResetBytes, resetBytes.data(), gResetLength);
    gOutputFd = outputFd;
    gModesFd = modesFd;
    gModes = modes;
    // The handler must not see the flag before the data.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    gArmed = 1;
}

void TerminalSignals::disarmEmergencyRestore() {
    gArmed = 0;
}

int pendingInterrupt() {
    return gInterrupt;
}

void throwIfInterrupted() {
    if (const int signal = gInterrupt; signal != 0) throw TerminalInterrupted(signal);
}

}  // namespace closewrite
