#include "screens/print_job.hpp"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "console/entry_prompt.hpp"
#include "platform/printer/pdf_printer.hpp"
#include "reports/printer_conventions.hpp"
#include "screens/files/file_menu.hpp"
#include "screens/setup/setup_files.hpp"

namespace closewrite {

namespace {

constexpr std::string_view kNotReady = "      Printer not ready   ";
constexpr int kNotReadyTone = 2000;
constexpr int kNotReadyTicks = 3;
constexpr int kNotReadyPause = 3;
constexpr int kFailedTone = 2500;
constexpr int kFailedTicks = 2;
// How long row 23 says where a report went, or why it did not.
constexpr int kReportPause = 2;
// A line on row 23 leaves a blank at either end.
constexpr auto kLineWidth = static_cast<std::size_t>(Screen::kCols) - 2;

void clearPromptLine(Console& console) {
    console.locate(23, 1, false);
    console.printLine(std::string(80, ' '));
}

// A missing printer raises the same Failure type as a failing one, so runStep reports both alike.
PrinterPort& portOf(Services& services) {
    if (services.printer == nullptr) throw Failure(FailureKind::other, "no printer");
    return *services.printer;
}

bool isCommand(const std::string& destination) {
    return !destination.empty() && destination.front() == '|';
}

// An opening and a name in `width` columns: a name too long keeps its end, after "...", which
// for a path is the file's own name.
std::string withName(const std::string& opening, const std::string& name, std::size_t width) {
    if (opening.size() + name.size() <= width) return opening + name;
    const std::size_t room = width - opening.size() - 3;
    return opening + "..." + name.substr(name.size() - room);
}

// A file named as given, as a whole path; a relative one lies in the current folder.
std::string wholePath(const std::string& file) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(file, error);
    return error ? file : path.lexically_normal().string();
}

// What went wrong, as the printer put it, without its "printer" opening; a command's failure
// names the command.
std::string failureText(const std::string& destination, const std::string& what) {
    constexpr std::string_view kCommand = "printer command: ";
    constexpr std::string_view kFile = "printer: ";
    if (what.starts_with(kCommand) && isCommand(destination)) {
        return destination.substr(1) + ": " + what.substr(kCommand.size());
    }
    if (what.starts_with(kFile)) return what.substr(kFile.size());
    return what;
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

std::string printedWhere(const std::string& destination) {
    if (isCommand(destination)) {
        return withName("Sent to the command ", cp437(destination.substr(1)), kLineWidth);
    }
    return withName("Printed to ", cp437(wholePath(destination)), kLineWidth);
}

void reportPrintingFailed(Ui& ui, const std::string& destination, const Failure& failure) {
    Console& console = ui.console;
    ui.alertColors();
    const std::string opening = "Not Printed: ";
    showCentred(
        console, 23,
        opening +
            cp437(failureText(destination, failure.what())).substr(0, kLineWidth - opening.size()));
    console.tone(kFailedTone, kFailedTicks);
    console.pause(kReportPause);
    ui.normalColors();
    clearPromptLine(console);
}

ReportSettings reportSettings(Session& session, const FileSystem& files) {
    refreshAgentName(files, session.settings);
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

void PrintJob::failed(const Failure& failure) {
    reportPrintingFailed(ui_, services_.printerDestination, failure);
}

// A PDF holds the reports of one run: the first one replaces what the file held before.
bool PrintJob::replaceAgreed() {
    const std::string& destination = services_.printerDestination;
    if (services_.printedThisRun || !isPdfDestination(destination)) return true;
    std::error_code error;
    if (!std::filesystem::exists(destination, error)) return true;
    const bool agreed = overwriteAgreed(ui_);
    clearPromptLine(ui_.console);
    return agreed;
}

bool PrintJob::claim() {
    if (claimed_) return true;
    abandoned_ = false;
    if (!replaceAgreed()) return false;
    try {
        portOf(services_).claim();
        claimed_ = true;
    } catch (const Failure& failure) {
        failed(failure);
    }
    return claimed_;
}

void PrintJob::send(ReportText& text) {
    for (const std::string& line : text.take(true)) write(line);
}

void PrintJob::write(const std::string& bytes) {
    if (abandoned_) return;
    try {
        portOf(services_).write(bytes);
    } catch (const Failure& failure) {
        abandoned_ = true;
        failed(failure);
    }
}

void PrintJob::release() {
    if (!claimed_) return;
    // An abandoned report has had its message.
    if (abandoned_) {
        releaseQuietly();
        return;
    }
    claimed_ = false;
    try {
        portOf(services_).release();
    } catch (const Failure& failure) {
        failed(failure);
        return;
    }
    services_.printedThisRun = true;
    ui_.normalColors();
    showCentred(ui_.console, 23, printedWhere(services_.printerDestination));
    ui_.console.pause(kReportPause);
    clearPromptLine(ui_.console);
}

}  // namespace closewrite
