// `closewrite compare`: the summaries of several worksheets side by side, with the differences
// from the first.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"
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
    // The summary command is the yardstick: the figures of a file must equal what summary prints
    // for it alone.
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
        // Every number the two summaries share, this one's less the first one's.
        std::size_t shared = 0;
        for (const auto& [key, value] : summary.items()) {
            // Texts and figures the first summary lacks have no difference. The contains test must
            // come before first[key], because first is const and its operator does not check for a
            // missing key.
            if (!value.is_number() || !first.contains(key)) continue;
            ++shared;
            // Subtracted in long double and rounded to float once, so the result can be compared
            // exactly: 5.875 - 6.5 gives -0.625.
            const float expected = static_cast<float>(static_cast<long double>(value.get<float>()) -
                                                      first[key].get<float>());
            EXPECT_EQ(entry.at("differences").at(key).get<float>(), expected) << key;
        }
        // Nothing beyond the shared numbers may be listed. Equal figures are among them with 0,
        // unlike in the text form.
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

}  // namespace
}  // namespace closewrite
