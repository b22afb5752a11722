#pragma once

#include <string>

#include "reports/report_text.hpp"
#include "screens/services.hpp"
#include "screens/session.hpp"
#include "screens/ui.hpp"

namespace closewrite {

// Whether the printer on the port (1 = LPT1, the only one) is ready.
bool printerReady(const Services& services, int port);
// "Printer not ready" on row 23 with its tone and pause; row 23 is left blank.
void reportPrinterNotReady(Ui& ui);

// What the program's reports are rendered from besides the worksheet, with today's date.
ReportSettings reportSettings(const Session& session);

// One report on its way to the services' printer, line by line. A line the printer refuses is
// reported by the recovery on the UI and abandons the report: nothing more is sent until the
// next claim, so a printer that fails costs one message, not one for each line.
class PrintJob {
  public:
    PrintJob(Ui& ui, Services& services) : ui_(ui), services_(services) {}
    // A claim still open (a report left by an interruption) is released without a report.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Opens the printer; a failure is reported and false given back.
    bool claim();
    bool claimed() const { return claimed_; }
    // A line was refused since the claim: the rest of the report goes nowhere.
    bool abandoned() const { return abandoned_; }
    // Sends the lines of the text not sent yet, one write each, and a line left open after them.
    void send(ReportText& text);
    // Closes the printer; a failure is reported.
    void release();

  private:
    void write(const std::string& bytes);
    void releaseQuietly();

    Ui& ui_;
    Services& services_;
    bool claimed_ = false;
    bool abandoned_ = false;
};

}  // namespace closewrite
