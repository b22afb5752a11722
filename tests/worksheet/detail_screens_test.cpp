// What every detail screen shares: the frame, the title, the edit pass at once, the EXIT/EDIT
// selection, ESC, the unfiltered amounts and leaving with a cleared screen.
#include <gtest/gtest.h>

#include <string>

#include "console/keys.hpp"
#include "detail_scenario.hpp"

namespace closewrite {
namespace {

using testing::DetailScenario;

// Checks the behaviour the detail screens have in common by running the same tests over a table of
// them. Each test queues all its keys first and then opens the screen, which runs to its end on
// those keys; only afterwards are the recorded frames, the worksheet, the tones and the unread
// keys examined. The keys therefore have to match what the screen reads: the lines of the edit
// pass, then the keys of the selection. The last two tests use one screen each to show how typed
// text becomes an amount.
constexpr Cell kFrame{' ', 0, 7};
constexpr Cell kShadow{' ', 0, 0};
// A cell that nothing has painted yet; the frame test uses it to show where the frame and its
// shadow stop.
constexpr Cell kUntouched{' ', 7, 0};

// The frame covers rows 4 to shadowRow - 1, so a shadowRow of 18 puts its last row at 17.
// promptRow and the row below it hold the amount prompt during the pass, then the help line and
// the two choices. entries has to be the exact number of reads, because the tests type one ENTER
// for each: with one too few, the key meant for the selection would be taken as an entry.
struct DetailScreen {
    const char* name;
    void (*open)(Desk&);
    int entries;    // lines the edit pass reads
    int shadowRow;  // B
    int promptRow;  // P
    const char* title;
    float Worksheet::*firstEntry;  // read at (8, 36)
};

// A panel line with both sides takes two entries, so the five lines of the recording screen make
// 10, while the seller credits have one side and make 3.
const DetailScreen kScreens[] = {
    {"legal", editLegalDetail, 17, 22, 20, "       LEGAL & PREPERATION      ",
     &Worksheet::taxServiceSeller},
    {"mortgage balance", editMortgageBalanceDetail, 4, 18, 16, "         MORTGAGE BALANCE       ",
     &Worksheet::firstMortgageSeller},
    {"inspections", editInspectionDetail, 8, 18, 16, "         INSPECTION FEES        ",
     &Worksheet::termiteSeller},
    {"taxes", editTaxesDetail, 4, 18, 16, "              TAXES             ",
     &Worksheet::yearlyTaxesSeller},
    {"insurance escrow", editInsuranceEscrowDetail, 4, 18, 16, "         INSURANCE ESCROW       ",
     &Worksheet::yearlyInsuranceSeller},
    {"other escrow", editOtherEscrowDetail, 10, 18, 16, "         OTHER ESCROW           ",
     &Worksheet::floodInsuranceSeller},
    {"recording", editRecordingDetail, 10, 19, 16, "RECORDING, STAMPS, FILING, FEES ",
     &Worksheet::recordingFeeSeller},
    {"seller credits", editSellerCreditsDetail, 3, 18, 16, "       SELLERS CREDITS          ",
     &Worksheet::creditTaxes},
};

// The two labels never move; only the colours tell which one is chosen, 14 on 1 against 0 on 7.
// The first cell of each label stands for the whole.
void expectChosen(const Screen& screen, int choiceRow, bool exitChosen, const char* name) {
    EXPECT_TEXT(screen, choiceRow, 30, "←EXIT→") << name;
    EXPECT_TEXT(screen, choiceRow, 46, "←EDIT→") << name;
    EXPECT_EQ(screen.at(choiceRow, exitChosen ? 30 : 46).fg, 14) << name;
    EXPECT_EQ(screen.at(choiceRow, exitChosen ? 30 : 46).bg, 1) << name;
    EXPECT_EQ(screen.at(choiceRow, exitChosen ? 46 : 30).fg, 0) << name;
    EXPECT_EQ(screen.at(choiceRow, exitChosen ? 46 : 30).bg, 7) << name;
}

TEST(DetailScreens, FrameShadowTitleAndFirstPrompt) {
    for (const DetailScreen& d : kScreens) {
        DetailScenario s;
        // A full row of x shows afterwards exactly which cells the screen blanked: columns 16 to
        // 60 go, 15 cells on the left and 20 on the right stay.
        s.console.printAt(23, 1, std::string(80, 'x'));  // the worksheet's command prompt
        // The ENTER after the skipped entries takes EXIT, which is chosen when the selection
        // appears.
        s.skip(d.entries).type("\r");
        d.open(s.program);
        // The first frame shown waits for the first entry.
        const Screen& first = s.terminal.frames().front().screen;
        const int b = d.shadowRow;
        for (int row = 4; row < b; ++row) {
            EXPECT_EQ(first.at(row, 13), kFrame) << d.name << " row " << row;
            EXPECT_EQ(first.at(row, 67), kFrame) << d.name << " row " << row;
            EXPECT_EQ(first.at(row, 12), kUntouched) << d.name << " row " << row;
            // The shadow lies one row lower than the frame, so the top row has none beside it.
            const Cell right = row == 4 ? kUntouched : kShadow;
            EXPECT_EQ(first.at(row, 68), right) << d.name << " row " << row;
            EXPECT_EQ(first.at(row, 69), right) << d.name << " row " << row;
            EXPECT_EQ(first.at(row, 70), kUntouched) << d.name << " row " << row;
        }
        EXPECT_EQ(first.at(b, 13), kUntouched) << d.name;
        // The bottom shadow is shifted one column to the right: it starts at 14 under a frame that
        // starts at 13, and ends below the two shadow columns 68 and 69.
        for (int col = 14; col <= 69; ++col) EXPECT_EQ(first.at(b, col), kShadow) << d.name;
        EXPECT_EQ(first.at(b, 70), kUntouched) << d.name;
        EXPECT_NE(first.at(b + 1, 14), kShadow) << d.name;
        EXPECT_TEXT(first, 5, 24, d.title) << d.name;
        EXPECT_EQ(first.at(5, 24).fg, 0) << d.name;
        EXPECT_EQ(first.at(5, 24).bg, 7) << d.name;
        // Panel lines are in the normal colours.
        EXPECT_EQ(first.at(7, 16), (Cell{' ', 14, 1})) << d.name;
        // The command prompt under the frame is gone from column 16 on (45 cells).
        EXPECT_EQ(textAt(first, 23, 1, 15), std::string(15, 'x')) << d.name;
        EXPECT_EQ(textAt(first, 23, 16, 45), std::string(45, ' ')) << d.name;
        EXPECT_EQ(textAt(first, 23, 61, 20), std::string(20, 'x')) << d.name;
        // The amount prompt, in black on the field background.
        const int p = d.promptRow;
        EXPECT_TEXT(first, p, 16, "Press Enter ◄──┘ to Skip entry or enter a new    ") << d.name;
        // The current amount reads 0.00 because the first entry of a new worksheet is still zero.
        EXPECT_TEXT(first, p + 1, 16, "amount for entry. Current enter is $      0.00   ")
            << d.name;
        EXPECT_EQ(first.at(p + 1, 16).fg, 0) << d.name;
        EXPECT_EQ(first.at(p + 1, 16).bg, 7) << d.name;
        // The field is blanked in the field colours and read at its first cell.
        EXPECT_EQ(first.at(8, 36), (Cell{' ', 1, 7})) << d.name;
        // Column 46 is the last of the 11 cells of the seller's amount.
        EXPECT_EQ(first.at(8, 46), (Cell{' ', 1, 7})) << d.name;
        EXPECT_EQ(first.cursorRow(), 8) << d.name;
        EXPECT_EQ(first.cursorCol(), 36) << d.name;
        // This looks at the screen as it was left, whereas `first` is a recorded frame and still
        // shows the panel.
        EXPECT_TRUE(s.cleared()) << d.name;
    }
}

// The queue holds two complete passes. The first skips everything and ends with three toggles that
// leave EDIT chosen, so ENTER starts the second, which replaces only the first amount.
TEST(DetailScreens, SelectionTogglesAndEditRunsThePassAgain) {
    for (const DetailScreen& d : kScreens) {
        DetailScenario s;
        const int p = d.promptRow;
        s.skip(d.entries);
        s.press(Key::character(key::tab));         // EDIT
        s.press(Key::extended(key::scan::right));  // EXIT
        s.press(Key::extended(key::scan::left));   // EDIT
        s.type("\r");                              // the pass again
        // The new amount uses up one read, so one ENTER fewer is needed for the rest of the pass.
        s.lines({"12.5"}).skip(d.entries - 1);
        s.type("\r");  // EXIT is chosen again
        d.open(s.program);

        // Passes are told apart by the help line going away and coming back, which happens because
        // the amount prompt takes over its row during a pass.
        const Screen& afterPass = s.selection(p, 0);
        EXPECT_TEXT(afterPass, p, 16, "  TAB , right → or left ←  arrow keys = select   ")
            << d.name;
        EXPECT_EQ(textAt(afterPass, p + 1, 16, 14), std::string(14, ' ')) << d.name;
        EXPECT_EQ(afterPass.at(p + 1, 16), kFrame) << d.name;
        expectChosen(afterPass, p + 1, true, d.name);
        // The cursor is hidden but still follows the choice: column 30 for EXIT, 46 for EDIT.
        EXPECT_FALSE(afterPass.cursorVisible()) << d.name;
        EXPECT_EQ(afterPass.cursorRow(), p + 1) << d.name;
        EXPECT_EQ(afterPass.cursorCol(), 30) << d.name;

        // Each key toggles: the frames after the pass show EDIT, EXIT, EDIT in turn.
        const auto& frames = s.terminal.frames();
        // `afterPass` refers to an element of `frames`, so comparing addresses finds its index. A
        // copy of the screen would never match.
        std::size_t i = 0;
        while (&frames[i].screen != &afterPass) ++i;
        expectChosen(frames[i + 1].screen, p + 1, false, d.name);
        EXPECT_EQ(frames[i + 1].screen.cursorCol(), 46) << d.name;
        expectChosen(frames[i + 2].screen, p + 1, true, d.name);
        expectChosen(frames[i + 3].screen, p + 1, false, d.name);

        const Screen& afterSecond = s.selection(p, 1);
        // EXIT is chosen afresh after each pass, although EDIT was the choice that started this
        // one.
        expectChosen(afterSecond, p + 1, true, d.name);
        EXPECT_TEXT(afterSecond, 8, 36, "      12.50") << d.name;
        EXPECT_EQ(s.w().*d.firstEntry, 12.5f) << d.name;
        EXPECT_TRUE(s.cleared()) << d.name;
        // No key may be left over, which also confirms the count in `entries`.
        EXPECT_EQ(s.terminal.keysLeft(), 0u) << d.name;
    }
}

// Both ways out are run with the same entries, and both must keep the 7 that was typed.
TEST(DetailScreens, EscLeavesLikeExitAndKeepsTheEntries) {
    for (const DetailScreen& d : kScreens) {
        for (const bool withEsc : {false, true}) {
            DetailScenario s;
            s.lines({"7"}).skip(d.entries - 1);
            // TAB moves to EDIT; the down arrow and the x belong to no choice and are ignored. The
            // second TAB returns to EXIT, so the ENTER of the other variant leaves instead of
            // starting a new pass.
            s.press(Key::character(key::tab)).press(Key::extended(key::scan::down)).type("x");
            s.press(Key::character(key::tab));
            if (withEsc) {
                s.esc();
            } else {
                s.type("\r");
            }
            d.open(s.program);
            EXPECT_EQ(s.w().*d.firstEntry, 7.0f) << d.name;
            EXPECT_TRUE(s.cleared()) << d.name;
            EXPECT_EQ(s.terminal.keysLeft(), 0u) << d.name;
            // The ignored keys make no sound either.
            EXPECT_TRUE(s.terminal.tones().empty()) << d.name;
        }
    }
}

// The detail screens read a typed amount as the worksheet's dialogs do: only ".0123456789-" is
// kept, and parsing stops at the first character left that does not belong to a number.
TEST(DetailScreens, AmountsAreReadAsTheWorksheetReadsThem) {
    // Filtering comes before parsing, so "1e3" loses its e and becomes 13, while "5-3" keeps its
    // minus and stops there at 5. "abc" is not an empty entry: nothing is left of it and it stores
    // 0. 123456789 becomes 123456792 because floats of that size are 8 apart, and its nine digits
    // overflow the eight-digit picture, hence the leading %.
    const struct {
        const char* typed;
        float value;
        const char* shown;
    } cases[] = {
        {"182,500", 182500.0f, "  182500.00"},
        {"$182,500", 182500.0f, "  182500.00"},
        {"1,500", 1500.0f, "    1500.00"},
        {"$150", 150.0f, "     150.00"},
        {"$1,250.50", 1250.5f, "    1250.50"},
        {"abc", 0.0f, "       0.00"},
        {"-50", -50.0f, "     -50.00"},
        {"5-3", 5.0f, "       5.00"},
        {"12.5.3", 12.5f, "      12.50"},
        {" 7", 7.0f, "       7.00"},
        {"1e3", 13.0f, "      13.00"},
        {"", 42.0f, "      42.00"},
        {"123456789", 123456792.0f, "%123456792.00"},
    };
    for (const auto& c : cases) {
        DetailScenario s;
        // Starting from 42 tells a kept value from a stored 0.
        s.w().firstMortgageSeller = 42.0f;
        s.lines({c.typed}).skip(3).type("\r");
        editMortgageBalanceDetail(s.program);
        EXPECT_EQ(s.w().firstMortgageSeller, c.value) << c.typed;
        EXPECT_TEXT(s.selection(16), 8, 36, c.shown) << c.typed;
    }
}

// A 1 with 39 zeros is above the largest float, about 3.4e38. The entry is reported and keeps its
// 42, and the pass goes on to the next entry instead of asking again.
TEST(DetailScreens, AnAmountBeyondTheFloatRangeIsReportedAndKept) {
    DetailScenario s;
    s.w().creditTaxes = 42.0f;
    s.lines({"1" + std::string(39, '0'), "5"}).skip(1).type("\r");
    editSellerCreditsDetail(s.program);
    EXPECT_EQ(s.w().creditTaxes, 42.0f);
    // The 5 landing here proves that the refused entry was not read a second time.
    EXPECT_EQ(s.w().creditInterest, 5.0f);
    // The kept amount still counts in the sum: 42 + 5 + 0.
    EXPECT_EQ(s.w().sellerCredits, 47.0f);
    ASSERT_EQ(s.terminal.tones().size(), 1u);
    EXPECT_EQ(s.terminal.tones()[0].frequency, 2500);
    const auto* report = s.frameWith(23, "Invalid Entry Try Again");
    ASSERT_NE(report, nullptr);
    EXPECT_TEXT(report->screen, 23, 25, "         Invalid Entry Try Again     ");
    EXPECT_TEXT(s.selection(16), 8, 36, "      42.00");
}

}  // namespace
}  // namespace closewrite
