// `closewrite compare`: the summaries of several worksheets side by side, with the differences
// from the first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"
#include "model/net_sheet_format.hpp"
#include "support/text.hpp"

namespace closewrite {
namespace {

using testing::CliScenario;
using testing::kLoanFixtures;
using testing::linesOf;
using Json = nlohmann::ordered_json;

// The order of kLoanFixtures matters: the conventional offer comes first and is the one the FHA
// and VA offers are compared with.
std::vector<std::string> allThree(const CliScenario& s) {
    std::vector<std::string> files;
    for (const auto& fixture : kLoanFixtures) files.push_back(s.worksheetPath(fixture));
    return files;
}

// The numbers of a summary that are no money.
const std::set<std::string> kNotMoney = {"interestRate", "termYears", "fhaMipPercent"};

// An amount of the JSON in whole cents.
std::int64_t cents(const Json& amount) {
    return std::llround(amount.get<double>() * 100);
}

// EXPECT and not ASSERT, since ASSERT needs a function that returns nothing; after a failed run,
// output that is not JSON makes parse throw.
Json cliJson(CliScenario& s, std::vector<std::string> arguments) {
    const testing::CliRun run = s.cli(arguments);
    EXPECT_EQ(run.status, kCliDone) << run.err;
    return Json::parse(run.out);
}

TEST(CliCompare, JsonHoldsEachSummaryAndTheDifferencesFromTheFirst) {
    CliScenario s;
    const std::vector<std::string> files = allThree(s);
    std::vector<std::string> arguments{"compare"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    arguments.push_back("--json");
    const Json compared = cliJson(s, arguments);
    ASSERT_EQ(compared.size(), 1u);
    const Json& worksheets = compared.at("worksheets");
    ASSERT_EQ(worksheets.size(), files.size());
    const Json first = cliJson(s, {"summary", files[0], "--json"});
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Json& entry = worksheets[i];
        EXPECT_EQ(entry.at("file"), files[i]);
        const Json summary = cliJson(s, {"summary", files[i], "--json"});
        EXPECT_EQ(entry.at("figures"), summary) << files[i];
        if (i == 0) {
            EXPECT_FALSE(entry.contains("differences"));
            continue;
        }
        // Every number the two summaries share, this one's less the first one's: of the amounts
        // to the cent as both show them, of the rates and terms as the worksheets hold them.
        std::size_t shared = 0;
        for (const auto& [key, value] : summary.items()) {
            if (!value.is_number() || !first.contains(key)) continue;
            ++shared;
            const Json& difference = entry.at("differences").at(key);
            if (kNotMoney.contains(key)) {
                const float expected = static_cast<float>(
                    static_cast<long double>(value.get<float>()) - first[key].get<float>());
                EXPECT_EQ(difference.get<float>(), expected) << key;
            } else {
                EXPECT_EQ(difference.get<double>(),
                          static_cast<double>(cents(value) - cents(first[key])) / 100)
                    << key;
            }
        }
        EXPECT_EQ(entry.at("differences").size(), shared);
    }
    EXPECT_EQ(worksheets[1]["differences"]["salePrice"], 180000 - 250000);
}

TEST(CliCompare, TextShowsOneColumnAFileWithTheDifferencesBesideTheNumbers) {
    CliScenario s;
    const std::vector<std::string> files = allThree(s);
    const testing::CliRun run = s.cli({"compare", files[0], files[1], files[2]});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    // The header, the figures every loan has, and the FHA figures of the FHA loan.
    ASSERT_EQ(lines.size(), 1u + 25u + 12u);
    // The columns start where the header puts the file names, which are paths of no fixed length;
    // the labels take the first 26 characters.
    const std::size_t second = lines[0].find(files[1]);
    const std::size_t third = lines[0].find(files[2]);
    ASSERT_EQ(lines[0].find(files[0]), 26u);
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    // Cuts out one column without its trailing blanks; the leading ones stay, so the alignment is
    // checked. A blank cell gives an empty string, since npos + 1 is 0. substr throws if the line
    // ends before the column starts.
    const auto columnOf = [&](const std::string& line, std::size_t from, std::size_t to) {
        const std::string cell = line.substr(from, to == std::string::npos ? to : to - from);
        return cell.substr(0, cell.find_last_not_of(' ') + 1);
    };
    const std::string& price = lines[5];
    EXPECT_EQ(price.substr(0, 26), "Sale price                ");
    EXPECT_EQ(columnOf(price, 26, second), "   250000.00");
    EXPECT_EQ(columnOf(price, second, third), "   180000.00 -70000.00");
    EXPECT_EQ(columnOf(price, third, std::string::npos), "   300000.00 +50000.00");
    // Equal figures show no difference; texts never do.
    const std::string& rate = lines[8];
    EXPECT_EQ(columnOf(rate, third, std::string::npos), "       5.875 -0.625");
    EXPECT_EQ(columnOf(lines[1], second, third), "PAT BUYER");
    EXPECT_EQ(columnOf(lines[4], third, std::string::npos), "VA");
    // The three offers share the monthly taxes of 300 from offerBasics, so no difference stands
    // beside the second and third amounts.
    EXPECT_EQ(lines[21].substr(0, 26 + 12), "  taxes                         300.00");
    EXPECT_EQ(columnOf(lines[21], second, third), "      300.00");
    EXPECT_EQ(columnOf(lines[21], third, std::string::npos), "      300.00");
    // The FHA figures only in the FHA loan's column.
    const std::string& appraised = lines[26];
    EXPECT_EQ(appraised.substr(0, 19), "FHA appraised value");
    EXPECT_EQ(columnOf(appraised, 26, second), "");
    EXPECT_EQ(columnOf(appraised, second, third), "   182500.00");
    // The line may end before the third column, where columnOf would throw, so its length is
    // checked instead.
    EXPECT_LE(appraised.size(), third);
}

// A number of the text in units of its last decimal, its sign kept: "+118.81" is 11881.
std::int64_t unitsOf(const std::string& number) {
    std::string digits;
    for (const char c : number) {
        if (c == '-' || (c >= '0' && c <= '9')) digits += c;
    }
    return std::stoll(digits);
}

// Two offers that differ in the sale price alone, and that difference as the two summaries show
// the prices: the files keep seven digits, read back as the nearest single and shown to the cent
// (worked out with Python's decimal module: 82210.2 is 82210.203125, shown 82210.20; 82329.01 is
// 82329.0078125, shown 82329.01; their singles differ by 118.8046875).
TEST(CliCompare, DifferencesAreThoseOfTheFiguresAsShown) {
    const struct {
        float first, second;
        const char* shown;  // the second's sale price and its difference
    } cases[] = {
        {82210.2f, 82329.01f, "82329.01 +118.81"},
        {82329.01f, 82210.2f, "82210.20 -118.81"},
        {1234.565f, 1300.005f, "1300.01 +65.45"},  // 1234.56494..., 1300.00500...
        {999999.9f, 1000000, "1000000.00 +0.12"},  // 999999.875
    };
    for (const auto& c : cases) {
        CliScenario s;
        Worksheet offer = testing::conventionalOffer(), counter = offer;
        offer.salePrice = c.first;
        counter.salePrice = c.second;
        s.dir.write("a.net", netSheetText(offer));
        s.dir.write("b.net", netSheetText(counter));
        const testing::CliRun run = s.cli({"compare", s.path("a.net"), s.path("b.net")});
        ASSERT_EQ(run.status, kCliDone) << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        const std::size_t secondAt = lines[0].find(s.path("b.net"));
        ASSERT_NE(secondAt, std::string::npos);
        EXPECT_EQ(lines[5].substr(secondAt + 12 - std::string(c.shown).find(' ')), c.shown);
        // Every difference on the page is the difference of the two figures beside it.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::istringstream firstCell(lines[i].substr(26, secondAt - 26));
            std::istringstream secondCells(lines[i].substr(std::min(secondAt, lines[i].size())));
            std::string a, b, difference;
            firstCell >> a;
            secondCells >> b >> difference;
            // Texts and equal figures have none.
            if (difference.empty() || std::string("+-").find(difference[0]) == std::string::npos)
                continue;
            EXPECT_EQ(unitsOf(b) - unitsOf(a), unitsOf(difference)) << lines[i];
        }
        const Json json = cliJson(s, {"compare", s.path("a.net"), s.path("b.net"), "--json"});
        const Json& compared = json["worksheets"][1];
        for (const auto& [key, value] : compared["differences"].items()) {
            if (kNotMoney.contains(key)) continue;
            EXPECT_EQ(cents(value), cents(compared["figures"][key]) -
                                        cents(json["worksheets"][0]["figures"][key]))
                << key;
        }
    }
}

}  // namespace
}  // namespace closewrite
