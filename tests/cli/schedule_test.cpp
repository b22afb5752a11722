// The schedule command on a saved worksheet: the cent-exact schedule of its loan as a table,
// CSV and JSON, with and without an extra payment, and the errors of a worksheet without a loan
// and of a command line that cannot be understood.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_arguments.hpp"
#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"
#include "support/text.hpp"

namespace closewrite {
namespace {

using testing::CliRun;
using testing::CliScenario;
using testing::kLoanFixtures;
using testing::linesOf;

// The conventional offer's loan, 200000.00 at 6.5 % for 30 years at the worksheet's 1264.14,
// worked out apart with exact fractions.
constexpr const char* kLastRow = "360,1259.56,6.79,1252.77,0.00,0.00";
// The first payment leaves 199819.19. A month's interest on that at 6.5 % is 1082.35, so 181.79 of
// the 1264.14 goes to principal and 199637.40 remains.
constexpr const char* kSecondRow = "2,1264.14,1082.35,181.79,0.00,199637.40";

// Splits a CSV record at its commas; quoted fields are not handled. An empty record gives no
// fields.
std::vector<std::string> fieldsOf(const std::string& record) {
    std::vector<std::string> fields;
    std::istringstream in(record);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    // getline yields nothing after a final comma, so the empty last field is added by hand.
    // "payments,360,,,," gives five fields in the loop and the sixth here.
    if (!record.empty() && record.back() == ',') fields.emplace_back();
    return fields;
}

// The loan line, a further line and the column heads come first, so payment n stands at lines[n +
// 2]: payment 1 at index 3, payment 360 at index 362.
TEST(CliSchedule, TheTableEndsAtZeroWithTheTotals) {
    CliScenario s;
    const CliRun run = s.cli({"schedule", s.path("conventional.net")});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = linesOf(run.out);
    EXPECT_EQ(lines[0], "Loan: $200,000.00 at 6.500% for 30 years, payment $1,264.14");
    EXPECT_EQ(lines[2],
              "  No.       Payment      Interest     Principal         Extra         Balance");
    EXPECT_EQ(lines[3],
              "    1       1264.14       1083.33        180.81          0.00       199819.19");
    // The last payment is smaller than the level 1264.14 because it clears what is left: 1252.77
    // of principal and 6.79 of interest on it make 1259.56.
    EXPECT_EQ(lines[362],
              "  360       1259.56          6.79       1252.77          0.00            0.00");
    // 359 payments of 1264.14 and the last of 1259.56 make 455085.82; less the 200000.00 borrowed,
    // 255085.82 is interest. Comparing up to the end of the output also rules out stray lines
    // after the totals.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 363, lines.end()),
              (std::vector<std::string>{"", "Payments                     360",
                                        "Total paid             455085.82",
                                        "Total interest         255085.82"}));
}

TEST(CliSchedule, AnExtraPaymentShowsWhatItSaves) {
    CliScenario s;
    const CliRun run = s.cli({"schedule", s.path("conventional.net"), "--extra", "100"});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    // This line moves the table down by one, so payment n now stands at lines[n + 3].
    EXPECT_EQ(lines[1], "Extra principal each month: $100.00");
    EXPECT_EQ(lines[4],
              "    1       1264.14       1083.33        180.81        100.00       199719.19");
    // The last row has no extra amount: the 808.18 still owed and its interest of 4.38 come to
    // 812.56, which is below the level payment.
    EXPECT_EQ(lines[296],
              "  293        812.56          4.38        808.18          0.00            0.00");
    // The total paid includes the extra amounts: 292 times 1364.14 plus 812.56 is 399141.44. The
    // savings are differences between the two schedules: 255085.82 less 199141.44 is 55944.38, and
    // 360 less 293 payments is 67 months, or 5 years 7 months.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 297, lines.end()),
              (std::vector<std::string>{
                  "", "Payments                     293", "Total paid             399141.44",
                  "Total interest         199141.44",
                  "Without the extra payment:", "  Payments                     360",
                  "  Total paid             455085.82", "  Total interest         255085.82",
                  "Interest saved          55944.38", "Time saved      5 years 7 months"}));
}

TEST(CliSchedule, CsvHasTheHeaderEveryPaymentAndTheTotals) {
    CliScenario s;
    for (const bool extra : {false, true}) {
        std::vector<std::string> arguments{"schedule", s.path("conventional.net"), "--csv"};
        if (extra) arguments.insert(arguments.end(), {"--extra=300.00"});
        const CliRun run = s.cli(arguments);
        ASSERT_EQ(run.status, kCliDone) << run.err;
        ASSERT_TRUE(run.out.ends_with("\r\n"));
        std::vector<std::string> records = linesOf(run.out, "\r\n");
        for (const std::string& record : records) {
            // The totals are padded with empty fields to the six columns of the header, so a
            // reader that expects equal records can take the whole output.
            EXPECT_EQ(fieldsOf(record).size(), 6u) << record;
            // The records were split at CR LF, so a line feed found here would be one without its
            // carriage return.
            EXPECT_EQ(record.find('\n'), std::string::npos);
        }
        EXPECT_EQ(records[0], "number,payment,interest,principal,extra,balance");
        // The header is records[0], so payment n is records[n] and the last payment's index equals
        // the number of payments.
        const std::size_t payments = extra ? 219 : 360;
        EXPECT_EQ(records[payments], extra ? "219,574.08,3.09,570.99,0.00,0.00" : kLastRow);
        // The second row is checked without the extra payment, as 300.00 more in the first month
        // lowers the balance and with it the second month's interest.
        if (!extra) {
            EXPECT_EQ(records[2], kSecondRow);
        }
        // Takes everything after the last payment, so a missing or additional total fails the
        // comparison.
        const std::vector<std::string> totals(records.begin() + payments + 1, records.end());
        if (extra) {
            EXPECT_EQ(totals,
                      (std::vector<std::string>{
                          "payments,219,,,,", "paid,341556.60,,,,", "interest,141556.60,,,,",
                          "paymentsWithoutExtra,360,,,,", "paidWithoutExtra,455085.82,,,,",
                          "interestWithoutExtra,255085.82,,,,", "interestSaved,113529.22,,,,",
                          "monthsSaved,141,,,,"}));
        } else {
            EXPECT_EQ(totals, (std::vector<std::string>{"payments,360,,,,", "paid,455085.82,,,,",
                                                        "interest,255085.82,,,,"}));
        }
    }
}

TEST(CliSchedule, JsonRowsAddUpToItsTotals) {
    CliScenario s;
    const CliRun run = s.cli({"schedule", s.path("conventional.net"), "--json", "--extra", "100"});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["loan"], nlohmann::json::parse(R"({"amount": 200000.0, "rate": 6.5,
        "months": 360, "payment": 1264.14, "extra": 100.0})"));
    const auto& payments = json["payments"];
    ASSERT_EQ(payments.size(), 293u);
    EXPECT_EQ(payments[0], nlohmann::json::parse(R"({"number": 1, "payment": 1264.14,
        "interest": 1083.33, "principal": 180.81, "extra": 100.0, "balance": 199719.19})"));
    // Each amount is rounded to whole cents before it is added, because most cent values have no
    // exact double and the errors would build up over 293 rows.
    long long paid = 0, interest = 0;
    for (const auto& row : payments) {
        // The payment field leaves the extra amount out, while the total counts both, so the two
        // are added for each row.
        paid += std::llround((row["payment"].get<double>() + row["extra"].get<double>()) * 100);
        interest += std::llround(row["interest"].get<double>() * 100);
    }
    EXPECT_EQ(payments.back()["balance"], 0.0);
    EXPECT_EQ(paid, 39914144);
    // The difference between the two sums is 20000000 cents, the 200000.00 borrowed, which shows
    // that the rows repay the loan exactly.
    EXPECT_EQ(interest, 19914144);
    EXPECT_EQ(json["totals"], nlohmann::json::parse(R"({"payments": 293, "paid": 399141.44,
        "interest": 199141.44, "withoutExtra": {"payments": 360, "paid": 455085.82,
        "interest": 255085.82}, "interestSaved": 55944.38, "monthsSaved": 67})"));
}

// The rate as the worksheet holds it and the lender's level payment, in the table, the CSV and
// the JSON; figures from an exact-fraction model run apart.
TEST(CliSchedule, TheRateKeepsItsDecimalsAndThePaymentIsTheLevelOne) {
    // A negative totalInterest means that the total is not compared for that case.
    struct Case {
        float salePrice, rate, termYears;
        const char* words;     // the first line of the table
        const char* firstRow;  // of the CSV
        double jsonRate, totalInterest;
    };
    // The loan is the whole sale price here. In the first case a month at 6.4375 % on 250000.00
    // costs 1341.15, so 228.76 of the 1569.91 is principal; a rate cut to 6.437 or 6.44 would give
    // another interest figure.
    for (const Case& c : {
             Case{250000, 6.4375f, 30, "$250,000.00 at 6.4375% for 30 years, payment $1,569.91",
                  "1,1569.91,1341.15,228.76,0.00,249771.24", 6.4375, 315165.97},
             Case{250550, 11.875f, 40, "$250,550.00 at 11.875% for 40 years, payment $2,501.56",
                  "1,2501.56,2479.40,22.16,0.00,250527.84", 11.875, 950140.53},
             Case{250000, 0.00049f, 30, "$250,000.00 at 0.00049% for 30 years, payment $694.50",
                  "1,694.50,0.10,694.40,0.00,249305.60", 0.00049, -1},
         }) {
        CliScenario s;
        s.dir.write("rate.net",
                    netSheetText(testing::conventionalLoan(c.salePrice, 0, c.rate, c.termYears)));
        const CliRun table = s.cli({"schedule", s.path("rate.net")});
        ASSERT_EQ(table.status, kCliDone) << c.words << table.err;
        EXPECT_EQ(linesOf(table.out)[0], std::string("Loan: ") + c.words);
        const CliRun csv = s.cli({"schedule", s.path("rate.net"), "--csv"});
        EXPECT_EQ(linesOf(csv.out, "\r\n")[1], c.firstRow) << c.words;
        const nlohmann::json json =
            nlohmann::json::parse(s.cli({"schedule", s.path("rate.net"), "--json"}).out);
        // Compared exactly: 0.00049f widened to double is not 0.00049, so the JSON has to carry
        // the short decimal rather than the float's widened value.
        EXPECT_EQ(json["loan"]["rate"].get<double>(), c.jsonRate) << c.words;
        if (c.totalInterest >= 0) {
            EXPECT_EQ(json["totals"]["interest"].get<double>(), c.totalInterest) << c.words;
        }
    }
}

TEST(CliSchedule, EveryLoanOfTheFixturesEndsAtZero) {
    CliScenario s;
    for (const auto& fixture : kLoanFixtures) {
        const CliRun run = s.cli({"schedule", s.worksheetPath(fixture), "--csv"});
        ASSERT_EQ(run.status, kCliDone) << fixture.loan << run.err;
        const std::vector<std::string> records = linesOf(run.out, "\r\n");
        // Stops at the last record before the "payments," total, which is the final payment
        // whatever the length of the loan.
        std::size_t last = 0;
        while (last + 1 < records.size() && !records[last + 1].starts_with("payments,")) ++last;
        EXPECT_TRUE(records[last].ends_with(",0.00")) << fixture.loan << ": " << records[last];
        // The final payment's number must equal the count in the totals: after a row that starts
        // with "360," comes "payments,360,,,,".
        EXPECT_EQ(records[last + 1], "payments," + fieldsOf(records[last])[0] + ",,,,");
    }
}

TEST(CliSchedule, AWorksheetWithoutALoanIsOneLineAndStatusOne) {
    CliScenario s;
    struct Case {
        const char* what;
        // A pointer to the member to be cleared, so that one loop can cover the amount, the rate
        // and the term.
        float Worksheet::*field;
    };
    for (const Case& c :
         {Case{"amount", &Worksheet::salePrice}, Case{"rate", &Worksheet::interestRate},
          Case{"term", &Worksheet::termYears}}) {
        // A new worksheet for each case keeps the other two values above 0, so every one of the
        // three is shown to be enough to refuse the loan.
        Worksheet w = testing::conventionalOffer();
        w.*c.field = 0;
        s.dir.write("none.net", netSheetText(w));
        for (const char* command : {"schedule"}) {
            std::vector<std::string> arguments{command, s.path("none.net")};
            const CliRun run = s.cli(arguments);
            EXPECT_EQ(run.status, kCliBadFile) << c.what;
            EXPECT_EQ(run.out, "");
            // The message is the same whichever value is 0; it names all three conditions instead
            // of the one that failed.
            EXPECT_EQ(run.err, "closewrite: " + s.path("none.net") +
                                   ": no loan (the amount, the rate and the term must all be "
                                   "above 0)\n")
                << c.what;
            EXPECT_FALSE(s.dir.has("x.svg"));
        }
    }
}

TEST(CliSchedule, ALoanWithoutAScheduleIsNamed) {
    CliScenario s;
    struct Case {
        const char* file;
        float salePrice, rate, termYears;
        const char* why;
    };
    // The cent loan's level payment is a small fraction of a cent and rounds to 0.00. 3e38 still
    // fits a float, but is far beyond what 64-bit cents can count. The last case has a term of
    // exactly 100 years, which passes the limit that 200 years breaks, and so reaches the check of
    // the payment.
    for (const Case& c : {
             Case{"cent.net", 0.01f, 6.5f, 30,
                  "the loan is too small for a schedule: its payment is 0.00"},
             Case{"huge.net", 3e38f, 6.5f, 30, "the loan is too large for a schedule"},
             Case{"long.net", 250000, 6.5f, 200, "the term is longer than 100 years"},
             // 250000 at 99 % over 100 years: the level payment is the first month's interest,
             // 20625.00, and far less than a cent.
             Case{"interest.net", 250000, 99, 100,
                  "the payment 20625.00 pays the first month's interest 20625.00 and none of the "
                  "loan"},
         }) {
        s.dir.write(c.file,
                    netSheetText(testing::conventionalLoan(c.salePrice, 0, c.rate, c.termYears)));
        const CliRun run = s.cli({"schedule", s.path(c.file)});
        EXPECT_EQ(run.status, kCliBadFile) << c.file;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "closewrite: " + s.path(c.file) + ": " + c.why + "\n");
    }
}

TEST(CliSchedule, ACommandLineNotUnderstoodIsStatusTwo) {
    CliScenario s;
    const std::string file = s.path("conventional.net");
    // The lines cover formats that exclude each other, missing or malformed values, options that
    // belong to another command, too few or too many files, and chart outputs that are absent or
    // have no accepted ending. An extra amount of 12 whole digits is refused, while 11 are still
    // read.
    const std::vector<std::vector<std::string>> lines{
        {"schedule", file, "--csv", "--json"},
        {"schedule", file, "--extra"},
        {"schedule", file, "--extra", "abc"},
        {"schedule", file, "--extra", "-5"},
        {"schedule", file, "--extra", "1.234"},
        {"schedule", file, "--extra", "."},
        {"schedule", file, "--extra", "123456789012"},
        {"schedule", file, "--printer", "x.pdf"},
        {"schedule", file, "-o", "x.svg"},
        {"schedule"},
        {"schedule", file, file},
        {"chart", file},
        {"chart", file, "-o"},
        {"chart", file, "-o", "chart.txt"},
        {"chart", file, "-o", "chart"},
        {"chart", file, "-o", "x.svg", "--csv"},
        {"chart", file, "-o", "x.svg", "--json"},
        {"report", "seller", file, "--extra", "5"},
        {"summary", file, "--extra", "5"},
    };
    for (const auto& line : lines) {
        const CliRun run = s.cli(line);
        std::string shown;
        for (const std::string& argument : line) shown += argument + " ";
        EXPECT_EQ(run.status, kCliBadUsage) << shown;
        EXPECT_EQ(run.out, "") << shown;
        // The first line feed must be the last character, which makes the error exactly one line.
        EXPECT_TRUE(run.err.starts_with("closewrite: ") &&
                    run.err.ends_with(" (see closewrite --help)\n") &&
                    run.err.find('\n') == run.err.size() - 1)
            << shown << run.err;
    }
    // The refused lines that name x.svg must fail before any output file is created.
    EXPECT_FALSE(s.dir.has("x.svg"));
}

TEST(CliSchedule, ExtraAmountsAreReadToTheCent) {
    struct Case {
        const char* text;
        std::int64_t cents;
    };
    // Digits may be missing on one side of the point, though not on both: ".75" is 75 cents and
    // "7." is 700. A single decimal counts tenths, so "150.5" is 15050. The largest case needs a
    // 64-bit count of cents.
    for (const Case& c :
         {Case{"0", 0}, Case{"150", 15000}, Case{"150.5", 15050}, Case{"150.25", 15025},
          Case{".75", 75}, Case{"7.", 700}, Case{"99999999999.99", 9999999999999}}) {
        const CliArguments line = parseCliArguments({"schedule", "a.net", "--extra", c.text});
        EXPECT_EQ(line.extraCents, c.cents) << c.text;
    }
    // Options may stand before or after the file, and the output name keeps its capitals. No
    // worksheet is written for this test, so parsing has to work on the words alone.
    const CliArguments chart = parseCliArguments({"chart", "-o", "out.PNG", "a.net", "--extra=5"});
    EXPECT_EQ(chart.output, "out.PNG");
    EXPECT_EQ(chart.extraCents, 500);
    EXPECT_EQ(chart.files, std::vector<std::string>{"a.net"});
}

}  // namespace
}  // namespace closewrite
