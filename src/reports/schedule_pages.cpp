/*
 * Prints the amortization schedule: set-up bytes and a header, then one row for each monthly
 * payment with a summary after every twelfth. Each row works from the balance left by the row
 * before, so rows cannot be printed out of order or on their own. The start and the payments are
 * separate steps, and the payment loop asks its callback after each row whether to go on. The
 * rendered version runs both steps without stopping and adds a form feed.
 */
#include "reports/schedule_pages.hpp"

#include <string>

#include "base/picture.hpp"
#include "base/single.hpp"
#include "model/amortization_math.hpp"
#include "model/rounding.hpp"
#include "reports/printer_conventions.hpp"

namespace closewrite {

namespace {

// Monthly rows and twelve-month summaries share this picture, which keeps their figures in the
// same columns.
constexpr std::string_view kPaymentLine =
    "       ####       #######.###   #######.###   #######.###   #######.### ";

void printHeader(ReportWriter& out) {
    const Worksheet& w = out.worksheet();
    out.line();
    out.line("                               AMORTIZATION SCHEDULE ");
    out.lines(3, "");
    out.line(std::string(34, ' ') + out.date());
    out.line();
    out.line(
        formatPicture("      PREPARED BY: \\                              \\                     ",
                      {out.settings().agentName}));
    out.line(
        formatPicture("      FOR: \\                             \\                              ",
                      {w.buyerName}));
    out.line(
        formatPicture("      PROPERTY ADDRESS: \\                              \\                ",
                      {w.propertyAddress}));
    out.line(formatPicture("      LOAN INTEREST RATE: ###.## %       YEARS FINANCED: ##         ",
                           {w.interestRate, w.termYears}));
    out.line(
        formatPicture("      MONTHLY PAYMENT  (principal and interest):               #####.##   ",
                      {w.monthlyPrincipalInterest}));
    out.line(
        formatPicture("      TOTAL MONTHLY PAYMENT (Pri., Int., Ins., Tax, PMI, Fee): #####.##   ",
                      {w.totalMonthlyPayment}));
    out.lines(2, "");
    out.line("      PAYMENT       BEGINNING    INTEREST      PRINCIPAL     TOTAL      ");
    out.line("      NUMBER        BALANCE      AMOUNT.       AMOUNT        INTEREST   ");
    out.line();
}

}  // namespace

void printSchedulePayments(ReportWriter& out, const std::function<bool()>& goOn) {
    const Worksheet& w = out.worksheet();
    const float payment = w.monthlyPrincipalInterest;
    const float rate = w.interestRate;
    // Counted in extended precision, which a single would stop counting down past 2^24 months.
    long double paymentsLeft = static_cast<long double>(w.termYears) * 12;
    float balance = w.loanAmount;
    float totalInterest = 0;
    float yearInterest = 0;
    float yearPrincipal = 0;
    for (int number = 1;; ++number) {
        // A balance no larger than the payment is taken as 0; any other is rounded down to the
        // cent before interest is worked on it.
        const float start = balance > payment ? roundDownWithSlack(balance, kCent) : 0.0f;
        const float exactInterest = firstMonthInterest(start, rate);
        // The totals gather the interest before it is rounded to cents, so they can run ahead of
        // the sum of the printed column. With interest of 833.337 the totals grow by that amount,
        // the row shows 833.33, and a payment of 1,000 leaves 166.67 as principal.
        totalInterest = toSingle(static_cast<long double>(totalInterest) + exactInterest);
        yearInterest = toSingle(static_cast<long double>(yearInterest) + exactInterest);
        const float interest = roundDownWithSlack(exactInterest, kCent);
        const float principal =
            roundDownWithSlack(toSingle(static_cast<long double>(payment) - interest), kCent);
        yearPrincipal = toSingle(static_cast<long double>(yearPrincipal) + principal);
        out.line(formatPicture(kPaymentLine, {number, start, interest, principal, totalInterest}));
        const float end = printedFigure(static_cast<long double>(start) - principal);
        // The yearly sums start again after each summary while the total interest runs on. A
        // 30-payment schedule gets summaries after rows 12 and 24 and none for the last six rows.
        if (number % 12 == 0) {
            out.lines(2, "");
            out.line("      PAYMENT       ENDING       12 MONTHS     12 MONTHS     TOTAL      ");
            out.line("      NUMBER        BALANCE      INTEREST      PRINCIPAL     INTEREST   ");
            out.line(formatPicture(kPaymentLine,
                                   {number, end, yearInterest, yearPrincipal, totalInterest}));
            out.lines(2, "");
            yearInterest = 0;
            yearPrincipal = 0;
        }
        balance = toSingle(static_cast<long double>(start) - principal);
        paymentsLeft -= 1;
        // Both tests come after the row, so even a term of 0 prints one payment. The callback is
        // asked first and therefore runs after the last row as well. The negated comparison also
        // ends the loop if the count is not a number.
        if (!goOn() || !(paymentsLeft > 0)) return;
    }
}

void printScheduleStart(ReportWriter& out) {
    // The set-up goes before the header because on some models it resets the printer or changes
    // the line spacing.
    sendPrinterSetup(out);
    printHeader(out);
}

ReportText renderSchedule(const Worksheet& worksheet, const ReportSettings& settings) {
    return renderReport(worksheet, settings, [](ReportWriter& out) {
        printScheduleStart(out);
        printSchedulePayments(out, [] { return true; });
        formFeed(out);
    });
}

}  // namespace closewrite
