#include "base/picture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace closewrite {
namespace {

struct NumberCase {
    const char* picture;
    float value;
    const char* expected;
};

TEST(Picture, FillsNumericFields) {
    const NumberCase cases[] = {
        // three spaces, then the value with exactly two decimals
        {"######.##", 234.5f, "   234.50"},
        {"######.##", -12.5f, "   -12.50"},
        // halves away from zero
        {"######.##", 0.125f, "     0.13"},
        {"######.##", -0.125f, "    -0.13"},
        {"######.##", 0.375f, "     0.38"},
        {"##.#", 12.25f, "12.3"},
        {"#", 0.5f, "1"},
        {"#", 1.5f, "2"},
        {"#", 2.5f, "3"},
        {"##", -2.5f, "-3"},
        {"#", 0.4f, "0"},
        {"#", 0.49999997f, "0"},
        // ties in the decimal text that the float does not hold: its exact value decides
        {"#.##", 2.675f, "2.67"},   // 2.67499995...
        {"#.##", 1.005f, "1.00"},   // 1.00499999...
        {"#.##", 0.285f, "0.28"},   // 0.28499999...
        {"#.##", 0.145f, "0.14"},   // 0.14499999...
        {"##.#", 12.35f, "12.4"},   // 12.35000038...
        {"##.#", 12.45f, "12.4"},   // 12.44999980...
        {".###", 0.0005f, ".001"},  // 0.00050000002...
        {"#.###", 3.14159f, "3.142"},
        // zeros, and a value rounded to zero shows no sign
        {"######.##", 0.0f, "     0.00"},
        {"######.##", -0.0f, "     0.00"},
        {"######.##", -0.004f, "     0.00"},
        {"##", -0.4f, " 0"},
        {"#.##", std::numeric_limits<float>::denorm_min(), "0.00"},
        // a field that starts with the point has no zero before it
        {".###", 0.25f, ".250"},
        {".###", 0.0f, ".000"},
        {"#.##", 0.5f, "0.50"},
        {".##", 0.999f, "%1.00"},
        {".###", 1.25f, "%1.250"},
        {".###", -0.25f, "%-.250"},
        // the sign takes a position; too long a result prints "%" and all of it
        {"##", -9.0f, "-9"},
        {"##", -10.0f, "%-10"},
        {"##", 99.4f, "99"},
        {"##", 99.5f, "%100"},
        {"##", 100.0f, "%100"},
        {"#", 9.5f, "%10"},
        {"##.##", 99.995f, "%100.00"},  // 99.99500274...
        {"########.##", 12345678.0f, "12345678.00"},
        {"########.##", 30000000.0f, "30000000.00"},
        {"########.##", 1e10f, "%10000000000.00"},
        {"#", 1e20f, "%100000002004087734272"},
        {"#", std::numeric_limits<float>::max(), "%340282346638528859811704183484516925440"},
        // more decimals than a double can work exactly
        {"#.#############", 0.1f, "0.1000000014901"},
        {"#.####################", 0.1f, "0.10000000149011611938"},
        // the fields inside literal text
        {"$######.##", 1234.5f, "$  1234.50"},
        {"$ ##.##", 5.0f, "$  5.00"},
        {"- ######.##", 12.5f, "-     12.50"},
        {"+ ######.##", 12.5f, "+     12.50"},
        {"%#######.##", 5.0f, "%      5.00"},
        {")#####.##", 1.5f, ")    1.50"},
        {"#####.##)", 1.5f, "    1.50)"},
        {"=######.##", 7.0f, "=     7.00"},
        {"##.## X", 1234.5f, "%1234.50 X"},  // the text after the field moves right
        {"x      .###", 0.5f, "x      .500"},
        {"##.", 12.0f, "12."},  // a point with no "#" after it is literal
        {"Pri. $####.##", 12.0f, "Pri. $  12.00"},
        {"#", std::numeric_limits<float>::infinity(), "%INF"},
        {"##", -std::numeric_limits<float>::infinity(), "%-INF"},
        {"#", std::numeric_limits<float>::quiet_NaN(), "%NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " with " + std::to_string(c.value));
        EXPECT_EQ(formatPicture(c.picture, {c.value}), c.expected);
    }
}

struct TextCase {
    const char* picture;
    const char* text;
    const char* expected;
};

TEST(Picture, FillsTextFields) {
    const TextCase cases[] = {
        // 14 wide: the first 14 characters of a 20-character name
        {"\\            \\", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMN"},
        {"\\            \\", "AB", "AB            "},
        {"\\            \\", "", "              "},
        {"[\\\\]", "XYZ", "[XY]"},
        {"[\\ \\]", "", "[   ]"},
        {"Name: &!", "Smith Jones", "Name: Smith Jones!"},
        {"<&>", "", "<>"},
        {"\\ x", "unused", "\\ x"},  // an unclosed backslash is literal and takes no value
        {"Is \\    \\ ok", "Yes", "Is Yes    ok"},
        {"&", "\xb0\xdb\x10\xff", "\xb0\xdb\x10\xff"},  // CP437 bytes pass unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(formatPicture(c.picture, {c.text}), c.expected);
    }
}

TEST(Picture, PrintsEscapesAndLiterals) {
    const std::pair<const char*, const char*> cases[] = {
        {"__ BUYER __ SELLER", "_ BUYER _ SELLER"},
        {"_#_&_\\_.", "#&\\."},
        {"50_%", "50%"},
        {"ends with _", "ends with _"},
        {"+    500.00", "+    500.00"},
        {"$, (=) x %", "$, (=) x %"},
        {"Rate .5", "Rate .5"},
        {"", ""},
    };
    for (const auto& [picture, expected] : cases) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(formatPicture(picture), expected);
    }
}

TEST(Picture, FillsFieldsInOrder) {
    EXPECT_EQ(formatPicture("Monthly Payment(Pri. $####.##  Int. $####.##)", {100.5f, 20.25f}),
              "Monthly Payment(Pri. $ 100.50  Int. $  20.25)");
    EXPECT_EQ(formatPicture("\\  \\ ##", {"ABCDEF", 7}), "ABCD  7");
    EXPECT_EQ(formatPicture("#.#.#", {1.25f, 3}), "1.3%3.0");  // a second point starts a field
    EXPECT_EQ(formatPicture("FINANCING FOR ## YEARS @ ##.## % INTEREST ", {30, 6.5}),
              "FINANCING FOR 30 YEARS @  6.50 % INTEREST ");
    // the report line with the agent's name: 16 blanks, "_ BUYER _ SELLER", 28 blanks, 33 wide
    const std::string picture = std::string(16, ' ') + "__ BUYER __ SELLER" + std::string(28, ' ') +
                                "\\" + std::string(31, ' ') + "\\";
    EXPECT_EQ(formatPicture(picture, {"JANE Q AGENT"}), std::string(16, ' ') + "_ BUYER _ SELLER" +
                                                            std::string(28, ' ') + "JANE Q AGENT" +
                                                            std::string(21, ' '));
}

TEST(Picture, StopsAtTheFirstFieldWithoutAValue) {
    EXPECT_EQ(formatPicture("A ## B ## C", {1}), "A  1 B ");
    EXPECT_EQ(formatPicture("A ## B"), "A ");
    EXPECT_EQ(formatPicture("Total: &"), "Total: ");
}

TEST(Picture, StartsAgainWhenValuesRemain) {
    EXPECT_EQ(formatPicture("## ", {1, 2, 3}), " 1  2  3 ");
    EXPECT_EQ(formatPicture("[#,#]", {1, 2, 3}), "[1,2][3,");
    EXPECT_EQ(formatPicture("TOTAL", {5}), "TOTAL");  // no field: printed once
}

TEST(Picture, ConvertsAValueOfTheOtherKind) {
    EXPECT_EQ(formatPicture("###.#", {"12.25"}), " 12.3");
    EXPECT_EQ(formatPicture("###", {"abc"}), "  0");
    EXPECT_EQ(formatPicture("[&]", {0.75f}), "[.75]");
    EXPECT_EQ(formatPicture("[\\    \\]", {15000000.0f}), "[1.5E+0]");
}

TEST(Picture, TakesNumbersOfEveryArithmeticType) {
    EXPECT_EQ(formatPicture("#.## #.## #.##", {1, 2.5, 0.25f}), "1.00 2.50 0.25");
    const std::string name = "ab";
    const std::vector<PictureValue> values = {name, 3};
    EXPECT_EQ(formatPicture("& #", values), "ab 3");
}

// Every value that is not a tie in its exact decimal value must round as the C library's exact
// conversion rounds it (which breaks ties to even, so ties are left to the tables above).
TEST(Picture, AgreesWithExactConversionOffTies) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> exponent(-30, 40);
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> decimalsPick(0, 14);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const float value = std::ldexp(mantissa(random), exponent(random));
        const int decimals = decimalsPick(random);
        std::vector<char> exact(400);
        std::snprintf(exact.data(), exact.size(), "%.200f", static_cast<double>(value));
        const std::string exactText = exact.data();
        const std::string dropped = exactText.substr(exactText.find('.') + 1 + decimals);
        if (dropped.find_first_not_of('0', 1) == std::string::npos && dropped[0] == '5') continue;
        std::vector<char> rounded(400);
        std::snprintf(rounded.data(), rounded.size(), "%.*f", decimals, static_cast<double>(value));
        std::string expected = rounded.data();
        if (expected[0] == '-' && expected.find_first_of("123456789") == std::string::npos) {
            expected.erase(0, 1);
        }
        std::string picture(40, '#');
        if (decimals > 0) picture += "." + std::string(static_cast<std::size_t>(decimals), '#');
        std::string shown = formatPicture(picture, {value});
        shown.erase(0, shown.find_first_not_of(' '));
        ASSERT_EQ(shown, expected) << exactText << " to " << decimals;
        ++compared;
    }
    EXPECT_GT(compared, 19000);
}

TEST(Picture, SurvivesAnyPicture) {
    std::mt19937 random(7);
    const std::string alphabet = "#.\\ &_$%+-x9";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 30);
    for (int i = 0; i < 5000; ++i) {
        std::string picture;
        for (int n = length(random); n > 0; --n) picture += alphabet[pick(random)];
        const std::string out = formatPicture(picture, {-1.5f, "text", 12345.678f, ""});
        EXPECT_LE(out.size(), 4 * (picture.size() + 16));
    }
}

}  // namespace
}  // namespace closewrite
