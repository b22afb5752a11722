#include "reports/printer_conventions.hpp"

#include <gtest/gtest.h>

#include "reports/fake_printer.hpp"

namespace closewrite {
namespace {

using testing::closingBlock;
using testing::PrintScenario;

TEST(PrinterReady, StatusRuleHoldsFor0x70To0x90Only) {
    for (int status = 0; status < 256; ++status) {
        EXPECT_EQ(statusIsReady(static_cast<std::uint8_t>(status)),
                  status >= 0x70 && status <= 0x90)
            << std::hex << status;
    }
}

TEST(PrinterReady, AppliesTheRuleToThePortsStatus) {
    const std::pair<std::uint8_t, bool> cases[] = {
        {0x90, true}, {0x80, true}, {0xD0, false}, {0x10, false}};
    for (const auto& [status, ready] : cases) {
        PrintScenario s;
        s.printer.statusByte = status;
        EXPECT_EQ(printerReady(s.program, 1), ready) << std::hex << int(status);
        EXPECT_FALSE(printerReady(s.program, 2));
    }
    PrintScenario none;
    none.program.printer = nullptr;
    EXPECT_FALSE(printerReady(none.program, 1));
}

TEST(PrinterReady, NotReadyReportShowsItsTextWithToneAndPause) {
    PrintScenario s;
    s.console.printAt(23, 1, "old prompt text");
    reportPrinterNotReady(s.program);
    const auto* shown = s.frameWith(23, "Printer not ready");
    ASSERT_NE(shown, nullptr);
    EXPECT_TEXT(shown->screen, 23, 1, std::string(24, ' ') + "      Printer not ready   ");
    EXPECT_FALSE(shown->screen.cursorVisible());
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2000);
    EXPECT_EQ(s.terminal.tones()[0].ticks, 3);
    EXPECT_EQ(s.terminal.now() - s.terminal.tones()[0].at, Millis(165 + 3000));
    EXPECT_EQ(s.row(23), "");
    EXPECT_TRUE(s.printer.bytes.empty());
}

struct TabCase {
    std::string printed;
    std::string control;
    int column;
    std::string bytes;
};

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
        PrintScenario s;
        const std::string bytes = s.print([&](Printout& out) {
            out.print(c.printed);
            out.control(c.control);
            out.tabTo(c.column);
            EXPECT_EQ(out.column(), c.column);
        });
        EXPECT_EQ(bytes, c.bytes) << c.printed << " to " << c.column;
    }
}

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
        PrintScenario s;
        s.program.settings.printerType = c.printerType;
        EXPECT_EQ(s.print(sendPrinterSetup), c.setup) << c.printerType;
        s.printer.bytes.clear();
        EXPECT_EQ(s.print(sendCondensedPitch), c.pitch) << c.printerType;
    }
}

TEST(PrinterClosingBlock, AgentNameIsCutOrFilledTo33) {
    const std::pair<std::string, std::string> cases[] = {
        {"JANE Q. AGENT", "JANE Q. AGENT" + std::string(20, ' ')},
        {"", std::string(33, ' ')},
        {"A VERY LONG AGENT NAME OF A REALTOR FIRM", "A VERY LONG AGENT NAME OF A REALT"},
        {"    ** ? ** ", "    ** ? ** " + std::string(21, ' ')},
    };
    for (const auto& [name, printed] : cases) {
        PrintScenario s;
        s.program.settings.agentName = name;
        EXPECT_EQ(s.print(printClosingBlock), closingBlock(printed));
    }
}

TEST(PrinterClosingBlock, LaserJetPitchSharesTheFirstLineAndTakesNoColumn) {
    PrintScenario s;
    s.program.settings.printerType = 2;
    s.program.settings.agentName = "";
    const std::string bytes = s.print([](Printout& out) {
        sendCondensedPitch(out);
        printClosingBlock(out);
    });
    EXPECT_EQ(bytes, "\x1b(s16.66H" + closingBlock(std::string(33, ' ')));
    EXPECT_EQ(s.printer.writes.size(), 9u);
}

TEST(PrinterPageEndings, LastPageAndFormFeed) {
    PrintScenario s;
    EXPECT_EQ(s.print(endLastPage),
              " \r\n\x12\r\n" + std::string(63, ' ') + "Page 2 of 2\r\n\x0c\r\n");
    s.printer.bytes.clear();
    EXPECT_EQ(s.print(formFeed), "\x0c\r\n");
    EXPECT_EQ(kPageOneOfTwo, std::string(63, ' ') + "Page 1 of 2");
}

TEST(PrinterLines, EachLineGoesOutWhenItEndsAndAFailingLineAbandonsTheReport) {
    PrintScenario s;
    s.printer.failingWrites = {1};
    const std::string bytes = s.print([](Printout& out) {
        out.line("one");
        out.line("two");
        out.line("three");
    });
    EXPECT_EQ(bytes, "one\r\n");
    EXPECT_EQ(s.printer.attempts, 2);
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2500);
    EXPECT_TEXT(s.screen(), 23, 25, "         Invalid Entry Try Again     ");
    EXPECT_EQ(s.printer.releases, 1);

    // The next report fails at its first line: one message, and none for the release that
    // fails after it; the report after that is sent whole.
    s.printer.failingWrites = {2};
    s.printer.failRelease = true;
    s.print([](Printout& out) {
        out.line("four");
        out.line("4");
    });
    EXPECT_EQ(s.terminal.tones().size(), 2u);
    s.printer.failRelease = false;
    EXPECT_EQ(s.print([](Printout& out) {
        out.line("five");
        out.line("six");
    }),
              "one\r\nfive\r\nsix\r\n");
}

TEST(PrinterLines, ReleaseSendsAnUnendedLineAndAFailedClaimIsReported) {
    PrintScenario s;
    EXPECT_EQ(s.print([](Printout& out) { out.print("tail"); }), "tail");

    PrintScenario refused;
    refused.printer.failClaim = true;
    Printout out(refused.program);
    EXPECT_FALSE(out.claim());
    EXPECT_EQ(refused.terminal.tones().size(), 1u);
    out.release();
    EXPECT_EQ(refused.printer.releases, 0);
}

TEST(PrinterLines, AClaimLeftOpenIsReleasedQuietly) {
    PrintScenario s;
    s.printer.failRelease = true;
    {
        Printout out(s.program);
        out.claim();
    }
    EXPECT_EQ(s.printer.releases, 1);
    EXPECT_TRUE(s.terminal.tones().empty());
}

}  // namespace
}  // namespace closewrite
