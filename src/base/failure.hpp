#pragma once

#include <stdexcept>
#include <string>

namespace closewrite {

// The recovery tells a missing file apart from every other failure; an overflow (a division by
// zero, or a result that is not finite or does not fit a single) is reported like any other.
enum class FailureKind { fileNotFound, overflow, other };

// The one failure type. The platform layer (files, printer, console) and the arithmetic raise it;
// the recovery (runStep) reports it and the program goes on with the next step.
class Failure : public std::runtime_error {
  public:
    Failure(FailureKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    FailureKind kind() const { return kind_; }

  private:
    FailureKind kind_;
};

// Running out of memory, wherever it happens, ends the program with this message (after the
// program's name) and this exit status.
inline constexpr const char* kOutOfMemoryMessage = "out of memory";
inline constexpr int kOutOfMemoryStatus = 3;

[[noreturn]] inline void raiseOverflow(const std::string& what = "overflow") {
    throw Failure(FailureKind::overflow, what);
}

}  // namespace closewrite
