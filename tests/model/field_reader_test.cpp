/*
 * Feeds byte strings held in memory to FieldReader and checks which fields come out, on which line
 * each one lies and where the data end. The table of splits goes through readAll, which loops on
 * atEnd() and gathers line and text. Other tests drive the reader themselves, to read numbers, go
 * on past the end or mix both kinds of read. Failures are told apart by kind: overflow for a
 * number out of range, other for a read past the end.
 */
#include "model/field_reader.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.hpp"

namespace closewrite {
namespace {

using Fields = std::vector<std::pair<int, std::string>>;  // line, text

Fields readAll(const std::string& bytes) {
    FieldReader reader(bytes);
    Fields fields;
    while (!reader.atEnd()) {
        // The line is asked for before the read, because the reader may stand on the next line
        // once a line's last field is taken. As two arguments of one call, their order would not
        // be fixed.
        const int line = reader.line();
        fields.emplace_back(line, reader.readText());
    }
    return fields;
}

struct SplitCase {
    const char* what;
    std::string bytes;
    Fields expected;
};

TEST(FieldReader, SplitsFieldsAndLines) {
    // Spaces around a field go, those inside quotes stay, and a quote opens a quoted field only
    // where the field begins. A comma promises one more field, a line end does not: "1," gives "1"
    // and an empty field, "1" with CR LF just "1". Ctrl-Z ends the data only at the start of a
    // line. The last row needs its length of 9, as the zero byte would otherwise end the string.
    const SplitCase cases[] = {
        {"a written line", "1,2.5,\"SMITH\"\r\n", {{1, "1"}, {1, "2.5"}, {1, "SMITH"}}},
        {"spaces", "  3 ,  \"  A B \"  , x y  \r\n", {{1, "3"}, {1, "  A B "}, {1, "x y"}}},
        {"comma in quotes", "\"a,b\",c\r\n", {{1, "a,b"}, {1, "c"}}},
        {"text after the quote", "\"abc\"junk,next\r\n", {{1, "abc"}, {1, "next"}}},
        {"quote inside unquoted", "ab\"c,d\r\n", {{1, "ab\"c"}, {1, "d"}}},
        {"empty quotes", "\"\",\"\"\r\n", {{1, ""}, {1, ""}}},
        {"unclosed quote stops at the line end",
         "\"unclosed,text\r\n2\r\n",
         {{1, "unclosed,text"}, {2, "2"}}},
        {"unclosed empty quote", "\"\r\n5", {{1, ""}, {2, "5"}}},
        {"every line end", "1\n2\r3\r\n4", {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}},
        {"LF CR is two line ends", "1\n\r2", {{1, "1"}, {2, ""}, {3, "2"}}},
        {"blank lines", "\n\r\n", {{1, ""}, {2, ""}}},
        {"blank line after a line", "1\r\n\r\n", {{1, "1"}, {2, ""}}},
        {"fewer fields on a line",
         "1,2\r\n3,4,5\r\n",
         {{1, "1"}, {1, "2"}, {2, "3"}, {2, "4"}, {2, "5"}}},
        {"comma at the very end", "1,", {{1, "1"}, {1, ""}}},
        {"only commas", ",,", {{1, ""}, {1, ""}, {1, ""}}},
        {"comma before the line end", "1,\r\n2", {{1, "1"}, {1, ""}, {2, "2"}}},
        {"no line end", "x   ", {{1, "x"}}},
        {"only spaces", "   \r\n", {{1, ""}}},
        {"tabs are text", "a\tb ,\tc", {{1, "a\tb"}, {1, "\tc"}}},
        {"empty file", "", {}},
        {"Ctrl-Z after the last line", "1,2\r\n\x1a", {{1, "1"}, {1, "2"}}},
        {"Ctrl-Z and more after it",
         "1\r\n\x1a"
         "2,3\r\n",
         {{1, "1"}}},
        {"Ctrl-Z first",
         "\x1a"
         "1,2",
         {}},
        {"Ctrl-Z inside a line", "\"A\x1a\",\x1a\r\n", {{1, "A\x1a"}, {1, "\x1a"}}},
        {"any bytes",
         std::string("\"\0\xff\",\xff\x80\r\n", 9),
         {{1, std::string("\0\xff", 2)}, {1, "\xff\x80"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readAll(c.bytes), c.expected);
    }
}

TEST(FieldReader, ReadsNumbersAsParsed) {
    // Text that is no number and an empty field both read as 0, and D marks an exponent as E does:
    // 1.5D2 is 150.
    FieldReader reader("1,-2.5,abc,\"7\",,.75,1.5D2,1.234568E+07,1E39,4\r\n");
    for (const float expected : {1.0f, -2.5f, 0.0f, 7.0f, 0.0f, 0.75f, 150.0f, 12345680.0f}) {
        EXPECT_EQ(reader.readNumber(), expected);
    }
    try {
        reader.readNumber();
        ADD_FAILURE() << "1E39 read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::overflow);
    }
    EXPECT_EQ(reader.readNumber(), 4.0f);  // the field that failed was passed
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReader, RaisesWhenReadPastTheEnd) {
    for (const std::string bytes : {"", "5", "5\r\n", "\x1a"}) {
        SCOPED_TRACE(bytes);
        FieldReader reader(bytes);
        while (!reader.atEnd()) reader.readText();
        // The second pass also shows that a failed read leaves the reader at its end.
        for (int i = 0; i < 2; ++i) {
            try {
                i == 0 ? (void)reader.readText() : (void)reader.readNumber();
                ADD_FAILURE() << "read past the end";
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.kind(), FailureKind::other);
            }
        }
    }
}

TEST(FieldReader, ReadsVeryLongLines) {
    const std::string field(1 << 20, 'x');
    EXPECT_EQ(readAll(field), (Fields{{1, field}}));
    const Fields commas = readAll(std::string(100000, ','));
    ASSERT_EQ(commas.size(), 100001U);
    EXPECT_EQ(commas.back(), (Fields::value_type{1, ""}));
}

// Random bytes, weighted towards the ones that mean something: whatever is read, the reader ends
// after a bounded number of reads and never runs past its data.
TEST(FieldReader, SurvivesRandomBytes) {
    std::mt19937 random(4711);
    const std::string special =
        ",\"\r\n \x1a"
        "0123456789.-E";
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<std::size_t> pickSpecial(0, special.size() - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> length(0, 200);
    std::bernoulli_distribution readsText(0.5);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int n = length(random); n > 0; --n) {
            bytes += kind(random) == 0 ? static_cast<char>(anyByte(random))
                                       : special[pickSpecial(random)];
        }
        int lineEnds = 0;
        for (const char c : bytes) lineEnds += c == '\r' || c == '\n';
        FieldReader reader(bytes);
        std::size_t reads = 0;
        std::size_t taken = 0;
        int lastLine = reader.line();
        while (!reader.atEnd()) {
            // n commas make n + 1 fields, so 2n + 2 leaves room, yet it stops a reader that does
            // not move on after an overflow.
            ASSERT_LE(++reads, 2 * bytes.size() + 2) << "no end in sight";
            try {
                if (readsText(random)) {
                    taken += reader.readText().size();
                } else {
                    reader.readNumber();
                }
            } catch (const Failure& failure) {
                // atEnd() was false just before, so only a number out of range may fail here.
                ASSERT_EQ(failure.kind(), FailureKind::overflow);
            }
            ASSERT_GE(reader.line(), lastLine);
            lastLine = reader.line();
        }
        ASSERT_LE(taken, bytes.size());
        ASSERT_LE(reader.line(), lineEnds + 1);
        EXPECT_THROW(reader.readText(), Failure);
    }
}

}  // namespace
}  // namespace closewrite
