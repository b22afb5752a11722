/*
 * Runs the print command with typed answers and checks what reaches the printer and what the user
 * is told. The tests show a fixed sequence: the printer's status is tested first, then the printer
 * is claimed, and only then is the report asked for, so a printer that is not ready or cannot be
 * claimed leads to no question. The chosen report is rendered, sent line by line, and the printer
 * released again. A fake printer that records claims, releases and writes serves most tests, while
 * others put a command or a file in its place. Failures are told apart by their tones, 2000 for
 * not ready and 2500 for a failed claim's or write's message.
 */
#include "screens/worksheet/print_estimates.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/number_text.hpp"
#include "platform/printer/command_printer.hpp"
#include "platform/printer/file_printer.hpp"
#include "reports/estimate_pages.hpp"
#include "reports/fake_printer.hpp"

namespace closewrite {
namespace {

using testing::PrintScenario;

// Each title serves as the mark of its report: finding it in the printed bytes tells which report
// was sent.
constexpr const char* kSellerTitle = "SELLER'S ESTIMATED PROCEEDS";
constexpr const char* kBuyerTitle = "BUYER'S ESTIMATED COSTS";
constexpr const char* kFhaTitle = "FHA ACQUISITION: WORKSHEET";

TEST(ReportPrintEstimates, TheWholeChoiceLineDecides) {
    struct Case {
        std::string typed;
        const char* title;  // nullptr: nothing printed
        // The claim comes before the question, so an answer that prints nothing still costs one.
        // The FHA choice takes a second claim.
        int claims;
    };
    // The answer must be the single letter in either case. "B " and "Buyer" begin with a valid
    // letter and still print nothing.
    const Case cases[] = {
        {"S", kSellerTitle, 1}, {"s", kSellerTitle, 1}, {"B", kBuyerTitle, 1},
        {"b", kBuyerTitle, 1},  {"W", kFhaTitle, 2},    {"w", kFhaTitle, 2},
        {"B ", nullptr, 1},     {"Buyer", nullptr, 1},  {"", nullptr, 1},
        {"SB", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed '" + c.typed + "'");
        PrintScenario s;
        s.type(c.typed + "\r");
        printEstimates(s.program, s.program);
        // No key left over means the answer was read and no second question was asked, even after
        // an unknown choice.
        EXPECT_EQ(s.terminal.keysLeft(), 0u);
        EXPECT_EQ(s.printer.claims, c.claims);
        EXPECT_EQ(s.printer.releases, c.claims);
        EXPECT_FALSE(s.printer.claimed);
        const std::string& bytes = s.printer.bytes;
        for (const char* title : {kSellerTitle, kBuyerTitle, kFhaTitle}) {
            // This compares addresses, which works because the cases and this loop use the same
            // three constants. A null title equals none of them, so every report must then be
            // absent.
            EXPECT_EQ(bytes.find(title) != std::string::npos, title == c.title) << title;
        }
        if (c.title == nullptr) {
            EXPECT_EQ(bytes, "");
        }
    }
}

// What the printer is sent is the rendered page, one write for each line as it ends.
TEST(ReportPrintEstimates, TheChosenReportIsSentAsRenderedOneLineAWrite) {
    PrintScenario s;
    s.worksheet().sellerName = "SAM SELLER";
    s.program.settings.agentName = "JANE AGENT";
    s.type("S\r");
    // The same settings the command is expected to gather from the program, put together by hand
    // so that the page can be rendered independently.
    const ReportSettings settings{.printer = printerModel(s.program.settings.printerType),
                                  .agentName = "JANE AGENT",
                                  .date = dateText()};
    printEstimates(s.program, s.program);
    ReportText page = renderSellerPage(s.worksheet(), settings);
    // The lists of writes are compared, not the joined text, so a page sent in one piece would
    // fail although its bytes were right.
    EXPECT_EQ(s.printer.writes, page.take(true));
}

TEST(ReportPrintEstimates, AsksOnRow23WithATone) {
    PrintScenario s;
    s.type("\r");
    printEstimates(s.program, s.program);
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2000);
    EXPECT_EQ(s.terminal.tones()[0].ticks, 3);
    EXPECT_TEXT(s.screen(), 23, 20, "◄B► Buyer ◄S► Seller ◄W► FHA Worksheet");
}

TEST(ReportPrintEstimates, NotReadyReportsAndAsksNothing) {
    for (const std::uint8_t status : {0xD0, 0x10, 0xB0}) {
        PrintScenario s;
        s.printer.statusByte = status;
        // No keys: a question asked would run out of them.
        printEstimates(s.program, s.program);
        EXPECT_EQ(s.frameWith(23, "Buyer"), nullptr);
        // The status is tested before the claim, so there is nothing to release.
        EXPECT_EQ(s.printer.claims, 0);
        EXPECT_EQ(s.printer.bytes, "");
        ASSERT_EQ(s.terminal.tones().size(), 1u);
        EXPECT_EQ(s.terminal.tones()[0], (ToneRecord{2000, 3, Millis(0)}));
        const auto* shown = s.frameWith(23, "Printer not ready");
        ASSERT_NE(shown, nullptr);
        EXPECT_TEXT(shown->screen, 23, 25, "      Printer not ready   ");
        // Three ticks of tone at 55 ms each are 165 ms, and the message then stays for 3 seconds
        // before row 23 is cleared.
        EXPECT_EQ(s.terminal.now(), Millis(165 + 3000));
        EXPECT_EQ(s.row(23), "");
    }
}

TEST(ReportPrintEstimates, AClaimThatFailsIsReportedAndAsksNothing) {
    PrintScenario s;
    s.printer.failClaim = true;
    printEstimates(s.program, s.program);
    EXPECT_EQ(s.frameWith(23, "Buyer"), nullptr);
    EXPECT_TEXT(s.screen(), 23, 25, "         Invalid Entry Try Again     ");
    // A claim that failed gives nothing to hold, so no release may follow it.
    EXPECT_EQ(s.printer.releases, 0);
}

TEST(ReportPrintEstimates, ACommandThatFailsIsReportedOnce) {
    // The first command reads the whole report and fails only when it ends; the second exits
    // without reading, so writing to it may fail as well. Either way there is one failure tone
    // after the choice tone.
    for (const char* command : {"cat > /dev/null; exit 3", "exit 1"}) {
        SCOPED_TRACE(command);
        PrintScenario s;
        CommandPrinter printer(command);
        s.program.printer = &printer;
        s.type("S\r");
        printEstimates(s.program, s.program);
        ASSERT_EQ(s.terminal.tones().size(), 2u);
        EXPECT_EQ(s.terminal.tones()[1].frequency, 2500);
        EXPECT_TEXT(s.screen(), 23, 25, "         Invalid Entry Try Again     ");
    }
}

// A destination that takes no byte (a full disk): the report is abandoned at its first line with
// one message, so the prompt is back after one pause, and the next report starts afresh.
TEST(ReportPrintEstimates, AFailingFileDestinationAbandonsTheReportWithOneMessage) {
    PrintScenario s;
    // On Linux this device can be opened, but each write to it fails for lack of space.
    FilePrinter full("/dev/full");
    s.program.printer = &full;
    // One answer for each of the two calls below. The second call gets as far as its question only
    // if the first gave the printer back.
    s.type("S\r").type("B\r");
    printEstimates(s.program, s.program);
    const Millis afterFirst = s.terminal.now();
    printEstimates(s.program, s.program);
    const auto failures = [&] {
        const auto& tones = s.terminal.tones();
        return std::count_if(tones.begin(), tones.end(),
                             [](const ToneRecord& t) { return t.frequency == 2500; });
    };
    EXPECT_EQ(failures(), 2);
    // The choice tone, the failure's tone and its 2-second pause.
    EXPECT_LT(afterFirst, Millis(2500));
    EXPECT_TEXT(s.screen(), 23, 25, "         Invalid Entry Try Again     ");
}

TEST(ReportPrintEstimates, TheSellersPageGoesToAFileDestination) {
    PrintScenario s;
    s.worksheet().sellerName = "SAM SELLER";
    FilePrinter file(s.dir.path() / "LPT1.PRN");
    s.program.printer = &file;
    s.type("s\r");
    printEstimates(s.program, s.program);
    const std::string printed = s.dir.read("LPT1.PRN");
    // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
    // and the 0 would become part of it.
    EXPECT_EQ(printed.substr(0, 9),
              "\x12\r\n\x1b"
              "0\r\n  ");
    EXPECT_NE(printed.find("SELLER: " + std::string(2, ' ') + "SAM SELLER"), std::string::npos);
    // The page ends with a form feed and a line end of its own, so the last sheet is pushed out.
    EXPECT_EQ(printed.substr(printed.size() - 7), "  \r\n\x0c\r\n");
    EXPECT_EQ(s.terminal.tones().size(), 1u);
}

TEST(ReportPrintEstimates, FhaPagesNotReadyGiveOneReportAndPrintNeitherPage) {
    PrintScenario s;
    s.printer.statusByte = 0xD0;
    // Called directly, without the question. There are two pages to print, yet one tone and one
    // message are expected, so the second page is not tried after the first finds the printer not
    // ready.
    printFhaPages(s.program, s.program);
    EXPECT_EQ(s.printer.claims, 0);
    EXPECT_TRUE(s.printer.bytes.empty());
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2000);
    EXPECT_NE(s.frameWith(23, "Printer not ready"), nullptr);
}

}  // namespace
}  // namespace closewrite
