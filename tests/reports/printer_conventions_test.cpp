/*
 * Checks the rules that the printed reports share: when a printer counts as ready, how tabs and
 * numbers are spaced, which control bytes a printer type gets, and how pages close. The tests
 * mostly run a report function through ReportScenario::print and compare the whole byte string.
 * The last one drives a ReportWriter by hand, so that it can take lines while the report is still
 * being written.
 */
#include "reports/printer_conventions.hpp"

#include <gtest/gtest.h>

#include "reports/report_fixture.hpp"

namespace closewrite {
namespace {

using testing::closingBlock;
using testing::ReportScenario;

// Both ends of the range count as ready. The counter is an int because an 8-bit one would wrap to
// 0 and never reach 256.
TEST(PrinterReady, StatusRuleHoldsFor0x70To0x90Only) {
    for (int status = 0; status < 256; ++status) {
        EXPECT_EQ(statusIsReady(static_cast<std::uint8_t>(status)),
                  status >= 0x70 && status <= 0x90)
            << std::hex << status;
    }
}

struct TabCase {
    std::string printed;
    std::string control;
    int column;
    std::string bytes;
};

// Columns count from 1, so a tab to 15 on an empty line gives 14 blanks. A tab to the current
// column adds nothing. After "abcde" the position is 6, already past 4, so the tab ends the line
// and pads the next one with 3 blanks.
TEST(PrinterTab, PadsToTheColumnAndControlBytesTakeNone) {
    const TabCase cases[] = {
        {"", "", 15, std::string(14, ' ')},
        {"abc", "", 4, "abc"},
        {"abc", "", 6, "abc  "},
        {"abcde", "", 4, "abcde\r\n   "},
        {"", "\x1b(s16.66H", 25, "\x1b(s16.66H" + std::string(24, ' ')},
        {"ab", "\x1b&l6D", 5, "ab\x1b&l6D  "},
    };
    for (const TabCase& c : cases) {
        ReportScenario s;
        const std::string bytes = s.print([&](ReportWriter& out) {
            out.print(c.printed);
            out.control(c.control);
            out.tabTo(c.column);
            EXPECT_EQ(out.column(), c.column);
        });
        EXPECT_EQ(bytes, c.bytes) << c.printed << " to " << c.column;
    }
}

// A fraction below one loses its leading zero, so 0.5 prints as " .5 ".
TEST(PrinterTab, PlainNumbersHaveABlankBeforeUnlessNegativeAndOneAfter) {
    const std::pair<float, std::string> cases[] = {
        {1.5f, " 1.5 "}, {0.5f, " .5 "}, {0, " 0 "}, {-2, "-2 "}, {12.75f, " 12.75 "}};
    for (const auto& [value, text] : cases) EXPECT_EQ(plainNumber(value), text);
}

struct TypeBytes {
    float printerType;
    std::string setup;
    std::string pitch;
};

// Types 0 and 1 share their bytes, and type 2 gets sequences without line ends. Other values send
// nothing; 1.5 is not cut down to 1.
TEST(PrinterSetup, BytesOfEachPrinterType) {
    const TypeBytes cases[] = {
        {0,
         "\x12\r\n\x1b"
         "0\r\n",
         "\x1b\x0f\r\n"},
        {1,
         "\x12\r\n\x1b"
         "0\r\n",
         "\x1b\x0f\r\n"},
        {2,
         "\x1b"
         "E\x1b&l0O\x1b&l6D",
         "\x1b(s16.66H"},
        {3, "", ""},
        {-1, "", ""},
        {1.5f, "", ""},
    };
    for (const TypeBytes& c : cases) {
        ReportScenario s;
        s.settings.printer = printerModel(c.printerType);
        EXPECT_EQ(s.print(sendPrinterSetup), c.setup) << c.printerType;
        EXPECT_EQ(s.print(sendCondensedPitch), c.pitch) << c.printerType;
    }
}

// The fixed width of 33 keeps the line the same length for any name. Leading blanks in a name are
// kept and count towards it.
TEST(PrinterClosingBlock, AgentNameIsCutOrFilledTo33) {
    const std::pair<std::string, std::string> cases[] = {
        {"JANE Q. AGENT", "JANE Q. AGENT" + std::string(20, ' ')},
        {"", std::string(33, ' ')},
        {"A VERY LONG AGENT NAME OF A REALTOR FIRM", "A VERY LONG AGENT NAME OF A REALT"},
        {"    ** ? ** ", "    ** ? ** " + std::string(21, ' ')},
    };
    for (const auto& [name, printed] : cases) {
        ReportScenario s;
        s.settings.agentName = name;
        EXPECT_EQ(s.print(printClosingBlock), closingBlock(printed));
    }
}

// The pitch sequence has no line end, so it joins the first text line and the total stays at the
// block's 9 lines. That line still gets its full 24 blanks, which shows the sequence did not move
// the column.
TEST(PrinterClosingBlock, LaserJetPitchSharesTheFirstLineAndTakesNoColumn) {
    ReportScenario s;
    s.settings.printer = PrinterModel::laserJet;
    s.settings.agentName = "";
    const std::string bytes = s.print([](ReportWriter& out) {
        sendCondensedPitch(out);
        printClosingBlock(out);
    });
    EXPECT_EQ(bytes, "\x1b(s16.66H" + closingBlock(std::string(33, ' ')));
    EXPECT_EQ(s.lines.size(), 9u);
}

TEST(PrinterPageEndings, LastPageAndFormFeed) {
    ReportScenario s;
    EXPECT_EQ(s.print(endLastPage),
              " \r\n\x12\r\n" + std::string(63, ' ') + "Page 2 of 2\r\n\x0c\r\n");
    EXPECT_EQ(s.print(formFeed), "\x0c\r\n");
    EXPECT_EQ(kPageOneOfTwo, std::string(63, ' ') + "Page 1 of 2");
}

// A plain take leaves the unfinished "tw" in place, and later output completes it as one line.
// take(true) also removes the open line, so a repeat returns nothing. bytes still returns the
// whole report, whatever has been taken.
TEST(ReportTextLines, TakenLineByLineWithTheOpenLineOnlyWhenAsked) {
    ReportText text;
    const Worksheet worksheet;
    const ReportSettings settings;
    ReportWriter out(text, worksheet, settings);
    out.line("one");
    out.print("tw");
    out.control("\x1b");
    EXPECT_EQ(text.take(), (std::vector<std::string>{"one\r\n"}));
    out.print("o");
    out.endLine();
    out.line("three");
    out.print("tail");
    EXPECT_EQ(text.take(true), (std::vector<std::string>{"tw\x1bo\r\n", "three\r\n", "tail"}));
    EXPECT_EQ(text.take(true), std::vector<std::string>{});
    EXPECT_EQ(text.bytes(), "one\r\ntw\x1bo\r\nthree\r\ntail");
}

}  // namespace
}  // namespace closewrite
