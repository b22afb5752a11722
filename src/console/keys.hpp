#pragma once

#include <iosfwd>

namespace closewrite {

// A key as the keyboard reports it: a character, or, for a key without a character (cursor and
// function keys), the key's PC scan code.
struct Key {
    char ch = 0;             // 0 for a key without a character
    unsigned char scan = 0;  // the scan code of a key without a character; 0 otherwise

    static constexpr Key character(char c) { return Key{c, 0}; }
    static constexpr Key extended(unsigned char scanCode) { return Key{'\0', scanCode}; }

    constexpr bool isExtended() const { return ch == '\0'; }
    constexpr bool isExtended(unsigned char scanCode) const {
        return isExtended() && scan == scanCode;
    }
    // Whether this is the key of the character c.
    constexpr bool is(char c) const { return !isExtended() && ch == c; }

    friend constexpr bool operator==(const Key&, const Key&) = default;
};

// 'a' for a printable character, "character 13" for any other, "scan 72" for a key without a
// character.
std::ostream& operator<<(std::ostream& out, const Key& k);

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
}  // namespace key

}  // namespace closewrite
