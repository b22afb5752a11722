#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "files/net_sheet_checks.hpp"
#include "model/net_sheet_format.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace closewrite {
namespace {

using testing::filledWorksheet;
using testing::fixtureLine;
using testing::holdsFixtureLines;
using testing::kFixtureFile;
using testing::kFixtureNumbers;
using testing::kFixtureTexts;
using W = Worksheet;

std::vector<NetSheetFault> faultsOnLines(int from, int to, FailureKind kind = FailureKind::other) {
    std::vector<NetSheetFault> faults;
    for (int line = from; line <= to; ++line) faults.push_back({line, kind});
    return faults;
}

std::vector<std::string> fixtureLines() {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < kFixtureFile.size();) {
        const std::size_t end = kFixtureFile.find("\r\n", start);
        lines.push_back(kFixtureFile.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The fixture with one line replaced.
std::string fixtureWithLine(int number, const std::string& replacement) {
    std::string text;
    int n = 0;
    for (const std::string& line : fixtureLines())
        text += (++n == number ? replacement : line) + "\r\n";
    return text;
}

TEST(NetSheetDamage, FileCutAtEveryLineKeepsWhatItHolds) {
    const std::vector<std::string> lines = fixtureLines();
    ASSERT_EQ(lines.size(), 17u);
    std::string text;
    for (int kept = 0; kept <= 17; ++kept) {
        Worksheet w = filledWorksheet();
        EXPECT_EQ(readNetSheetText(text, w), faultsOnLines(kept + 1, 17)) << kept;
        EXPECT_TRUE(holdsFixtureLines(w, 1, kept)) << kept;
        if (kept < 17) text += lines[kept] + "\r\n";
    }
}

// Cut anywhere, even inside a field: every line before the one cut is read whole, the lines
// after it are reported, and nothing breaks.
TEST(NetSheetDamage, FileCutAtEveryByte) {
    for (std::size_t size = 0; size < kFixtureFile.size(); ++size) {
        const std::string cut = kFixtureFile.substr(0, size);
        const int cutLine = 1 + static_cast<int>(std::count(cut.begin(), cut.end(), '\n'));
        Worksheet w = filledWorksheet();
        const std::vector<NetSheetFault> faults = readNetSheetText(cut, w);
        // The cut line is reported unless the cut fell in or after its last field.
        const int firstFault = faults.empty() ? 18 : faults.front().line;
        EXPECT_TRUE(firstFault == cutLine || firstFault == cutLine + 1) << size;
        EXPECT_EQ(faults, faultsOnLines(firstFault, 17)) << size;
        EXPECT_TRUE(holdsFixtureLines(w, 1, cutLine - 1, {cutLine})) << size;
    }
}

// The fields are taken in sequence across line ends: a short line moves the fields after it
// forward, and the file then runs short at its end, where the fields it lacks keep their values.
TEST(NetSheetDamage, ShortLineMovesTheLaterFieldsForward) {
    Worksheet w = filledWorksheet();
    EXPECT_EQ(readNetSheetText(fixtureWithLine(17, "182,183"), w), faultsOnLines(17, 17));
    EXPECT_TRUE(holdsFixtureLines(w, 1, 16, {17}));
    EXPECT_EQ(w.creditTaxes, 182);
    EXPECT_EQ(w.totalMonthlyPayment, 183);
    EXPECT_EQ(w.creditInterest, -1);
    EXPECT_EQ(w.intangibleTaxRateBuyer, -1);

    Worksheet v = filledWorksheet();
    EXPECT_EQ(readNetSheetText(fixtureWithLine(1, "1,2,3,4,5"), v), faultsOnLines(17, 17));
    EXPECT_EQ(v.pmiMipVaSeller, 5);
    EXPECT_EQ(v.otherCost2Seller, 12);     // place 6 takes the first field of line 2
    EXPECT_EQ(v.documentPrepSeller, 191);  // place 185 takes place 191
    EXPECT_EQ(v.totalMonthlyPayment, 189);
    EXPECT_EQ(v.intangibleTaxRateBuyer, -1);  // places 194 to 199 are not in the file

    Worksheet e = filledWorksheet();
    readNetSheetText(fixtureWithLine(1, ""), e);
    EXPECT_EQ(e.earnestMoney, 0);  // an empty line holds one empty field
}

// A file of another program that puts the same fields on other lines opens whole.
TEST(NetSheetDamage, AnyLineBreaksBetweenTheFieldsReadWhole) {
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
            text.replace(at, from.size(), to);
        return text;
    };
    const std::string oneLine =
        replaced(kFixtureFile.substr(0, kFixtureFile.size() - 2), "\r\n", ",");
    for (const std::string& text : {oneLine + "\r\n", oneLine, replaced(oneLine, ",", "\r\n"),
                                    replaced(oneLine, ",", "\n"), "\xEF\xBB\xBF" + kFixtureFile}) {
        Worksheet w = filledWorksheet();
        EXPECT_TRUE(readNetSheetText(text, w).empty()) << text.substr(0, 40);
        EXPECT_TRUE(holdsFixtureLines(w, 1, 17)) << text.substr(0, 40);
    }
    // All on one line and cut after field 150: the lines it does not fill are reported.
    std::size_t at = 0;
    for (int field = 0; field < 150; ++field) at = oneLine.find(',', at) + 1;
    Worksheet w = filledWorksheet();
    EXPECT_EQ(readNetSheetText(oneLine.substr(0, at - 1), w), faultsOnLines(15, 17));
    EXPECT_EQ(w.legalOtherSeller, 150);
    EXPECT_EQ(w.legalOtherBuyer, -1);
    EXPECT_TRUE(holdsFixtureLines(w, 1, 14, {15}));
}

TEST(NetSheetDamage, FieldsOfTheWrongKind) {
    struct Case {
        std::string line1Field1;  // earnestMoney, a number
        float earnestMoney;
        std::string line7Field3;  // sellerName, a text
        std::string sellerName;
    };
    for (const Case& c : {
             Case{"\"abc\"", 0, "123", "123"},
             Case{"12abc", 12, "  Smith  ", "Smith"},
             Case{"\"7.5\"", 7.5f, "-4.5E+02", "-4.5E+02"},
             Case{"--3", 0, "\"Lee\" tail", "Lee"},
             Case{"1.2.3", 1.2f, "\"\"", ""},
             Case{"", 0, "", ""},
         }) {
        std::string text = fixtureWithLine(1, c.line1Field1 + ",2,3,4,5,6,7,8,9,10,11");
        text = text.substr(0, text.find("59,60,")) + "59,60," + c.line7Field3 +
               text.substr(text.find(",\"T62\""));
        Worksheet w = filledWorksheet();
        EXPECT_TRUE(readNetSheetText(text, w).empty()) << c.line1Field1;
        EXPECT_EQ(w.earnestMoney, c.earnestMoney) << c.line1Field1;
        EXPECT_EQ(w.sellerName, c.sellerName) << c.line7Field3;
        EXPECT_EQ(w.buyerName, "T62");
        EXPECT_TRUE(holdsFixtureLines(w, 1, 17, {1, 7}));
    }
}

TEST(NetSheetDamage, NumberTooLargeForAFloatKeepsItsFieldAndTheRestOfTheLine) {
    Worksheet w = filledWorksheet();
    const auto faults =
        readNetSheetText(fixtureWithLine(2, "12,13,1E+39,15,16,17,18,19,20,-9E99,22"), w);
    EXPECT_EQ(faults, faultsOnLines(2, 2, FailureKind::overflow));
    EXPECT_EQ(w.inspectionsSeller, -1);
    EXPECT_EQ(w.brokerageSeller, -1);
    EXPECT_EQ(w.mipEscrowSeller, 15);
    EXPECT_EQ(w.warrantyBuyer, 22);
    EXPECT_TRUE(holdsFixtureLines(w, 1, 17, {2}));
}

TEST(NetSheetDamage, NothingPastTheSeventeenthLineIsRead) {
    Worksheet w = filledWorksheet();
    EXPECT_TRUE(readNetSheetText(kFixtureFile + "9,9,9\r\n" + kFixtureFile, w).empty());
    EXPECT_TRUE(holdsFixtureLines(w, 1, 17));
    // A line 17 that runs on is cut at its 18 fields.
    Worksheet v = filledWorksheet();
    readNetSheetText(fixtureWithLine(17, fixtureLines()[16] + ",200,201"), v);
    EXPECT_TRUE(holdsFixtureLines(v, 1, 17));
}

TEST(NetSheetDamage, OtherLineEndsAndTheEndOfFileMark) {
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
            text.replace(at, from.size(), to);
        return text;
    };
    for (const std::string& text :
         {replaced(kFixtureFile, "\r\n", "\n"), replaced(kFixtureFile, "\r\n", "\r"),
          kFixtureFile + "\x1A"
                         "garbage"}) {
        Worksheet w = filledWorksheet();
        EXPECT_TRUE(readNetSheetText(text, w).empty());
        EXPECT_TRUE(holdsFixtureLines(w, 1, 17));
    }
    // An unclosed quote ends at its line end.
    Worksheet v = filledWorksheet();
    EXPECT_TRUE(readNetSheetText(fixtureWithLine(7,
                                                 "59,60,\"T61\",\"T62\",\"T63\",\"T64\","
                                                 "\"T65\",\"T66\",\"T67\",\"T68"),
                                 v)
                    .empty());
    EXPECT_TRUE(holdsFixtureLines(v, 1, 17));
    // The mark at the start of a line ends the data there.
    Worksheet w = filledWorksheet();
    EXPECT_EQ(readNetSheetText(fixtureWithLine(5,
                                               "\x1A"
                                               "41"),
                               w),
              faultsOnLines(5, 17));
    EXPECT_TRUE(holdsFixtureLines(w, 1, 4));
}

TEST(NetSheetDamage, BytesOfEveryValueAreText) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        if (b != '"' && b != ',' && b != '\r' && b != '\n') bytes += static_cast<char>(b);
    }
    Worksheet w = filledWorksheet();
    const std::string text = fixtureWithLine(7, "59,60,\"" + bytes +
                                                    "\",\"T62\",\"T63\",\"T64\",\"T65\",\"T66\","
                                                    "\"T67\",\"T68\"");
    EXPECT_TRUE(readNetSheetText(text, w).empty());
    EXPECT_EQ(w.sellerName, bytes);
    EXPECT_TRUE(holdsFixtureLines(w, 1, 17, {7}));

    // Every byte value in every place of a numeric line.
    for (int b = 0; b < 256; ++b) {
        Worksheet v = filledWorksheet();
        const std::string line = std::string(1, static_cast<char>(b)) + ",2,3,4,5,6,7,8,9,10,11";
        const auto faults = readNetSheetText(fixtureWithLine(1, line), v);
        // A line end or a comma adds an empty field before the others, which all move back by one;
        // the end-of-file mark ends the data; a quote swallows the rest of the line, so that the
        // file runs ten fields short at its end.
        const bool splits = b == '\r' || b == '\n' || b == ',';
        EXPECT_EQ(v.intangibleTaxRateBuyer, b == 26 || b == '"' ? -1 : splits ? 198 : 199) << b;
        EXPECT_EQ(faults.size(), b == 26 ? 17u : b == '"' ? 1u : 0u) << b;
    }
}

// Random damage of a good file and random bytes: the reader takes them all, reports only lines
// 1 to 17 in order, and never touches what the file does not hold.
TEST(NetSheetDamage, RandomDamageNeverBreaksTheReader) {
    std::mt19937 random(20240611);
    const std::string alphabet = "0123456789.,-+E\"\r\n \x1A";
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text = kFixtureFile;
        if (round % 10 == 0) {
            text.assign(pick(2000), '\0');
            for (char& c : text) c = static_cast<char>(pick(255));
        }
        const std::size_t edits = 1 + pick(20);
        for (std::size_t e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = pick(text.size() - 1);
            switch (pick(3)) {
                case 0:
                    text[at] = static_cast<char>(pick(255));
                    break;
                case 1:
                    text.erase(at, pick(40));
                    break;
                case 2:
                    text.insert(at, 1, alphabet[pick(alphabet.size() - 1)]);
                    break;
                default:
                    text.insert(at, text.substr(pick(text.size() - 1), pick(60)));
                    break;
            }
        }
        Worksheet w = filledWorksheet();
        const std::vector<NetSheetFault> faults = readNetSheetText(text, w);
        int previous = 0;
        for (const NetSheetFault& fault : faults) {
            ASSERT_GT(fault.line, previous) << round;
            ASSERT_LE(fault.line, 17) << round;
            previous = fault.line;
        }
        ASSERT_EQ(w.spareTexts[33], "old") << round;
        ASSERT_EQ(w.fhaLtvLabel, "old") << round;
        ASSERT_EQ(w.monthlyPrincipal, -1) << round;
        ASSERT_EQ(w.fhaAppraisalLimit, -1) << round;
    }
}

}  // namespace
}  // namespace closewrite
