/*
 * Checks the conversions between numbers and text, the filter for typed characters and the date
 * text. Tables of fixed cases pin down the format and the edge cases, while two randomized tests
 * compare the writer with the C library and feed the parser arbitrary strings. The parser may end
 * in only two ways, a finite float or a Failure of kind overflow, and several tests rely on that.
 */
#include "base/number_text.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "base/failure.hpp"

namespace closewrite {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();
// The smallest positive float, a denormal of about 1.4E-45.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

// Covers the choice between plain and exponent form. 9999999 fits in seven digits and stays plain,
// while 10000000 needs eight and becomes 1E+07. On the small side .0000012 fits in seven decimals,
// but 1.5e-7 would need eight and becomes 1.5E-07. Infinities are written as the largest float,
// and NaN and negative zero as 0.
TEST(NumberText, WritesSevenSignificantDigits) {
    const std::pair<float, const char*> cases[] = {
        {0.5f, ".5"},
        {100.0f, "100"},
        {-3.25f, "-3.25"},
        {123456.78f, "123456.8"},  // 123456.78125
        {1234567.5f, "1234568"},   // an 8th digit of 5 rounds up
        {1234567.375f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {0.000000012f, "1.2E-08"},
        {10000000.0f, "1E+07"},
        {15000000.0f, "1.5E+07"},
        {16777216.0f, "1.677722E+07"},
        {19999998.0f, "2E+07"},  // the carry runs through every digit
        {9999999.0f, "9999999"},
        {7999.99951171875f, "8000"},
        {0.0001f, ".0001"},  // 0.0000999999974...: the carry makes one digit of seven nines
        {0.001f, ".001"},
        {0.1f, ".1"},
        {0.3f, ".3"},
        {1.1f, "1.1"},
        {0.75f, ".75"},
        {-0.75f, "-.75"},
        {250.0f, "250"},
        {12.75f, "12.75"},
        {1.0f, "1"},
        {1000000.0f, "1000000"},
        {0.0f, "0"},
        {-0.0f, "0"},
        // the exponent form starts below 10^-7 of the last digit, not of the value
        {1e-7f, ".0000001"},
        {0.0000012f, ".0000012"},
        {1.5e-7f, "1.5E-07"},
        {1.2e-7f, "1.2E-07"},  // 1.19999995...
        {1.234567e-7f, "1.234567E-07"},
        {9.9999998245167e-14f, "1E-13"},
        {kMax, "3.402823E+38"},
        {kTiny, "1.401298E-45"},
        {std::numeric_limits<float>::infinity(), "3.402823E+38"},
        {-std::numeric_limits<float>::infinity(), "-3.402823E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(numberText(value), expected);
    }
}

// Off ties the value written is the exact value rounded to 7 digits, as the C library rounds it,
// and reading it back gives the float nearest to that.
TEST(NumberText, AgreesWithExactConversionAndReadsBack) {
    // The fixed seed repeats the same values on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(1989);
    // Drawing raw bit patterns spreads the values over every exponent, denormals included, which
    // drawing from a numeric range would hardly do.
    std::uniform_int_distribution<std::uint32_t> bits(0, 0xFFFFFFFFU);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        float value;
        const std::uint32_t pattern = bits(random);
        std::memcpy(&value, &pattern, sizeof value);
        // Infinities and NaNs make up one pattern in 256, about 78 of the 20000; they and zero are
        // covered by the fixed cases.
        if (!std::isfinite(value) || value == 0.0f) continue;
        std::vector<char> exact(256);
        // A float has at most 112 significant decimal digits, so 150 decimals print its exact
        // value.
        std::snprintf(exact.data(), exact.size(), "%.150e", static_cast<double>(value));
        // Dropping the minus sign puts the digits at the same offsets for both signs.
        const std::string digits = std::string(exact.data()).substr(value < 0 ? 1 : 0);
        const std::string dropped = digits.substr(8, digits.find('e') - 8);  // "d.dddddd" kept
        // Skips exact ties, a 5 followed by nothing but zeros. For 1234566.5 a library that rounds
        // ties to even gives 1234566, whereas numberText rounds up.
        if (dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos) continue;
        std::vector<char> rounded(64);
        std::snprintf(rounded.data(), rounded.size(), "%.6e", static_cast<double>(value));
        const std::string text = numberText(value);
        // Compared as numbers because the spellings differ: 1.2E-08 here is 1.200000e-08 from the
        // C library.
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(rounded.data(), nullptr))
            << exact.data() << " written as " << text;
        ASSERT_EQ(parseNumber(text), std::strtof(rounded.data(), nullptr)) << text;
        ASSERT_EQ(text.find(' '), std::string::npos);
        // Searching backwards from position 0 can match only at the start, so this checks that no
        // zero is written before the point.
        ASSERT_NE(text.rfind(value < 0 ? "-0." : "0.", 0), 0U);
        ++compared;
    }
    // Guards against the test passing because the skips above left almost nothing to compare.
    EXPECT_GT(compared, 19000);
}

// The number is leading spaces, a sign, digits with one point and an exponent marked E or D;
// reading stops at the first character that does not fit. So 12.5.3 gives 12.5, and 1E+ gives 1
// because its exponent has no digits. Text with no digits in front gives 0, and a zero with a huge
// exponent stays 0 instead of overflowing.
TEST(NumberTextParse, ReadsTheNumberTheTextStartsWith) {
    const std::pair<const char*, float> cases[] = {
        {"", 0.0f},
        {"   ", 0.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {"-.", 0.0f},
        {"+", 0.0f},
        {".20", 0.2f},
        {"1-2", 1.0f},
        {"12.5.3", 12.5f},
        {"-4-", -4.0f},
        {"5-3", 5.0f},
        {"  42", 42.0f},
        {" -5", -5.0f},
        {"- 5", 0.0f},  // only leading spaces are skipped
        {"--5", 0.0f},
        {"+7", 7.0f},
        {"-0.5", -0.5f},
        {"-.25", -0.25f},
        {"1250.50", 1250.5f},
        {"007", 7.0f},
        {"0.000", 0.0f},
        {"12a3", 12.0f},
        {"$12", 0.0f},
        {"12 3", 12.0f},
        {"0.1", 0.1f},
        {"123456.8", 123456.8f},
        {"1234567.5", 1234567.5f},
        {"16777217", 16777216.0f},  // halfway: the even float
        {"16777219", 16777220.0f},
        // exponents, either letter and either case
        {"1E3", 1000.0f},
        {"1e3", 1000.0f},
        {"1D3", 1000.0f},
        {"1d-2", 0.01f},
        {"2.5E+2", 250.0f},
        {"1.5E3.7", 1500.0f},
        {"1.234568E+07", 12345680.0f},
        {"1.2E-08", 0.000000012f},
        {"1E", 1.0f},
        {"1E+", 1.0f},
        {"1E-", 1.0f},
        {"E5", 0.0f},
        {"0E999999", 0.0f},
        {"3.402823E+38", 3.402823e38f},
        {"3.4028235E38", kMax},
        {"1E-45", kTiny},
        {"1E-50", 0.0f},
        {"-1E-50", 0.0f},
        {"1E-99999999999999999999", 0.0f},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const float value = parseNumber(text);
        EXPECT_EQ(value, expected);
        if (expected == 0.0f) {
            // EXPECT_EQ takes -0 and 0 as equal, so the sign is checked separately: inputs such as
            // "-" and -1E-50 must give positive zero.
            EXPECT_FALSE(std::signbit(value));
        }
    }
}

TEST(NumberTextParse, ReadsLongDigitRunsExactly) {
    EXPECT_EQ(parseNumber("0." + std::string(300, '0') + "1"), 0.0f);
    // Digits and exponent have to be combined before the range is judged: 1 with 250 zeros is far
    // beyond a float, but E-250 brings it back to 1.
    EXPECT_EQ(parseNumber("1" + std::string(250, '0') + "E-250"), 1.0f);
    EXPECT_EQ(parseNumber("0." + std::string(250, '0') + "1E251"), 1.0f);
    // a 1 far behind the halfway point still tips it over
    EXPECT_EQ(parseNumber("16777217." + std::string(250, '0') + "1"), 16777218.0f);
    // Floats just above 16777216 are 2 apart, so 16777217 lies exactly halfway and goes to the
    // even neighbour. The long run of zeros must not change that.
    EXPECT_EQ(parseNumber("16777217." + std::string(250, '0')), 16777216.0f);
}

TEST(NumberTextParse, RaisesOverflowBeyondTheFloatRange) {
    // The cases pass the limit in different ways: 3.5E38 is just above the largest float of about
    // 3.4028E38, others have huge exponents, and the last three overflow through their digits
    // alone.
    for (const std::string& text : std::vector<std::string>{
             "1E39", "-1E39", "3.5E38", "1E99999999999999999999", std::string(40, '9'),
             "1" + std::string(39, '0'), std::string(100000, '7')}) {
        SCOPED_TRACE(text);
        try {
            parseNumber(text);
            // Reached only when parseNumber returns normally, which is the outcome this test
            // rejects.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::overflow);
        }
    }
}

TEST(NumberTextParse, SurvivesAnyText) {
    std::mt19937 random(31);
    // Limited mostly to characters that occur in numbers, so that many strings get past the first
    // character and reach the point and exponent handling.
    const std::string alphabet = "0123456789.-+eEdD $x";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 60);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // The length may be 0, so empty text is tried as well.
        for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
        try {
            EXPECT_TRUE(std::isfinite(parseNumber(text))) << text;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::overflow) << text;
        }
    }
}

TEST(NumberTextFilter, KeepsOnlyTheAllowedCharacters) {
    // The length is given because the text starts with a NUL; built from the bare literal the
    // string would be empty.
    const std::string nulAndFf("\0\xff", 2);
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"$1,250.50", ".0123456789-", "1250.50"},
        {"12a3", ".0123456789-", "123"},
        {"5-3", ".0123456789-", "5-3"},
        {"", ".0123456789-", ""},
        {"abc", "", ""},
        {"xBbySsz", "BbSs", "BbSs"},
        {std::string("a\0b\xff", 4), nulAndFf, nulAndFf},
    };
    for (const auto& [text, allowed, expected] : cases) {
        SCOPED_TRACE(text);
        // Kept characters stay in their original order, and an empty allowed set removes
        // everything.
        EXPECT_EQ(filterChars(text, allowed), expected);
    }
}

// A number typed at any screen: the allowed characters kept, then the number they start with.
TEST(NumberTextFilter, TypedNumbersKeepOnlyTheAmountCharacters) {
    // Filtering first changes the result compared with parseNumber alone: 12a3 becomes 123 instead
    // of 12, and $182,500 is read in full. The letter e is dropped too, so 1e3 is 13 and not 1000.
    const std::pair<const char*, float> cases[] = {
        {"$182,500", 182500.0f},
        {"182,500", 182500.0f},
        {"$1,250.50", 1250.5f},
        {"1,500", 1500.0f},
        {"12a3", 123.0f},
        {"5-3", 5.0f},
        {"-$75", -75.0f},
        {"1e3", 13.0f},
        {" 7 ", 7.0f},
        {"abc", 0.0f},
        {"", 0.0f},
        {"12.5.3", 12.5f},
    };
    for (const auto& [typed, value] : cases) EXPECT_EQ(parseTypedNumber(typed), value) << typed;
    // Without the dollar sign this is 1 followed by 39 zeros, so the overflow failure passes
    // through the typed-number path as well.
    EXPECT_THROW(parseTypedNumber("$1" + std::string(39, '0')), Failure);
}

// Builds a time point from a local date. Noon keeps an hour's clock change from moving it to
// another day, and tm_isdst of -1 leaves it to mktime to work out whether daylight saving applies.
// The tm fields count years from 1900 and months from 0.
std::chrono::system_clock::time_point localNoon(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(NumberTextDate, WritesMonthDayYear) {
    EXPECT_EQ(dateText(localNoon(2024, 3, 7)), "03-07-2024");
    EXPECT_EQ(dateText(localNoon(1999, 12, 31)), "12-31-1999");
    EXPECT_EQ(dateText(localNoon(2000, 2, 29)), "02-29-2000");
    // Today's date varies, so only its length and the places of the dashes are checked.
    const std::string today = dateText();
    ASSERT_EQ(today.size(), 10U);
    EXPECT_EQ(today[2], '-');
    EXPECT_EQ(today[5], '-');
}

}  // namespace
}  // namespace closewrite
