// What new, set and import refuse before they write: texts the worksheet or its file cannot hold,
// worksheets too large for the readers, and entries that a later entry or the worksheet's own
// derivation replaces; and what --diff tells of the fields a command changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/cp437.hpp"
#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"
#include "model/net_sheet_format.hpp"

namespace closewrite {
namespace {

using testing::CliRun;
using testing::CliScenario;

// The four bytes a text field of the file cannot give back: NUL, LF, CR and the double quote.
bool fileLosesByte(int byte) {
    return byte == 0x00 || byte == 0x0A || byte == 0x0D || byte == 0x22;
}

std::string exportedText(CliScenario& s, const std::string& file, const char* field) {
    const CliRun run = s.cli({"export", s.path(file)});
    EXPECT_EQ(run.status, kCliDone) << run.err;
    return nlohmann::json::parse(run.out).at(field).get<std::string>();
}

TEST(CliEntryTexts, EveryOtherByteGoesThroughNewSetAndImportAndBackThroughExport) {
    std::string bytes, glyphs;
    for (int byte = 0; byte < 256; ++byte) {
        if (fileLosesByte(byte)) continue;
        bytes += static_cast<char>(byte);
        appendUtf8(glyphs, cp437ToUnicode(static_cast<unsigned char>(byte)));
    }
    ASSERT_EQ(bytes.size(), 252u);
    const std::string quoted = "\"" + bytes + "\"";
    CliScenario s;
    ASSERT_EQ(s.cli({"new", s.path("new.net"), "buyerName=" + glyphs}).status, kCliDone);
    EXPECT_NE(s.dir.read("new.net").find(quoted), std::string::npos);
    EXPECT_EQ(exportedText(s, "new.net", "buyerName"), glyphs);

    ASSERT_EQ(s.cli({"set", s.path("va.net"), "otherCost2Name=" + glyphs}).status, kCliDone);
    EXPECT_NE(s.dir.read("va.net").find(quoted), std::string::npos);
    EXPECT_EQ(exportedText(s, "va.net", "otherCost2Name"), glyphs);

    s.dir.write("in.json", nlohmann::json({{"spareText5", glyphs}}).dump());
    ASSERT_EQ(s.cli({"import", s.path("in.json"), s.path("imported.net")}).status, kCliDone);
    EXPECT_NE(s.dir.read("imported.net").find(quoted), std::string::npos);
    EXPECT_EQ(exportedText(s, "imported.net", "spareText5"), glyphs);
}

TEST(CliEntryTexts, TheFourBytesAndCharactersWithoutCodePage437AreRefusedByName) {
    struct Case {
        std::string text;
        std::string refusal;  // after the field's name
    };
    const std::string cannotHold = ", which a worksheet file cannot hold in a text";
    const std::vector<Case> cases = {
        {std::string("A\0B", 3), "holds a NUL (U+0000)" + cannotHold},
        {"A\nB", "holds a line feed (U+000A)" + cannotHold},
        {"A\u25d9B", "holds \u25d9 (U+25D9), code page 437's line feed" + cannotHold},
        {"A\r\nB", "holds a carriage return (U+000D)" + cannotHold},
        {"A\u266aB", "holds \u266a (U+266A), code page 437's carriage return" + cannotHold},
        {"AB\"CD", "holds a double quote (U+0022)" + cannotHold},
        {"\u20ac",
         "holds \u20ac (U+20AC), a character the worksheet cannot hold (it has code page "
         "437 only)"},
        {"M\xfcller", "is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        CliScenario s;
        const std::string before = s.dir.read("va.net");
        const std::vector<std::vector<std::string>> lines = {
            {"new", s.path("new.net"), "buyerName=" + c.text},
            {"set", s.path("va.net"), "salePrice=1", "buyerName=" + c.text}};
        for (const auto& line : lines) {
            const CliRun run = s.cli(line);
            EXPECT_EQ(run.status, kCliBadUsage) << line[0] << " " << c.refusal;
            EXPECT_EQ(run.err, "closewrite: buyerName " + c.refusal + "\n");
        }
        EXPECT_FALSE(s.dir.has("new.net"));
        EXPECT_EQ(s.dir.read("va.net"), before);
        if (c.refusal == "is not UTF-8 text") continue;  // JSON itself is UTF-8
        s.dir.write("in.json", nlohmann::json({{"buyerName", c.text}}).dump());
        const CliRun run = s.cli({"import", s.path("in.json"), s.path("new.net")});
        // A text refused is a bad entry, whichever command it comes by.
        EXPECT_EQ(run.status, kCliBadUsage);
        EXPECT_EQ(run.err, "closewrite: " + s.path("in.json") + ": buyerName " + c.refusal + "\n");
        EXPECT_FALSE(s.dir.has("new.net"));
    }
}

TEST(CliEntryTexts, AnEntryIsStoredInCodePage437AsTheScreenStoresIt) {
    CliScenario s;
    ASSERT_EQ(s.cli({"new", s.path("u.net"), "buyerName=M\u00fcller"}).status, kCliDone);
    EXPECT_NE(s.dir.read("u.net").find("\"M\x81ller\""), std::string::npos);
}

TEST(CliWorksheetSize, NoCommandWritesAWorksheetTheReadersRefuse) {
    CliScenario s;
    // The new worksheet's file is 472 bytes; each text adds its length.
    ASSERT_EQ(s.cli({"new", s.path("empty.net")}).status, kCliDone);
    ASSERT_EQ(s.dir.read("empty.net").size(), 472u);
    std::vector<std::string> line = {"new", s.path("big.net")};
    for (const char* field :
         {"buyerName", "sellerName", "propertyAddress", "otherCost1Name", "otherCost2Name",
          "legalOtherName", "otherEscrow1Name", "otherEscrow2Name"}) {
        line.push_back(std::string(field) + "=" + std::string(131100, 'A'));
    }
    CliRun run = s.cli(line);
    EXPECT_EQ(run.status, kCliBadUsage);
    EXPECT_EQ(run.err, "closewrite: " + s.path("big.net") +
                           ": the worksheet would be a file of 1,049,272 bytes, more than the "
                           "1,048,576 (1 MB) a worksheet file may hold; nothing was written\n");
    EXPECT_FALSE(s.dir.has("big.net"));

    // An object of 1,048,553 bytes: 17 of them around a text of 1,048,536. The imported record
    // lacks the three texts the screen sets as it opens a new worksheet ("N", "X", "N/A"), so
    // its file is 467 bytes before the text.
    const auto importText = [&](std::size_t length) {
        s.dir.write("in.json", "{\"spareText1\":\"" + std::string(length, 'x') + "\"}");
        return s.cli({"import", s.path("in.json"), s.path("imported.net"), "--force"});
    };
    ASSERT_EQ(importText(0).status, kCliDone);
    ASSERT_EQ(s.dir.read("imported.net").size(), 467u);
    std::filesystem::remove(s.dir.path() / "imported.net");
    run = importText(1048536);
    EXPECT_EQ(run.status, kCliBadUsage);
    EXPECT_EQ(run.err, "closewrite: " + s.path("imported.net") +
                           ": the worksheet would be a file of 1,049,003 bytes, more than the "
                           "1,048,576 (1 MB) a worksheet file may hold; nothing was written\n");
    EXPECT_FALSE(s.dir.has("imported.net"));
    // At the limit it is written, and read.
    ASSERT_EQ(importText(1048576 - 467 + 1).status, kCliBadUsage);
    ASSERT_EQ(importText(1048576 - 467).status, kCliDone);
    EXPECT_EQ(s.dir.read("imported.net").size(), 1048576u);
    EXPECT_EQ(s.cli({"summary", s.path("imported.net")}).status, kCliDone);
}

// The sale price, the down payment and the loan of these cases are figures of the cases
// themselves: a conventional or VA loan not financed is the price less the down payment, and a
// financed fee of p % makes it (price - down payment) x (1 + p / 100).
TEST(CliEntriesHold, AnEntryThatIsReplacedIsRefusedWithWhatReplacedItAndWhatToEnter) {
    struct Case {
        std::vector<std::string> entries;
        const char* refusal;  // empty: the entries hold
    };
    const Case cases[] = {
        {{"salePrice=425000", "loanType=1", "loanAmount=340000"},
         "loanAmount=340000 does not hold: the worksheet works it out again as it is "
         "recalculated, which makes it 425000 (the loan is worked out from salePrice and "
         "downPayment); enter downPayment=85000 instead, which gives this loan"},
        {{"loanType=3", "pmiMipVaPercentBuyer=2", "feeFinanced=Y", "salePrice=100000",
          "loanAmount=91800"},
         "loanAmount=91800 does not hold: the worksheet works it out again as it is "
         "recalculated, which makes it 102000 (the loan is worked out from salePrice and "
         "downPayment); enter downPayment=10000 instead, which gives this loan"},
        {{"salePrice=200000", "downPayment=40000", "titleInsuranceSeller=400",
          "titleInsuranceBuyer=auto"},
         "titleInsuranceSeller=400 does not hold: titleInsuranceBuyer=auto makes "
         "titleInsuranceSeller 0; enter titleInsuranceSeller=400 after titleInsuranceBuyer=auto"},
        {{"salePrice=200000", "downPayment=40000", "titleInsuranceBuyer=auto",
          "titleInsuranceSeller=400"},
         ""},
        {{"feeFinanced=Y"},
         "feeFinanced=Y does not hold: the worksheet works it out again at once, which makes it "
         "\"N\" (the worksheet takes Y or N for a loanType of 1, 2 or 3 and makes any other "
         "answer N); enter loanType=1, 2 or 3 before feeFinanced, and Y or N"},
        {{"loanType=1", "feeFinanced=Y"}, ""},
        {{"downPayment=40000", "loanType=2"},
         "downPayment=40000 does not hold: the worksheet works it out again after loanType=2, "
         "which makes it 0 (an FHA loan's down payment is fhaMinimumDown + additionalDown); "
         "enter additionalDown instead"},
        {{"pmiMipVaPercentBuyer=1", "loanType=2", "feeFinanced=N"},
         "pmiMipVaPercentBuyer=1 does not hold: the worksheet works it out again after "
         "loanType=2, which makes it 0 (the buyer's percent of an FHA loan follows "
         "fhaMipPercent); enter fhaMipPercent instead"},
        // The FHA screen, which additionalDown of a loan that is not FHA opens, makes it FHA.
        {{"loanType=3", "additionalDown=2000"},
         "loanType=3 does not hold: additionalDown=2000 makes loanType \"2\"; enter loanType=3 "
         "after additionalDown=2000"},
        {{"additionalDown=2000", "loanType=1"},
         "additionalDown=2000 does not hold: loanType=1 makes additionalDown 0; the two cannot "
         "both hold: leave one out"},
        // A calculated title premium that the FHA figures work out again still holds, and so does
        // a field entered again, the later entry standing.
        {{"loanType=2", "feeFinanced=Y", "fhaMipPercent=1.75", "titleInsuranceSeller=auto",
          "salePrice=180000", "salePrice=185000"},
         ""},
    };
    for (const Case& c : cases) {
        CliScenario s;
        std::vector<std::string> line = {"new", s.path("new.net")};
        line.insert(line.end(), c.entries.begin(), c.entries.end());
        const CliRun run = s.cli(line);
        const std::string refusal = c.refusal;
        if (refusal.empty()) {
            EXPECT_EQ(run.status, kCliDone) << run.err;
            EXPECT_TRUE(s.dir.has("new.net"));
            continue;
        }
        EXPECT_EQ(run.status, kCliBadUsage) << refusal;
        EXPECT_EQ(run.err, "closewrite: " + refusal + "; nothing was written\n");
        EXPECT_FALSE(s.dir.has("new.net"));
    }
}

TEST(CliEntriesHold, SetAndSweepRefuseALoanAmount) {
    CliScenario s;
    const std::string before = s.dir.read("conventional.net");
    // The conventional offer: a price of 250,000 and 50,000 down.
    const char* refusal =
        "loanAmount=100000 does not hold: the worksheet works it out again as it is "
        "recalculated, which makes it 200000 (the loan is worked out from salePrice and "
        "downPayment); enter downPayment=150000 instead, which gives this loan; nothing was "
        "written\n";
    CliRun run = s.cli({"set", s.path("conventional.net"), "loanAmount=100000"});
    EXPECT_EQ(run.status, kCliBadUsage);
    EXPECT_EQ(run.err, std::string("closewrite: ") + refusal);
    EXPECT_EQ(s.dir.read("conventional.net"), before);
    run = s.cli({"sweep", s.path("conventional.net"), "loanAmount=100000:100000:1"});
    EXPECT_EQ(run.status, kCliBadUsage);
    EXPECT_EQ(run.err, std::string("closewrite: ") + refusal);
    EXPECT_EQ(run.out, "");
    run = s.cli({"sweep", s.path("conventional.net"), "downPayment=150000:150000:1", "--csv"});
    EXPECT_EQ(run.status, kCliDone) << run.err;
}

// The loan type takes what the screen's item 4 works out a loan for, and nothing else: a code
// the derivation does not know would be saved and then shown as conventional with no mark.
TEST(CliEntryValues, LoanTypeTakesOneTwoOrThreeOrTheirWords) {
    const std::pair<const char*, const char*> taken[] = {
        {"1", "1"},   {"2", "2"},   {"3", "3"},  {"conventional", "1"}, {"Conventional", "1"},
        {"FHA", "2"}, {"fha", "2"}, {"VA", "3"}, {"va", "3"},
    };
    for (const auto& [value, code] : taken) {
        CliScenario s;
        const CliRun run = s.cli({"new", s.path("n.net"), std::string("loanType=") + value});
        ASSERT_EQ(run.status, kCliDone) << value << ": " << run.err;
        Worksheet w;
        ASSERT_TRUE(readNetSheetText(s.dir.read("n.net"), w).empty());
        EXPECT_EQ(w.loanType, code) << value;
    }
    for (const char* value : {"5", "0", "FHA loan", "01", " 2", "2.0", "Conv", "V.A.", ""}) {
        CliScenario s;
        const std::string before = s.dir.read("va.net");
        for (const std::vector<std::string>& line :
             {std::vector<std::string>{"new", s.path("n.net"), std::string("loanType=") + value},
              {"set", s.path("va.net"), "salePrice=1", std::string("loanType=") + value}}) {
            const CliRun run = s.cli(line);
            EXPECT_EQ(run.status, kCliBadUsage) << value;
            EXPECT_EQ(run.err, std::string("closewrite: loanType takes 1 (conventional), 2 (FHA) "
                                           "or 3 (VA), not \"") +
                                   value + "\"\n");
        }
        EXPECT_FALSE(s.dir.has("n.net"));
        EXPECT_EQ(s.dir.read("va.net"), before);
    }
}

// Amounts with a dollar sign and thousands separators are read as the screen reads them; a
// comma anywhere else is no separator, and is refused as the screen would drop it ("1,5" is 15
// there).
TEST(CliEntryValues, AmountsTakeADollarSignAndThousandsSeparators) {
    const struct {
        const char* entry;
        const char* plain;  // the same entry without them
    } taken[] = {
        {"salePrice=400,000", "salePrice=400000"},
        {"salePrice=$400,000.00", "salePrice=400000"},
        {"salePrice=$1,234,567.89", "salePrice=1234567.89"},
        {"earnestMoney=-$1,250.50", "earnestMoney=-1250.50"},
        {"earnestMoney=$.5", "earnestMoney=.5"},
        {"termYears=30", "termYears=30"},
        {"yearlyTaxesBuyer=$3,600", "yearlyTaxesBuyer=3600"},
        {"titleInsuranceSeller=$1,100", "titleInsuranceSeller=1100"},
    };
    for (const auto& c : taken) {
        CliScenario s;
        ASSERT_EQ(s.cli({"new", s.path("plain.net"), c.plain}).status, kCliDone) << c.plain;
        const CliRun run = s.cli({"new", s.path("typed.net"), c.entry});
        ASSERT_EQ(run.status, kCliDone) << c.entry << ": " << run.err;
        EXPECT_EQ(s.dir.read("typed.net"), s.dir.read("plain.net")) << c.entry;
    }
    for (const char* value : {"1,5", "4,00,000", "400,00", ",400", "1000,000", "$-5", "$",
                              "1,000.5,0", "1.000,50", "$$5", "+$5", "12abc"}) {
        CliScenario s;
        const CliRun run = s.cli({"new", s.path("n.net"), std::string("salePrice=") + value});
        EXPECT_EQ(run.status, kCliBadUsage) << value;
        EXPECT_EQ(run.err,
                  std::string("closewrite: salePrice: \"") + value + "\" is not a number\n");
        EXPECT_FALSE(s.dir.has("n.net"));
    }
}

TEST(CliDiff, NewAndSetPrintEveryFieldTheyChanged) {
    CliScenario s;
    CliRun run = s.cli({"new", s.path("d.net"), "salePrice=100000", "downPayment=10000", "--diff"});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    EXPECT_EQ(run.out,
              "salePrice: 0 -> 100000\n"
              "downPayment: 0 -> 10000\n"
              "loanAmount: 0 -> 90000\n"
              "sellersNetProceeds: 0 -> 100000\n"
              "buyersCostAtClosing: 0 -> 10000\n");
    // Both title columns typed, then the buyer's deleted: the dialog deletes the seller's too.
    ASSERT_EQ(s.cli({"new", s.path("t.net"), "salePrice=200000", "downPayment=40000",
                     "titleInsuranceSeller=400", "titleInsuranceBuyer=300"})
                  .status,
              kCliDone);
    run = s.cli(
        {"set", s.path("t.net"), "titleInsuranceBuyer=none", "-o", s.path("u.net"), "--diff"});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    EXPECT_EQ(run.out,
              "titleInsuranceSeller: 400 -> 0\n"
              "titleInsuranceBuyer: 300 -> 0\n"
              "totalSellersCost: 400 -> 0\n"
              "totalBuyersCost: 300 -> 0\n"
              "sellersNetProceeds: 199600 -> 200000\n"
              "buyersCostAtClosing: 40300 -> 40000\n"
              "titlePaidBy: \"S\" -> \"N/A\"\n"
              "titleModeSeller: 2 -> 0\n"
              "titleModeBuyer: 2 -> 0\n");
    // Without --diff nothing is printed; an existing -o file only with --force.
    run = s.cli({"set", s.path("t.net"), "buyerName=PAT", "-o", s.path("u.net")});
    EXPECT_EQ(run.status, kCliBadFile);
    run = s.cli({"set", s.path("t.net"), "buyerName=PAT", "-o", s.path("u.net"), "--force"});
    EXPECT_EQ(run.status, kCliDone) << run.err;
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace closewrite
