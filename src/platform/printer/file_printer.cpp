#include "platform/printer/file_printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/failure.hpp"
#include "platform/file_system.hpp"
#include "platform/printer/printer_destination.hpp"
#include "platform/printer/printer_folder.hpp"
#include "platform/printer/sigpipe_block.hpp"

namespace closewrite {

namespace {

[[noreturn]] void raisePrinterFailure(const std::string& what, int error) {
    throw Failure(FailureKind::other, "printer: " + what + ": " + std::strerror(error));
}

// Non-blocking: the open of a pipe without a reader fails at once instead of waiting, and a write
// to a device that takes nothing can be given up (regular files are not affected).
int openForAppend(const std::filesystem::path& path, int extraFlags) {
    int fd;
    do {
        fd = ::open(path.c_str(),
                    O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | extraFlags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The default print file is a name the program picks in a folder others may share: it is never
// written through a symbolic link. A name the user gave follows links of the user or of root
// only (followTrustedLinks), so that no co-worker's link leads the report into another file.
bool programsOwnName(const std::filesystem::path& path) {
    return path.filename() == kDefaultPrinterFile;
}

int openPrintFile(const std::filesystem::path& path, int extraFlags) {
    if (programsOwnName(path)) return openForAppend(path, extraFlags | O_NOFOLLOW);
    followTrustedLinks(path);
    return openForAppend(path, extraFlags);
}

}  // namespace

// Covers a printer destroyed while claimed; unlike the release, it ignores a failing close, as a
// destructor must not throw.
FilePrinter::~FilePrinter() {
    if (fd_ >= 0 && fd_ != borrowed_) ::close(fd_);
}

std::uint8_t FilePrinter::status() {
    if (borrowed_ >= 0) {
        const int flags = ::fcntl(borrowed_, F_GETFL);
        return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY ? kPrinterIdleStatus
                                                             : kPrinterFaultStatus;
    }
    struct stat info {};
    if (::lstat(path_.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (programsOwnName(path_)) return kPrinterFaultStatus;
        try {
            followTrustedLinks(path_);
        } catch (const Failure&) {
            return kPrinterFaultStatus;
        }
    }
    if (::stat(path_.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return kPrinterFaultStatus;
        const int fd = openForAppend(path_, 0);
        if (fd < 0) return kPrinterFaultStatus;
        ::close(fd);
        return kPrinterIdleStatus;
    }
    if (errno != ENOENT) return kPrinterFaultStatus;
    return folderTakesNewFile(path_) ? kPrinterIdleStatus : kPrinterFaultStatus;
}

void FilePrinter::claim() {
    if (fd_ >= 0) return;
    if (borrowed_ >= 0) {
        fd_ = borrowed_;
        return;
    }
    const int fd = openPrintFile(path_, O_CREAT);
    if (fd < 0 && errno == ELOOP && programsOwnName(path_)) {
        throw Failure(FailureKind::other, "printer: cannot open " + path_.string() +
                                              ": it is a symbolic link, and the print file is "
                                              "never written through one");
    }
    if (fd < 0) raisePrinterFailure("cannot open " + path_.string(), errno);
    fd_ = fd;
}

void FilePrinter::write(std::string_view bytes) {
    if (fd_ < 0) throw Failure(FailureKind::other, "printer: not claimed");
    SigpipeBlock block;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // The device may take part of the bytes: if 400 of 1000 go, the next round sends the other
        // 600.
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{fd_, POLLOUT, 0};
            // The wait starts afresh after each byte taken, so stall_ limits the time without
            // progress, not the whole write. An interrupted poll just tries the write again.
            if (::poll(&ready, 1, static_cast<int>(stall_.count())) == 0) {
                raisePrinterFailure("cannot write " + path_.string(), ETIMEDOUT);
            }
            continue;
        }
        if (written < 0 && errno == EPIPE) block.takeRaisedSignal();
        // A write that returns 0 sets no errno, so EIO stands in for it.
        raisePrinterFailure("cannot write " + path_.string(), written < 0 ? errno : EIO);
    }
}

void FilePrinter::release() {
    if (fd_ < 0) return;
    const int fd = fd_;
    // Cleared before the close, so that a failing close still ends the claim and the destructor
    // does not close the number again.
    fd_ = -1;
    if (fd == borrowed_) return;
    // On Linux the descriptor is gone even when close is interrupted, so EINTR is neither retried
    // nor raised.
    if (::close(fd) != 0 && errno != EINTR) {
        raisePrinterFailure("cannot close " + path_.string(), errno);
    }
}

}  // namespace closewrite
