/*
 * Accepts a typed text as a number only when the whole of it fits a small grammar, checked
 * character by character; parseNumber converts it after that.
 */
#include "base/typed_number.hpp"

#include <cctype>

#include "base/failure.hpp"
#include "base/number_text.hpp"

namespace closewrite {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool isNumberText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return true;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    // Counted over both sides of the point, so "5." and ".5" pass while "." and "+" fail.
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (std::toupper(static_cast<unsigned char>(text[i])) == 'E' ||
                            std::toupper(static_cast<unsigned char>(text[i])) == 'D')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++expDigits;
        // An exponent letter needs a digit after it: "1D3" passes, "1E+" does not.
        if (expDigits == 0) return false;
    }
    // Anything left over, as in "12 34", refuses the text.
    return i == text.size();
}

std::optional<float> parseWholeNumber(std::string_view text) {
    if (!isNumberText(text)) return std::nullopt;
    try {
        return parseNumber(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace closewrite
