// Item 22: flood insurance, interest and two named costs.
#include <gtest/gtest.h>

#include <string>

#include "detail_scenario.hpp"

namespace closewrite {
namespace {

using testing::DetailScenario;
using testing::panelRow;

// Passed to selection() to get the panel after all ten entries, with the subtotals worked out.
constexpr int kOtherEscrowPrompt = 16;

// The first frame that reads at a cell.
const Screen* readingAt(const DetailScenario& s, int row, int col) {
    // The pointer is null if no frame matches, so callers assert on it before reading the screen.
    for (const auto& f : s.terminal.frames()) {
        if (f.screen.cursorRow() == row && f.screen.cursorCol() == col) return &f.screen;
    }
    return nullptr;
}

TEST(DetailOtherEscrow, PlainSums) {
    DetailScenario s;
    // The ten entries are flood insurance and interest, each for seller and buyer, then twice a
    // name followed by its seller's and buyer's amounts.
    s.lines({"300", "", "120", "", "", "", "", "", "", ""}).type("\r");
    editOtherEscrowDetail(s.program);
    // 300 + 120 = 420, both on the seller's side.
    EXPECT_EQ(s.w().otherEscrowSeller, 420.0f);
    const Screen& done = s.selection(kOtherEscrowPrompt);
    EXPECT_TEXT(done, 7, 16, "                      SELLER         BUYER ");
    EXPECT_TEXT(done, 8, 16, panelRow(" FLOOD INSURANCE", "300.00", "0.00"));
    EXPECT_TEXT(done, 9, 16, panelRow(" INTEREST", "120.00", "0.00"));
    // The label OTHER is in place when the screen opens; the skipped name entries then show
    // the empty names in their 22 columns.
    EXPECT_TEXT(s.terminal.frames().front().screen, 11, 16, panelRow(" OTHER", "0.00", "0.00"));
    EXPECT_TEXT(done, 10, 16, panelRow("", "0.00", "0.00"));
    EXPECT_TEXT(done, 11, 16, panelRow("", "0.00", "0.00"));
    EXPECT_TEXT(done, 12, 36, "-----------   -----------");
    EXPECT_TEXT(done, 13, 16, panelRow(" SUBTOTAL", "420.00", "0.00") + "    ");
    // The hint row is blank again at the final prompt.
    EXPECT_EQ(textAt(done, 15, 16, 49), std::string(49, ' '));
}

// The daily figure is the monthly one divided by 30: 750 gives 25.00 and 1000 gives 33.33. The
// monthly picture has room for three digits before the point, so 1000.00 is printed with a leading
// % as too wide.
TEST(DetailOtherEscrow, InterestHint) {
    const struct {
        float monthlyInterest;
        const char* hint;
    } cases[] = {
        {750.0f, " Interest -  Monthly $ 750.00  Daily $  25.00 "},
        {1000.0f, " Interest -  Monthly $ %1000.00  Daily $  33.33 "},
    };
    for (const auto& c : cases) {
        DetailScenario s;
        s.w().monthlyInterest = c.monthlyInterest;
        s.skip(10).type("\r");
        editOtherEscrowDetail(s.program);
        const Screen* interest = readingAt(s, 9, 36);
        ASSERT_NE(interest, nullptr);
        EXPECT_TEXT(*interest, 15, 16, c.hint);
    }
}

// Names are read at column 16, sellers' amounts at 36 and buyers' at 50, so the cursor position
// tells which entry a frame belongs to.
TEST(DetailOtherEscrow, HintsOfTheEntries) {
    DetailScenario s;
    s.skip(10).type("\r");
    editOtherEscrowDetail(s.program);
    const struct {
        int row, col;
        const char* hint;
    } cases[] = {
        {8, 36, "     Enter amount of Yearly Flood Insurance      "},
        {8, 50, "     Enter amount of Yearly Flood Insurance      "},
        {10, 16, "    Enter Name of Cost; 20 Characters Max        "},
        {10, 36, "            Enter amount of other cost           "},
        {11, 16, "    Enter Name of Cost; 20 Characters Max        "},
        {11, 50, "            Enter amount of other cost           "},
    };
    for (const auto& c : cases) {
        const Screen* reading = readingAt(s, c.row, c.col);
        ASSERT_NE(reading, nullptr) << c.row << "," << c.col;
        EXPECT_TEXT(*reading, 15, 16, c.hint) << c.row << "," << c.col;
        EXPECT_EQ(reading->at(15, 16).fg, 14) << c.row << "," << c.col;
    }
    // Cannot be null here: the loop above has already asserted a frame at row 11, column 16.
    const Screen* naming = readingAt(s, 11, 16);
    EXPECT_TEXT(*naming, 17, 16, "cost name, Current entry is                      ");
}

TEST(DetailOtherEscrow, NamedCosts) {
    const std::string name25 = "Homeowners Assoc. Transfer";
    // Makes sure there is a 26th character to cut off, so that `typed` is exactly 25 long.
    ASSERT_EQ(name25.size(), 26u);
    const std::string typed = name25.substr(0, 25);
    DetailScenario s;
    s.w().otherEscrow1Name = "SEWER";
    // Skips flood insurance and interest, then the first name and its amounts. SEWER therefore
    // stays, and only the second cost gets a name and amounts.
    s.skip(4).lines({"", "", "", typed, "40", "2.5"}).type("\r");
    editOtherEscrowDetail(s.program);
    EXPECT_EQ(s.w().otherEscrow1Name, "SEWER");
    EXPECT_EQ(s.w().otherEscrow2Name, typed);
    EXPECT_EQ(s.w().otherEscrowSeller, 40.0f);
    EXPECT_EQ(s.w().otherEscrowBuyer, 2.5f);
    const Screen& open = s.terminal.frames().front().screen;
    // On opening, a stored name follows one blank, and an empty one is replaced by the label
    // OTHER.
    EXPECT_TEXT(open, 10, 16, " SEWER              ");
    EXPECT_TEXT(open, 11, 16, " OTHER              ");
    // After entry the name is cut to 22 columns; the amounts cover it from column 36.
    EXPECT_TEXT(s.selection(kOtherEscrowPrompt), 11, 16, typed.substr(0, 20) + "      40.00");

    // Opened again, the name starts in column 17 and is stored whole.
    const std::size_t before = s.terminal.frames().size();
    s.skip(10).type("\r");
    editOtherEscrowDetail(s.program);
    // One column further right only 19 characters fit before column 36.
    EXPECT_TEXT(s.terminal.frames()[before].screen, 11, 16,
                " " + typed.substr(0, 19) + "      40.00");
    const Screen* renaming = nullptr;
    // There is no break, so the last matching frame is kept; starting at `before` leaves out the
    // first run.
    for (std::size_t i = before; i < s.terminal.frames().size(); ++i) {
        const Screen& screen = s.terminal.frames()[i].screen;
        if (screen.cursorRow() == 11 && screen.cursorCol() == 16) renaming = &screen;
    }
    ASSERT_NE(renaming, nullptr);
    // 28 columns of prompt and 21 of the name fill the panel's 49.
    EXPECT_TEXT(*renaming, 17, 16, "cost name, Current entry is " + typed.substr(0, 21));
}

// A name longer than the panel stays inside the frame when the screen opens.
TEST(DetailOtherEscrow, ALongNameStaysInsideTheFrame) {
    DetailScenario s;
    // From column 17, 70 characters would reach column 86, past the frame and the 80-column
    // screen, and run on into the next row.
    s.w().otherEscrow1Name = std::string(70, 'N');
    s.skip(10).type("\r");
    editOtherEscrowDetail(s.program);
    const Screen& open = s.terminal.frames().front().screen;
    // Column 64 is the last one inside the panel and 65 is the frame. The blank cell at the start
    // of row 11 shows that nothing wrapped.
    EXPECT_EQ(open.at(10, 64).ch, 'N');
    EXPECT_EQ(open.at(10, 65), (Cell{' ', 0, 7}));
    EXPECT_EQ(open.at(11, 1), (Cell{' ', 7, 0}));
    // Only the display is cut; the stored name keeps its full length.
    EXPECT_EQ(s.w().otherEscrow1Name, std::string(70, 'N'));
}

}  // namespace
}  // namespace closewrite
