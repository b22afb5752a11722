/*
 * Works out a worksheet's loan to the cent and shows its payment schedule as text, CSV or JSON.
 * exactLoanOf checks the worksheet's single-precision figures and makes an exact loan of them;
 * loanSchedules computes the schedule from it, and a second one without the extra principal when
 * an extra is given. The three output functions only format the finished LoanSchedules. They test
 * withoutExtra before they ask for the savings, which exist only as the difference between the two
 * schedules.
 */
#include "cli/loan_schedule.hpp"

#include <cmath>
#include <string_view>

#include "base/failure.hpp"
#include "cli/cli_error.hpp"
#include "model/cents.hpp"

namespace closewrite {

namespace {

// Far beyond any figure the worksheet's pictures show; kept so that the rounding stays exact.
constexpr long double kLargestScaled = 1e17L;

// Only a count of 1 goes without the "s", so 0 gives "0 months".
std::string plural(long count, std::string_view unit) {
    return std::to_string(count) + " " + std::string(unit) + (count == 1 ? "" : "s");
}

}  // namespace

// 7 gives "7 months", 24 "2 years" and 30 "2 years 6 months". Zero is kept out of the first test,
// which would otherwise make it "0 years".
std::string yearsAndMonths(int months) {
    if (months % 12 == 0 && months != 0) return plural(months / 12, "year");
    if (months < 12) return plural(months, "month");
    return plural(months / 12, "year") + " " + plural(months % 12, "month");
}

namespace {

// Aligns to the right. A text wider than the column is returned whole, so a large amount pushes
// its line out instead of losing digits.
std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Dollars as a JSON number: 123456 cents become 1234.56. Sums are made in whole cents before this
// step, so no rounding adds up.
double jsonAmount(Cents cents) {
    return static_cast<double>(cents) / 100;
}

nlohmann::ordered_json totalsJson(const ScheduleTotals& totals) {
    return {{"payments", totals.payments},
            {"paid", jsonAmount(totals.paid)},
            {"interest", jsonAmount(totals.interest)}};
}

// The four empty fields fill the record up to the six of the header: "payments,360,,,,".
std::string csvLine(std::string_view name, const std::string& value) {
    return std::string(name) + "," + value + ",,,,\r\n";
}

}  // namespace

// Needs withoutExtra to be set, as it is dereferenced unchecked; the same holds for monthsSaved.
Cents interestSaved(const LoanSchedules& s) {
    return s.withoutExtra->totals.interest - s.schedule.totals.interest;
}

// Payments are monthly, so the difference in their number is the time saved: 360 against 300 gives
// 60 months.
int monthsSaved(const LoanSchedules& s) {
    return s.withoutExtra->totals.payments - s.schedule.totals.payments;
}

// The figure times scale, rounded to the nearest whole number with halves away from zero; nullopt
// when it is too large or not a number.
std::optional<std::int64_t> scaledFigure(float value, int scale) {
    // Widened before multiplying, so the product is not rounded to single precision.
    const long double product = static_cast<long double>(value) * scale;
    // Written as a negated "less than" because comparisons with NaN are false: NaN and infinity
    // both end here and never reach llroundl, whose result would be unspecified.
    if (!(std::fabs(product) < kLargestScaled)) return std::nullopt;
    return std::llroundl(product);
}

// A NaN in any of the three fields also counts as no loan.
bool hasLoan(const Worksheet& w) {
    return w.loanAmount > 0 && w.interestRate > 0 && w.termYears > 0;
}

// Raises CliError with the file's name for each figure a schedule cannot be made from, so callers
// get a usable loan or an exception.
ExactLoan exactLoanOf(const Worksheet& w, const std::string& fileName) {
    if (!hasLoan(w)) {
        throw CliError(kCliBadFile, fileName +
                                        ": no loan (the amount, the rate and the term must all be "
                                        "above 0)");
    }
    // The loan as the worksheet shows it, to the cent.
    const Cents amount = shownCents(w.loanAmount);
    const auto rate = decimalRateOf(w.interestRate);
    // The term in whole months: 12.3 years are 147.6 months and become 148.
    const auto months = scaledFigure(w.termYears, 12);
    // months is tested before it is dereferenced, and the limit of 100000 lets the later cast to
    // int keep the value.
    if (amount >= kMostShownUnits || !months || *months > 100000) {
        throw CliError(kCliBadFile, fileName + ": the loan is too large for a schedule");
    }
    if (!rate) {
        throw CliError(kCliBadFile,
                       fileName + ": the rate has more decimals than a schedule takes");
    }
    try {
        // The payment a lender works out, to the cent; the worksheet's own line is its
        // single-precision figure and may be a cent or more away from it, either way.
        return atLevelPayment(amount, *rate, static_cast<int>(*months));
    } catch (const Failure& failure) {
        // Raised again as CliError so that the message names the file, which matters when a
        // command takes several.
        throw CliError(kCliBadFile, fileName + ": " + failure.what());
    }
}

LoanSchedules loanSchedules(const Worksheet& worksheet, const std::string& fileName,
                            std::optional<Cents> extra) {
    LoanSchedules schedules;
    schedules.loan = exactLoanOf(worksheet, fileName);
    schedules.extra = extra;
    try {
        // Without an extra this is the plain schedule, and withoutExtra stays empty. An extra of 0
        // still counts as given and fills both.
        schedules.schedule = exactSchedule(schedules.loan, extra.value_or(0));
        if (extra) schedules.withoutExtra = exactSchedule(schedules.loan);
    } catch (const Failure& failure) {
        throw CliError(kCliBadFile, fileName + ": " + failure.what());
    }
    return schedules;
}

// For callers that can do without a loan: no loan gives nullopt, but an extra with no loan to pay
// it on is an error. A loan that is there but cannot be scheduled still raises from loanSchedules.
std::optional<LoanSchedules> loanSchedulesIfAny(const Worksheet& worksheet,
                                                const std::string& fileName,
                                                std::optional<Cents> extra) {
    if (hasLoan(worksheet)) return loanSchedules(worksheet, fileName, extra);
    if (extra) {
        throw CliError(kCliBadFile, fileName +
                                        ": no loan to pay extra principal on (the amount, "
                                        "the rate and the term must all be above 0)");
    }
    return std::nullopt;
}

// The payment named is the one of the exact loan, which may differ by cents from the worksheet's
// own line.
std::string loanWords(const ExactLoan& loan) {
    return dollarsText(loan.amount) + " at " + rateText(loan.rate, 3) + "% for " +
           yearsAndMonths(loan.months) + ", payment " + dollarsText(loan.payment);
}

std::string scheduleText(const LoanSchedules& s) {
    std::string text = "Loan: " + loanWords(s.loan) + "\n";
    if (s.extra) text += "Extra principal each month: " + dollarsText(*s.extra) + "\n";
    // The heading's columns match the widths below, 5, four of 14, and 16, which makes 77
    // characters; change them together.
    text += "\n  No.       Payment      Interest     Principal         Extra         Balance\n";
    for (const ScheduleRow& row : s.schedule.rows) {
        text += padded(std::to_string(row.number), 5) + padded(centsText(row.payment), 14) +
                padded(centsText(row.interest), 14) + padded(centsText(row.principal), 14) +
                padded(centsText(row.extra), 14) + padded(centsText(row.balance), 16) + "\n";
    }
    // Label and amount take 16 characters each. The indent sets the figures without the extra
    // apart, while the savings lines after them align with the first block.
    const auto totals = [](const ScheduleTotals& t, const std::string& indent) {
        return indent + "Payments        " + padded(std::to_string(t.payments), 16) + "\n" +
               indent + "Total paid      " + padded(centsText(t.paid), 16) + "\n" + indent +
               "Total interest  " + padded(centsText(t.interest), 16) + "\n";
    };
    text += "\n" + totals(s.schedule.totals, "");
    if (s.withoutExtra) {
        text += "Without the extra payment:\n" + totals(s.withoutExtra->totals, "  ");
        text += "Interest saved  " + padded(centsText(interestSaved(s)), 16) + "\n";
        text += "Time saved      " + padded(yearsAndMonths(monthsSaved(s)), 16) + "\n";
    }
    return text;
}

// Lines end in CR LF, the usual form for CSV. The savings records come only with an extra, so a
// reader should find totals by name and not by position.
std::string scheduleCsv(const LoanSchedules& s) {
    std::string csv = "number,payment,interest,principal,extra,balance\r\n";
    for (const ScheduleRow& row : s.schedule.rows) {
        csv += std::to_string(row.number) + "," + centsText(row.payment) + "," +
               centsText(row.interest) + "," + centsText(row.principal) + "," +
               centsText(row.extra) + "," + centsText(row.balance) + "\r\n";
    }
    // The totals after the payments, one a record, in the same six fields.
    const ScheduleTotals& t = s.schedule.totals;
    csv += csvLine("payments", std::to_string(t.payments)) + csvLine("paid", centsText(t.paid)) +
           csvLine("interest", centsText(t.interest));
    if (s.withoutExtra) {
        const ScheduleTotals& w = s.withoutExtra->totals;
        csv += csvLine("paymentsWithoutExtra", std::to_string(w.payments)) +
               csvLine("paidWithoutExtra", centsText(w.paid)) +
               csvLine("interestWithoutExtra", centsText(w.interest)) +
               csvLine("interestSaved", centsText(interestSaved(s))) +
               csvLine("monthsSaved", std::to_string(monthsSaved(s)));
    }
    return csv;
}

// Amounts are numbers in dollars. The keys that depend on an extra are left out without one, so
// their absence differs from an amount of 0.
nlohmann::ordered_json scheduleJson(const LoanSchedules& s) {
    // The rate is read back from its decimal text and not taken from the worksheet's float, in
    // which 6.1 would widen to about 6.0999999.
    nlohmann::ordered_json loan = {{"amount", jsonAmount(s.loan.amount)},
                                   {"rate", std::stod(rateText(s.loan.rate))},
                                   {"months", s.loan.months},
                                   {"payment", jsonAmount(s.loan.payment)}};
    if (s.extra) loan["extra"] = jsonAmount(*s.extra);
    nlohmann::ordered_json payments = nlohmann::ordered_json::array();
    for (const ScheduleRow& row : s.schedule.rows) {
        payments.push_back({{"number", row.number},
                            {"payment", jsonAmount(row.payment)},
                            {"interest", jsonAmount(row.interest)},
                            {"principal", jsonAmount(row.principal)},
                            {"extra", jsonAmount(row.extra)},
                            {"balance", jsonAmount(row.balance)}});
    }
    nlohmann::ordered_json totals = totalsJson(s.schedule.totals);
    if (s.withoutExtra) {
        totals["withoutExtra"] = totalsJson(s.withoutExtra->totals);
        totals["interestSaved"] = jsonAmount(interestSaved(s));
        totals["monthsSaved"] = monthsSaved(s);
    }
    // ordered_json keeps the keys in the order written here.
    return {{"loan", loan}, {"payments", payments}, {"totals", totals}};
}

}  // namespace closewrite
