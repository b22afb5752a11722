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

extern "C" void noteInterrupt(int signal) {
    if (gInterrupt == 0) gInterrupt = signal;
}

extern "C" void restoreAndCrash(int signal) {
    if (gArmed != 0) {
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
    // The handler was installed with SA_RESETHAND and SA_NODEFER: this takes the default action.
    ::raise(signal);
}

void install(int signal, void (*handler)(int), int flags, struct sigaction& old) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal, &action, &old);
}

}  // namespace

TerminalInterrupted::TerminalInterrupted(int signal)
    : signal_(signal), what_("terminal interrupted by signal " + std::to_string(signal)) {}

TerminalSignals::TerminalSignals() {
    gInterrupt = 0;
    // SA_RESTART keeps file and terminal I/O going; the terminal's reads wake up regularly and
    // look at the flag.
    for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
        install(kInterrupts[i], noteInterrupt, SA_RESTART, oldInterrupts_[i]);
    }
    for (std::size_t i = 0; i < kCrashes.size(); ++i) {
        install(kCrashes[i], restoreAndCrash, SA_RESETHAND | SA_NODEFER, oldCrashes_[i]);
    }
}

TerminalSignals::~TerminalSignals() {
    disarmEmergencyRestore();
    for (std::size_t i = 0; i < kCrashes.size(); ++i) {
        ::sigaction(kCrashes[i], &oldCrashes_[i], nullptr);
    }
    for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
        ::sigaction(kInterrupts[i], &oldInterrupts_[i], nullptr);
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
