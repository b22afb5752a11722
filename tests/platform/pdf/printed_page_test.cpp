#include "platform/pdf/printed_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Lines numbered from 1, each ended by CR LF, after the set-up bytes.
std::string numberedLines(const std::string& setUp, int lines, int width = 0) {
    std::string bytes = setUp;
    for (int i = 1; i <= lines; ++i) {
        std::string line = "L" + std::to_string(i);
        if (width > 0) line.resize(static_cast<std::size_t>(width), 'x');
        bytes += line + "\r\n";
    }
    return bytes + "\f\r\n";
}

const std::string kEpsonSetUp = "\x12\r\n\x1b\x30\r\n";
const std::string kLaserJetSetUp =
    "\x1b"
    "E\x1b&l0O\x1b&l6D";

// Each page of the stream is one sheet of 10.5 inches of lines: where its lines do not fit at
// the spacing the stream sets, they are set closer, evenly, the last one ending at the bottom
// margin; only a page that would need them closer than ten to the inch runs on over sheets.
TEST(PrintedPage, APageIsOneSheetItsLinesSetCloserWhereTheyWouldNotFit) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::size_t> runsOnSheets;
        double spacing;   // between the lines on the first sheet
        double lastLine;  // the top of the last line of the first sheet
    };
    const Case cases[] = {
        // The seller's page: 1/6 + 80/8 = 10.17 inches, as the stream sets it.
        {"the Epson's 81 lines", numberedLines(kEpsonSetUp, 79), {79}, 1.0 / 8, 1.0 / 6 + 79.0 / 8},
        {"63 lines at 6 to the inch", numberedLines("", 63), {63}, 1.0 / 6, 62.0 / 6},
        // 78 x 1/6 = 13 inches: 10.5 / 78 each.
        {"the LaserJet's 78 lines",
         numberedLines(kLaserJetSetUp, 78),
         {78},
         10.5 / 78,
         77 * 10.5 / 78},
        {"105 lines, ten to the inch", numberedLines("", 105), {105}, 0.1, 10.4},
        // 10.5 / 106 would be closer than 0.1: 63 lines a sheet at 6 to the inch.
        {"106 lines run on", numberedLines("", 106), {63, 43}, 1.0 / 6, 62.0 / 6},
        {"the Epson's 200 lines run on",
         numberedLines(kEpsonSetUp, 200),
         {81, 84, 35},
         1.0 / 8,
         1.0 / 6 + 81.0 / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sheets = layOutPrinterStream(c.bytes);
        ASSERT_EQ(sheets.size(), c.runsOnSheets.size());
        int number = 0;
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            const auto& runs = sheets[s].runs;
            ASSERT_EQ(runs.size(), c.runsOnSheets[s]) << "sheet " << s + 1;
            for (const PrintedRun& run : runs) {
                EXPECT_EQ(run.text, "L" + std::to_string(++number));
                EXPECT_LE(run.line + run.spacing, 10.5 + 1e-9) << run.text;
                EXPECT_EQ(run.pitch, 10) << run.text;
            }
        }
        const auto& first = sheets[0].runs;
        EXPECT_NEAR(first[first.size() - 1].line - first[first.size() - 2].line, c.spacing, 1e-9);
        EXPECT_NEAR(first.back().spacing, c.spacing, 1e-9);
        EXPECT_NEAR(first.back().line, c.lastLine, 1e-9);
    }
}

// A line that runs past the right margin (8 inches of 10 characters) narrows the page's
// characters, down to half their width.
TEST(PrintedPage, AWideLineSetsThePagesCharactersNarrower) {
    struct Case {
        int width;
        double pitch;
    };
    for (const Case& c : {Case{80, 10}, Case{100, 12.5}, Case{160, 20}, Case{200, 20}}) {
        SCOPED_TRACE(c.width);
        const auto sheets = layOutPrinterStream("  A\r\n" + numberedLines("", 1, c.width));
        ASSERT_EQ(sheets.size(), 1u);
        ASSERT_EQ(sheets[0].runs.size(), 2u);
        EXPECT_DOUBLE_EQ(sheets[0].runs[0].pitch, c.pitch);
        EXPECT_DOUBLE_EQ(sheets[0].runs[1].pitch, c.pitch);
        EXPECT_DOUBLE_EQ(sheets[0].runs[0].line, 0);  // the lines keep their spacing
        EXPECT_DOUBLE_EQ(sheets[0].runs[1].line, 1.0 / 6);
    }
}

// Blanks print nothing: a line of blanks holds no run, and a sheet of them is no sheet.
TEST(PrintedPage, BlanksPrintNothing) {
    const auto pages = layOutPrinterStream("X\r\n   \r\n\f  \r\n \f\r\n");
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].runs.size(), 1u);
    EXPECT_EQ(pages[0].runs[0].text, "X");
}

TEST(PrintedPage, Cp437GlyphsBecomeUnicode) {
    const auto pages = layOutPrinterStream("\xC4\xC4\xB3\x01\x07");
    EXPECT_EQ(pages[0].runs[0].text, "──│");  // control bytes print nothing
}

}  // namespace
}  // namespace closewrite
