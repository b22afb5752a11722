// new, set, export, import and sweep against the worksheet screen and against figures worked out
// apart from the code.
#include "cli/worksheet_commands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cli/cli_error.hpp"
#include "cli/cli_fixture.hpp"
#include "cli/sweep_command.hpp"
#include "model/apply_entry.hpp"
#include "model/typed_entries.hpp"
#include "model/worksheet_fields.hpp"

namespace closewrite {
namespace {

using testing::CliRun;
using testing::CliScenario;
using testing::Typed;

// The entries of the cases that a later entry or the worksheet's own derivation replaces, which
// the command line refuses: the typed loan amount, which the next recalculation works out again,
// and the VA loan's visit to the FHA screen, which makes the loan FHA.
struct Replaced {
    // Compared as text with the whole name of a case, so "conventional" does not also pick the row
    // or the case named "conventional, every entry".
    std::string_view caseName;
    std::string_view entry;  // the entry that replaces one, or does not hold itself
    // NewRefusesACaseWithAnEntryThatDoesNotHold puts "closewrite: " before this and "; nothing was
    // written" with a newline after it, then compares the result with the whole of stderr, so the
    // text here must be complete between those two.
    const char* refusal;     // the start of the command line's message
};
// Two tests read this table: one leaves these entries out so that the rest can be saved, the other
// keeps them in and expects the refusal. In the VA row the entry is additionalDown, although the
// message opens with loanType=3, because additionalDown is the one to drop for the loan to stay
// VA.
constexpr Replaced kReplaced[] = {
    {"conventional", "loanAmount",
     "loanAmount=190000 does not hold: the worksheet works it out again after "
     "titleInsuranceSeller=auto, which makes it 200000 (the loan is worked out from salePrice and "
     "downPayment); enter downPayment=60000 instead, which gives this loan"},
    {"conventional, every entry", "loanAmount",
     "loanAmount=190000 does not hold: the worksheet works it out again after "
     "titleInsuranceSeller=auto, which makes it 200000 (the loan is worked out from salePrice and "
     "downPayment); enter downPayment instead"},
    {"VA", "additionalDown",
     "loanType=3 does not hold: additionalDown=2000 makes loanType \"2\"; the two cannot both "
     "hold: leave one out"},
};

// True when one row matches both the case and the field. The same field in another case is kept,
// so additionalDown is dropped from the VA case alone.
bool replaced(const testing::Case& c, const Typed& entry) {
    return std::any_of(std::begin(kReplaced), std::end(kReplaced), [&](const Replaced& r) {
        return r.caseName == c.name && r.entry == entry.field;
    });
}

// The entries of a case that the command line takes as they stand: numbers that read strictly
// (the screen would also take "12abc" or "1,250.50"), texts, and the title answers.
std::vector<Typed> strictEntries(const std::vector<Typed>& entries) {
    // The order of the entries is kept, because a later entry can change what an earlier one set,
    // and the keys and the command line must go through them alike.
    std::vector<Typed> kept;
    for (const Typed& entry : entries) {
        // The result is used without a null check, so each case entry must name a field that
        // findField knows.
        const WorksheetField* field = findField(entry.field);
        const std::string_view name = entry.field;
        // The kind is tested first because a text such as COURIER would not read as a number. The
        // title fields get their own test by name because they also take a word such as "auto".
        if (field->kind == FieldKind::text || readsStrictly(entry.value) ||
            name.starts_with("titleInsurance")) {
            kept.push_back(entry);
        }
    }
    return kept;
}

// Takes the fixed arguments by value and appends one FIELD=VALUE argument per entry, in order. The
// words {"new", path} with an entry salePrice of 262500 become {"new", path, "salePrice=262500"}.
std::vector<std::string> commandLine(std::vector<std::string> line,
                                     const std::vector<Typed>& entries) {
    for (const Typed& entry : entries) {
        line.push_back(std::string(entry.field) + "=" + entry.value);
    }
    return line;
}

// Joins the keystrokes of the same entries that commandLine turns into arguments, so one list
// drives both the screen and the command line and the two saved files can be compared.
std::string keysOf(const std::vector<Typed>& entries) {
    std::string keys;
    for (const Typed& entry : entries) keys += entry.keys;
    return keys;
}

// Has to follow the keys of the entries, since it saves the worksheet as it stands at that moment.
// The name is typed without an extension, and the tests find the file as screen.net.
constexpr const char* kSaveAsScreen = "F\rS\rscreen\r";

// Runs each case twice from one filtered list, once as keystrokes and once as arguments of new,
// and compares the two files byte for byte. No expected figures are needed here, as the screen's
// file is the reference.
TEST(WorksheetCommands, NewSavesTheFileTheScreenSaves) {
    for (const testing::Case& c : testing::kCases) {
        // That case types every field once, in the screens' order, so that later entries replace
        // earlier ones on purpose; the command line refuses such entries (the test below).
        if (c.name == std::string_view("conventional, every entry")) continue;
        // The list is narrowed before either run. Filtering for the command line alone would give
        // the screen entries that the other file lacks, and the files would differ for that
        // reason.
        std::vector<Typed> entries = strictEntries(c.entries);
        std::erase_if(entries, [&](const Typed& entry) { return replaced(c, entry); });
        // Keeps the comparison from passing on next to nothing: if the two filters dropped nearly
        // all entries, two almost empty worksheets would still be equal.
        ASSERT_GT(entries.size(), 20u) << c.name;
        CliScenario s;
        s.run(keysOf(entries) + kSaveAsScreen);
        ASSERT_TRUE(s.dir.has("screen.net")) << c.name;
        const CliRun run = s.cli(commandLine({"new", s.path("command.net")}, entries));
        ASSERT_EQ(run.status, kCliDone) << c.name << ": " << run.err;
        // A successful new prints nothing on either stream.
        EXPECT_EQ(run.out + run.err, "");
        EXPECT_EQ(s.dir.read("command.net"), s.dir.read("screen.net")) << c.name;
    }
}

TEST(WorksheetCommands, NewRefusesACaseWithAnEntryThatDoesNotHold) {
    for (const Replaced& r : kReplaced) {
        // The case is looked up by name, and the assertion after it stops the test before the end
        // iterator is dereferenced if a case is renamed without its row in kReplaced.
        const auto c = std::find_if(std::begin(testing::kCases), std::end(testing::kCases),
                                    [&](const testing::Case& c) { return c.name == r.caseName; });
        ASSERT_NE(c, std::end(testing::kCases));
        CliScenario s;
        // The entries pass through strictEntries but not through replaced, so the conflicting
        // entry stays in and is the reason for the refusal.
        const CliRun run =
            s.cli(commandLine({"new", s.path("command.net")}, strictEntries(c->entries)));
        EXPECT_EQ(run.status, kCliBadUsage) << r.caseName;
        EXPECT_EQ(run.err, "closewrite: " + std::string(r.refusal) + "; nothing was written\n");
        EXPECT_FALSE(s.dir.has("command.net"));
    }
}

TEST(WorksheetCommands, SetSavesTheFileTheScreenSavesAfterOpening) {
    for (const testing::LoanFixture& fixture : testing::kLoanFixtures) {
        // The FHA loan's price is followed by the FHA screen's question.
        const bool fha = fixture.file == std::string_view("fha");
        // Each row has the field, the value for the command line and the keys for the screen. The
        // FHA variant has one more return at the end, which answers the extra question; without it
        // the keys of the next row would go to the wrong prompt.
        const std::vector<Typed> entries = {
            {"salePrice", "262500", fha ? "5\r262500\r\r" : "5\r262500\r"},
            {"titleInsuranceBuyer", "auto", "19\rA\r\rB\r"},
            {"yearlyTaxesBuyer", "4200", "18\r\r4200\r\r\r\r"},
            {"otherCost2Name", "COURIER", "24\rCOURIER\r\r\r"}};
        CliScenario s;
        s.openThen(fixture, keysOf(entries) + kSaveAsScreen);
        ASSERT_TRUE(s.dir.has("screen.net")) << fixture.loan;
        // Read before set runs, so that the later comparison shows that -o leaves the opened file
        // as it was.
        const std::string original = s.dir.read(std::string(fixture.file) + ".net");
        const CliRun run = s.cli(
            commandLine({"set", s.worksheetPath(fixture), "-o", s.path("command.net")}, entries));
        ASSERT_EQ(run.status, kCliDone) << fixture.loan << ": " << run.err;
        EXPECT_EQ(s.dir.read("command.net"), s.dir.read("screen.net")) << fixture.loan;
        EXPECT_EQ(s.dir.read(std::string(fixture.file) + ".net"), original);
        // Without -o the file itself is saved.
        ASSERT_EQ(s.cli(commandLine({"set", s.worksheetPath(fixture)}, entries)).status, kCliDone);
        // The save in place comes last because it overwrites the fixture's file, which the -o run
        // and the comparison with the original still need.
        EXPECT_EQ(s.dir.read(std::string(fixture.file) + ".net"), s.dir.read("screen.net"));
    }
}

TEST(WorksheetCommands, ErrorsAreOneLineStatusTwoAndWriteNothing) {
    // The row with loanType=2 puts a valid entry before the bad one, to show that an error further
    // along the line still leaves no file behind.
    const struct {
        std::vector<std::string> line;  // after "new OUT.net"
        const char* message;
    } cases[] = {
        {{"salesPrice=300000"}, "no field is named salesPrice (did you mean salePrice?)"},
        {{"salePrice=12abc"}, "salePrice: \"12abc\" is not a number"},
        {{"loanType=2", "salePrice=1e5"}, "salePrice: \"1e5\" is not a number"},
        {{"totalSellersCost=5"},
         "totalSellersCost is worked out from other fields: no dialog enters it"},
        {{"salePrice"}, "expected FIELD=VALUE, not 'salePrice'"},
        {{"=5"}, "expected FIELD=VALUE, not '=5'"},
        {{"interestRte=6"}, "no field is named interestRte (did you mean interestRate?)"},
    };
    for (const auto& c : cases) {
        CliScenario s;
        std::vector<std::string> line = {"new", s.path("out.net")};
        line.insert(line.end(), c.line.begin(), c.line.end());
        const CliRun run = s.cli(line);
        EXPECT_EQ(run.status, kCliBadUsage) << c.message;
        // Comparing all of stderr also proves that the message is a single line with one newline
        // and no usage text around it.
        EXPECT_EQ(run.err, std::string("closewrite: ") + c.message + "\n");
        EXPECT_FALSE(s.dir.has("out.net")) << c.message;
    }
}

TEST(WorksheetCommands, NewRefusesAnExistingFileUnlessForced) {
    CliScenario s;
    // The content is a marker and no worksheet, so any write to the file shows up in the
    // comparisons below.
    s.dir.write("out.net", "kept");
    const CliRun refused = s.cli({"new", s.path("out.net"), "salePrice=1"});
    // An existing file counts as a file error, not as bad usage, which is the status for wrong
    // entries.
    EXPECT_EQ(refused.status, kCliBadFile);
    EXPECT_EQ(s.dir.read("out.net"), "kept");
    EXPECT_EQ(s.cli({"new", s.path("out.net"), "salePrice=1", "--force"}).status, kCliDone);
    EXPECT_NE(s.dir.read("out.net"), "kept");
}

// Figures of an exact model of the formulas (Python fractions: the payment L·r / (1 − (1 + r)^−n)
// with r the rate / 1200; FHA minimum down 750 + 5 % of the price over 25,000, base = price −
// minimum down, the MIP on the base, the monthly MIP 0.04151 % of the base down to 10 cents;
// the VA fee on the price, financed), pasted here. The file holds seven significant digits.
TEST(WorksheetCommands, NewWorksheetsOfEachLoanAgainstAnExactModel) {
    // The rows can be followed by hand. For VA, 2.15 % of 300000 is a fee of 6450, which is
    // financed, so the loan is 306450; with no brokerage entered the seller keeps the full 300000.
    const struct {
        const char* loan;
        std::vector<std::string> entries;
        // For the conventional row, 305000 less 15250 down is a loan of 289750, and 6 % brokerage
        // of 18300 leaves the seller 286700. The figures are float to match the arguments of the
        // check below.
        float loanAmount, downPayment, monthlyPrincipalInterest, sellersNetProceeds;
        // For the FHA row, the minimum down is 750 + 5 % of 155000 = 8500, so the base is 171500.
        // The fee of 1.75 % is 3001.25, which brings the loan to 174501.25, and 0.04151 % of the
        // base is 71.19, cut down to 71.1. The zeros in the other rows check that these fields
        // stay empty for those loans.
        float fhaMaximumMortgage, financedFee, monthlyMip;
    } cases[] = {
        {"conventional",
         {"loanType=1", "salePrice=305000", "downPayment=15250", "interestRate=6.5", "termYears=30",
          "brokeragePercentSeller=6"},
         289750,
         15250,
         1831.417098f,
         286700,
         0,
         0,
         0},
        {"FHA",
         {"loanType=2", "fhaMipPercent=1.75", "feeFinanced=Y", "salePrice=180000",
          "interestRate=6.25", "termYears=30", "brokeragePercentSeller=6"},
         174501.25f,
         8500,
         1074.434211f,
         169200,
         171500,
         3001.25f,
         71.1f},
        {"VA",
         {"loanType=3", "pmiMipVaPercentBuyer=2.15", "feeFinanced=Y", "salePrice=300000",
          "downPayment=0", "interestRate=5.875", "termYears=25"},
         306450,
         0,
         1951.112246f,
         300000,
         0,
         6450,
         0},
    };
    for (const auto& c : cases) {
        CliScenario s;
        std::vector<std::string> line = {"new", s.path("out.net")};
        line.insert(line.end(), c.entries.begin(), c.entries.end());
        ASSERT_EQ(s.cli(line).status, kCliDone) << c.loan;
        Worksheet w;
        ASSERT_TRUE(readNetSheetText(s.dir.read("out.net"), w).empty());
        const auto near = [&](float saved, float exact, const char* name) {
            // Rounding to seven significant digits is off by at most 5e-7 of the value, so the
            // tolerance grows with the amount: about 0.087 for 174501.25, which the file cannot
            // hold to the cent. Below 1000 the fixed 0.0005 takes over, as for 71.1.
            const double places = std::max(0.0005, std::abs(exact) * 5e-7);
            EXPECT_NEAR(saved, exact, places) << c.loan << " " << name;
        };
        near(w.loanAmount, c.loanAmount, "loanAmount");
        near(w.downPayment, c.downPayment, "downPayment");
        near(w.monthlyPrincipalInterest, c.monthlyPrincipalInterest, "monthlyPrincipalInterest");
        near(w.sellersNetProceeds, c.sellersNetProceeds, "sellersNetProceeds");
        near(w.fhaMaximumMortgage, c.fhaMaximumMortgage, "fhaMaximumMortgage");
        near(w.financedFee, c.financedFee, "financedFee");
        near(w.monthlyMip, c.monthlyMip, "monthlyMip");
    }
}

// A price sweep of a conventional loan with 15,250 down and 6 % brokerage, the same exact model.
TEST(WorksheetCommands, PriceSweepAgainstAnExactModel) {
    CliScenario s;
    // The saved price of 250000 lies outside the swept range, so a row that kept the file's own
    // price instead of the swept one would fail.
    ASSERT_EQ(
        s.cli({"new", s.path("offer.net"), "loanType=1", "salePrice=250000", "downPayment=15250",
               "interestRate=6.5", "termYears=30", "brokeragePercentSeller=6"})
            .status,
        kCliDone);
    // The file and the folder listing are recorded after new and before sweep, so that the end of
    // the test can tell whether sweep changed the worksheet or left another file.
    const std::string saved = s.dir.read("offer.net");
    const std::string listing = s.dir.listing();
    const CliRun run =
        s.cli({"sweep", s.path("offer.net"), "salePrice=290000:310000:5000", "--json"});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const nlohmann::json rows = nlohmann::json::parse(run.out);
    // Each step of 5000 in price adds 5000 to the loan, 300 to the seller's cost and 4700 to the
    // net. For 290000 the loan is 290000 - 15250 = 274750, the cost 6 % or 17400, and the net
    // 272600.
    const struct {
        double price, loan, sellersCost, net, payment;
    } expected[] = {
        {290000, 274750, 17400, 272600, 1736.606895}, {295000, 279750, 17700, 277300, 1768.210296},
        {300000, 284750, 18000, 282000, 1799.813697}, {305000, 289750, 18300, 286700, 1831.417098},
        {310000, 294750, 18600, 291400, 1863.020499},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // The swept price is compared exactly because it is a whole number that a double holds;
        // the derived amounts are allowed half a cent.
        EXPECT_EQ(row["salePrice"].get<double>(), expected[i].price);
        EXPECT_NEAR(row["loanAmount"].get<double>(), expected[i].loan, 0.005);
        EXPECT_NEAR(row["totalSellersCost"].get<double>(), expected[i].sellersCost, 0.005);
        EXPECT_NEAR(row["sellersNetProceeds"].get<double>(), expected[i].net, 0.005);
        // The same in every row, because the down payment is a fixed amount and this offer gives
        // the buyer no other costs.
        EXPECT_NEAR(row["buyersCostAtClosing"].get<double>(), 15250, 0.005);
        // The payment is shown to the cent, as every amount is.
        EXPECT_DOUBLE_EQ(row["totalMonthlyPayment"].get<double>(),
                         std::round(expected[i].payment * 100) / 100);
        // The key is left out for a conventional loan, rather than being present with a zero.
        EXPECT_FALSE(row.contains("fhaMaximumMortgage"));
    }
    EXPECT_EQ(s.dir.read("offer.net"), saved);
    EXPECT_EQ(s.dir.listing(), listing);  // nothing written
}

TEST(WorksheetCommands, NearestNames) {
    using Names = std::vector<std::string_view>;
    // The lists are compared in order, so these cases also fix the order in which the names are
    // suggested.
    EXPECT_EQ(nearestFieldNames("salesPrice"), Names{"salePrice"});
    EXPECT_EQ(nearestFieldNames("SALEPRICE"), Names{"salePrice"});
    // A word that is near no field gives an empty list, so a caller must be ready to leave the
    // suggestion out.
    EXPECT_EQ(nearestFieldNames("zzzzzzzzzz"), Names{});
    // The words people use for the fields they mean.
    EXPECT_EQ(nearestFieldNames("rate"), Names{"interestRate"});
    EXPECT_EQ(nearestFieldNames("Term"), Names{"termYears"});
    EXPECT_EQ(nearestFieldNames("price"), (Names{"salePrice"}));
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(nearestFieldNames("taxes"), (Names{"yearlyTaxesBuyer", "yearlyTaxesSeller"}));
    // The seller's field comes first here and the buyer's first for taxes, so the order does not
    // follow the party.
    EXPECT_EQ(nearestFieldNames("titleInsurance"),
              (Names{"titleInsuranceSeller", "titleInsuranceBuyer"}));
    EXPECT_EQ(nearestFieldNames("brokerage"),
              (Names{"brokeragePercentSeller", "brokeragePercentBuyer"}));
    // The seller's payoffs, item 15's mortgage balances.
    for (const char* payoff : {"payoff", "Payoff", "mortgageBalance", "loanBalance"}) {
        EXPECT_EQ(nearestFieldNames(payoff), (Names{"firstMortgageSeller", "secondMortgageSeller"}))
            << payoff;
    }
}

// Every saved worksheet of the fixtures and of the golden folder goes through export and import
// unchanged, byte for byte.
TEST(WorksheetCommands, ExportThenImportGivesTheSameBytes) {
    // One scenario serves all fixtures, so back.net already exists from the second round on and
    // import needs --force.
    CliScenario s;
    for (const testing::LoanFixture& fixture : testing::kLoanFixtures) {
        const CliRun exported = s.cli({"export", s.worksheetPath(fixture)});
        ASSERT_EQ(exported.status, kCliDone) << exported.err;
        const nlohmann::json object = nlohmann::json::parse(exported.out);
        // Pins the number of exported fields; adding a field to the export or removing one means
        // changing this count.
        EXPECT_EQ(object.size(), 199u);
        s.dir.write("fields.json", exported.out);
        ASSERT_EQ(s.cli({"import", s.path("fields.json"), s.path("back.net"), "--force"}).status,
                  kCliDone);
        EXPECT_EQ(s.dir.read("back.net"), s.dir.read(std::string(fixture.file) + ".net"))
            << fixture.loan;
    }
}

TEST(WorksheetCommands, ImportRefusesWhatIsNoWorksheet) {
    const struct {
        // The escapes are doubled where the JSON parser is to decode them. The NUL case in
        // particular holds the six characters of the escape, as a real NUL would end this C string
        // early.
        const char* json;
        // The part of the message after the path of the input file. Its wording also decides which
        // status the loop expects.
        const char* why;
    } cases[] = {
        {"[1]", "is not a JSON object of worksheet fields"},
        {"{\"salePrice\": 1", "is not JSON"},
        {"{\"salesPrice\": 1}",
         "unknown field 'salesPrice' (did you mean salePrice?); export prints the fields import "
         "takes"},
        {"{\"monthlyPayment\": 1}",
         "unknown field 'monthlyPayment'; export prints the fields import takes"},
        {"{\"price\": 1}",
         "unknown field 'price' (did you mean salePrice?); export prints the fields import takes"},
        {"{\"monthlyPrincipal\": 1}",
         "monthlyPrincipal is a figure the program works out, which the file does not hold; "
         "export prints the fields import takes"},
        {"{\"fhaLtvLabel\": \"98.75%\"}",
         "fhaLtvLabel is a figure the program works out, which the file does not hold; export "
         "prints the fields import takes"},
        {"{\"salePrice\": \"1\"}", "salePrice must be a number"},
        {"{\"buyerName\": 5}", "buyerName must be a text"},
        {"{\"buyerName\": \"\\u20ac\"}",
         "buyerName holds € (U+20AC), a character the worksheet cannot hold (it has code page "
         "437 only)"},
        {"{\"buyerName\": \"AB\\\"CD\"}",
         "buyerName holds a double quote (U+0022), which a worksheet file cannot hold in a text"},
        {"{\"sellerName\": \"A\\r\\nB\"}",
         "sellerName holds a carriage return (U+000D), which a worksheet file cannot hold in a "
         "text"},
        {"{\"spareText3\": \"A\\nB\"}",
         "spareText3 holds a line feed (U+000A), which a worksheet file cannot hold in a text"},
        {"{\"otherCost1Name\": \"A\\u0000B\"}",
         "otherCost1Name holds a NUL (U+0000), which a worksheet file cannot hold in a text"},
        {"{\"otherCost2Name\": \"A\u266aB\"}",
         "otherCost2Name holds ♪ (U+266A), code page 437's carriage return, which a "
         "worksheet file cannot hold in a text"},
        {"{\"buyerName\": \"\xff\"}", "is not JSON"},
        {"{\"salePrice\": 1e39}", "salePrice is outside the range of the file's numbers"},
    };
    for (const auto& c : cases) {
        CliScenario s;
        s.dir.write("in.json", c.json);
        const CliRun run = s.cli({"import", s.path("in.json"), s.path("out.net")});
        // A text the worksheet cannot hold is refused as new and set refuse it.
        const bool text = std::string_view(c.why).find(" holds ") != std::string_view::npos;
        // The test looks for " holds " with a blank on each side, so "which the file does not
        // hold" does not match and those rows expect the file error.
        EXPECT_EQ(run.status, text ? kCliBadUsage : kCliBadFile) << c.json;
        EXPECT_EQ(run.err, "closewrite: " + s.path("in.json") + ": " + c.why + "\n") << c.json;
        EXPECT_FALSE(s.dir.has("out.net"));
    }
    CliScenario s;
    // The accepted counterpart of the refusals: both accented letters exist in code page 437, so
    // they become the single bytes 0x80 and 0x82.
    s.dir.write("in.json", "{\"buyerName\": \"\\u00c7A\\u00e9\", \"salePrice\": 0.1}");
    ASSERT_EQ(s.cli({"import", s.path("in.json"), s.path("out.net")}).status, kCliDone);
    Worksheet w;
    readNetSheetText(s.dir.read("out.net"), w);
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // letter A is one; written together it would be read as \x80A.
    EXPECT_EQ(w.buyerName,
              "\x80"
              "A\x82");
    // An exact comparison: the digits written for 0.1 must read back as the same float.
    EXPECT_EQ(w.salePrice, 0.1f);
}

TEST(WorksheetCommands, SweepRangesThatAreRefused) {
    // In order: a step of zero, a rising step with the ends reversed, a step away from the end, a
    // missing step, a start that is no number, and 10001 values.
    for (const char* range : {"salePrice=1:10:0", "salePrice=10:1:1", "salePrice=1:10:-1",
                              "salePrice=1:10", "salePrice=a:10:1", "salePrice=0:10000:1"}) {
        EXPECT_THROW(parseSweepRange(range), CliError) << range;
    }
    // Both ends count, so 0 to 9999 gives exactly 10000 values, the most that is accepted; one
    // more is refused above.
    EXPECT_EQ(parseSweepRange("salePrice=0:9999:1").values.size(), 10000u);
    EXPECT_EQ(parseSweepRange("interestRate=6:7:0.25").values,
              (std::vector<std::string>{"6", "6.25", "6.5", "6.75", "7"}));
    // A falling range needs a negative step. In binary doubles 0.3 - 2 x 0.1 comes out just under
    // 0.1, which could lose the last value; decimal arithmetic reaches it exactly.
    EXPECT_EQ(parseSweepRange("downPayment=0.3:0.1:-0.1").values,
              (std::vector<std::string>{"0.3", "0.2", "0.1"}));
}

TEST(WorksheetCommands, CsvFieldsAreQuotedAsRfc4180Asks) {
    // A blank alone does not call for quotes; a comma, a double quote or a line break does, and a
    // quote inside the field is doubled.
    EXPECT_EQ(csvField("PAT BUYER"), "PAT BUYER");
    EXPECT_EQ(csvField("SMITH, PAT"), "\"SMITH, PAT\"");
    EXPECT_EQ(csvField("12\" PIPE"), "\"12\"\" PIPE\"");
    EXPECT_EQ(csvField("A\nB"), "\"A\nB\"");
}

TEST(WorksheetCommands, CsvTextsThatASpreadsheetWouldRunAsFormulasStartWithAnApostrophe) {
    // Only the first character decides, so "A=B-C" stays as it is, and a text that already starts
    // with an apostrophe gets no second one. The apostrophe is added before the quoting: "=1,2"
    // first becomes '=1,2 and is then quoted for its comma. The tab row gets the apostrophe but no
    // quotes, while the carriage return gets both.
    const std::pair<const char*, const char*> cases[] = {
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1 555 0100", "'+1 555 0100"},
        {"-SMITH", "'-SMITH"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTAB", "'\tTAB"},
        {"\rCR", "\"'\rCR\""},
        {"=1,2", "\"'=1,2\""},
        {"A=B-C", "A=B-C"},
        {"'QUOTED", "'QUOTED"},
        {"", ""},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
}

}  // namespace
}  // namespace closewrite
