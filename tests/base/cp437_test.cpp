#include "base/cp437.hpp"

#include <gtest/gtest.h>

namespace closewrite {

TEST(UpperCase, OnlyTheLettersAToZChangeWhateverTheLocale) {
    // 0x84 is CP437's a-umlaut and 0xE1 its sharp s; as Latin-1 they would be upper-cased.
    EXPECT_EQ(upperCase("y"), "Y");
    EXPECT_EQ(upperCase("Smith & co. 12\t{z}"), "SMITH & CO. 12\t{Z}");
    EXPECT_EQ(upperCase("m\x84\xE1ig"), "M\x84\xE1IG");
    EXPECT_EQ(upperCase(""), "");
}

// Text from a file shown on a terminal: nothing in it is a terminal's code.
TEST(PrintableText, ControlCharactersAndStrayBytesBecomeGlyphs) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"plain M\u00fcller \u25c4ENTER\u25ba", "plain M\u00fcller \u25c4ENTER\u25ba"},
        {"lines\nand\ttabs\r\n", "lines\nand\ttabs\r\n"},
        {"\x1b]0;pwned\x07title", "\u2190]0;pwned\u2022title"},
        {"\x1b[2J\x1b[31m", "\u2190[2J\u2190[31m"},
        {"lone\rreturn", "lone\u266areturn"},
        {"del\x7f", "del\u2302"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 ?31m"},
        {"stray \x9b byte", "stray \u00a2 byte"},
        {"cut \xe2\x96", "cut \u0393\u00fb"},
        {"overlong \xc0\xaf", "overlong \u2514\u00bb"},
    };
    for (const Case& c : cases) EXPECT_EQ(printableText(c.text), c.shown) << c.text;
    EXPECT_EQ(printableText(std::string("nul \0 byte", 10)), "nul   byte");
}

}  // namespace closewrite
