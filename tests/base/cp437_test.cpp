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

}  // namespace closewrite
