#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "model/exact_schedule.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// A worksheet number times a scale (100 for cents), to the nearest whole number, half away from
// zero; nullopt for a number too large to be a figure of the worksheet at all.
std::optional<std::int64_t> scaledFigure(float value, int scale);

// Whether the worksheet has a loan to schedule: amount, rate and term all above 0 (a cash sale
// has none).
bool hasLoan(const Worksheet& worksheet);

// A worksheet's loan in whole cents: the loan amount to the cent, the rate as the worksheet holds
// it (the shortest decimal that reads back as its number), the term in months and the level
// payment of the three to the cent.
// Raises CliError (kCliBadFile) naming the file when the worksheet has no loan (amount, rate or
// term 0).
ExactLoan exactLoanOf(const Worksheet& worksheet, const std::string& fileName);

// The exact schedule of a worksheet's loan, and with an extra payment the schedule without it
// to compare.
struct LoanSchedules {
    ExactLoan loan;
    std::optional<Cents> extra;
    ExactSchedule schedule;  // with the extra payment when there is one
    std::optional<ExactSchedule> withoutExtra;
};
// Raises CliError (kCliBadFile) naming the file when there is no schedule of the loan.
LoanSchedules loanSchedules(const Worksheet& worksheet, const std::string& fileName,
                            std::optional<Cents> extra);

// The schedules of the worksheet's loan, none for a worksheet without a loan. Raises CliError
// (kCliBadFile) naming the file when there is no schedule of the loan, or an extra payment is
// asked for without a loan.
std::optional<LoanSchedules> loanSchedulesIfAny(const Worksheet& worksheet,
                                                const std::string& fileName,
                                                std::optional<Cents> extra);

// The loan in words: "$250,000.00 at 7.250% for 30 years, payment $1,705.44", the rate with all
// its decimals and at least three.
std::string loanWords(const ExactLoan& loan);

// "30 years", "2 years 3 months", "5 months", "0 months".
std::string yearsAndMonths(int months);

// What the extra payment saves: interest, and payments (months). For schedules with an extra
// payment only.
Cents interestSaved(const LoanSchedules& schedules);
int monthsSaved(const LoanSchedules& schedules);

// The schedule as a table for the terminal, as RFC 4180 CSV, and as JSON.
std::string scheduleText(const LoanSchedules& schedules);
std::string scheduleCsv(const LoanSchedules& schedules);
nlohmann::ordered_json scheduleJson(const LoanSchedules& schedules);

}  // namespace closewrite
