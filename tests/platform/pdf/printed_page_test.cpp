/*
 * Lays out raw printer bytes as pages of text runs and checks where each run lands. Pitch, line
 * spacing and position carry over from byte to byte: control sequences change them, printed
 * characters and line ends move the position. Positions are in inches, pitch in characters per
 * inch.
 */
#include "platform/pdf/printed_page.hpp"

#include <gtest/gtest.h>

namespace closewrite {
namespace {

// An empty line makes no run but still moves down, so the C is at 2/6 inch. Leading spaces stay in
// the text, which keeps x at 0.
TEST(PrintedPage, LinesAndColumnsAtPicaAndSixLinesPerInch) {
    const auto pages = layOutPrinterStream("AB\r\n\r\n  C\r\n");
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PrintedRun> expected = {{0, 0, 10, 1.0 / 6, "AB"},
                                              {0, 2.0 / 6, 10, 1.0 / 6, "  C"}};
    EXPECT_EQ(pages[0].runs, expected);
}

TEST(PrintedPage, ControlSequencesPrintNothingAndSetPitchAndSpacing) {
    struct Case {
        const char* name;
        std::string bytes;
        double pitch, secondLine;
    };
    const Case cases[] = {
        {"epson set-up then condensed", "\x12\r\n\x1b\x30\r\n\x1b\x0f\r\nX\r\nY", 16.66, 1.0 / 8},
        {"laserjet set-up",
         "\x1b"
         "E\x1b&l0O\x1b&l6DX\r\nY",
         10, 1.0 / 6},
        {"laserjet condensed",
         "\x1b"
         "E\x1b&l6D\x1b(s16.66HX\r\nY",
         16.66, 1.0 / 6},
        {"DC2 ends condensed", "\x1b\x0f\x12X\r\nY", 10, 1.0 / 6},
        {"reset ends condensed",
         "\x1b(s16.66H\x1b"
         "EX\r\nY",
         10, 1.0 / 6},
    };
    for (const Case& c : cases) {
        const auto pages = layOutPrinterStream(c.bytes);
        ASSERT_EQ(pages.size(), 1u) << c.name;
        ASSERT_EQ(pages[0].runs.size(), 2u) << c.name;
        const PrintedRun& x = pages[0].runs[0];
        EXPECT_EQ(x.text, "X") << c.name;
        EXPECT_EQ(x.pitch, c.pitch) << c.name;
        // Only the distance between the lines is compared, because the epson set-up itself ends
        // three lines before the X.
        EXPECT_NEAR(pages[0].runs[1].line - x.line, c.secondLine, 1e-9) << c.name;
    }
}

// AB takes 2 / 10 = 0.2 inch and the sequences take no width. The new pitch starts a new run on
// the same line.
TEST(PrintedPage, ColumnsCountOnlyPrintedCharacters) {
    const auto pages = layOutPrinterStream(
        "\x1b"
        "E\x1b&l0O\x1b&l6DAB\x1b(s16.66HCD");
    ASSERT_EQ(pages[0].runs.size(), 2u);
    EXPECT_EQ(pages[0].runs[0].text, "AB");
    EXPECT_DOUBLE_EQ(pages[0].runs[1].x, 0.2);
    EXPECT_EQ(pages[0].runs[1].text, "CD");
}

// The line end after a form feed counts on the new page, so "two" is one line down.
TEST(PrintedPage, FormFeedsEndPagesAndATrailingOneAddsNone) {
    const auto pages = layOutPrinterStream("one\r\n\f\r\ntwo\r\n\f\r\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].runs[0].text, "two");
    EXPECT_DOUBLE_EQ(pages[1].runs[0].line, 1.0 / 6);
}

// The 64th line starts again at the top of the second page.
TEST(PrintedPage, ALongPageGoesOnOnTheNextSheet) {
    std::string bytes;
    for (int i = 0; i < 64; ++i) bytes += "line\r\n";
    const auto pages = layOutPrinterStream(bytes);  // 63 lines fit in 10.5 inches at 6 per inch
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].runs.size(), 63u);
    EXPECT_DOUBLE_EQ(pages[1].runs[0].line, 0);
}

TEST(PrintedPage, Cp437GlyphsBecomeUnicode) {
    const auto pages = layOutPrinterStream("\xC4\xC4\xB3\x01\x07");
    EXPECT_EQ(pages[0].runs[0].text, "──│");  // control bytes print nothing
}

}  // namespace
}  // namespace closewrite
