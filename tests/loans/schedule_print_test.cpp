/*
 * Checks the printed amortization schedule byte by byte. A scenario with a worked-out loan sends
 * the output to a fake printer that keeps the bytes, and a helper cuts them into lines after the
 * set-up sequence, so tests can compare exact lines by position. Other tests queue keys or idle
 * polls before the call, because the printout looks for ESC as it runs. The rest cover a refused
 * start, a destination that fails to write, the closing message and the way in from the
 * amortization worksheet.
 */
#include "screens/loans/printed_schedule.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/number_text.hpp"
#include "loans/loan_scenario.hpp"
#include "platform/printer/file_printer.hpp"
#include "platform/printer/printer_port.hpp"
#include "reports/fake_printer.hpp"
#include "screens/loans/amortization_worksheet.hpp"

namespace closewrite {
namespace {

using testing::LoanScenario;

struct LoanPrintScenario : LoanScenario {
    // The base constructor has already worked out the payment from these three figures, so a test
    // that wants another payment must overwrite it after construction.
    LoanPrintScenario(float loan, float rate, float years) : LoanScenario(loan, rate, years) {
        program.printer = &printer;
        program.settings.agentName = "JANE AGENT";
        program.worksheet.buyerName = "JOHN BUYER";
        program.worksheet.propertyAddress = "12 ELM STREET";
    }
    // The printed lines after the set-up bytes, without their CR LF.
    std::vector<std::string> lines(std::size_t setupBytes) const {
        // Only text closed by CR LF counts as a line: bytes after the last pair are dropped, and
        // two pairs in a row give an empty line. The form feed is followed by CR LF, so it comes
        // out as a last line of its own.
        std::vector<std::string> out;
        std::size_t at = setupBytes;
        while (at < printer.bytes.size()) {
            const std::size_t end = printer.bytes.find("\r\n", at);
            if (end == std::string::npos) break;
            out.push_back(printer.bytes.substr(at, end - at));
            at = end + 2;
        }
        return out;
    }
    testing::FakePrinter printer;
};

// The literal is split after \x1b because a hex escape takes in every hex digit that follows, and
// the 0 would become part of it.
constexpr const char* kSetupType1 =
    "\x12\r\n\x1b"
    "0\r\n";

// A line of the payment picture: the payment number in columns 8 to 11.
bool isPaymentLine(const std::string& line) {
    // Index 10 is the last digit of the number, so 1 and 180 both pass. The yearly summary lines
    // share this layout and pass too, while the column headings fail because their text starts at
    // index 6. The cast keeps isdigit defined for bytes above 127.
    return line.size() > 18 && line.compare(0, 7, std::string(7, ' ')) == 0 &&
           std::isdigit(static_cast<unsigned char>(line[10])) &&
           line.compare(11, 7, std::string(7, ' ')) == 0;
}

// Whole lines are compared, so the trailing blanks in the expected text matter.
int count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// 85000 at 7.5 % for 15 years, worked out apart from this code.
TEST(SchedulePrint, FifteenYearsPrint180PaymentsAnd15Summaries) {
    LoanPrintScenario s(85000.0f, 7.5f, 15.0f);
    printAmortizationSchedule(s.program, s.program);
    const std::string& bytes = s.printer.bytes;
    ASSERT_EQ(bytes.rfind(kSetupType1, 0), 0u);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\x0c\r\n");
    EXPECT_EQ(bytes.find('\x0c'), bytes.size() - 3);  // the only page break
    EXPECT_EQ(s.printer.claims, 1);
    EXPECT_EQ(s.printer.releases, 1);

    const std::vector<std::string> lines = s.lines(std::string(kSetupType1).size());
    // 18 heading lines, 180 payments, 7 lines for each of the 15 yearly summaries and the form
    // feed line make 304.
    ASSERT_EQ(lines.size(), 18u + 180u + 15u * 7u + 1u);
    EXPECT_EQ(lines[1], "                               AMORTIZATION SCHEDULE ");
    EXPECT_EQ(lines[5], std::string(34, ' ') + dateText());
    EXPECT_EQ(lines[7], "      PREPARED BY: JANE AGENT                                           ");
    EXPECT_EQ(lines[8], "      FOR: JOHN BUYER                                                   ");
    EXPECT_EQ(lines[9], "      PROPERTY ADDRESS: 12 ELM STREET                                   ");
    EXPECT_EQ(lines[10], "      LOAN INTEREST RATE:   7.50 %       YEARS FINANCED: 15         ");
    EXPECT_EQ(lines[11],
              "      MONTHLY PAYMENT  (principal and interest):                 787.96   ");
    EXPECT_EQ(lines[12],
              "      TOTAL MONTHLY PAYMENT (Pri., Int., Ins., Tax, PMI, Fee):   787.96   ");
    EXPECT_EQ(lines[15],
              "      PAYMENT       BEGINNING    INTEREST      PRINCIPAL     TOTAL      ");
    EXPECT_EQ(lines[16],
              "      NUMBER        BALANCE      AMOUNT.       AMOUNT        INTEREST   ");
    for (const int empty : {0, 2, 3, 4, 6, 13, 14, 17}) EXPECT_EQ(lines[empty], "") << empty;

    const std::vector<std::string> payments(lines.begin() + 18, lines.end() - 1);
    int numbered = 0;
    for (const std::string& line : payments) {
        EXPECT_LE(line.size(), 74u) << line;
        numbered += isPaymentLine(line);
    }
    EXPECT_EQ(numbered, 180 + 15);
    EXPECT_EQ(
        count(payments, "      PAYMENT       ENDING       12 MONTHS     12 MONTHS     TOTAL      "),
        15);
    EXPECT_EQ(
        count(payments, "      NUMBER        BALANCE      INTEREST      PRINCIPAL     INTEREST   "),
        15);
    // The first row is 85000 × 7.5 ÷ 1200 = 531.25 interest, leaving 787.96 − 531.25 = 256.71
    // principal. Numbers 12, 24 and 180 appear twice, first as the payment and then as the summary
    // with the ending balance: 82086.18 − 274.93 = 81811.25.
    const std::vector<std::string> expected = {
        "          1         85000.000       531.250       256.710       531.250 ",
        "         12         82086.180       513.030       274.930      6266.867 ",
        "         12         81811.250      6266.867      3188.710      6266.867 ",
        "         24         78671.219       491.690       296.270     12286.182 ",
        "         24         78374.945      6019.316      3436.250     12286.182 ",
        "         66         64492.000       403.070       384.890     31113.070 ",
        "        178          2331.920        14.570       773.390     56817.000 ",
        "        179          1558.530         9.740       778.220     56826.742 ",
        // The balance no longer above the payment: the whole payment is principal.
        "        180             0.000         0.000       787.960     56826.742 ",
        "        180          -787.960       368.110      9087.460     56826.742 ",
    };
    for (const std::string& line : expected) EXPECT_EQ(count(payments, line), 1) << line;
    EXPECT_EQ(payments[0], expected[0]);
    EXPECT_EQ(payments[11], expected[1]);
    // The first summary block fills indexes 12 to 18 and its figures are on the fifth line, index
    // 16. The last block ends the list, so its figures are third from the end.
    EXPECT_EQ(payments[16], expected[2]);
    EXPECT_EQ(payments[payments.size() - 3], expected[9]);
}

TEST(SchedulePrint, ThePaymentInForceIsPrintedAndNoAnother) {
    LoanPrintScenario s(100000.0f, 10.0f, 30.0f);
    s.program.settings.printerType = 2;
    s.program.worksheet.monthlyPrincipalInterest = 850.0f;  // after a balloon entry
    // The key is queued before printing starts, so the check after the first payment finds it.
    s.type("\x1b");
    printAmortizationSchedule(s.program, s.program);
    const std::string setup =
        "\x1b"
        "E\x1b&l0O\x1b&l6D";
    ASSERT_EQ(s.printer.bytes.rfind(setup + "\r\n", 0), 0u);
    const std::vector<std::string> lines = s.lines(setup.size());
    // ESC after the first payment: the header, one payment and the form feed.
    ASSERT_EQ(lines.size(), 18u + 1u + 1u);
    EXPECT_EQ(lines[11],
              "      MONTHLY PAYMENT  (principal and interest):                 850.00   ");
    // 100000 × 10 ÷ 1200 is 833.333: the interest column shows it to the cent, the running total
    // does not, and the principal is 850.00 − 833.33 = 16.67.
    EXPECT_EQ(lines[18],
              "          1        100000.000       833.330        16.670       833.333 ");
    EXPECT_EQ(lines[19], "\x0c");
}

TEST(SchedulePrint, NothingIsPrintedWhenThePrinterIsNotReadyOrTheLoanIncomplete) {
    struct Case {
        const char* name;
        std::uint8_t status;
        float rate;
        bool message;
    } const cases[] = {
        {"paper out", 0xB0, 10.0f, true},
        {"no rate", kPrinterIdleStatus, 0.0f, false},
    };
    // Both cases must stop before the printer is claimed, but only the printer's state brings up a
    // message; the missing rate ends the call without that one.
    for (const Case& c : cases) {
        LoanPrintScenario s(100000.0f, c.rate, 30.0f);
        s.printer.statusByte = c.status;
        printAmortizationSchedule(s.program, s.program);
        EXPECT_EQ(s.printer.bytes, "") << c.name;
        EXPECT_EQ(s.printer.claims, 0) << c.name;
        EXPECT_EQ(s.frameWith(23, "Printer not ready") != nullptr, c.message) << c.name;
    }
}

// A full disk as the destination: the schedule stops at its first line with one message instead
// of one for each of its 600 lines.
TEST(SchedulePrint, AFailingFileDestinationAbandonsTheScheduleWithOneMessage) {
    LoanPrintScenario s(85000.0f, 7.5f, 30.0f);
    // On Linux every write to this device fails with "No space left on device". The destination
    // text is set as well because the message names it.
    FilePrinter full("/dev/full");
    s.program.printer = &full;
    s.program.printerDestination = "/dev/full";
    printAmortizationSchedule(s.program, s.program);
    const auto& tones = s.terminal.tones();
    EXPECT_EQ(std::count_if(tones.begin(), tones.end(),
                            [](const ToneRecord& t) { return t.frequency == 2500; }),
              1);
    // A second 2-second pause would take the scenario's clock past this limit.
    EXPECT_LT(s.terminal.now(), Millis(2500));  // one tone and one 2-second pause
    const auto* failed = s.frameWith(23, "Not Printed");
    ASSERT_NE(failed, nullptr);
    EXPECT_TEXT(failed->screen, 23, 11,
                "Not Printed: cannot write /dev/full: No space left on device");
    EXPECT_EQ(s.frameWith(23, "Printed to"), nullptr);
    EXPECT_EQ(s.row(23), "");
}

// The printed schedule, like every report, says where it went.
TEST(SchedulePrint, APrintedScheduleSaysWhereItWent) {
    LoanPrintScenario s(85000.0f, 7.5f, 30.0f);
    s.program.printerDestination = "|lpr -l";
    printAmortizationSchedule(s.program, s.program);
    // The message leaves out the leading bar of the destination. The bytes still go to the fake
    // printer, so no command runs.
    EXPECT_NE(s.frameWith(23, "Sent to the command lpr -l"), nullptr);
    EXPECT_EQ(s.row(23), "");
}

TEST(SchedulePrint, ChoicePFromTheAmortizationWorksheet) {
    LoanPrintScenario s(85000.0f, 7.5f, 15.0f);
    // The printout checks for ESC after each payment: the keys after it wait behind idle polls.
    s.type("AP").idles(200).type("AQQ");
    amortizationWorksheet(s.program, s.program);
    ASSERT_NE(
        s.frameWith(25, "◄P► Print Amortization schedule  ◄V► View Amortization schedule ◄Q► Quit"),
        nullptr);
    EXPECT_EQ(s.printer.claims, 1);
    // The full 304 lines show that none of the queued keys cut the printout short; 200 idle polls
    // outnumber the 180 payments.
    EXPECT_EQ(s.lines(std::string(kSetupType1).size()).size(), 18u + 180u + 15u * 7u + 1u);
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
}

}  // namespace
}  // namespace closewrite
