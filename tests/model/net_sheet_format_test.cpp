/*
 * Checks the writer netSheetText and the reader readNetSheetText against fixed bytes and against
 * each other. One test pins the exact text, one reads a prepared file, and two send worksheets out
 * and back. The file is 17 lines of comma-separated values without field names, so a value is
 * known by its position alone and a field moved on one side only lands in the wrong place. Numbers
 * keep seven significant digits, so a round trip is compared with rounded values. An empty result
 * from the reader counts here as a complete read.
 */
#include "model/net_sheet_format.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number_text.hpp"
#include "files/net_sheet_checks.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace closewrite {
namespace {

using testing::filledWorksheet;
using testing::holdsFixtureLines;
using testing::kFixtureFile;
using testing::kFixtureNumbers;
using testing::kFixtureTexts;
using W = Worksheet;

// The values exercise the number forms: 123456.78 is rounded to 123456.8, 15000000 has too many
// places and becomes 1.5E+07, and 0.75 loses its leading zero. Texts stand in quotes, which keeps
// the comma in "Smith, John" and the blanks before "Lee".
TEST(NetSheetFormat, WritesTheLayoutByteForByte) {
    Worksheet w;
    w.earnestMoney = 123456.78f;
    w.warrantySeller = 1234567.5f;
    w.recordingSeller = 15000000;
    w.creditReportSeller = 12345678;
    w.pmiMipVaSeller = 0.75f;
    w.taxEscrowSeller = -3.25f;
    w.otherEscrowSeller = -0.5f;
    w.transferFeeSeller = -1234567.5f;
    w.hazardEscrowSeller = 250;
    w.titleInsuranceSeller = 0.0001f;
    w.salePrice = 250000;
    w.downPayment = 25000;
    w.loanAmount = 225000;
    w.brokeragePercentSeller = 6;
    w.discountPointsBuyer = 1.5f;
    w.termYears = 30;
    w.sellerName = "Smith, John";
    w.buyerName = "  Lee";
    w.spareTexts[0] = "carried";
    w.otherCost1Name = "Caf\x82";  // CP437 e acute
    w.feeFinanced = "N";
    w.loanType = "1";
    w.interestRate = 7.25f;
    w.spareNumbers[2] = 3.5f;
    w.spareNumbers[3] = -4;
    w.spareTexts[11] = "x";
    w.conventionalMark = "X";
    w.spareTexts[33] = "lost";
    w.spareTexts[34] = "kept";
    w.titlePaidBy = "N/A";
    w.titleModeSeller = 1;
    w.titleModeBuyer = 2;
    w.legalOtherName = "Courier";
    w.underwritingBuyer = 95;
    w.spareNumbers[4] = 5;
    w.taxMonthsBuyer = 3;
    w.spareNumbers[6] = 7;
    w.deedStampRateSeller = 0.7f;

    const std::string expected =
        "123456.8,1234568,1.5E+07,1.234568E+07,.75,0,-3.25,-.5,-1234568,250,.0001\r\n"
        "0,0,0,0,0,0,0,0,0,0,0\r\n"
        "0,0,0,0,0,0,0,0,0\r\n"
        "0,0,0,0,0,0,0,0,0\r\n"
        "0,0,0,250000,25000,225000,0,0,0\r\n"
        "0,6,0,0,1.5,0,0,0,0\r\n"
        "0,30,\"Smith, John\",\"  Lee\",\"\",\"carried\",\"Caf\x82\",\"N\",\"\",\"1\"\r\n"
        "7.25,0,3.5,0,0,0,0,0,0,0,0\r\n"
        "0,-4,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"x\"\r\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"X\",\"\"\r\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"kept\"\r\n"
        "\"\",\"\",\"N/A\",\"\",1,2,\"Courier\",\"\",\"\",\"\"\r\n"
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,95,0,0\r\n"
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
        "0,0,0,0,0,0,0,0,0,0,5,0,0,3,0,0,0,0\r\n"
        "0,0,0,0,0,0,0,0,0,0,0,7,.7,0,0,0,0,0\r\n";
    EXPECT_EQ(netSheetText(w), expected);
    EXPECT_EQ(w.spareTexts[33], "lost");  // saving changes nothing

    Worksheet back;
    EXPECT_TRUE(readNetSheetText(expected, back).empty());
    // Numbers with more than seven significant digits come back changed, such as 12345678 as
    // 12345680; 15000000 is exact as 1.5E+07 and needs no correction. The text at index 33 is not
    // written, so it stays empty in the new worksheet.
    Worksheet rounded = w;
    rounded.earnestMoney = 123456.8f;
    rounded.warrantySeller = 1234568;
    rounded.creditReportSeller = 12345680;
    rounded.transferFeeSeller = -1234568;
    rounded.spareTexts[33].clear();
    for (const NumberField& n : kWorksheetNumbers) EXPECT_EQ(at(back, n), at(rounded, n));
    for (const TextField& t : kWorksheetTexts) EXPECT_EQ(at(back, t), at(rounded, t));
}

TEST(NetSheetFormat, ReadsAHandWrittenFileIntoItsFields) {
    // The layout pinned above has the same 147 numbers and 51 texts; a field added to the file
    // changes these counts.
    ASSERT_EQ(kFixtureNumbers.size(), 147u);
    ASSERT_EQ(kFixtureTexts.size(), 51u);
    // Starting from a filled worksheet tells a field the reader leaves alone from one it sets to
    // zero or empties.
    Worksheet w = filledWorksheet();
    EXPECT_TRUE(readNetSheetText(kFixtureFile, w).empty());
    EXPECT_TRUE(holdsFixtureLines(w, 1, 17));
    // The discarded text and the fields the file does not hold are left alone.
    EXPECT_EQ(w.spareTexts[33], "old");
    EXPECT_EQ(w.fhaLtvLabel, "old");
    EXPECT_EQ(w.monthlyPrincipal, -1);
    EXPECT_EQ(w.monthlyInterest, -1);
    EXPECT_EQ(w.fhaAppraisalLimit, -1);
}

TEST(NetSheetFormat, EveryFieldReadsBackToSevenDigits) {
    Worksheet w;
    float value = 0.25f;
    for (const NumberField& n : kWorksheetNumbers) {
        // From 0.25 the first field gets -0.3425 and the 147th a magnitude of about 3E+19, so
        // plain and exponent forms both occur. No value is 0, which lets the loop below take a 0
        // as a field the file lacks.
        value = -value * 1.37f;  // mixed signs and magnitudes, most with more than 7 digits
        at(w, n) = value;
    }
    int i = 0;
    for (const TextField& t : kWorksheetTexts) at(w, t) = "  text, " + std::to_string(++i);

    const std::string text = netSheetText(w);
    Worksheet back;
    EXPECT_TRUE(readNetSheetText(text, back).empty());
    int carried = 0;
    for (const NumberField& n : kWorksheetNumbers) {
        if (at(back, n) == 0) continue;  // not in the file
        EXPECT_EQ(at(back, n), parseNumber(numberText(at(w, n))));
        ++carried;
    }
    EXPECT_EQ(carried, 147);
    for (const TextField& t : kWorksheetTexts) {
        // The names count from one: spareText34 is spareTexts[33].
        const bool kept = !(t == "spareText34") && !(t == "fhaLtvLabel");
        EXPECT_EQ(at(back, t), kept ? at(w, t) : "");
    }
    EXPECT_EQ(back.monthlyPrincipal, 0);
    // What was read is written again unchanged.
    EXPECT_EQ(netSheetText(back), text);
}

// The format has no escape: a double quote is stored as an apostrophe and a line end as a blank,
// and the file still reads as 17 lines with every other field in its place.
TEST(NetSheetFormat, TextsTheFormatCannotHoldAreStoredReadably) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    // The third text would close its own quotes and add fields if its double quotes were written
    // as typed. Carriage return and line feed become one blank each, hence two in "a  b". The byte
    // 0x1A, the DOS end-of-file mark, must come through unchanged and not end the read.
    for (const Case& c : {Case{"Say \"Hi\"", "Say 'Hi'"}, Case{"\"", "'"},
                          Case{"\",\"x\",\"", "','x','"}, Case{"a\r\nb", "a  b"},
                          Case{"\x1A"
                               "z",
                               "\x1A"
                               "z"}}) {
        Worksheet w = filledWorksheet();
        w.buyerName = c.typed;
        w.spareTexts[0] = c.typed;
        w.spareTexts[37] = c.typed;
        const std::string text = netSheetText(w);
        EXPECT_EQ(w.buyerName, c.typed);
        Worksheet back;
        EXPECT_TRUE(readNetSheetText(text, back).empty()) << c.stored;
        EXPECT_EQ(back.buyerName, c.stored);
        EXPECT_EQ(back.spareTexts[0], c.stored);
        EXPECT_EQ(back.spareTexts[37], c.stored);
        EXPECT_EQ(back.sellerName, "old");
        EXPECT_EQ(back.propertyAddress, "old");
        EXPECT_EQ(back.intangibleTaxRateBuyer, -1);
    }
}

}  // namespace
}  // namespace closewrite
