#pragma once

#include <string>

#include "base/failure.hpp"

#include "reports/report_text.hpp"
#include "screens/services.hpp"
#include "screens/session.hpp"
#include "screens/ui.hpp"

namespace closewrite {

// Whether the printer on the port (1 = LPT1, the only one) is ready.
bool printerReady(const Services& services, int port);
// "Printer not ready" on row 23 with its tone and pause; row 23 is left blank.
void reportPrinterNotReady(Ui& ui);

// What the program's reports are rendered from besides the worksheet, with today's date; the
// agent's name as agent.ini holds it now (a command may have set it while the program runs),
// which the session takes (setup_files.hpp: refreshAgentName).
ReportSettings reportSettings(Session& session, const FileSystem& files);

// Where the printer's reports go, as row 23 names them: "Printed to FILE" (the file's whole
// path) or "Sent to the command COMMAND"; CP437, at most 78 columns.
std::string printedWhere(const std::string& destination);
// Row 23 for a printing that failed, on a row of its own: "Not Printed: " and what went wrong,
// in the alert colours with the failure's tone and pause; row 23 is left blank.
void reportPrintingFailed(Ui& ui, const std::string& destination, const Failure& failure);

// One report on its way to the services' printer, line by line. A line the printer refuses is
// reported once on row 23 and abandons the report: nothing more is sent until the next claim, so
// a printer that fails costs one message, not one for each line.
class PrintJob {
  public:
    PrintJob(Ui& ui, Services& services) : ui_(ui), services_(services) {}
    // A claim still open (a report left by an interruption) is released without a report.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Opens the printer. The run's first report to a PDF file that exists asks first, as a save
    // does ("File Exists  ◄ENTER► Overwrite ◄Q► Quit"): Q prints nothing. A failure is reported;
    // false unless the printer was claimed.
    bool claim();
    bool claimed() const { return claimed_; }
    // A line was refused since the claim: the rest of the report goes nowhere.
    bool abandoned() const { return abandoned_; }
    // Sends the lines of the text not sent yet, one write each, and a line left open after them.
    void send(ReportText& text);
    // Closes the printer. A report that went out whole says so for a moment on row 23, naming
    // where it went; a failure is reported.
    void release();

  private:
    void write(const std::string& bytes);
    void releaseQuietly();
    void failed(const Failure& failure);
    bool replaceAgreed();

    Ui& ui_;
    Services& services_;
    bool claimed_ = false;
    bool abandoned_ = false;
};

}  // namespace closewrite
