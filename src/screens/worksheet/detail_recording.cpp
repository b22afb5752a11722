#include "screens/worksheet/detail_screens.hpp"

#include <string>

#include "model/detail_steps.hpp"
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

// The stamp of a rate step's row, its side's amount worked out by the step's effect.
OneSidedCharge stampOf(Worksheet& w, const DetailStep& step) {
    if (step.row == kDeedRow) {
        return {w.deedStampRateSeller, w.deedStampRateBuyer, w.deedStampSeller,
                w.deedStampBuyer,      step.effect,          step.effect};
    }
    return {w.noteStampRateSeller, w.noteStampRateBuyer, w.noteStampSeller,
            w.noteStampBuyer,      step.effect,          step.effect};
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

// One side's rate of a stamp, under the stamp hint; the seller's starts the stamp's row.
void enterStamp(Desk& desk, const DetailStep& step) {
    const OneSidedCharge stamp = stampOf(desk.worksheet, step);
    const bool seller = step.column == 0;
    if (seller) showStampHint(desk);
    enterChargeRate(desk, kPromptRow, step.row, stamp, seller ? Side::seller : Side::buyer);
    showStampRate(desk, step.row, seller ? stamp.rateSeller : stamp.rateBuyer,
                  seller ? stamp.rateBuyer : stamp.rateSeller);
    clearRow(desk, kPromptRow);
    showStampHint(desk);
}

// The fees and the stamps' rates (item 26's steps), then the subtotals.
void editPass(Desk& desk) {
    Worksheet& w = desk.worksheet;
    const DetailStep* previous = nullptr;
    for (const DetailStep& step : detailScreen(26)->steps) {
        switch (step.kind) {
            case DetailStep::Kind::amount:
                // The stamps' hint goes once their rates are in.
                if (previous != nullptr && previous->kind == DetailStep::Kind::rate) {
                    clearRow(desk, kHintRow);
                    clearRow(desk, kPromptRow);
                }
                editDetailAmount(desk, kPromptRow, step.row, detailColumnOf(step), w.*step.number);
                break;
            case DetailStep::Kind::rate:
                enterStamp(desk, step);
                break;
            case DetailStep::Kind::name:
                break;  // none on this screen
            case DetailStep::Kind::effect:
                runStep(desk, [&] { step.effect(w, desk.titleRates); });
                break;
        }
        previous = &step;
    }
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
