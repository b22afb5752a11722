#include "screens/worksheet/detail_screens.hpp"

#include <string>

#include "screens/program.hpp"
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

void drawRecordingDetail(Program& program) {
    const Worksheet& w = program.worksheet;
    drawFrame(program, kShadowRow);
    showDetailTitle(program, "RECORDING, STAMPS, FILING, FEES ");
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
    for (const char* line : lines) showPanelLine(program, row++, line);
    showDetailPair(program, 8, w.recordingFeeSeller, w.recordingFeeBuyer);
    showDetailPair(program, kDeedRow, w.deedStampSeller, w.deedStampBuyer);
    showDetailPair(program, kNoteRow, w.noteStampSeller, w.noteStampBuyer);
    showDetailPair(program, 11, w.notaryFeeSeller, w.notaryFeeBuyer);
    showDetailPair(program, 12, w.photoVideoFeeSeller, w.photoVideoFeeBuyer);
    showDetailPair(program, 14, w.recordingSeller, w.recordingBuyer);
    showStampRate(program, kDeedRow, w.deedStampRateSeller, w.deedStampRateBuyer);
    showStampRate(program, kNoteRow, w.noteStampRateSeller, w.noteStampRateBuyer);
    clearCommandPrompt(program);
}

void enterStamp(Program& program, int row, OneSidedCharge stamp) {
    showStampHint(program);
    enterChargeRate(program, kPromptRow, row, stamp, Side::seller);
    showStampRate(program, row, stamp.rateSeller, stamp.rateBuyer);
    clearRow(program, kPromptRow);
    showStampHint(program);

    enterChargeRate(program, kPromptRow, row, stamp, Side::buyer);
    showStampRate(program, row, stamp.rateBuyer, stamp.rateSeller);
    clearRow(program, kPromptRow);
    showStampHint(program);
}

void editPass(Program& program) {
    Worksheet& w = program.worksheet;
    editDetailAmount(program, kPromptRow, 8, kDetailSellerCol, w.recordingFeeSeller);
    editDetailAmount(program, kPromptRow, 8, kDetailBuyerCol, w.recordingFeeBuyer);
    enterStamp(program, kDeedRow, deedStamp(w));
    enterStamp(program, kNoteRow, noteStamp(w));
    clearRow(program, kHintRow);
    clearRow(program, kPromptRow);
    editDetailAmount(program, kPromptRow, 11, kDetailSellerCol, w.notaryFeeSeller);
    editDetailAmount(program, kPromptRow, 11, kDetailBuyerCol, w.notaryFeeBuyer);
    editDetailAmount(program, kPromptRow, 12, kDetailSellerCol, w.photoVideoFeeSeller);
    editDetailAmount(program, kPromptRow, 12, kDetailBuyerCol, w.photoVideoFeeBuyer);
    runStep(program, [&] { recordingSellerSum(w, program.titleRates); });
    runStep(program, [&] { recordingBuyerSum(w, program.titleRates); });
    showDetailPair(program, 14, w.recordingSeller, w.recordingBuyer);
    showDetailChoices(program, kPromptRow);
}

}  // namespace

void editRecordingDetail(Program& program) {
    drawRecordingDetail(program);
    editPass(program);
    runDetailSelection(program, kPromptRow, [&] { editPass(program); });
}

}  // namespace closewrite
