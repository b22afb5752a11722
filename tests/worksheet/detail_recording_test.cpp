// Item 26: recording fees and the deed and note stamps, each charged to one side only.
#include <gtest/gtest.h>

#include "base/picture.hpp"
#include "detail_scenario.hpp"

namespace closewrite {
namespace {

using testing::DetailScenario;

constexpr int kRecordingPrompt = 16;

// Sale price 100000 less 20000 down: the stamps are figured on 80000.
struct RecordingScenario : DetailScenario {
    RecordingScenario() {
        w().salePrice = 100000.0f;
        w().downPayment = 20000.0f;
    }
};

TEST(DetailRecording, LayoutAndCurrentValuesOnOpening) {
    RecordingScenario s;
    s.w().recordingFeeSeller = 12.5f;
    s.w().deedStampRateSeller = 0;
    s.w().deedStampRateBuyer = 0.35f;  // the seller has none: the buyer's shows
    s.w().noteStampRateSeller = 0.2f;
    s.w().noteStampRateBuyer = 0.1f;  // both: the seller's shows
    s.w().recordingBuyer = 321.0f;
    s.skip(10).type("\r");
    editRecordingDetail(s.program);
    const Screen& open = s.terminal.frames().front().screen;
    EXPECT_TEXT(open, 7, 16, "                      SELLER         BUYER       ");
    EXPECT_TEXT(open, 8, 16, "RECORDING FEE *     ");
    EXPECT_TEXT(open, 9, 16, "TAX STAMP DEED *.350");
    EXPECT_TEXT(open, 10, 16, "TAX STAMP NOTE *.200");
    EXPECT_TEXT(open, 11, 16, "NOTARY FEE          ");
    EXPECT_TEXT(open, 12, 16, "PHOTO/VIDEO FEE     ");
    EXPECT_TEXT(open, 13, 16, " * FHA Allowable    -----------   -----------    ");
    EXPECT_TEXT(open, 14, 16, "SUBTOTAL                   0.00        321.00    ");
    EXPECT_TEXT(open, 8, 50, "       0.00");
    EXPECT_TEXT(open, 15, 16, std::string(49, ' '));
    EXPECT_EQ(open.at(15, 16), (Cell{' ', 14, 1}));
    // The recording fee's field covers its seller cell while it is read.
    EXPECT_EQ(open.at(8, 36), (Cell{' ', 1, 7}));
}

struct StampCase {
    const char* name;
    float rateSeller, rateBuyer;  // before
    const char* typedSeller;
    const char* typedBuyer;
    // Expected.
    float expRateSeller, expRateBuyer, seller, buyer;
    const char* rateCell;
};

TEST(DetailRecording, DeedStampIsChargedToOneSideOnly) {
    const StampCase cases[] = {
        // A positive seller amount clears the buyer's rate and amount.
        {"seller .20", 0.0f, 0.5f, ".20", "", 0.2f, 0.0f, 160.0f, 0.0f, ".200"},
        // The buyer's rate entered next clears the seller's.
        {"then buyer .10", 0.0f, 0.5f, ".20", ".10", 0.0f, 0.1f, 0.0f, 80.0f, ".100"},
        // A seller rate of 0 gives no positive amount and leaves the buyer's stamp alone.
        {"seller 0", 0.3f, 0.1f, "0", "", 0.0f, 0.1f, 0.0f, 80.0f, ".100"},
        // Negative amounts clear nothing on the other side.
        {"negatives", 0.0f, 0.0f, "-.1", "-.05", -0.1f, -0.05f, -80.0f, -40.0f, "%-.100"},
        // Skipped rates are worked out again on the current base.
        {"skipped", 0.25f, 0.0f, "", "", 0.25f, 0.0f, 200.0f, 0.0f, ".250"},
        // Parsed as typed: "$.20" holds no number.
        {"unfiltered", 0.0f, 0.0f, "$.20", ".2x", 0.0f, 0.2f, 0.0f, 160.0f, ".200"},
    };
    for (const StampCase& c : cases) {
        RecordingScenario s;
        s.w().deedStampRateSeller = c.rateSeller;
        s.w().deedStampRateBuyer = c.rateBuyer;
        s.w().deedStampSeller = 999.0f;  // stale amounts
        s.w().deedStampBuyer = 999.0f;
        s.skip(2).lines({c.typedSeller, c.typedBuyer}).skip(6).type("\r");
        editRecordingDetail(s.program);
        const Worksheet& w = s.w();
        EXPECT_FLOAT_EQ(w.deedStampRateSeller, c.expRateSeller) << c.name;
        EXPECT_FLOAT_EQ(w.deedStampRateBuyer, c.expRateBuyer) << c.name;
        EXPECT_FLOAT_EQ(w.deedStampSeller, c.seller) << c.name;
        EXPECT_FLOAT_EQ(w.deedStampBuyer, c.buyer) << c.name;
        EXPECT_EQ(w.recordingSeller, w.deedStampSeller) << c.name;
        EXPECT_EQ(w.recordingBuyer, w.deedStampBuyer) << c.name;
        const Screen& done = s.selection(kRecordingPrompt);
        EXPECT_TEXT(done, 9, 32, c.rateCell) << c.name;
        EXPECT_TEXT(done, 9, 50, formatPicture("########.##", {c.buyer})) << c.name;
        EXPECT_TEXT(done, 14, 36, formatPicture("########.##", {c.seller})) << c.name;
    }
}

TEST(DetailRecording, StampEntriesShowTheirHintFieldAndRate) {
    RecordingScenario s;
    s.w().deedStampRateSeller = 0.2f;
    s.skip(2).lines({".20"}).skip(7).type("\r");
    editRecordingDetail(s.program);
    // The deed seller's rate is read at (9, 32), 4 wide, with its amount cell painted.
    const auto& frames = s.terminal.frames();
    const Screen* rate = nullptr;
    for (const auto& f : frames) {
        if (f.screen.cursorRow() == 9 && f.screen.cursorCol() == 32) {
            rate = &f.screen;
            break;
        }
    }
    ASSERT_NE(rate, nullptr);
    EXPECT_TEXT(*rate, 15, 16, "   Enter cost per $100.00 for stamp (e.g. .20)   ");
    EXPECT_EQ(rate->at(15, 16).fg, 14);
    EXPECT_TEXT(*rate, 16, 16, "Press Enter ◄──┘ to Skip entry or enter a new    ");
    EXPECT_TEXT(*rate, 17, 16, "amount for entry. Current enter is $      0.20   ");
    for (int col = 32; col <= 35; ++col) EXPECT_EQ(rate->at(9, col), (Cell{' ', 1, 7})) << col;
    EXPECT_EQ(rate->at(9, 36).bg, 1);
    for (int col = 37; col <= 46; ++col) EXPECT_EQ(rate->at(9, col), (Cell{' ', 1, 7})) << col;
    EXPECT_EQ(rate->at(9, 47).bg, 1);
    // After the stamps the hint row and the prompt row are cleared.
    const Screen& done = s.selection(kRecordingPrompt);
    EXPECT_TEXT(done, 15, 16, std::string(49, ' '));
}

TEST(DetailRecording, WholePassAndSubtotals) {
    RecordingScenario s;
    s.lines({"25", "30", ".20", "", "", ".25", "10", "", "", "7.5"}).type("\r");
    editRecordingDetail(s.program);
    const Worksheet& w = s.w();
    EXPECT_EQ(w.deedStampSeller, 160.0f);
    EXPECT_EQ(w.noteStampBuyer, 200.0f);
    EXPECT_EQ(w.recordingSeller, 195.0f);  // 25 + 160 + 0 + 10 + 0
    EXPECT_EQ(w.recordingBuyer, 237.5f);   // 30 + 0 + 200 + 0 + 7.5
    const Screen& done = s.selection(kRecordingPrompt);
    EXPECT_TEXT(done, 9, 32, ".200");
    EXPECT_TEXT(done, 10, 32, ".250");
    EXPECT_TEXT(done, 14, 16, "SUBTOTAL                 195.00        237.50    ");
    EXPECT_TEXT(done, 12, 50, "       7.50");
    EXPECT_TEXT(done, 15, 16, std::string(49, ' '));
    EXPECT_TRUE(s.cleared());
}

}  // namespace
}  // namespace closewrite
