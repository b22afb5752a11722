/*
 * Sends a report through a printer port and, when that fails, puts an appended file back as it
 * was. AppendUndo must be built before the port is claimed, because it records whether the file
 * existed and how long it was.
 */
#include "cli/report_delivery.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/failure.hpp"
#include "platform/printer/pdf_printer.hpp"
#include "platform/printer/printer_destination.hpp"

namespace closewrite {

namespace {

// What it takes to put an appended file back as it was.
class AppendUndo {
  public:
    explicit AppendUndo(const std::string& destination) : path_(destination) {
        if (destination.empty() || destination.front() == '|' || isPdfDestination(destination) ||
            destination == kStandardOutputDestination) {
            return;
        }
        struct stat info {};
        // Any error other than ENOENT leaves the state untouched, so a file whose earlier state is
        // unknown is never cut or removed.
        if (::stat(path_.c_str(), &info) == 0) {
            if (S_ISREG(info.st_mode)) {
                state_ = State::existed;
                size_ = info.st_size;
            }
        } else if (errno == ENOENT) {
            state_ = State::absent;
        }
    }

    // The file is looked at again, since it may be gone or no longer a regular file. Recorded at
    // 500 bytes and now 620, it is cut back to 500.
    void undo() const {
        struct stat info {};
        if (state_ == State::untouched || ::stat(path_.c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode)) {
            return;
        }
        if (state_ == State::existed) {
            // Nothing more can be done when the cut fails; the failure of the report is raised.
            if (info.st_size > size_ && ::truncate(path_.c_str(), size_) != 0) return;
        } else {
            ::unlink(path_.c_str());
        }
    }

  private:
    enum class State { untouched, existed, absent };
    std::string path_;
    State state_ = State::untouched;
    off_t size_ = 0;
};

}  // namespace

void deliverReport(PrinterPort& port, const std::string& destination, std::string_view bytes) {
    const AppendUndo undo(destination);
    try {
        port.claim();
        port.write(bytes);
        port.release();
    } catch (const Failure&) {
        // The port is released before the undo, so that the file is not restored while the claim
        // is still held. A second failure here is swallowed, and the bare throw below raises the
        // first one again.
        try {
            port.release();
        } catch (const Failure&) {
        }
        undo.undo();
        throw;
    }
}

}  // namespace closewrite
