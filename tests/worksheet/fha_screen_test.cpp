// The FHA acquisition screen: its figures, the seller's 6 % check, the key bar and the entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "fha_screen_scenario.hpp"

namespace closewrite {
namespace {

using testing::FhaScenario;

// A blank in the normal colours, the same cell that cleared() in the scenario looks for over the
// whole screen.
constexpr Cell kNormal{' ', 14, 1};

// Keys are queued before the call, because fhaWorksheet returns only once a key has made it leave.
// Here edit() chooses EDIT, types 81000, skips the additional down payment, and ESC then ends the
// visit.
TEST(FhaScreen, ExampleWorkedThroughTheScreen) {
    FhaScenario s;
    s.edit("81000", "").esc();
    fhaWorksheet(s.program);
    const Worksheet& w = s.w();
    EXPECT_EQ(w.fhaAppraisedValue, 81000.0f);
    // The sale price plus the buyer's allowable costs: 80000 + 1500 = 81500.
    EXPECT_EQ(w.fhaAdjustedPrice, 81500.0f);
    EXPECT_EQ(w.fhaMinimumDown, 3500.0f);
    EXPECT_EQ(w.fhaMaximumMortgage, 77900.0f);
    // 97.75 % of the appraised value: 0.9775 * 81000 = 79177.50. The label checked next names the
    // percentage used.
    EXPECT_EQ(w.fhaAppraisalLimit, 79177.5f);
    EXPECT_EQ(w.fhaLtvLabel, "97.75%");
    // The financed fee is 3.8 % of the loan before the fee: 80000 - 3500 = 76500, and 76500 *
    // 0.038 = 2907. Added back, it gives the loan amount of 79407.
    EXPECT_EQ(w.financedFee, 2907.0f);
    EXPECT_EQ(w.loanAmount, 79407.0f);
    EXPECT_EQ(w.downPayment, 3500.0f);
    EXPECT_EQ(w.monthlyMip, 31.7f);
    EXPECT_EQ(w.monthlyPrincipalInterest, 696.853271484375f);
    // The total equals principal and interest exactly, so the monthly MIP of 31.70 is not part of
    // it here.
    EXPECT_EQ(w.fhaTotalPayment, 696.853271484375f);
    EXPECT_EQ(s.program.sellerCostPercent, 0.0f);

    // Read from the recorded frames, because the live screen is blank again once the call returns,
    // as the cleared() check below expects.
    const Screen& done = s.lastShown();
    // Each text is compared from its column on, leading blanks included, so an amount that is
    // right but shifted by one column fails too.
    const struct {
        int row, col;
        const char* text;
    } cells[] = {
        {3, 16, "$  80000.00"},
        {3, 46, "% 10.00"},
        {3, 74, "30"},
        {4, 28, "  81000.00"},
        {5, 29, "  1500.00"},
        {6, 29, "     0.00"},
        {7, 26, "Y"},
        {7, 32, " 3.800"},
        {8, 29, "  3500.00"},
        {9, 30, "    0.00"},
        {4, 64, "  80000.00"},
        {5, 64, "   3500.00"},
        {6, 64, "  76500.00"},
        {7, 65, "  2907.00"},
        {8, 64, "  79407.00"},
        {10, 65, "   696.85"},
        {13, 21, "   63.40"},
        {13, 29, ")    0.00"},
        {15, 27, "$  80000.00"},
        {16, 27, "$   1500.00"},
        {17, 27, "$      0.00"},
        {18, 27, "$  81500.00"},
        {19, 27, "$  77900.00"},
        {20, 15, "97.75% ="},
        {20, 27, "$  79177.50"},
        {18, 65, "   696.85"},
        {17, 64, "----------"},
    };
    for (const auto& c : cells) EXPECT_TEXT(done, c.row, c.col, c.text) << c.row << "," << c.col;
    EXPECT_TRUE(s.cleared());
    EXPECT_TRUE(s.terminal.tones().empty());
}

TEST(FhaScreen, ExampleSnapshot) {
    FhaScenario s;
    s.edit("81000", "").esc();
    fhaWorksheet(s.program);
    std::string shown = snapshot(s.lastShown());
    // The date changes from day to day, so it is swapped for a fixed text of the same length
    // before comparing. If the screen lacks the date, find() gives npos and replace() throws,
    // which fails the test.
    const std::string date = dateText();
    shown.replace(shown.find(date), date.size(), "MM-DD-YYYY");
    // The stored screen is looked up beside this source through __FILE__, so the two have to stay
    // in the same directory.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "fha_screen_example.txt");
    ASSERT_TRUE(in) << "fha_screen_example.txt";
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string stored((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    EXPECT_EQ(shown, stored);
}

// The share is the seller's cost over the maximum mortgage of 77900, in percent. 4674 / 77900 is
// exactly 6 and stays quiet, while 4675 gives 6.00128 and warns, so the limit itself is still
// allowed. The title premium of 342.60 gives 0.4398.
TEST(FhaScreen, SellerShareAboveSixPercentWarns) {
    const struct {
        const char* name;
        float surveySeller;
        float titleModeSeller;
        float before;  // sellerCostPercent from an earlier visit
        float percent;
        bool warns;
    } cases[] = {
        {"exactly 6 %", 4674.0f, 0, 0, 6.0f, false},
        {"above 6 %", 4675.0f, 0, 0, 6.001283645629883f, true},
        {"well above", 5000.0f, 0, 0, 6.418485164642334f, true},
        // The seller's title premium comes from the first recalculation, and the share is
        // judged after it.
        {"judged after the first run", 0, 1, 9.0f, 0.4397946298122406f, false},
    };
    for (const auto& c : cases) {
        FhaScenario s;
        s.w().surveySeller = c.surveySeller;
        s.w().titleModeSeller = c.titleModeSeller;
        s.program.sellerCostPercent = c.before;
        // TAB moves to EDIT, the first ENTER opens the entries and the other two skip both of
        // them.
        s.tab().type("\r\r\r");  // an edit does not judge again
        s.esc();
        fhaWorksheet(s.program);
        EXPECT_EQ(s.program.sellerCostPercent, c.percent) << c.name;
        const Screen& opened = s.opened();
        // The amount is nine columns wide from column 29, so column 37 holds its last digit, which
        // is printed whatever the amount.
        const Cell amount = opened.at(6, 37);
        EXPECT_EQ(amount.fg, c.warns ? 7 : 14) << c.name;
        EXPECT_EQ(amount.bg, c.warns ? 4 : 1) << c.name;
        if (c.warns) {
            // One tone although the pass also goes through an edit: a second judgement there would
            // add another. ASSERT stops the test before the list is indexed when it is empty.
            ASSERT_EQ(s.terminal.tones().size(), 1u) << c.name;
            EXPECT_EQ(s.terminal.tones()[0].frequency, 1750) << c.name;
            EXPECT_EQ(s.terminal.tones()[0].ticks, 1) << c.name;
            // The warning shows while the tone sounds; the key bar then covers it.
            const auto* warning = s.frameWith(24, "Seller Closing Cost > 6 %");
            ASSERT_NE(warning, nullptr) << c.name;
            EXPECT_TEXT(warning->screen, 24, 25, "    Seller Closing Cost > 6 %    ") << c.name;
            EXPECT_EQ(warning->screen.at(24, 25), (Cell{' ', 7, 4})) << c.name;
            EXPECT_TEXT(opened, 6, 29, formatPicture("######.##", {c.surveySeller})) << c.name;
        } else {
            EXPECT_TRUE(s.terminal.tones().empty()) << c.name;
            EXPECT_EQ(s.frameWith(24, "Seller Closing Cost"), nullptr) << c.name;
        }
        // The alert colours of row 6 last until the screen is left, through the edit.
        EXPECT_EQ(s.lastShown().at(6, 37), amount) << c.name;
    }
}

// Three visits share one program and one terminal. The share therefore carries over from visit to
// visit, and the frames and tones pile up, so the tone counts below are running totals.
TEST(FhaScreen, WarningRecursWhileTheSellerPaysNothing) {
    FhaScenario s;
    s.w().surveySeller = 5000.0f;
    s.esc();
    fhaWorksheet(s.program);
    EXPECT_EQ(s.terminal.tones().size(), 1u);

    // Nothing paid by the seller: the share is not judged again and the warning recurs.
    s.w().surveySeller = 0;
    // The first visit left a warning frame of its own. Searching from this count on finds only
    // what the next visit shows.
    std::size_t before = s.terminal.frames().size();
    s.esc();
    fhaWorksheet(s.program);
    EXPECT_EQ(s.program.sellerCostPercent, 6.418485164642334f);
    ASSERT_EQ(s.terminal.tones().size(), 2u);
    EXPECT_EQ(s.terminal.tones()[1].frequency, 1750);
    const Screen& second = s.lastShown();
    EXPECT_TEXT(second, 6, 29, "     0.00");
    // The amount is 0.00 and still in the alert colours: they follow the kept share of 6.418, not
    // the amount beside them.
    EXPECT_EQ(second.at(6, 37), (Cell{'0', 7, 4}));
    ASSERT_NE(s.frameWith(24, "Seller Closing Cost > 6 %", before), nullptr);

    // A seller's cost that is not FHA-allowable brings the share down to 0.
    s.w().brokerageSeller = 100.0f;
    before = s.terminal.frames().size();
    s.esc();
    fhaWorksheet(s.program);
    // Now there is a seller's cost, so the share is worked out again. The brokerage does not count
    // towards it: 0 / 77900 = 0, and the tone total stays at 2.
    EXPECT_EQ(s.program.sellerCostPercent, 0.0f);
    EXPECT_EQ(s.terminal.tones().size(), 2u);
    EXPECT_EQ(s.frameWith(24, "Seller Closing Cost", before), nullptr);
}

TEST(FhaScreen, ZeroMaximumMortgageGoesToTheRecoveryAndTheScreenGoesOn) {
    const struct {
        const char* name;
        float surveySeller, brokerageSeller;
    } cases[] = {
        {"allowable seller cost", 100.0f, 0},  // 100 / 0
        {"other seller cost", 0, 100.0f},      // 0 / 0
    };
    for (const auto& c : cases) {
        FhaScenario s;
        Worksheet& w = s.w();
        w.salePrice = 0;
        // The buyer's allowable costs are added to the price, so they must be zero as well for the
        // maximum mortgage to come out as 0.
        w.surveyBuyer = w.creditReportBuyer = w.recordingFeeBuyer = w.appraisalBuyer = 0;
        w.surveySeller = c.surveySeller;
        w.brokerageSeller = c.brokerageSeller;
        // A starting share above 6 shows that the failed division leaves the old value in place.
        // From 0, a kept share and a reset one would look alike, and the second tone would not
        // sound.
        s.program.sellerCostPercent = 7.5f;
        s.esc();
        fhaWorksheet(s.program);
        EXPECT_EQ(w.fhaMaximumMortgage, 0.0f) << c.name;
        EXPECT_EQ(s.program.sellerCostPercent, 7.5f) << c.name;
        const auto& tones = s.terminal.tones();
        // The order matters: the recovery's tone comes first, then the warning's, so the way in
        // carries on after the failed division.
        ASSERT_EQ(tones.size(), 2u) << c.name;
        EXPECT_EQ(tones[0].frequency, 2500) << c.name;
        EXPECT_EQ(tones[0].ticks, 2) << c.name;
        EXPECT_EQ(tones[1].frequency, 1750) << c.name;  // the share of before stands
        const auto* report = s.frameWith(23, "Invalid Entry Try Again");
        ASSERT_NE(report, nullptr) << c.name;
        EXPECT_TEXT(report->screen, 23, 25, "         Invalid Entry Try Again     ") << c.name;
        // opened() throws if the key bar was not reached, so this also checks that the screen was
        // completed after the recovery.
        EXPECT_TEXT(s.opened(), 20, 15, "98.75% =") << c.name;
        EXPECT_TRUE(s.cleared()) << c.name;
    }
}

TEST(FhaScreen, KeyBarAndSelection) {
    FhaScenario s;
    // TAB goes from EXIT to EDIT, the right arrow back to EXIT and the left arrow to EDIT again.
    s.tab().press(Key::extended(key::scan::right)).press(Key::extended(key::scan::left));
    s.type("x").press(Key::extended(key::scan::up));
    s.esc();
    fhaWorksheet(s.program);
    const std::string exitBar =
        " Press Enter ◄──┘ to EXIT Worksheet or the TAB or ←→ arrow keys to Select EDIT  ";
    const std::string editBar =
        "        Press Enter ◄──┘ to EDIT Appraisal and Additional Down Payment          ";
    const std::string returnBar =
        "            Press Enter ◄──┘ to return to the Sales/Purchase Worksheet          ";
    // The screens shown from the first view on, each once.
    const auto& frames = s.terminal.frames();
    // Found by address, as opened() returns a reference to one of these frames. It throws when
    // there is none, so the search cannot run past the end.
    std::size_t i = 0;
    while (&frames[i].screen != &s.opened()) ++i;
    std::vector<const Screen*> shown;
    for (; i < frames.size(); ++i) {
        const Screen& screen = frames[i].screen;
        // Only neighbouring repeats are dropped. The EDIT view is kept twice because the EXIT view
        // lies between, while the frames after "x" and the up arrow add nothing.
        if (shown.empty() || snapshot(screen) != snapshot(*shown.back())) shown.push_back(&screen);
    }
    // EXIT has two bars: the long one on opening, and the one about returning once the selection
    // has moved away and back. The bar member refers to the strings above, which have to outlive
    // the table.
    const struct {
        bool editChosen;
        const std::string& bar;
    } expected[] = {{false, exitBar}, {true, editBar}, {false, returnBar}, {true, editBar}};
    // Other keys change nothing; ESC leaves with EDIT chosen.
    ASSERT_EQ(shown.size(), std::size(expected));
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        const auto& e = expected[n];
        const Screen& screen = *shown[n];
        EXPECT_TEXT(screen, 25, 1, e.bar);
        EXPECT_EQ(screen.at(25, 1), (Cell{' ', 1, 7}));
        EXPECT_TEXT(screen, 24, 30, "←EDIT→");
        EXPECT_TEXT(screen, 24, 46, "←EXIT→");
        // Only the colours of this cell are used; its character 0 is a placeholder and is not
        // compared.
        const Cell chosen{0, 14, 1};
        const Cell edit = screen.at(24, 30);
        const Cell exit = screen.at(24, 46);
        EXPECT_EQ(edit.fg, e.editChosen ? chosen.fg : 0);
        EXPECT_EQ(edit.bg, e.editChosen ? chosen.bg : 7);
        EXPECT_EQ(exit.fg, e.editChosen ? 0 : chosen.fg);
        EXPECT_EQ(exit.bg, e.editChosen ? 7 : chosen.bg);
        EXPECT_EQ(screen.at(24, 1), (Cell{' ', 1, 7}));
        EXPECT_EQ(screen.at(24, 80), (Cell{' ', 1, 7}));
        // The cursor waits on the word ENTER chooses.
        EXPECT_TRUE(screen.cursorVisible());
        EXPECT_EQ(screen.cursorRow(), 24);
        EXPECT_EQ(screen.cursorCol(), e.editChosen ? 30 : 46);
    }
    EXPECT_TRUE(s.cleared());
}

// EXIT is the choice on opening, so a single ENTER leaves. The figures are worked out on the way
// in, without an edit.
TEST(FhaScreen, EnterStraightAwayLeaves) {
    FhaScenario s;
    s.type("\r");
    fhaWorksheet(s.program);
    EXPECT_EQ(s.w().loanAmount, 79407.0f);
    EXPECT_EQ(s.w().fhaMark, "X");
    EXPECT_TEXT(s.opened(), 1, 1, "                                 FHA ACQUISITION ");
    EXPECT_TEXT(s.opened(), 1, 63, "DATE:  " + dateText());
    EXPECT_EQ(s.opened().at(1, 1), (Cell{' ', 1, 7}));
    // The date text ends at column 79 (63 plus 17 characters), and the heading's colours do not
    // reach column 80.
    EXPECT_EQ(s.opened().at(1, 80), kNormal);
    EXPECT_TRUE(s.cleared());
    EXPECT_EQ(s.terminal.keysLeft(), 0u);
}

// Characters that do not belong to a number are dropped before the text is read: "$81,000" gives
// 81000 and "8.1e4" becomes 8.14. "abc" leaves nothing, yet it counts as an entry and replaces the
// earlier 5 with 0; only a plain ENTER keeps the value.
TEST(FhaScreen, EntriesAreFilteredAndAnEmptyOneKeepsTheValue) {
    const struct {
        const char* appraisal;
        const char* additional;
        float appraisalBefore;
        float appraised, additionalDown, downPayment, loanAmount;
    } cases[] = {
        {"$81,000", "", 0, 81000.0f, 0, 3500.0f, 79407.0f},
        {"abc", "1,000", 5.0f, 0, 1000.0f, 4500.0f, 78369.0f},
        {"8.1e4", "", 0, 8.14f, 0, 3500.0f, 79407.0f},
        // Kept exactly, beyond what seven digits of number text would bring back.
        {"", "", 12345678.0f, 12345678.0f, 0, 3500.0f, 79407.0f},
        {"", "", 81000.13f, 81000.13f, 0, 3500.0f, 79407.0f},
    };
    for (const auto& c : cases) {
        FhaScenario s;
        s.w().fhaAppraisedValue = c.appraisalBefore;
        s.edit(c.appraisal, c.additional).esc();
        fhaWorksheet(s.program);
        const Worksheet& w = s.w();
        EXPECT_EQ(w.fhaAppraisedValue, c.appraised) << c.appraisal;
        EXPECT_EQ(w.additionalDown, c.additionalDown) << c.appraisal;
        // The additional amount is added to the minimum down payment: 3500 + 1000 = 4500. The loan
        // follows from it: 75500 * 1.038 = 78369. The appraisals tried here do not move either
        // figure.
        EXPECT_EQ(w.downPayment, c.downPayment) << c.appraisal;
        EXPECT_EQ(w.loanAmount, c.loanAmount) << c.appraisal;
        EXPECT_TEXT(s.lastShown(), 4, 28, formatPicture("#######.##", {c.appraised}))
            << c.appraisal;
        EXPECT_TEXT(s.lastShown(), 9, 30, formatPicture("#####.##", {c.additionalDown}))
            << c.appraisal;
        EXPECT_TEXT(s.lastShown(), 8, 64, formatPicture("#######.##", {c.loanAmount}))
            << c.appraisal;
    }
}

TEST(FhaScreen, EntryPromptsAndFields) {
    FhaScenario s;
    s.w().fhaAppraisedValue = 81000.0f;
    s.w().additionalDown = 250.0f;
    // Fills row 23 beforehand, so that a row left uncleared would be seen below.
    s.program.console.printAt(23, 1, std::string(80, 'x'));
    s.edit("", "").esc();
    fhaWorksheet(s.program);
    const Screen* appraisal = nullptr;
    const Screen* additional = nullptr;
    // An entry is recognised by a visible cursor at the first column of its field. The first such
    // frame is kept, which shows the empty field and the prompt with the current amount.
    for (const auto& f : s.terminal.frames()) {
        const Screen& screen = f.screen;
        if (!screen.cursorVisible()) continue;
        if (screen.cursorRow() == 4 && screen.cursorCol() == 28 && !appraisal) appraisal = &screen;
        if (screen.cursorRow() == 9 && screen.cursorCol() == 30 && !additional) {
            additional = &screen;
        }
    }
    ASSERT_NE(appraisal, nullptr);
    ASSERT_NE(additional, nullptr);
    EXPECT_TEXT(*appraisal, 25, 1,
                "                    The Current entry  Amount is $   81000.00                   ");
    EXPECT_EQ(appraisal->at(25, 1), (Cell{' ', 1, 7}));
    // The painted field is as wide as the amount's picture: ten columns for the appraisal, eight
    // for the additional down payment. The normal cell at column 38 shows that it ends there.
    for (int col = 28; col <= 37; ++col) EXPECT_EQ(appraisal->at(4, col), (Cell{' ', 1, 7}));
    EXPECT_EQ(appraisal->at(4, 38), kNormal);
    EXPECT_TEXT(*additional, 25, 1,
                "                    The Current entry  Amount is $     250.00                   ");
    for (int col = 30; col <= 37; ++col) EXPECT_EQ(additional->at(9, col), (Cell{' ', 1, 7}));
    // The entry cleared row 23.
    EXPECT_EQ(rowUtf8(*additional, 23), "");
    // Both entries were skipped, so the 250 stays and is added to the minimum: 3500 + 250 = 3750.
    EXPECT_EQ(s.w().downPayment, 3750.0f);
    EXPECT_TEXT(s.lastShown(), 25, 1,
                "        Press Enter ◄──┘ to EDIT Appraisal and Additional Down Payment          ");
}

TEST(FhaScreen, RateAndTermPictures) {
    FhaScenario s;
    s.w().interestRate = 9.5f;
    s.w().termYears = 100.0f;
    s.esc();
    fhaWorksheet(s.program);
    EXPECT_TEXT(s.opened(), 3, 46, "%  9.50");
    // The term has room for two digits. A term of 100 is printed in full with a leading "%", the
    // picture's sign for a number that does not fit, whereas 30 in the example appears without it.
    EXPECT_TEXT(s.opened(), 3, 74, "%100");
}

// Only the values are drawn again after an edit; the seller's amount of row 6 stays as the way
// in left it. The seller's title premium follows the loan amount.
TEST(FhaScreen, AfterAnEditTheSellerAmountIsNotRedrawn) {
    FhaScenario s;
    s.w().titleModeSeller = 1;
    s.edit("", "1000").esc();
    fhaWorksheet(s.program);
    EXPECT_EQ(s.w().loanAmount, 78369.0f);
    // The loan falls from 79407 to 78369, and the premium from 342.60 to 338.60. Row 6 keeps the
    // old amount while rows 16 and 17 show the new one, with 1500 + 338.60 = 1838.60 in row 16.
    EXPECT_FLOAT_EQ(s.w().titleInsuranceSeller, 338.6f);
    EXPECT_TEXT(s.opened(), 6, 29, "   342.60");
    EXPECT_TEXT(s.lastShown(), 6, 29, "   342.60");
    EXPECT_TEXT(s.lastShown(), 17, 27, "$    338.60");
    EXPECT_TEXT(s.lastShown(), 16, 27, "$   1838.60");
}

}  // namespace
}  // namespace closewrite
