/*
 * Stands between the reports and the printer port, turning port failures into one message on the
 * screen. A PrintJob is claimed, sent to and released in that order; claimed_ says whether a
 * release is still owed, and abandoned_ drops further lines once one was refused.
 */
#include "screens/print_job.hpp"

#include "base/number_text.hpp"
#include "reports/printer_conventions.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

constexpr std::string_view kNotReady = "      Printer not ready   ";
constexpr int kNotReadyTone = 2000;
constexpr int kNotReadyTicks = 3;
constexpr int kNotReadyPause = 3;

void clearPromptLine(Console& console) {
    console.locate(23, 1, false);
    console.printLine(std::string(80, ' '));
}

// A missing printer raises the same Failure type as a failing one, so runStep reports both alike.
PrinterPort& portOf(Services& services) {
    if (services.printer == nullptr) throw Failure(FailureKind::other, "no printer");
    return *services.printer;
}

}  // namespace

bool printerReady(const Services& services, int port) {
    if (port != 1 || services.printer == nullptr) return false;
    return statusIsReady(services.printer->status());
}

void reportPrinterNotReady(Ui& ui) {
    Console& console = ui.console;
    clearPromptLine(console);
    console.locate(23, 25, false);
    console.tone(kNotReadyTone, kNotReadyTicks);
    console.printLine(kNotReady);
    console.pause(kNotReadyPause);
    clearPromptLine(console);
}

ReportSettings reportSettings(const Session& session) {
    return {.printer = printerModel(session.settings.printerType),
            .agentName = session.settings.agentName,
            .date = dateText()};
}

PrintJob::~PrintJob() {
    if (claimed_) releaseQuietly();
}

// Also runs from the destructor, where an escaping exception would end the program, so a Failure
// is swallowed here.
void PrintJob::releaseQuietly() {
    claimed_ = false;
    if (services_.printer == nullptr) return;
    try {
        services_.printer->release();
    } catch (const Failure&) {
    }
}

bool PrintJob::claim() {
    if (claimed_) return true;
    abandoned_ = false;
    // When the port refuses, claimed_ stays false, and neither release nor the destructor touches
    // the printer.
    claimed_ = runStep(ui_, [&] { portOf(services_).claim(); });
    return claimed_;
}

void PrintJob::send(ReportText& text) {
    for (const std::string& line : text.take(true)) write(line);
}

void PrintJob::write(const std::string& bytes) {
    if (abandoned_) return;
    abandoned_ = !runStep(ui_, [&] { portOf(services_).write(bytes); });
}

void PrintJob::release() {
    if (!claimed_) return;
    // An abandoned report has had its message.
    if (abandoned_) {
        releaseQuietly();
        return;
    }
    // Cleared before the port is called, so a release that fails is reported once and not tried
    // again by the destructor.
    claimed_ = false;
    runStep(ui_, [&] { portOf(services_).release(); });
}

}  // namespace closewrite
