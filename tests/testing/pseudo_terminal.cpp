/*
 * Opens a pseudo-terminal pair through the POSIX calls and drives it from the master end. The
 * constructor opens the master, sizes it, then opens the slave by name and puts two stdio streams
 * on it. type(), drain() and resize() work through the master, so they must come before hangUp(),
 * while modes() asks the slave. Set-up, write, resize and mode failures throw from fail(); drain()
 * instead returns what it has gathered.
 */
#include "testing/pseudo_terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace closewrite {
namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("pseudo-terminal: ") + what + " failed");
}

}  // namespace

PseudoTerminal::PseudoTerminal(int rows, int cols) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) fail("grantpt");
    const char* name = ::ptsname(master_);
    if (name == nullptr) fail("ptsname");
    slaveName_ = name;
    // The size is set before the slave is opened, so a program there finds it from the start.
    resize(rows, cols);
    slave_ = ::open(slaveName_.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0) fail("open");
    // Each stream gets its own duplicate, because fclose() closes the descriptor beneath it and
    // slave_ must outlive that.
    in_ = ::fdopen(::dup(slave_), "r");
    out_ = ::fdopen(::dup(slave_), "w");
    if (in_ == nullptr || out_ == nullptr) fail("fdopen");
}

PseudoTerminal::~PseudoTerminal() {
    if (in_ != nullptr) std::fclose(in_);
    if (out_ != nullptr) std::fclose(out_);
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

void PseudoTerminal::resize(int rows, int cols) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    if (::ioctl(master_, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
}

void PseudoTerminal::type(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(master_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) fail("write");
        // A write may take only part of the bytes; the loop sends the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string PseudoTerminal::drain(Millis quiet) {
    std::string out;
    std::array<char, 4096> buffer{};
    while (true) {
        pollfd ready{master_, POLLIN, 0};
        const int n = ::poll(&ready, 1, static_cast<int>(quiet.count()));
        if (n < 0 && errno == EINTR) continue;
        // The wait restarts after each chunk, so `quiet` limits the silence and not the total
        // time.
        if (n <= 0 || (ready.revents & POLLIN) == 0) return out;
        const ssize_t got = ::read(master_, buffer.data(), buffer.size());
        if (got <= 0) return out;
        out.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

termios PseudoTerminal::modes() const {
    termios t{};
    if (::tcgetattr(slave_, &t) != 0) fail("tcgetattr");
    return t;
}

void PseudoTerminal::hangUp() {
    if (master_ >= 0) ::close(master_);
    // Stops the destructor from closing a descriptor number that may be in use again by then.
    master_ = -1;
}

}  // namespace closewrite
