/*
 * Reads numbers from text, writes floats as text and formats dates. parseNumber gathers
 * significant digits and a power of ten by hand, then leaves the rounding to std::from_chars;
 * parseTypedNumber strips the text with filterChars first. numberText goes the other way, taking
 * seven digits from scaledDigits, rounding them and choosing between plain and exponent form.
 * Apart from local time in dateText, no state outside the arguments is used.
 */
#include "base/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>

#include "base/decimal_digits.hpp"
#include "base/failure.hpp"

namespace closewrite {

namespace {

// Unlike std::isdigit, this takes any char, including the negative values that bytes above 127 may
// have.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// More digits than any float needs for its rounding; the digits past these only matter as
// "something non-zero follows", which one sticky digit keeps.
constexpr std::size_t kMaxSignificant = 200;
// At this limit the exponent * 10 in parseNumber is at most 10^7, far from overflowing a long
// long.
constexpr long long kExponentLimit = 1000000;

// Adds with saturation, so that absurd exponents and very long digit runs cannot overflow.
long long saturatingAdd(long long a, long long b) {
    const long long sum = a + b;
    if (sum > kExponentLimit) return kExponentLimit;
    if (sum < -kExponentLimit) return -kExponentLimit;
    return sum;
}

}  // namespace

// Scans once from left to right. A second point or any other character that does not fit ends the
// digits, and what was gathered so far is the number.
float parseNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // value = significant x 10^scale
    std::string significant;
    long long scale = 0;
    bool sticky = false;
    bool point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!isDigit(c)) break;
        // Leading zeros are not stored, but those after the point still move the scale: "0.05"
        // ends as significant "5" with scale -2.
        if (significant.empty() && c == '0') {
            if (point) scale = saturatingAdd(scale, -1);
        } else if (significant.size() < kMaxSignificant) {
            significant += c;
            if (point) scale = saturatingAdd(scale, -1);
        } else {
            // Digits past the limit are dropped. Before the point each one still makes the number
            // ten times larger, so the scale grows; after the point there is nothing to adjust.
            sticky = sticky || c != '0';
            if (!point) scale = saturatingAdd(scale, 1);
        }
    }
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Without digits the exponent stays 0, so "5E" reads as 5.
        long long exponent = 0;
        for (; i < n && isDigit(text[i]); ++i) {
            exponent = saturatingAdd(exponent * 10, text[i] - '0');
        }
        scale = saturatingAdd(scale, negativeExponent ? -exponent : exponent);
    }
    // No digit other than zero was found. Returning here keeps "0E99" from being taken for an
    // overflow below, and drops the sign of "-0".
    if (significant.empty()) return 0.0f;
    // The extra 1 puts the value just above the stored digits, so what looks like an exact tie
    // between two floats rounds up as it should.
    if (sticky) {
        significant += '1';
        scale = saturatingAdd(scale, -1);
    }
    // The value lies in [10^magnitude, 10^(magnitude + 1)).
    const long long magnitude = static_cast<long long>(significant.size()) - 1 + scale;
    // These bounds only turn away the hopeless cases and leave the edges to from_chars. The
    // smallest float is about 1.4 x 10^-45, so 8 x 10^-46, with magnitude -46, still rounds up to
    // it.
    if (magnitude > 39) raiseOverflow("number too large for a single");
    if (magnitude < -46) return 0.0f;
    significant += 'e';
    significant += std::to_string(scale);
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(significant.data(), significant.data() + significant.size(), value);
    (void)end;
    // from_chars reports too large and too small with the same error, so the magnitude tells them
    // apart.
    if (error == std::errc::result_out_of_range) {
        if (magnitude > 0) raiseOverflow("number too large for a single");
        return 0.0f;
    }
    if (!std::isfinite(value)) raiseOverflow("number too large for a single");
    return negative ? -value : value;
}

std::string numberText(float value) {
    // Zero has to leave here, as log10 below has no finite result for it.
    if (std::isnan(value) || value == 0.0f) return "0";
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    const float magnitude = std::fabs(value);

    // Find the power p with 10^p <= magnitude < 10^(p+1), then the first 7 digits from there.
    int power = static_cast<int>(std::floor(std::log10(static_cast<double>(magnitude))));
    ScaledDigits seven = scaledDigits(magnitude, 6 - power);
    // The logarithm can be off by one near a power of ten. The digits are exact, so their count
    // shows the error: more than seven means the power was too low, fewer that it was too high.
    while (seven.whole.size() != 7) {
        power += seven.whole.size() > 7 ? 1 : -1;
        seven = scaledDigits(magnitude, 6 - power);
    }
    std::string digits = std::move(seven.whole);
    if (seven.halfOrMore) {
        incrementDigits(digits);
        // "9999999" rounds up to "10000000"; dropping the last zero and raising the power keeps
        // the value with seven digits.
        if (digits.size() == 8) {
            digits.pop_back();
            ++power;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // magnitude is digits x 10^e, with n + e integer digits
    const int n = static_cast<int>(digits.size());
    // For 182500 the digits are "1825" and power is 5, so e is 2 and integerDigits is 6: two zeros
    // follow the digits. For .05 they are "5", -2 and -1: one zero goes between the point and the
    // digit.
    const int e = power + 1 - n;
    const int integerDigits = n + e;
    std::string out = value < 0 ? "-" : "";
    // An e below -7 means more than seven places after the point, so the number of digits counts
    // as well as the size: .01234567 needs eight places and is written 1.234567E-02, while .01
    // stays plain.
    if (integerDigits > 7 || e < -7) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits, 1);
        }
        const int exponent = integerDigits - 1;
        out += exponent < 0 ? "E-" : "E+";
        const std::string exponentDigits = std::to_string(std::abs(exponent));
        if (exponentDigits.size() < 2) out += '0';
        out += exponentDigits;
    } else if (integerDigits >= 1) {
        if (e >= 0) {
            out += digits;
            out.append(static_cast<std::size_t>(e), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(integerDigits));
            out += '.';
            out.append(digits, static_cast<std::size_t>(integerDigits));
        }
    } else {
        out += '.';
        out.append(static_cast<std::size_t>(-integerDigits), '0');
        out += digits;
    }
    return out;
}

std::string filterChars(std::string_view text, std::string_view allowed) {
    // Indexed by unsigned char, since a byte above 127 could otherwise give a negative index.
    std::array<bool, 256> keep{};
    for (const char c : allowed) keep[static_cast<unsigned char>(c)] = true;
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (keep[static_cast<unsigned char>(c)]) out += c;
    }
    return out;
}

// The filter also removes exponent letters, plus signs and spaces, so "1E5" becomes "15" and reads
// as 15. A minus sign after the first digit is kept but ends the number.
float parseTypedNumber(std::string_view text) {
    return parseNumber(filterChars(text, kAmountChars));
}

std::string dateText() {
    return dateText(std::chrono::system_clock::now());
}

std::string dateText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // localtime_r fills the caller's own struct, not one shared by the whole process.
    localtime_r(&seconds, &local);
    std::array<char, 32> buffer{};
    // tm_mon counts from 0 and tm_year from 1900: 2, 7 and 124 give "03-07-2024".
    std::snprintf(buffer.data(), buffer.size(), "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    return buffer.data();
}

}  // namespace closewrite
