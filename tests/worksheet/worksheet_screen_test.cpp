// The worksheet screen as the loop draws it: the form, the values and the bottom area.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/number_text.hpp"
#include "screens/worksheet/bottom_area.hpp"
#include "screens/worksheet/value_display.hpp"
#include "screens/worksheet/worksheet_form.hpp"
#include "worksheet_scenario.hpp"

namespace closewrite {
namespace {

using testing::WorksheetScenario;

std::vector<std::string> fixtureRows(const char* name) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / name);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows;
}

TEST(WorksheetScreen, NewWorksheetMatchesTheStoredScreen) {
    WorksheetScenario s;
    s.run();
    auto expected = fixtureRows("new_worksheet.txt");
    ASSERT_EQ(expected.size(), 25u);
    const auto date = expected[0].find("MM-DD-YYYY");
    ASSERT_NE(date, std::string::npos);
    expected[0].replace(date, 10, dateText());
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(s.lastRow(row), expected[row - 1]) << "row " << row;
    }
    // The first display settles the empty loan codes.
    EXPECT_EQ(s.w().feeFinanced, "N");
    EXPECT_EQ(s.w().conventionalMark, "X");
    EXPECT_EQ(s.w().titlePaidBy, "N/A");
    // Q leaves with the screen cleared.
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.row(row), "") << row;
}

TEST(WorksheetScreen, Colours) {
    WorksheetScenario s;
    s.run();
    const Screen& m = s.last();
    EXPECT_EQ(m.at(1, 1), (Cell{' ', 1, 7}));
    EXPECT_EQ(m.at(1, 63), (Cell{'D', 1, 7}));
    EXPECT_EQ(m.at(1, 80), (Cell{' ', 1, 7}));
    EXPECT_EQ(m.at(2, 1), (Cell{'1', 14, 1}));
    EXPECT_EQ(m.at(4, 27), (Cell{'0', 14, 1}));
    // Menu bar: the command keys in the hot colours, the rest in the normal colours.
    EXPECT_EQ(m.at(25, 2), (Cell{0x11, 14, 1}));
    EXPECT_EQ(m.at(25, 3), (Cell{'/', 15, 1}));
    EXPECT_EQ(m.at(25, 4), (Cell{0x10, 14, 1}));
    for (int col : {58, 59, 60}) EXPECT_EQ(m.at(25, col).fg, 15) << col;  // "FHA"
    EXPECT_EQ(m.at(25, 61), (Cell{0x10, 14, 1}));
    EXPECT_EQ(m.at(25, 80), (Cell{' ', 14, 1}));
}

TEST(WorksheetScreen, NewBannerShowsOnceWithItsToneAndPause) {
    WorksheetScenario s;
    s.run("c\r");
    const auto* banner =
        s.frameWith(23, "◄N►NEW = FILL OUT ALL THE ENTRY BLANKS IN A NEW WORKSHEET");
    ASSERT_NE(banner, nullptr);
    EXPECT_TEXT(banner->screen, 23, 1,
                "            ◄N►NEW = FILL OUT ALL THE ENTRY BLANKS IN A NEW WORKSHEET           ");
    EXPECT_EQ(banner->screen.at(23, 1), (Cell{' ', 1, 7}));
    // From the first moment the cursor stands where a command will be typed.
    for (const auto& frame : s.terminal.frames()) {
        if (toUtf8(frame.screen.rowText(23)).find("NEW = FILL") == std::string::npos) continue;
        EXPECT_TRUE(frame.screen.cursorVisible());
        EXPECT_EQ(frame.screen.cursorRow(), 23);
        EXPECT_EQ(frame.screen.cursorCol(), 57);
    }
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2000);
    EXPECT_EQ(s.terminal.tones()[0].ticks, 1);
    EXPECT_FALSE(s.program.newBannerPending);
    // Typed ahead, the first key ends the pause; after the second command no banner again.
    const std::size_t next = static_cast<std::size_t>(banner - s.terminal.frames().data()) + 1;
    EXPECT_EQ(s.frameWith(23, "NEW = FILL", next), nullptr);
    EXPECT_EQ(s.lastRow(23), "                          Enter Choice and Press ENTER");
}

TEST(WorksheetScreen, BannerPausesFiveSecondsWhenNothingIsTyped) {
    WorksheetScenario s;
    s.terminal.idle(Millis(60000));
    s.run();
    const auto* banner = s.frameWith(23, "NEW = FILL");
    ASSERT_NE(banner, nullptr);
    const std::size_t next = static_cast<std::size_t>(banner - s.terminal.frames().data()) + 1;
    const auto* prompt = s.frameWith(23, "Enter Choice and Press ENTER", next);
    ASSERT_NE(prompt, nullptr);
    // The tone of one tick (55 ms), then the whole pause.
    EXPECT_EQ(prompt->at - banner->at, Millis(55 + 5000));
}

TEST(WorksheetScreen, ValuesInTheirCells) {
    WorksheetScenario s;
    Worksheet& w = s.w();
    w.buyerName = "Buyer Name That Runs On Past Thirty Columns";
    w.sellerName = std::string(35, 'S');
    w.propertyAddress = "12 Elm Street";
    w.loanType = "1";
    w.salePrice = 100000;
    w.downPayment = 10000;
    w.interestRate = 10;
    w.termYears = 30;
    w.brokeragePercentBuyer = 3;
    w.brokerageBuyer = 3000;
    w.otherCost1Name = "Courier and Postage";
    w.otherCost1Seller = 45;
    w.earnestMoney = 1000;
    w.titleInsuranceBuyer = 265;
    w.loanBalanceSeller = 1234567.5f;
    s.run();
    EXPECT_EQ(s.lastAt(2, 10, 30), "Buyer Name That Runs On Past T");
    EXPECT_EQ(s.lastAt(2, 40, 41), "2►SELLER " + std::string(30, 'S') + "  ");
    EXPECT_EQ(s.lastAt(3, 12, 30), "12 Elm Street" + std::string(17, ' '));
    EXPECT_EQ(s.lastAt(3, 59, 1), "1");
    EXPECT_EQ(s.lastAt(4, 16, 12), "   100000.00");
    EXPECT_EQ(s.lastAt(4, 43, 11), "   10000.00");
    EXPECT_EQ(s.lastAt(4, 69, 11), "   90000.00");  // derived: sale price less down payment
    EXPECT_EQ(s.lastAt(5, 10, 5), "10.00");
    EXPECT_EQ(s.lastAt(5, 26, 3), "30 ");
    EXPECT_EQ(s.lastAt(7, 15, 25), "3.000     0.00    3000.00");
    // The other cost's name replaces the label's dots, cut to 15; the second keeps its dots.
    EXPECT_EQ(s.lastAt(10, 42, 27), "23►Courier and Pos    45.00");
    EXPECT_EQ(s.lastAt(11, 42, 18), "24►OTHER..........");
    EXPECT_EQ(s.lastAt(12, 19, 10), "1234567.50");
    EXPECT_EQ(s.lastAt(18, 71, 9), "  1000.00");
    EXPECT_EQ(s.w().titlePaidBy, "B");
    // Bottom area: 3000 + 265 buyer costs; 90000 − 1000 + 3265 to close.
    EXPECT_EQ(s.lastAt(17, 69, 11), "    3265.00");
    EXPECT_EQ(s.lastAt(17, 29, 11), " 1234612.50");  // with the other cost of 45
    EXPECT_EQ(s.lastAt(19, 29, 11), "  100000.00");
    EXPECT_EQ(s.lastAt(19, 69, 11), "   10000.00");
    EXPECT_EQ(s.lastAt(20, 29, 11), "-1134612.50");
    EXPECT_EQ(s.lastAt(20, 69, 11), "   12265.00");
}

TEST(WorksheetScreen, TitlePaidByFollowsTheAmounts) {
    struct Case {
        float seller, buyer;
        const char* paidBy;
    };
    for (const Case& c : {Case{345, 265, "S"}, Case{0, 265, "B"}, Case{-5, 265, "B"},
                          Case{0, 0, "N/A"}, Case{-5, -5, "N/A"}}) {
        WorksheetScenario s;
        s.w().titleInsuranceSeller = c.seller;
        s.w().titleInsuranceBuyer = c.buyer;
        s.run();
        EXPECT_EQ(s.w().titlePaidBy, c.paidBy) << c.seller << " " << c.buyer;
    }
}

TEST(WorksheetScreen, PercentageCellShowsTheSellersFigureWhenThereIsOne) {
    struct Case {
        float seller, buyer;
        const char* shown;
    };
    for (const Case& c : {Case{1.5f, 2, "1.500"}, Case{0, 2, "2.000"}, Case{-1, 2, "2.000"},
                          Case{-1, 0, "0.000"}}) {
        WorksheetScenario s;
        s.w().discountPointsSeller = c.seller;
        s.w().discountPointsBuyer = c.buyer;
        s.w().loanOrigPercentSeller = c.seller;
        s.w().loanOrigPercentBuyer = c.buyer;
        s.run();
        EXPECT_EQ(s.lastAt(10, 15, 5), c.shown) << c.seller << " " << c.buyer;
        EXPECT_EQ(s.lastAt(11, 15, 5), c.shown) << c.seller << " " << c.buyer;
    }
}

TEST(WorksheetScreen, ItemTwentySevenPercentRules) {
    struct Case {
        const char* loanType;
        const char* feeFinanced;
        float seller, buyer, fhaMip;
        const char* shown;
    };
    const Case cases[] = {
        {"1", "N", 0.5f, 0, 3.8f, "0.50"},
        {"1", "N", 0, 0.75f, 3.8f, "0.75"},
        {"1", "N", 1, 2, 3.8f, "0.00"},
        {"1", "N", 0, 0, 3.8f, "0.00"},
        {"3", "Y", 0, 2, 3.8f, "2.00"},
        {"2", "Y", 0, 0, 3.8f, "3.80"},
        {"2", "n", 0, 0, 3.8f, "3.80"},
        // Without an answer the loan is shown as conventional, and the answer becomes "N".
        {"2", "", 0, 0, 3.8f, "3.80"},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        Worksheet& w = s.w();
        w.loanType = c.loanType;
        w.feeFinanced = c.feeFinanced;
        w.pmiMipVaPercentSeller = c.seller;
        w.pmiMipVaPercentBuyer = c.buyer;
        w.fhaMipPercent = c.fhaMip;
        w.salePrice = 80000;
        // One display only: the FHA recalculation changes the percents it works with.
        s.console.cls();
        drawWorksheetForm(s.program);
        showWorksheetValues(s.program);
        EXPECT_EQ(s.at(14, 56, 4), c.shown) << c.loanType << c.feeFinanced << c.seller << c.buyer;
    }
}

// Left of the title: "*" in column 2 while the worksheet has changed since it was last cleared,
// opened or saved, and from column 4 the name of its file, cut to the 24 columns before the title.
TEST(WorksheetScreen, TheTitleBarMarksAChangedWorksheetAndNamesItsFile) {
    struct Case {
        const char* name;
        std::string fileName;
        bool changed;
        std::string shown;  // columns 1 to 28
    };
    const Case cases[] = {
        {"cleared", "", false, std::string(28, ' ')},
        {"cleared, then changed", "", true, " *" + std::string(26, ' ')},
        {"opened", "maple", false, "   maple" + std::string(20, ' ')},
        {"opened, then changed", "maple", true, " * maple" + std::string(20, ' ')},
        {"a long name", std::string(30, 'n'), true, " * " + std::string(24, 'n') + " "},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        s.program.noteWorksheetUnchanged(c.fileName);
        if (c.changed) s.w().salePrice = 1;
        drawWorksheetForm(s.program);
        EXPECT_EQ(s.at(1, 1, 28), c.shown) << c.name;
        EXPECT_EQ(s.at(1, 29, 26), "SALES / PURCHASE WORKSHEET") << c.name;
        EXPECT_EQ(s.screen().at(1, 2),
                  (Cell{static_cast<unsigned char>(c.changed ? '*' : ' '), 1, 7}))
            << c.name;
        EXPECT_EQ(s.screen().at(1, 4).bg, 7) << c.name;
    }
}

TEST(WorksheetScreen, ZeroWorksheetBottomRowsAndPaymentLine) {
    WorksheetScenario s;
    s.run();
    for (int row : {17, 18, 19, 20}) EXPECT_EQ(s.lastAt(row, 29, 11), "       0.00") << row;
    for (int row : {17, 19, 20}) EXPECT_EQ(s.lastAt(row, 69, 11), "       0.00") << row;
    EXPECT_EQ(s.lastRow(21),
              "32►Fees + Pri   0.00  Int   0.00  Ins  0.00  Tax  0.00 PMI  0.00 = Pmt $   0.00");
}

TEST(WorksheetScreen, PaymentLineShowsTheLoanFromTheFirstView) {
    WorksheetScenario s;
    Worksheet& w = s.w();
    w.salePrice = 110000;
    w.downPayment = 10000;
    w.interestRate = 10;
    w.termYears = 30;
    w.mipEscrowBuyer = 60;
    // A new price, then a command that changes nothing.
    s.run("5\r120000\rc\r");
    const auto prompts = s.promptScreens();
    ASSERT_EQ(prompts.size(), 3u);
    // 100000 at 10 % for 30 years: 877.57 + 30, from the first view on.
    EXPECT_EQ(rowUtf8(*prompts[0], 21),
              "32►Fees + Pri  44.24  Int 833.33  Ins  0.00  Tax  0.00 PMI 30.00 = Pmt $ 907.57");
    // The new price's loan of 110000 at once, and still after the next command.
    for (const std::size_t i : {1u, 2u}) {
        EXPECT_EQ(rowUtf8(*prompts[i], 21),
                  "32►Fees + Pri  48.66  Int 916.67  Ins  0.00  Tax  0.00 PMI 30.00 = Pmt $ 995.33")
            << i;
    }
}

TEST(WorksheetScreen, AValueTooWideShiftsTheRestOfItsRow) {
    WorksheetScenario s;
    s.w().termYears = 100;
    s.w().mipEscrowBuyer = 123456;
    s.run();
    EXPECT_EQ(s.lastAt(5, 26, 4), "%100");
    EXPECT_EQ(s.lastAt(21, 56, 14), "PMI%61728.00 =");
}

// A long text or a value too wide for its picture runs on past column 80 onto the next row; what
// the display draws later stands over it: row 4's values come before the loan type, and the tax
// escrow is drawn a second time after item 27.
TEST(WorksheetScreen, WhatRunsOnPastColumn80IsOverdrawnInTheDisplaysOrder) {
    WorksheetScenario longType;
    longType.w().loanType = std::string(30, 'L');
    longType.run();
    // 22 letters to column 80, the other 8 over the start of row 4's label.
    EXPECT_EQ(longType.lastAt(3, 59, 22), std::string(22, 'L'));
    EXPECT_EQ(longType.lastAt(4, 1, 14), "LLLLLLLLPRICE:");

    WorksheetScenario wide;
    // A financed conventional loan without a buyer's percent keeps the item-27 amounts.
    wide.w().loanType = "1";
    wide.w().feeFinanced = "Y";
    // 2 to the 90th, exact in single precision: "%1237940039285380274899124224.00", 32 wide.
    wide.w().pmiMipVaBuyer = 1237940039285380274899124224.0f;
    wide.run();
    // 10 characters to column 80, 22 on row 15, of which the tax escrow takes back 20 to 22.
    EXPECT_EQ(wide.lastAt(14, 71, 10), "%123794003");
    EXPECT_EQ(wide.lastAt(15, 1, 39), "9285380274899124224     0.00       0.00");
}

}  // namespace
}  // namespace closewrite
