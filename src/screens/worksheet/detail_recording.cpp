#include "screens/worksheet/detail_screens.hpp"

#include <string>

#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_entries.hpp"
#include "screens/worksheet/detail_frame.hpp"

// Item 26: recording fee, deed and note stamps, notary and photo/video fees.

namespace closewrite {

namespace {

constexpr int kShadowRow = 19;
constexpr int kPromptRow = 16;
constexpr int kHintRow = 15;
constexpr int kDeedRow = 9;
constexpr int kNoteRow = 10;

OneSidedCharge deedStamp(Worksheet& w) {
    return {w.deedStampRateSeller, w.deedStampRateBuyer,    w.deedStampSeller,
            w.deedStampBuyer,      deedStampSellerFromRate, deedStampBuyerFromRate};
}

OneSidedCharge noteStamp(Worksheet& w) {
    return {w.noteStampRateSeller, w.noteStampRateBuyer,    w.noteStampSeller,
            w.noteStampBuyer,      noteStampSellerFromRate, noteStampBuyerFromRate};
}

// The rate cell shows the side just entered when it has a rate, otherwise the other side's.
void showStampRate(Ui& ui, int row, float preferred, float other) {
    showChargeRate(ui, row, preferred > 0 ? preferred : other);
}

void showStampHint(Ui& ui) {
    showDetailText(ui, kHintRow, kDetailPanelCol,
                   "   Enter cost per $100.00 for stamp (e.g. .20)   ");
}

void clearRow(Ui& ui, int row) {
    showDetailText(ui, row, kDetailPanelCol, std::string(kDetailPanelWidth, ' '));
}

void drawRecordingDetail(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    drawFrame(desk, kShadowRow);
    showDetailTitle(desk, "RECORDING, STAMPS, FILING, FEES ");
    const char* const lines[] = {
        "",
        "                      SELLER         BUYER       ",
        "RECORDING FEE *",
        "TAX STAMP DEED *",
        "TAX STAMP NOTE *",
        "NOTARY FEE",
        "PHOTO/VIDEO FEE",
        " * FHA Allowable    -----------   -----------    ",
        "SUBTOTAL",
        "",
        "",
    };
    int row = 6;
    for (const char* line : lines) showPanelLine(desk, row++, line);
    showDetailPair(desk, 8, w.recordingFeeSeller, w.recordingFeeBuyer);
    showDetailPair(desk, kDeedRow, w.deedStampSeller, w.deedStampBuyer);
    showDetailPair(desk, kNoteRow, w.noteStampSeller, w.noteStampBuyer);
    showDetailPair(desk, 11, w.notaryFeeSeller, w.notaryFeeBuyer);
    showDetailPair(desk, 12, w.photoVideoFeeSeller, w.photoVideoFeeBuyer);
    showDetailPair(desk, 14, w.recordingSeller, w.recordingBuyer);
    showStampRate(desk, kDeedRow, w.deedStampRateSeller, w.deedStampRateBuyer);
    showStampRate(desk, kNoteRow, w.noteStampRateSeller, w.noteStampRateBuyer);
    clearCommandPrompt(desk);
}

void enterStamp(Desk& desk, int row, OneSidedCharge stamp) {
    showStampHint(desk);
    enterChargeRate(desk, kPromptRow, row, stamp, Side::seller);
    showStampRate(desk, row, stamp.rateSeller, stamp.rateBuyer);
    clearRow(desk, kPromptRow);
    showStampHint(desk);

    enterChargeRate(desk, kPromptRow, row, stamp, Side::buyer);
    showStampRate(desk, row, stamp.rateBuyer, stamp.rateSeller);
    clearRow(desk, kPromptRow);
    showStampHint(desk);
}

void editPass(Desk& desk) {
    Worksheet& w = desk.worksheet;
    editDetailAmount(desk, kPromptRow, 8, kDetailSellerCol, w.recordingFeeSeller);
    editDetailAmount(desk, kPromptRow, 8, kDetailBuyerCol, w.recordingFeeBuyer);
    enterStamp(desk, kDeedRow, deedStamp(w));
    enterStamp(desk, kNoteRow, noteStamp(w));
    clearRow(desk, kHintRow);
    clearRow(desk, kPromptRow);
    editDetailAmount(desk, kPromptRow, 11, kDetailSellerCol, w.notaryFeeSeller);
    editDetailAmount(desk, kPromptRow, 11, kDetailBuyerCol, w.notaryFeeBuyer);
    editDetailAmount(desk, kPromptRow, 12, kDetailSellerCol, w.photoVideoFeeSeller);
    editDetailAmount(desk, kPromptRow, 12, kDetailBuyerCol, w.photoVideoFeeBuyer);
    runStep(desk, [&] { recordingSellerSum(w, desk.titleRates); });
    runStep(desk, [&] { recordingBuyerSum(w, desk.titleRates); });
    showDetailPair(desk, 14, w.recordingSeller, w.recordingBuyer);
    showDetailChoices(desk, kPromptRow);
}

}  // namespace

void editRecordingDetail(Desk& desk) {
    drawRecordingDetail(desk);
    editPass(desk);
    runDetailSelection(desk, kPromptRow, [&] { editPass(desk); });
}

}  // namespace closewrite
