#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace closewrite {

// Whether a typed code (loanType, feeFinanced) is the given upper-case code once the whole text
// is upper-cased: "y" is "Y", "y " and "yes" are not.
inline bool codeIs(const std::string& text, std::string_view code) {
    if (text.size() != code.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (static_cast<char>(std::toupper(c)) != code[i]) return false;
    }
    return true;
}

}  // namespace closewrite
