// `closewrite summary`: the figures of a saved worksheet are those its screens show once the
// file is opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "base/picture.hpp"
#include "cli/cli_error.hpp"
#include "cli/summary_figures.hpp"
#include "cli_fixture.hpp"
#include "support/text.hpp"
#include "testing/snapshot.hpp"

namespace closewrite {
namespace {

using testing::CliScenario;
using testing::kLoanFixtures;
using testing::LoanFixture;
using Json = nlohmann::ordered_json;

// A figure's place on a screen and the picture it is shown with there.
struct ShownAt {
    // The field's name in the summary's JSON, not the text's label, so one key finds the value
    // while row and col find the cell.
    const char* key;
    int row;
    int col;
    // Its formatted length sets how many cells are compared, so padding and literal characters of
    // the picture are checked along with the digits.
    const char* picture;
};

constexpr const char* kName = "\\                            \\";

// Some pictures carry a blank of their own, before the sale price and after the term, so the cell
// beside the number is checked too. The loan type is not in the table; the test compares it as a
// single character.
const ShownAt kWorksheetScreen[] = {
    {"buyerName", 2, 10, kName},
    {"sellerName", 2, 49, kName},
    {"propertyAddress", 3, 12, kName},
    {"salePrice", 4, 16, " ########.##"},
    {"downPayment", 4, 43, "########.##"},
    {"loanAmount", 4, 69, "########.##"},
    {"interestRate", 5, 10, "##.##"},
    {"termYears", 5, 26, "## "},
    {"totalSellersCost", 17, 29, "########.##"},
    {"totalBuyersCost", 17, 69, "########.##"},
    {"sellerCredits", 18, 29, "########.##"},
    {"earnestMoney", 18, 71, "######.##"},
    {"sellersNetProceeds", 20, 29, "########.##"},
    {"buyersCostAtClosing", 20, 69, "########.##"},
};

// These keys are in the summary of an FHA loan only, apart from downPayment and loanAmount, which
// every summary has. Those two are listed again here because this screen shows them in another
// place and with one digit fewer.
const ShownAt kFhaScreen[] = {
    {"fhaAppraisedValue", 4, 28, "#######.##"},
    {"downPayment", 5, 64, "#######.##"},
    {"fhaMipPercent", 7, 32, "##.###"},
    {"financedFee", 7, 65, "######.##"},
    {"fhaMinimumDown", 8, 29, "######.##"},
    {"loanAmount", 8, 64, "#######.##"},
    {"additionalDown", 9, 30, "#####.##"},
    {"monthlyPrincipalInterest", 10, 65, "######.##"},
    {"fhaAdjustedPrice", 18, 27, "$#######.##"},
    {"fhaTotalPayment", 18, 65, "######.##"},
    {"fhaMaximumMortgage", 19, 27, "$#######.##"},
    {"fhaAppraisalLimit", 20, 27, "$#######.##"},
};

// A JSON figure through a screen picture; a number reads back as the very single it was.
std::string shown(const Json& figures, const ShownAt& cell) {
    // figures is const, so at() is needed: it throws on a missing key, where operator[] on a const
    // object has no defined result.
    const Json& value = figures.at(cell.key);
    // The JSON is UTF-8 while the screen's text is CP437 with one byte to a cell. The text is
    // turned back first so that the picture counts cells.
    if (value.is_string()) return formatPicture(cell.picture, {cp437(value.get<std::string>())});
    return formatPicture(cell.picture, {value.get<float>()});
}

void expectShown(const Screen& screen, const Json& figures, const ShownAt& cell, const char* loan) {
    const std::string expected = shown(figures, cell);
    // The length is taken before toUtf8, since it counts cells. An é is one cell but two bytes in
    // UTF-8.
    EXPECT_EQ(textAt(screen, cell.row, cell.col, static_cast<int>(expected.size())),
              toUtf8(expected))
        << loan << " " << cell.key;
}

Json summaryOf(CliScenario& s, const LoanFixture& fixture) {
    const testing::CliRun run = s.cli({"summary", s.worksheetPath(fixture), "--json"});
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // If the run printed nothing, the parse below throws and the test still fails.
    EXPECT_EQ(run.status, kCliDone) << run.err;
    EXPECT_EQ(run.err, "");
    return Json::parse(run.out);
}

TEST(CliSummary, FiguresAreThoseTheWorksheetScreenShowsAfterOpeningTheFile) {
    for (const LoanFixture& fixture : kLoanFixtures) {
        // A new scenario for each loan, so the screens and files of one loan cannot answer for the
        // next.
        CliScenario s;
        const Json figures = summaryOf(s, fixture);
        // The payment line shows the payment of the pass before, so one empty command more.
        s.openThen(fixture, "\r");
        const Screen& screen = s.last();
        for (const ShownAt& cell : kWorksheetScreen)
            expectShown(screen, figures, cell, fixture.loan);
        EXPECT_EQ(textAt(screen, 3, 59, 1), figures["loanType"].get<std::string>());
        // The six values fill the picture's number fields from left to right, so their order must
        // stay Pri, Int, Ins, Tax, PMI, Pmt. mipEscrowBuyer holds two months, hence the half. The
        // picture goes through cp437 because ► is three bytes in UTF-8 and would make the line
        // longer than its cells.
        const std::string paymentLine = formatPicture(
            cp437("32►Fees + Pri####.##  Int####.##  Ins###.##  Tax###.## PMI###.## = Pmt "
                  "$####.##"),
            {figures["monthlyPrincipal"].get<float>(), figures["monthlyInterest"].get<float>(),
             figures["monthlyInsurance"].get<float>(), figures["monthlyTaxes"].get<float>(),
             figures["mipEscrowBuyer"].get<float>() / 2,
             figures["totalMonthlyPayment"].get<float>()});
        EXPECT_EQ(textAt(screen, 21, 1, static_cast<int>(paymentLine.size())), toUtf8(paymentLine))
            << fixture.loan;
        // The recalculation reached every figure: nothing of it is left at the file's zeros.
        for (const char* key : {"loanAmount", "totalSellersCost", "totalBuyersCost",
                                "sellersNetProceeds", "buyersCostAtClosing", "totalMonthlyPayment"})
            EXPECT_GT(figures[key].get<float>(), 0) << fixture.loan << " " << key;
    }
}

TEST(CliSummary, FhaFiguresAreThoseTheFhaScreenShows) {
    const LoanFixture& fixture = kLoanFixtures[1];
    CliScenario s;
    const Json figures = summaryOf(s, fixture);
    s.openThen(fixture, "FHA\r\x1b");
    // The keys go on past the FHA screen with an Escape, so the last screen need not be the one
    // wanted. The frames are searched for the prompt in row 25 instead, and the latest match is
    // kept.
    const Screen* fhaScreen = nullptr;
    for (const auto& frame : s.terminal.frames()) {
        if (rowUtf8(frame.screen, 25).find("to Select EDIT") != std::string::npos) {
            fhaScreen = &frame.screen;
        }
    }
    // ASSERT, because every check below reads through the pointer.
    ASSERT_NE(fhaScreen, nullptr);
    for (const ShownAt& cell : kFhaScreen) expectShown(*fhaScreen, figures, cell, "FHA");
    // Eight cells are read, so the check passes only with a label of six characters before the "
    // =".
    EXPECT_EQ(textAt(*fhaScreen, 20, 15, 8), figures["fhaLtvLabel"].get<std::string>() + " =");
    // The screen's cell shows two months of the premium, the summary's monthlyMip one.
    EXPECT_EQ(textAt(*fhaScreen, 13, 21, 8),
              formatPicture("#####.##", {figures["monthlyMip"].get<float>() * 2}));
    EXPECT_EQ(textAt(*fhaScreen, 7, 26, 1), "Y");
}

TEST(CliSummary, JsonHoldsTheQuotedFiguresUnderTheirFieldNames) {
    // The order counts as well as the names: ordered_json keeps the order of the output, and the
    // vectors are compared element by element.
    const std::vector<std::string> common{"buyerName",
                                          "sellerName",
                                          "propertyAddress",
                                          "loanType",
                                          "salePrice",
                                          "downPayment",
                                          "loanAmount",
                                          "interestRate",
                                          "termYears",
                                          "totalSellersCost",
                                          "sellerCredits",
                                          "sellersNetProceeds",
                                          "totalBuyersCost",
                                          "earnestMoney",
                                          "buyersCostAtClosing",
                                          "totalMonthlyPayment",
                                          "monthlyPrincipalInterest",
                                          "monthlyPrincipal",
                                          "monthlyInterest",
                                          "monthlyInsurance",
                                          "monthlyTaxes",
                                          "mipEscrowBuyer",
                                          "associationFee",
                                          "maintenanceFee",
                                          "otherMonthlyFee"};
    const std::vector<std::string> fha{
        "fhaAppraisedValue",  "fhaAdjustedPrice", "fhaMinimumDown",    "additionalDown",
        "fhaMaximumMortgage", "fhaLtvLabel",      "fhaAppraisalLimit", "fhaMipPercent",
        "feeFinanced",        "financedFee",      "monthlyMip",        "fhaTotalPayment"};
    for (const LoanFixture& fixture : kLoanFixtures) {
        CliScenario s;
        const Json figures = summaryOf(s, fixture);
        std::vector<std::string> keys;
        for (const auto& item : figures.items()) keys.push_back(item.key());
        std::vector<std::string> expected = common;
        // Any other loan type must end with the common keys, so an FHA field that turns up in its
        // summary fails the test too.
        if (fixture.make().loanType == "2") expected.insert(expected.end(), fha.begin(), fha.end());
        EXPECT_EQ(keys, expected) << fixture.loan;
        EXPECT_EQ(figures["buyerName"], "PAT BUYER");
    }
}

// A line of the summary text: the label in 26 columns, a number right-aligned in 12.
std::string numberLine(const std::string& label, const std::string& number) {
    // The label may have at most 26 characters and the number 12; beyond that the unsigned
    // subtraction wraps to a huge count and the string's constructor throws. "Sale price" and
    // "250000.00" get 16 and 3 blanks, 38 columns in all.
    return label + std::string(26 - label.size(), ' ') + std::string(12 - number.size(), ' ') +
           number;
}

TEST(CliSummary, TextShowsEachFigureOnALineOfItsOwn) {
    CliScenario s;
    const LoanFixture& fixture = kLoanFixtures[0];
    const Json figures = summaryOf(s, fixture);
    const testing::CliRun run = s.cli({"summary", s.worksheetPath(fixture)});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Line i of the text stands for the i-th key of the JSON, which is what the fixed indexes
    // below rest on: lines[15] is totalMonthlyPayment and lines[21] is mipEscrowBuyer. A new
    // figure shifts those after it.
    ASSERT_EQ(lines.size(), figures.size());
    EXPECT_EQ(lines[0], "Buyer                     PAT BUYER");
    EXPECT_EQ(lines[3], "Loan type                 Conventional");
    EXPECT_EQ(lines[4], numberLine("Sale price", "250000.00"));
    EXPECT_EQ(lines[7], numberLine("Interest rate %", "6.500"));
    EXPECT_EQ(lines[8], numberLine("Term (years)", "30"));
    // The leading blanks of the picture are cut off so that numberLine can pad the number to its
    // own width.
    const auto amount = [&](const char* key, float divisor = 1) {
        const std::string shown =
            formatPicture("#########.##", {figures[key].get<float>() / divisor});
        return shown.substr(shown.find_first_not_of(' '));
    };
    EXPECT_EQ(lines[15], numberLine("Monthly payment", amount("totalMonthlyPayment")));
    // The payment's mortgage insurance is one month: half of the two the record holds.
    EXPECT_EQ(lines[21], numberLine("  mortgage insurance", amount("mipEscrowBuyer", 2)));
}

// A worksheet whose cash at closing is 14000.0048828125 as a single: the down payment and the
// buyer's survey of 0.005 (0.0049999998...). The screen shows it as 14000.00.
Worksheet halfCentWorksheet() {
    Worksheet w;
    w.loanType = "1";
    w.salePrice = 100000;
    w.downPayment = 14000;
    // Singles near 14000 lie 1/1024 apart, so adding 0.005 moves the sum by five steps, to
    // 14000.0048828125. That is under half a cent, and the amount must come out as 14000.00, not
    // 14000.01.
    w.surveyBuyer = 0.005f;
    w.monthlyTaxes = 123.445f;  // 123.4449996..., shown 123.44
    return w;
}

// The numbers of a summary that are no money.
bool isNoMoney(const std::string& key) {
    // The text shows the rate with three decimals and the term with none, so a comparison to the
    // cent does not fit them.
    return key == "interestRate" || key == "termYears" || key == "fhaMipPercent";
}

// Every amount of --json and --csv is the figure the text shows, to the cent: the JSON number is
// that decimal, the CSV cell that text.
TEST(CliSummary, JsonAndCsvHoldTheAmountsTheTextShows) {
    CliScenario s;
    s.dir.write("half.net", netSheetText(halfCentWorksheet()));
    std::vector<std::string> files{"half.net"};
    for (const LoanFixture& fixture : kLoanFixtures) {
        files.push_back(fixture.file + std::string(".net"));
    }
    for (const std::string& file : files) {
        const testing::CliRun text = s.cli({"summary", s.path(file)});
        const testing::CliRun json = s.cli({"summary", s.path(file), "--json"});
        const testing::CliRun csv = s.cli({"summary", s.path(file), "--csv"});
        // Three successes add up to kCliDone only because it is 0.
        ASSERT_EQ(text.status + json.status + csv.status, kCliDone) << file;
        const Json figures = Json::parse(json.out);
        const std::vector<std::string> lines = testing::linesOf(text.out);
        const std::vector<std::string> rows = testing::linesOf(csv.out, "\r\n");
        ASSERT_EQ(rows.size(), 2u);
        // The added comma ends the last cell as the others are ended. The row is split at plain
        // commas, so the names and addresses of these worksheets must hold none, or the cells
        // would no longer line up with the header.
        const std::vector<std::string> header = testing::linesOf(rows[0] + ",", ",");
        const std::vector<std::string> cells = testing::linesOf(rows[1] + ",", ",");
        ASSERT_EQ(lines.size(), figures.size());
        std::size_t i = 0;
        for (const auto& [key, value] : figures.items()) {
            // The index moves on before the continue below, so lines and keys stay in step when a
            // text or a rate is skipped.
            const std::string& line = lines[i++];
            if (!value.is_number() || isNoMoney(key)) continue;
            const auto column = std::find(header.begin(), header.end(), key) - header.begin();
            // A key missing from the header gives the position past its end, and at() then throws
            // instead of reading a wrong cell.
            const std::string& cell = cells.at(static_cast<std::size_t>(column));
            // Exact equality is right here: the same decimal text reads as the same double on both
            // sides.
            EXPECT_EQ(value.get<double>(), std::stod(cell)) << file << " " << key;
            // The text shows the payment's one month of the two the record's field holds.
            if (key == "mipEscrowBuyer") continue;
            const std::string shown = line.substr(26);
            EXPECT_EQ(cell, shown.substr(shown.find_first_not_of(' '))) << file << " " << key;
        }
    }
    // Worked out by hand: 14000 + 0.005 in single precision is 14000.0048828125.
    const Json half = Json::parse(s.cli({"summary", s.path("half.net"), "--json"}).out);
    // dump shows the number as written, so a tail such as 14000.0048828125 would be seen here.
    EXPECT_EQ(half["buyersCostAtClosing"].dump(), "14000.0");
    // The survey's single is just under 0.005, so it goes down to 0.00.
    EXPECT_EQ(half["totalBuyersCost"].dump(), "0.0");
    EXPECT_EQ(half["monthlyTaxes"].dump(), "123.44");
}

TEST(CliSummary, TextsAreWrittenAsUtf8) {
    CliScenario s;
    Worksheet w = testing::conventionalOffer();
    w.buyerName = "Ren\x82 M\x81ller \x1b[2J";  // CP437 é, ü, and an escape byte
    s.dir.write("named.net", netSheetText(w));
    const testing::CliRun text = s.cli({"summary", s.path("named.net")});
    // Byte 1B comes out as ←, its CP437 glyph, so the sequence that clears a terminal is printed
    // as ordinary characters.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "Buyer                     René Müller ←[2J");
    const testing::CliRun json = s.cli({"summary", s.path("named.net"), "--json"});
    EXPECT_EQ(Json::parse(json.out)["buyerName"], "René Müller ←[2J");
}

}  // namespace
}  // namespace closewrite
