// Item 19: title insurance worked out from the rate table or typed by hand.
#include "screens/worksheet/title_dialog.hpp"

#include <gtest/gtest.h>

#include "worksheet_scenario.hpp"

namespace closewrite {
namespace {

using testing::WorksheetScenario;

// A conventional loan of the sale price (no down payment), with premiums typed before.
struct TitleScenario : WorksheetScenario {
    // The amounts 111 and 222 match no calculated premium, so a test can tell a kept amount from a
    // new one. Mode 2 marks a typed premium, 1 a calculated one, and 0 is what a deleted one gets.
    explicit TitleScenario(float loan) {
        w().salePrice = loan;
        w().titleInsuranceSeller = 111;
        w().titleInsuranceBuyer = 222;
        w().titleModeSeller = 2;
        w().titleModeBuyer = 2;
    }
};

TEST(TitleDialog, PremiumsFromTheDefaultTable) {
    struct Case {
        float loan;
        float seller, buyer;
        const char* cells;  // row 16 from column 20
    };
    // 80000 gives 80 x 4.00 + 25 = 345 for the seller and 80 x 3.00 + 25 = 265 for the buyer.
    // Larger loans do not stay at that rate: 600000 would give 2425, not 1825. The loans just
    // below and just above 100000 both come to the even 425 and 325, where 99990 worked out
    // exactly would give 424.96.
    const Case cases[] = {
        {80000, 345, 265, "   345.00     265.00"},    {150000, 575, 450, "   575.00     450.00"},
        {600000, 1825, 1575, "  1825.00    1575.00"}, {2000000, 4125, 4075, "  4125.00    4075.00"},
        {99990, 425, 325, "   425.00     325.00"},    {100020, 425, 325, "   425.00     325.00"},
    };
    for (const Case& c : cases) {
        TitleScenario s(c.loan);
        s.run("19\rA\rS\rB\r");
        EXPECT_EQ(s.w().titleInsuranceSeller, c.seller) << c.loan;
        EXPECT_EQ(s.w().titleInsuranceBuyer, c.buyer) << c.loan;
        EXPECT_EQ(s.w().titleModeSeller, 1) << c.loan;
        EXPECT_EQ(s.w().titleModeBuyer, 1) << c.loan;
        // Twenty columns take in both cells: the seller's nine from column 20, two blanks, and the
        // buyer's nine from column 31.
        EXPECT_EQ(s.lastAt(16, 20, 20), c.cells) << c.loan;
        EXPECT_EQ(s.w().titlePaidBy, "S") << c.loan;
    }
}

TEST(TitleDialog, BeyondTheTableTheAmountsStayAndTheModesAreSet) {
    // A loan past the last step of the table has no premium. The old amounts stay, but both modes
    // still change from typed to calculated.
    TitleScenario s(12000000);
    s.run("19\rA\rS\rB\r");
    EXPECT_EQ(s.w().titleInsuranceSeller, 111);
    EXPECT_EQ(s.w().titleInsuranceBuyer, 222);
    EXPECT_EQ(s.w().titleModeSeller, 1);
    EXPECT_EQ(s.w().titleModeBuyer, 1);
}

TEST(TitleDialog, OnlyTheOneLetterCalculatesItsColumn) {
    struct Case {
        const char* sellerAnswer;
        const char* buyerAnswer;
        float seller, modeSeller, buyer, modeBuyer;
    };
    // The S and B letters in an answer decide, in either case, and there must be exactly one, the
    // column's own. "yes" holds a single S and calculates; "SS" and "s s" hold two and do not;
    // "bS" fails for the buyer because of its S. Other characters in these answers make no
    // difference.
    const Case cases[] = {
        {"S", "B", 345, 1, 265, 1}, {"s", "b", 345, 1, 265, 1},   {"yes", "B", 345, 1, 265, 1},
        {"SS", "bS", 0, 0, 0, 0},   {"", "B", 0, 0, 265, 1},      {"B", "S", 0, 0, 0, 0},
        {"x", "by", 0, 0, 265, 1},  {"S1", "B!", 345, 1, 265, 1}, {"s s", "", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TitleScenario s(80000);
        s.run(std::string("19\ra\r") + c.sellerAnswer + "\r" + c.buyerAnswer + "\r");
        const std::string label = std::string(c.sellerAnswer) + "/" + c.buyerAnswer;
        // An answer that does not calculate deletes the premium: amount and mode both go to 0, and
        // the 111 or 222 is lost.
        EXPECT_EQ(s.w().titleInsuranceSeller, c.seller) << label;
        EXPECT_EQ(s.w().titleModeSeller, c.modeSeller) << label;
        EXPECT_EQ(s.w().titleInsuranceBuyer, c.buyer) << label;
        EXPECT_EQ(s.w().titleModeBuyer, c.modeBuyer) << label;
    }
}

TEST(TitleDialog, CalculatingPathPromptsAndTones) {
    TitleScenario s(80000);
    s.run("19\rA\rS\rB\r");
    const auto* choice = s.frameWith(23, "Press <A> to Auto Calculate");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(rowUtf8(choice->screen, 23),
              "        Press <A> to Auto Calculate  or  <M> to Manually enter cost.");
    EXPECT_EQ(choice->screen.at(23, 1), (Cell{' ', 1, 7}));
    EXPECT_EQ(rowUtf8(choice->screen, 25),
              "        Press Enter ◄──┘ to Skip entry. * FHA Allowable Closing Cost.");
    // The first answer is typed at the end of row 23. The two that follow are typed on row 16, to
    // the left of the premium cells.
    EXPECT_NE(s.waitingAt(23, 76), nullptr);

    const auto* seller = s.frameWith(25, "S to Auto Calculate Seller");
    ASSERT_NE(seller, nullptr);
    // The prompt quotes the rate used for this loan, so it agrees with the 345 that the seller's
    // cell shows afterwards.
    EXPECT_EQ(rowUtf8(seller->screen, 23),
              "           *FHA Allowable Cost -   $4.00 per $1000 + $ 25.00 (Binder Fee)");
    EXPECT_EQ(rowUtf8(seller->screen, 25),
              " Press Enter ◄──┘ to Delete entry or S to Auto Calculate Seller Title Insurance");
    EXPECT_EQ(seller->screen.cursorRow(), 16);
    EXPECT_EQ(seller->screen.cursorCol(), 16);

    const auto* buyer = s.frameWith(25, "B to Auto Calculate Buyer");
    ASSERT_NE(buyer, nullptr);
    EXPECT_EQ(rowUtf8(buyer->screen, 23),
              "           *FHA Allowable Cost -   $3.00 per $1000 + $ 25.00 (Binder Fee)");
    EXPECT_EQ(rowUtf8(buyer->screen, 25),
              " Press Enter ◄──┘ to Delete entry or B to Auto Calculate Buyer Title Insurance.");
    // The seller's premium is already in its cell while the buyer's answer is awaited.
    EXPECT_EQ(textAt(buyer->screen, 16, 20, 9), "   345.00");

    // Only pitch and length are kept, as the moments at which the tones sound do not matter here.
    std::vector<std::pair<int, int>> tones;
    for (const auto& t : s.terminal.tones()) tones.emplace_back(t.frequency, t.ticks);
    // The New banner first, then the dialog's three.
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{2000, 1}, {750, 1}, {1500, 3}, {1500, 3}}));
}

TEST(TitleDialog, ManualPathTypesBothAndMarksThemTyped) {
    TitleScenario s(80000);
    s.w().titleModeSeller = 1;
    s.w().titleModeBuyer = 0;
    // A dollar sign is allowed and a negative amount is taken as it is. The starting modes 1 and 0
    // differ from 2, so both must really be set.
    s.run("19\rM\r$300\r-5\r");
    EXPECT_EQ(s.w().titleInsuranceSeller, 300);
    EXPECT_EQ(s.w().titleInsuranceBuyer, -5);
    EXPECT_EQ(s.w().titleModeSeller, 2);
    EXPECT_EQ(s.w().titleModeBuyer, 2);
    // The prompts quote the amounts from before the entry, 111 and 222.
    EXPECT_EQ(rowUtf8(s.frameWith(23, "Enter Sellers Title")->screen, 23),
              " Enter Sellers Title Insurance Cost, The Current entry amount is $   111.00");
    EXPECT_EQ(rowUtf8(s.frameWith(23, "Enter Buyers Title")->screen, 23),
              " Enter Buyers Title Insurance Cost, The Current entry amount is $   222.00");
    // On this path the amounts are typed straight into their own cells at columns 20 and 31, not
    // at column 16 as the calculating answers are.
    EXPECT_NE(s.waitingAt(16, 20), nullptr);
    EXPECT_NE(s.waitingAt(16, 31), nullptr);
    EXPECT_EQ(s.lastAt(16, 20, 20), "   300.00      -5.00");
}

TEST(TitleDialog, ManualPathSkippedKeepsTheAmountsButMarksThemTyped) {
    for (const char* answer : {"M", "m"}) {
        TitleScenario s(80000);
        s.w().titleModeSeller = 0;
        s.w().titleModeBuyer = 1;
        // ENTER on this path keeps an amount, while on the calculating path it deletes one. Going
        // through the two questions is enough to mark both as typed, even with nothing entered.
        s.run(std::string("19\r") + answer + "\r\r\r");
        EXPECT_EQ(s.w().titleInsuranceSeller, 111) << answer;
        EXPECT_EQ(s.w().titleInsuranceBuyer, 222) << answer;
        EXPECT_EQ(s.w().titleModeSeller, 2) << answer;
        EXPECT_EQ(s.w().titleModeBuyer, 2) << answer;
    }
}

TEST(TitleDialog, AnyOtherFirstAnswerChangesNothing) {
    // Here the whole answer has to be the letter: "AM" and " A" do not count as A, unlike the
    // looser reading of the S and B answers. S means nothing at this first question.
    for (const char* answer : {"", "X", "AM", " A", "S"}) {
        TitleScenario s(80000);
        s.w().titleModeSeller = 1;
        s.w().titleModeBuyer = 0;
        // A single ENTER is sent because the dialog must end at once. A further question would
        // swallow the keys meant for the worksheet.
        s.run(std::string("19\r") + answer + "\r");
        EXPECT_EQ(s.w().titleInsuranceSeller, 111) << '"' << answer << '"';
        EXPECT_EQ(s.w().titleInsuranceBuyer, 222) << '"' << answer << '"';
        EXPECT_EQ(s.w().titleModeSeller, 1) << '"' << answer << '"';
        EXPECT_EQ(s.w().titleModeBuyer, 0) << '"' << answer << '"';
        EXPECT_EQ(s.lastAt(16, 20, 20), "   111.00     222.00") << '"' << answer << '"';
        // The typed answer is wiped from its place on row 23 when the dialog ends.
        EXPECT_EQ(s.lastAt(23, 76, 2), "  ") << '"' << answer << '"';
    }
}

}  // namespace
}  // namespace closewrite
