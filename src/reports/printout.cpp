/*
 * Collects one line at a time and writes it to the port when it ends, under a claim taken
 * beforehand. Port calls run through runStep, whose false result marks the claim as failed or the
 * report as abandoned; later lines are then built and dropped.
 */
#include "reports/printout.hpp"

#include "screens/recovery.hpp"

namespace closewrite {

namespace {

PrinterPort& portOf(Program& program) {
    if (program.printer == nullptr) throw Failure(FailureKind::other, "no printer");
    return *program.printer;
}

}  // namespace

Printout::~Printout() {
    if (claimed_) releaseQuietly();
}

void Printout::releaseQuietly() {
    // The flag is cleared before the port is called, so a failing release is not tried again.
    // Failures are swallowed because the destructor comes this way.
    claimed_ = false;
    if (program_.printer == nullptr) return;
    try {
        program_.printer->release();
    } catch (const Failure&) {
    }
}

bool Printout::claim() {
    if (claimed_) return true;
    abandoned_ = false;
    claimed_ = runStep(program_, [&] { portOf(program_).claim(); });
    return claimed_;
}

void Printout::release() {
    if (!pending_.empty()) send();
    if (!claimed_) return;
    // An abandoned report has had its message.
    if (abandoned_) {
        releaseQuietly();
        return;
    }
    claimed_ = false;
    runStep(program_, [&] { portOf(program_).release(); });
}

void Printout::print(std::string_view text) {
    pending_ += text;
    column_ += static_cast<int>(text.size());
}

void Printout::control(std::string_view bytes) {
    pending_ += bytes;
}

void Printout::endLine() {
    pending_ += "\r\n";
    column_ = 1;
    send();
}

void Printout::lines(int count, std::string_view text) {
    for (int i = 0; i < count; ++i) line(text);
}

void Printout::tabTo(int column) {
    if (column_ > column) endLine();
    if (column_ < column) print(std::string(static_cast<std::size_t>(column - column_), ' '));
}

void Printout::send() {
    const std::string bytes = std::move(pending_);
    // The buffer is emptied before the write, so a refused line cannot go out again with the next
    // one.
    pending_.clear();
    if (abandoned_) return;
    abandoned_ = !runStep(program_, [&] { portOf(program_).write(bytes); });
}

}  // namespace closewrite
