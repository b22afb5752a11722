#include "screens/loans/printed_schedule.hpp"

#include <string>

#include "console/keys.hpp"
#include "reports/printer_conventions.hpp"
#include "reports/schedule_pages.hpp"
#include "screens/print_job.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

void printAmortizationSchedule(Program& program) {
    if (!printerReady(program, 1)) {
        reportPrinterNotReady(program);
        return;
    }
    const Worksheet& w = program.worksheet;
    if (!(w.loanAmount > 0 && w.interestRate > 0 && w.termYears > 0)) return;
    const ReportSettings settings = reportSettings(program);
    PrintJob job(program, program);
    if (!job.claim()) return;
    ReportText text;
    ReportWriter out(text, w, settings);
    printScheduleStart(out);
    job.send(text);
    // A figure that cannot be worked out ends the payments; the page is still finished.
    runStep(program, [&] {
        try {
            printSchedulePayments(out, [&] {
                job.send(text);
                return !(program.console.pollKey() == Key::character(key::esc) || job.abandoned());
            });
        } catch (const Failure&) {
            job.send(text);
            throw;
        }
    });
    formFeed(out);
    job.send(text);
    job.release();
}

}  // namespace closewrite
