// Any bytes as the AMOUNT of schedule --extra: the command line reader never crashes and refuses
// only as bad usage; an amount it takes is whole cents that read back as the text given, and the
// schedule of a loan with that extra payment is worked out or refused in the program's words.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/cli_arguments.hpp"
#include "cli/cli_error.hpp"
#include "cli/loan_schedule.hpp"
#include "cli/worksheet_commands.hpp"
#include "fuzz_check.hpp"

using namespace closewrite;

namespace {

// The cents the text names, worked out apart from the reader: digits, at most one point and at
// most two decimals after it.
std::int64_t centsOf(const std::string& text) {
    const std::size_t point = text.find('.');
    std::int64_t cents = 0;
    for (char c : text.substr(0, point)) cents = cents * 10 + (c - '0');
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    fraction.resize(2, '0');
    return cents * 100 + (fraction[0] - '0') * 10 + (fraction[1] - '0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string amount(reinterpret_cast<const char*>(data), size);
    ParsedArguments parsed;
    try {
        parsed = parseArguments({"schedule", "offer.net", "--extra", amount});
    } catch (const CliError& error) {
        FUZZ_CHECK(error.status() == kCliBadUsage);
        return 0;
    }
    FUZZ_CHECK(parsed.command && parsed.command->extraCents);
    const std::int64_t cents = *parsed.command->extraCents;
    FUZZ_CHECK(cents >= 0 && cents == centsOf(amount));
    try {
        const Worksheet offer = newWorksheetWith(TitleRateTable{}, {{"salePrice", "250000"},
                                                                    {"downPayment", "50000"},
                                                                    {"interestRate", "6.5"},
                                                                    {"termYears", "30"}});
        const LoanSchedules schedules = loanSchedules(offer, "offer.net", cents);
        FUZZ_CHECK(!schedules.schedule.rows.empty());
        (void)scheduleCsv(schedules);
    } catch (const CliError& error) {
        FUZZ_CHECK(error.status() == kCliBadFile);
    }
    return 0;
}
