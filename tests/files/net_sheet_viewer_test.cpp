#include "screens/files/net_sheet_viewer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "files/net_sheet_checks.hpp"
#include "model/net_sheet_format.hpp"
#include "screens/setup/setup_menu.hpp"
#include "support/scenario.hpp"

namespace closewrite {
namespace {

using testing::filledWorksheet;
using testing::kFixtureFile;
using testing::kFixtureNumbers;
using testing::kFixtureTexts;
using testing::Scenario;
using W = Worksheet;

// The places (in file order, 1 to 199) of the fields the viewer clears on its way out: lines 1
// to 4, the first eight fields of line 5, the last eight of line 6, the texts of lines 7, 9 and
// 10, and titlePaidBy and spareText37 of line 13.
bool clearedPlace(int place) {
    return place <= 48 || (place >= 51 && place <= 58) || (place >= 61 && place <= 68) ||
           (place >= 82 && place <= 103) || place == 120 || place == 121;
}

// Expects the clearing of the viewer on a record that filledWorksheet() filled.
void expectClearedOnly(const Worksheet& w) {
    for (const auto& [field, place] : kFixtureNumbers) {
        EXPECT_EQ(at(w, field), clearedPlace(static_cast<int>(place)) ? 0.0f : -1.0f) << place;
    }
    for (const auto& [field, place] : kFixtureTexts) {
        EXPECT_EQ(at(w, field), clearedPlace(place) ? "" : "old") << place;
    }
    EXPECT_EQ(w.spareTexts[33], "old");
    EXPECT_EQ(w.fhaLtvLabel, "old");
    EXPECT_EQ(w.monthlyPrincipal, -1);
}

Worksheet summaryWorksheet() {
    Worksheet w;
    w.salePrice = 250000;
    w.downPayment = 25000;
    w.earnestMoney = 1000;
    w.brokerageSeller = 15000;
    w.surveySeller = 350.5f;
    w.appraisalBuyer = 450;
    w.creditReportBuyer = 50;
    w.sellerCredits = 1200;
    w.totalSellersCost = 99;  // stale: the viewer adds the items again
    w.totalBuyersCost = 77;
    w.termYears = 30;
    w.legalOtherName = "Courier";
    w.loanType = "1";
    return w;
}

TEST(NetSheetViewer, ShowsTheWorksheetWithItsSummary) {
    Scenario s;
    s.dir.write("smith.net", netSheetText(summaryWorksheet()));
    s.type("smith\r").type("\r");
    viewNetSheet(s.program, s.files);
    const auto* shown = s.frameWith(23, "Press ENTER To Continue");
    ASSERT_NE(shown, nullptr);
    const Screen& m = shown->screen;
    EXPECT_TEXT(m, 1, 29, "SALES / PURCHASE WORKSHEET");
    EXPECT_TEXT(m, 18, 3, "TOTAL SELLERS COST");
    EXPECT_TEXT(m, 18, 30, "$ 15350.50");
    EXPECT_TEXT(m, 18, 45, "TOTAL BUYERS COST ");
    EXPECT_TEXT(m, 18, 70, "$   500.00");
    EXPECT_TEXT(m, 19, 3, "SELLING PRICE     ");
    EXPECT_TEXT(m, 19, 30, "$250000.00");
    EXPECT_TEXT(m, 19, 45, "DOWN PAYMENT      ");
    EXPECT_TEXT(m, 19, 70, "$ 25000.00");
    // Credits less the seller's cost plus the price; the buyer's cost plus the down payment,
    // without the earnest money.
    EXPECT_TEXT(m, 20, 3, "NET PROCEEDS      ");
    EXPECT_TEXT(m, 20, 30, "$235849.50");
    EXPECT_TEXT(m, 20, 45, "BUYERS COST       ");
    EXPECT_TEXT(m, 20, 70, "$ 25500.00");
    EXPECT_TEXT(m, 23, 22, "     Press ENTER To Continue     ");
    EXPECT_EQ(m.at(20, 3), (Cell{'N', 14, 1}));

    // On the way out the main fields are cleared; the others keep what was read.
    const Worksheet& w = s.program.worksheet;
    EXPECT_EQ(w.salePrice, 0);
    EXPECT_EQ(w.totalSellersCost, 0);
    EXPECT_EQ(w.sellersNetProceeds, 0);
    EXPECT_EQ(w.loanType, "");
    EXPECT_EQ(w.sellerCredits, 1200);
    EXPECT_EQ(w.termYears, 30);
    EXPECT_EQ(w.legalOtherName, "Courier");
    EXPECT_EQ(s.program.netFileName, "smith");
}

TEST(NetSheetViewer, ListsTheFilesAndKeepsTheListingWhileAsking) {
    Scenario s;
    s.dir.write("smith.net", kFixtureFile);
    s.type("q\r");
    viewNetSheet(s.program, s.files);
    const Screen& m = s.screen();
    EXPECT_TEXT(m, 1, 30, "NET SHEET FILE NAMES");
    EXPECT_EQ(rowUtf8(m, 4), "smith   .net");
    EXPECT_NE(rowUtf8(m, 5).find(" Bytes free"), std::string::npos);
    EXPECT_EQ(m.rowText(23), std::string(80, ' '));
}

// Q, a missing file and the key after the summary all clear the same fields.
TEST(NetSheetViewer, ClearsTheMainFieldsOnEveryWayOut) {
    for (const char* typed : {"q\r", "Q\r", "jones\r"}) {
        Scenario s;
        s.dir.write("smith.net", kFixtureFile);
        s.program.worksheet = filledWorksheet();
        s.type(typed);
        viewNetSheet(s.program, s.files);
        expectClearedOnly(s.program.worksheet);
    }
    Scenario s;
    s.dir.write("smith.net", kFixtureFile);
    s.type("smith\r").press(Key::extended(key::scan::down));
    viewNetSheet(s.program, s.files);
    for (const auto& [field, place] : kFixtureNumbers) {
        if (clearedPlace(static_cast<int>(place))) {
            EXPECT_EQ(at(s.program.worksheet, field), 0);
        }
    }
    for (const auto& [field, place] : kFixtureTexts) {
        if (clearedPlace(place)) {
            EXPECT_EQ(at(s.program.worksheet, field), "");
        }
    }
    EXPECT_EQ(s.program.worksheet.spareTexts[21], "T104");
    EXPECT_EQ(s.program.worksheet.otherEscrow2Name, "T126");
    EXPECT_EQ(s.program.worksheet.spareNumbers[0], 75);
    // The key is taken whole: nothing is left for the set-up menu.
    EXPECT_EQ(s.console.pollKey(), std::nullopt);
}

TEST(NetSheetViewer, AMissingFileShowsFiveSecondsAndIsNotAskedAgain) {
    Scenario s;
    s.dir.write("smith.net", kFixtureFile);
    s.type("jones\r");
    viewNetSheet(s.program, s.files);  // a second prompt would run out of keys
    const auto* missing = s.frameWith(23, "File Not Found");
    ASSERT_NE(missing, nullptr);
    EXPECT_TEXT(missing->screen, 23, 20, "              File Not Found                        ");
    EXPECT_FALSE(missing->screen.cursorVisible());
    EXPECT_EQ(s.terminal.now() - missing->at, Millis(5000));
    EXPECT_TRUE(s.terminal.tones().empty());
}

TEST(NetSheetViewer, WithoutAnyFileTheRecoveryReportsAndThePromptFollows) {
    Scenario s;
    s.type("q\r");
    viewNetSheet(s.program, s.files);
    const auto* notFound = s.frameWith(23, "File  Not  Found.");
    ASSERT_NE(notFound, nullptr);
    EXPECT_NE(s.frameWith(23, "Enter File Name", notFound - s.terminal.frames().data()), nullptr);
    ASSERT_EQ(s.terminal.tones().size(), 1u);
}

TEST(NetSheetViewer, ADamagedFileShowsWhatWasRead) {
    Scenario s;
    const std::string text = netSheetText(summaryWorksheet());
    s.dir.write("cut.net", text.substr(0, text.find("\r\n", text.find("250000")) + 2));
    s.type("cut\r").type("\r");
    viewNetSheet(s.program, s.files);
    EXPECT_EQ(s.terminal.tones().size(), 12u);  // lines 6 to 17
    const auto* shown = s.frameWith(23, "Press ENTER To Continue");
    ASSERT_NE(shown, nullptr);
    EXPECT_TEXT(shown->screen, 19, 30, "$250000.00");
    EXPECT_TEXT(shown->screen, 20, 70, "$ 25500.00");
}

TEST(NetSheetViewer, IsSetUpChoiceTwo) {
    Scenario s;
    s.dir.write("smith.net", kFixtureFile);
    s.program.worksheet.salePrice = 5;
    s.type("2").type("q\r").type("q");
    setupMenu(s.program, s.files);
    EXPECT_NE(s.frameWith(1, "NET SHEET FILE NAMES"), nullptr);
    EXPECT_EQ(s.program.worksheet.salePrice, 0);
    EXPECT_TEXT(s.screen(), 5, 20, "      SET UP SYSTEM DATA FILES    ");
}

}  // namespace
}  // namespace closewrite
