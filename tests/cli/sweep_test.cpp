// `closewrite sweep`: each row is the worksheet `set` saves at the value, as `summary` shows it.
#include "cli/sweep_command.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"
#include "support/text.hpp"

namespace closewrite {
namespace {

using testing::CliRun;
using testing::CliScenario;
using testing::kLoanFixtures;
using testing::LoanFixture;
using Json = nlohmann::ordered_json;

// The cells of a line of text in columns at least two blanks apart (the labels have single
// blanks inside).
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t at = line.find_first_not_of(' '); at < line.size();) {
        const std::size_t end = line.find("  ", at);
        cells.push_back(line.substr(at, end - at));
        at = end == std::string::npos ? line.size() : line.find_first_not_of(' ', end);
    }
    return cells;
}

// The summary's text as label -> figure.
std::vector<std::pair<std::string, std::string>> summaryLines(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> figures;
    for (const std::string& line : testing::linesOf(text)) {
        const std::string label = line.substr(0, line.find_last_not_of(' ', 25) + 1);
        const std::size_t value = line.find_first_not_of(' ', 26);
        figures.emplace_back(label.substr(label.find_first_not_of(' ')),
                             value == std::string::npos ? "" : line.substr(value));
    }
    return figures;
}

// Prices where the file's seven digits drop cents (319,148.93 is kept as 319,148.9, 9,876,543.21
// as 9,876,543), around the FHA minimum down payment's step at 50,000 and the title premium's
// 10,000,000, and a rate and a down payment, on each loan.
TEST(CliSweep, EachRowIsWhatSetSavesAsSummaryShowsIt) {
    const char* ranges[] = {
        "salePrice=319148.93:319148.97:0.01", "salePrice=9876543.19:9876543.23:0.02",
        "salePrice=49999.98:50000.02:0.02",   "salePrice=9999999.95:10000000.05:0.05",
        "interestRate=6:6.5:0.125",           "additionalDown=1234.56:1234.58:0.01",
    };
    for (const LoanFixture& fixture : kLoanFixtures) {
        for (const char* range : ranges) {
            SCOPED_TRACE(std::string(fixture.loan) + " " + range);
            CliScenario s;
            const std::string file = s.worksheetPath(fixture);
            const CliRun json = s.cli({"sweep", file, range, "--json"});
            const CliRun text = s.cli({"sweep", file, range});
            const CliRun csv = s.cli({"sweep", file, range, "--csv"});
            ASSERT_EQ(json.status, kCliDone) << json.err;
            ASSERT_EQ(text.status + csv.status, kCliDone) << text.err << csv.err;
            const Json rows = Json::parse(json.out);
            const std::vector<std::string> lines = testing::linesOf(text.out);
            const std::vector<std::string> records = testing::linesOf(csv.out, "\r\n");
            const SweepRange values = parseSweepRange(range);
            ASSERT_EQ(rows.size(), values.values.size());
            ASSERT_EQ(lines.size(), rows.size() + 1);
            ASSERT_EQ(records.size(), rows.size() + 1);
            const std::vector<std::string> labels = cellsOf(lines[0]);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const std::string entry = values.field + "=" + values.values[i];
                ASSERT_EQ(s.cli({"set", file, entry, "-o", s.path("set.net"), "--force"}).status,
                          kCliDone)
                    << entry;
                const Json summary =
                    Json::parse(s.cli({"summary", s.path("set.net"), "--json"}).out);
                const auto shown = summaryLines(s.cli({"summary", s.path("set.net")}).out);
                const Json& row = rows[i];
                EXPECT_EQ(row.begin().key(), values.field);
                EXPECT_EQ(row.begin().value(), std::stod(values.values[i])) << entry;
                for (auto item = std::next(row.begin()); item != row.end(); ++item) {
                    EXPECT_EQ(item.value(), summary.at(item.key())) << entry << " " << item.key();
                }
                // The text under summary's labels, the CSV with summary's cells.
                const std::vector<std::string> cells = cellsOf(lines[i + 1]);
                ASSERT_EQ(cells.size(), labels.size()) << lines[i + 1];
                const std::vector<std::string> csvCells =
                    testing::linesOf(records[i + 1] + ",", ",");
                ASSERT_EQ(csvCells.size(), cells.size());
                for (std::size_t c = 1; c < cells.size(); ++c) {
                    const auto same = std::find_if(shown.begin(), shown.end(), [&](const auto& f) {
                        return f.first == labels[c];
                    });
                    ASSERT_NE(same, shown.end()) << labels[c];
                    EXPECT_EQ(cells[c], same->second) << entry << " " << labels[c];
                    EXPECT_EQ(csvCells[c], same->second) << entry << " " << labels[c];
                }
                EXPECT_EQ(std::stod(cells[0]), std::stod(values.values[i]));
                EXPECT_EQ(csvCells[0], cells[0]);
            }
        }
    }
}

// The text reads like the summary: its labels, the values as entered with the figure's decimals,
// the money to the cent. Worked out by hand on the conventional offer (6 % brokerage of 250,000
// and 260,000 on top of its other costs; the loan 200,000 + 10,000 at 6.5 % over 30 years).
TEST(CliSweep, TextShowsSummarysLabelsAndCents) {
    CliScenario s;
    const CliRun run =
        s.cli({"sweep", s.worksheetPath(kLoanFixtures[0]), "salePrice=250000:260000:10000"});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const std::vector<std::string> lines = testing::linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(cellsOf(lines[0]),
              (std::vector<std::string>{"Sale price", "Loan amount", "Seller's total cost",
                                        "Seller's net proceeds", "Buyer's total cost",
                                        "Buyer's cash at closing", "Monthly payment"}));
    const std::vector<std::string> first = cellsOf(lines[1]), second = cellsOf(lines[2]);
    EXPECT_EQ(first[0], "250000.00");
    EXPECT_EQ(second[0], "260000.00");
    EXPECT_EQ(first[1], "200000.00");
    EXPECT_EQ(second[1], "210000.00");
    // The monthly payment of 200,000 and 210,000 at 6.5 % over 30 years (1264.136 and 1327.34)
    // with the offer's taxes, insurance, a month of mortgage insurance and its association fee.
    EXPECT_EQ(first[6], "1794.14");
    EXPECT_EQ(second[6], "1857.34");
    // Each number right-aligned under its label.
    for (std::size_t c = 0; c < first.size(); ++c) {
        const std::size_t end = lines[0].find(cellsOf(lines[0])[c]) + cellsOf(lines[0])[c].size();
        EXPECT_EQ(lines[1].find(first[c]) + first[c].size(), end) << first[c];
    }
}

// The values as entered, FROM + i x STEP worked out in decimal (binary fractions would make
// 319148.93 + 0.01 a float that is 319148.9375); the refusals of WorksheetCommands'
// SweepRangesThatAreRefused, and these.
TEST(CliSweep, RangesAreWorkedOutInDecimal) {
    const struct {
        const char* range;
        std::vector<std::string> values;
    } cases[] = {
        {"salePrice=319148.93:319148.95:0.01", {"319148.93", "319148.94", "319148.95"}},
        {"salePrice=$290,000:$300,000.00:$5,000", {"290000", "295000", "300000"}},
        {"earnestMoney=-0.2:0.2:0.1", {"-0.2", "-0.1", "0", "0.1", "0.2"}},
        {"salePrice=99999999.97:99999999.99:0.01", {"99999999.97", "99999999.98", "99999999.99"}},
        {"salePrice=5:5:-1", {"5"}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseSweepRange(c.range).values, c.values) << c.range;
    for (const char* refused : {"salePrice=1,5:2:1", "salePrice=1:2:0.0000000000000000001"}) {
        EXPECT_THROW(parseSweepRange(refused), CliError) << refused;
    }
}

}  // namespace
}  // namespace closewrite
