#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace closewrite {

// The number a typed or stored text starts with: leading spaces, an optional sign, digits with at
// most one point, an optional exponent ("E" or "D", either case, optional sign, digits). Reading
// stops at the first character that does not fit, so "12.5.3" is 12.5, "1-2" is 1 and a text
// without digits is 0. The result is the float nearest to the decimal value; a value too small
// for a float is 0. A value beyond the float range raises the overflow failure, as storing it
// would.
float parseNumber(std::string_view text);

// A number as written to the files: 7 significant digits (rounded on the exact value of the
// float, an 8th digit of 5 or more rounding up), trailing zeros dropped, no zero before the point
// (".5"), the exponent form past 7 integer digits or below 10^-7 ("1.5E+07", "1.2E-08"), "0" for
// zero and a leading "-" for negatives. An infinity is written as the largest float and a NaN as
// 0, so that whatever is written reads back.
std::string numberText(float value);

// The bytes of text that occur in allowed, in their order.
std::string filterChars(std::string_view text, std::string_view allowed);

// The characters a number typed at a screen keeps before it is parsed.
inline constexpr std::string_view kAmountChars = ".0123456789-";
// A number as typed at a screen: only the characters of kAmountChars kept, then parsed, so
// "$182,500" is 182500 and a line without digits 0. Beyond the float range it raises the
// overflow failure, as parseNumber does.
float parseTypedNumber(std::string_view text);

// Today's local date as "MM-DD-YYYY".
std::string dateText();
std::string dateText(std::chrono::system_clock::time_point when);

}  // namespace closewrite
