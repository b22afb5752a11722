#pragma once

#include <string>
#include <string_view>

namespace closewrite {

// A key as the keyboard reports it: one character for an ordinary key, or, for a key without a
// character (cursor and function keys), the character 0 followed by the key's PC scan code.
using Key = std::string;

namespace key {
constexpr char backspace = 8;
constexpr char tab = 9;
constexpr char enter = 13;
constexpr char esc = 27;

namespace scan {
constexpr unsigned char f1 = 59;  // F1 to F10 are 59 to 68
constexpr unsigned char home = 71;
constexpr unsigned char up = 72;
constexpr unsigned char pageUp = 73;
constexpr unsigned char left = 75;
constexpr unsigned char right = 77;
constexpr unsigned char end = 79;
constexpr unsigned char down = 80;
constexpr unsigned char pageDown = 81;
constexpr unsigned char insert = 82;
constexpr unsigned char del = 83;
}  // namespace scan

inline Key extended(unsigned char scanCode) {
    return Key{'\0', static_cast<char>(scanCode)};
}
inline bool isExtended(std::string_view k) {
    return k.size() == 2 && k[0] == '\0';
}
inline bool isExtended(std::string_view k, unsigned char scanCode) {
    return isExtended(k) && static_cast<unsigned char>(k[1]) == scanCode;
}
}  // namespace key

}  // namespace closewrite
