/*
 * Streams a loan's schedule to the printer through one buffer, which the job empties after each
 * payment, so paper keeps pace with the calculation.
 */
#include "screens/loans/printed_schedule.hpp"

#include <string>

#include "console/keys.hpp"
#include "reports/printer_conventions.hpp"
#include "reports/schedule_pages.hpp"
#include "screens/print_job.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

void printAmortizationSchedule(Desk& desk, Services& services) {
    if (!printerReady(services, 1)) {
        reportPrinterNotReady(desk);
        return;
    }
    const Worksheet& w = desk.worksheet;
    // Checked before the claim, so a loan with a zero figure leaves the printer and any existing
    // PDF untouched.
    if (!(w.loanAmount > 0 && w.interestRate > 0 && w.termYears > 0)) return;
    const ReportSettings settings = reportSettings(desk, services.files);
    PrintJob job(desk, services);
    if (!job.claim()) return;
    ReportText text;
    ReportWriter out(text, w, settings);
    printScheduleStart(out);
    job.send(text);
    // A figure that cannot be worked out ends the payments; the page is still finished.
    runStep(desk, [&] {
        try {
            printSchedulePayments(out, [&] {
                job.send(text);
                // False ends the payments: on ESC, or once a write has failed and been reported.
                return !(desk.console.pollKey() == Key::character(key::esc) || job.abandoned());
            });
        } catch (const Failure&) {
            // Sends the lines finished before the failure, then lets runStep handle it.
            job.send(text);
            throw;
        }
    });
    formFeed(out);
    job.send(text);
    job.release();
}

}  // namespace closewrite
