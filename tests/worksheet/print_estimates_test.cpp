#include "screens/worksheet/print_estimates.hpp"

#include <algorithm>
#include <filesystem>
#include <string>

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
        int claims;
    };
    // The printer is claimed only for a report chosen, once the choice is made.
    const Case cases[] = {
        {"S", kSellerTitle, 1}, {"s", kSellerTitle, 1}, {"B", kBuyerTitle, 1},
        {"b", kBuyerTitle, 1},  {"W", kFhaTitle, 1},    {"w", kFhaTitle, 1},
        {"B ", nullptr, 0},     {"Buyer", nullptr, 0},  {"", nullptr, 0},
        {"SB", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed '" + c.typed + "'");
        PrintScenario s;
        s.type(c.typed + "\r");
        printEstimates(s.program, s.program);
        EXPECT_EQ(s.terminal.keysLeft(), 0u);
        EXPECT_EQ(s.printer.claims, c.claims);
        EXPECT_EQ(s.printer.releases, c.claims);
        EXPECT_FALSE(s.printer.claimed);
        const std::string& bytes = s.printer.bytes;
        for (const char* title : {kSellerTitle, kBuyerTitle, kFhaTitle}) {
            EXPECT_EQ(bytes.find(title) != std::string::npos, title == c.title) << title;
        }
        if (c.title == nullptr) {
            EXPECT_EQ(bytes, "");
        }
        // Only a report printed says where it went; row 23 is blank again either way.
        EXPECT_EQ(s.frameWith(23, "Printed to ") != nullptr, c.title != nullptr);
        EXPECT_EQ(s.row(23), "");
    }
}

// Row 23 as it shows a line in its middle.
std::string centredOnRow23(const std::string& text) {
    std::string row = std::string((80 - text.size()) / 2, ' ') + text;
    row.resize(80, ' ');
    return row;
}

// After a report, row 23 names where it went for two seconds: a file by its whole path, the
// default one in the current folder, a command as typed; a long path keeps its end.
TEST(ReportPrintEstimates, APrintedReportSaysWhereItWent) {
    const std::string here = std::filesystem::current_path().string();
    const std::string deep = "/srv/office/" + std::string(80, 'd') + "/estimate.prn";
    struct Case {
        std::string destination;
        std::string shown;
    };
    const Case cases[] = {
        {"LPT1.PRN", "Printed to " + here + "/LPT1.PRN"},
        {"./out/../smith.prn", "Printed to " + here + "/smith.prn"},
        {"/dev/usb/lp0", "Printed to /dev/usb/lp0"},
        {"|lp -o raw", "Sent to the command lp -o raw"},
        {deep, "Printed to ..." + deep.substr(deep.size() - 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        PrintScenario s;
        s.program.printerDestination = c.destination;
        s.type("s\r");
        printEstimates(s.program, s.program);
        const auto* shown = s.frameWith(23, c.shown.substr(0, 20));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(toUtf8(shown->screen.rowText(23)), centredOnRow23(c.shown));
        EXPECT_FALSE(shown->screen.cursorVisible());
        // The choice's tone, then the two seconds.
        EXPECT_EQ(s.terminal.now(), Millis(165 + 2000));
        EXPECT_EQ(s.row(23), "");
        EXPECT_EQ(s.terminal.tones().size(), 1u);
    }
}

// The choice is read before anything is claimed: leaving it without a report creates no file.
TEST(ReportPrintEstimates, NoReportChosenLeavesNoFile) {
    for (const char* typed : {"", "x", "Q"}) {
        PrintScenario s;
        FilePrinter file(s.dir.path() / "LPT1.PRN");
        s.program.printer = &file;
        s.type(std::string(typed) + "\r");
        printEstimates(s.program, s.program);
        EXPECT_FALSE(s.dir.has("LPT1.PRN")) << typed;
    }
}

// A PDF holds the reports of one run. The run's first report to one that exists asks first, as a
// save does: Q keeps the file and prints nothing, ENTER goes on; later reports add to it and ask
// nothing. A PDF that does not exist yet is not asked about.
TEST(ReportPrintEstimates, TheFirstReportToAnExistingPdfAsksFirst) {
    PrintScenario s;
    const std::string pdf = (s.dir.path() / "estimate.pdf").string();
    s.program.printerDestination = pdf;
    s.dir.write("estimate.pdf", "earlier pages");
    s.type("s\rq").type("s\r\r").type("b\r");
    printEstimates(s.program, s.program);
    const auto* question = s.frameWith(23, "File Exists");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(toUtf8(question->screen.rowText(23)),
              std::string(9, ' ') + "             File Exists  ◄ENTER► Overwrite ◄Q► Quit" +
                  std::string(19, ' '));
    EXPECT_TRUE(question->screen.cursorVisible());
    EXPECT_EQ(s.printer.claims, 0);
    EXPECT_EQ(s.row(23), "");
    const std::size_t asked = s.terminal.frames().size();
    printEstimates(s.program, s.program);
    EXPECT_NE(s.frameWith(23, "File Exists", asked), nullptr);
    EXPECT_EQ(s.printer.claims, 1);
    const std::size_t printed = s.terminal.frames().size();
    printEstimates(s.program, s.program);
    EXPECT_EQ(s.frameWith(23, "File Exists", printed), nullptr);
    EXPECT_EQ(s.printer.claims, 2);
    EXPECT_EQ(s.terminal.keysLeft(), 0u);

    PrintScenario fresh;
    fresh.program.printerDestination = (fresh.dir.path() / "new.pdf").string();
    fresh.type("s\r");
    printEstimates(fresh.program, fresh.program);
    EXPECT_EQ(fresh.frameWith(23, "File Exists"), nullptr);
    EXPECT_EQ(fresh.printer.claims, 1);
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
    const auto* asked = s.frameWith(23, "Buyer");
    ASSERT_NE(asked, nullptr);
    EXPECT_TEXT(asked->screen, 23, 20, "◄B► Buyer ◄S► Seller ◄W► FHA Worksheet");
    EXPECT_EQ(s.row(23), "");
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

// A failure is one line on a row of its own, in the alert colours, with the failure's tone; the
// choice is gone from the row before it.
TEST(ReportPrintEstimates, AClaimThatFailsIsOneLineOnACleanRow) {
    PrintScenario s;
    s.printer.failClaim = true;
    s.type("b\r");
    printEstimates(s.program, s.program);
    const auto* failed = s.frameWith(23, "Not Printed");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(toUtf8(failed->screen.rowText(23)), centredOnRow23("Not Printed: claim"));
    EXPECT_EQ(failed->screen.at(23, 32), (Cell{'N', 7, 4}));
    EXPECT_EQ(s.printer.releases, 0);
    EXPECT_EQ(s.frameWith(23, "Printed to "), nullptr);
    EXPECT_EQ(s.row(23), "");
}

TEST(ReportPrintEstimates, ACommandThatFailsIsReportedOnce) {
    struct Case {
        const char* command;
        const char* shown;
    };
    for (const Case& c : {Case{"cat > /dev/null; exit 3",
                               "Not Printed: cat > /dev/null; exit 3: exited with status 3"},
                          Case{"exit 1", "Not Printed: exit 1: exited with status 1"}}) {
        SCOPED_TRACE(c.command);
        PrintScenario s;
        CommandPrinter printer(c.command);
        s.program.printer = &printer;
        s.program.printerDestination = std::string("|") + c.command;
        s.type("S\r");
        printEstimates(s.program, s.program);
        ASSERT_EQ(s.terminal.tones().size(), 2u);
        EXPECT_EQ(s.terminal.tones()[1].frequency, 2500);
        const auto* failed = s.frameWith(23, "Not Printed");
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(toUtf8(failed->screen.rowText(23)), centredOnRow23(c.shown));
        EXPECT_EQ(s.frameWith(23, "Sent to"), nullptr);
    }
}

// A destination that takes no byte (a full disk): the report is abandoned at its first line with
// one message, so the prompt is back after one pause, and the next report starts afresh.
TEST(ReportPrintEstimates, AFailingFileDestinationAbandonsTheReportWithOneMessage) {
    PrintScenario s;
    FilePrinter full("/dev/full");
    s.program.printer = &full;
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
    const auto* failed = s.frameWith(23, "Not Printed");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(toUtf8(failed->screen.rowText(23)),
              centredOnRow23("Not Printed: cannot write /dev/full: No space left on device"));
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
