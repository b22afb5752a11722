/*
 * Handles three panels that differ in their texts, item number and subtotal fields but share one
 * drawing and one edit routine. Both routines walk the same detail steps, so an amount is drawn
 * and edited in the same cell. Editing stores amounts in the worksheet and runs the effects
 * between or after them, then shows the subtotals. A public function describes its screen in a
 * temporary object and hands it to the shared runner.
 */
#include "screens/worksheet/detail_screens.hpp"

#include <span>
#include <string>

#include "model/detail_steps.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_entries.hpp"
#include "screens/worksheet/detail_frame.hpp"

// Items 15 (mortgage balances), 17 (inspection fees) and 31 (seller's credits): amount entries
// only, and subtotals that are their plain sums.

namespace closewrite {

namespace {

constexpr int kPromptRow = 16;
constexpr int kSubtotalRow = 15;

struct PanelText {
    int row;
    int col;
    const char* text;
};

// A line's amounts; seller's credits have no buyer column.
struct AmountLine {
    int row;
    float Worksheet::*seller;
    float Worksheet::*buyer;
};

// The screen of an item: its entries and sums are the item's detail steps.
struct SumScreen {
    // The key to the detail steps; the wrong number would pair this screen's labels with another
    // item's entries.
    int item;
    const char* title;
    // A view that does not own the texts. The arrays it refers to are constants of this namespace,
    // so they outlast the screen.
    std::span<const PanelText> texts;
    AmountLine subtotal;
};

std::span<const DetailStep> stepsOf(const SumScreen& screen) {
    // The lookup is dereferenced unchecked, so the item must have detail steps.
    return detailScreen(screen.item)->steps;
}

void showAmounts(Desk& desk, const AmountLine& line) {
    const Worksheet& w = desk.worksheet;
    showDetailValue(desk, line.row, kDetailSellerCol, w.*line.seller);
    // A null member pointer means the side does not exist, and the buyer's cell is left untouched.
    if (line.buyer) showDetailValue(desk, line.row, kDetailBuyerCol, w.*line.buyer);
}

void drawSumScreen(Desk& desk, const SumScreen& screen) {
    drawDetailFrame(desk);
    showDetailTitle(desk, screen.title);
    for (const PanelText& text : screen.texts) {
        // Texts carry their own row and column and are not padded, so they rely on the panel
        // having been cleared by the frame.
        showDetailText(desk, text.row, text.col, text.text);
    }
    for (const DetailStep& step : stepsOf(screen)) {
        // Effects have no cell to draw, so they are passed over here and matter in the edit pass.
        if (step.kind == DetailStep::Kind::amount) {
            showDetailValue(desk, step.row, detailColumnOf(step), desk.worksheet.*step.number);
        }
    }
    showAmounts(desk, screen.subtotal);
    clearCommandPrompt(desk);
}

void editPass(Desk& desk, const SumScreen& screen) {
    Worksheet& w = desk.worksheet;
    for (const DetailStep& step : stepsOf(screen)) {
        if (step.kind == DetailStep::Kind::amount) {
            editDetailAmount(desk, kPromptRow, step.row, detailColumnOf(step), w.*step.number);
        } else {
            // Whatever is not an amount is run as an effect. These items must therefore hold no
            // name or rate steps, which would need branches of their own.
            runStep(desk, [&] { step.effect(w, desk.titleRates); });
        }
    }
    // The subtotal fields are read after the loop, when the effects have run.
    showAmounts(desk, screen.subtotal);
    showDetailChoices(desk, kPromptRow);
}

void runSumScreen(Desk& desk, const SumScreen& screen) {
    drawSumScreen(desk, screen);
    editPass(desk, screen);
    // The callback holds the screen by reference. That works because the selection finishes before
    // this function returns, and the caller's temporary lives until then.
    runDetailSelection(desk, kPromptRow, [&] { editPass(desk, screen); });
}

// The labels on rows 8 and 9 must match the rows of the item's steps, since nothing else links a
// label to its amounts.
constexpr PanelText kMortgageTexts[] = {
    {7, kDetailPanelCol, "                      SELLER         BUYER       "},
    {8, kDetailPanelCol, "1st MORTGAGE"},
    {9, kDetailPanelCol, "2nd MORTGAGE"},
    {14, kDetailPanelCol, "                    -----------   -----------    "},
    {15, kDetailPanelCol, " SUBTOTAL"},
};

// The dashes are two separate texts placed at the amount columns, so they follow if those columns
// move.
constexpr PanelText kInspectionTexts[] = {
    {7, kDetailPanelCol, "                      SELLER         BUYER "},
    {8, kDetailPanelCol, "TERMITE       "},
    {9, kDetailPanelCol, "WATER/SEPTIC  "},
    {10, kDetailPanelCol, "PROPERTY      "},
    {11, kDetailPanelCol, "OTHER         "},
    {14, kDetailSellerCol, "-----------"},
    {14, kDetailBuyerCol, "-----------"},
    {15, kDetailPanelCol, " SUBTOTAL"},
};

// There is no heading row and just one row of dashes, in the seller's column, to match the missing
// buyer side.
constexpr PanelText kCreditTexts[] = {
    {8, kDetailPanelCol, "TAXES         "},  {9, kDetailPanelCol, "INTEREST      "},
    {10, kDetailPanelCol, "OTHER         "}, {14, kDetailSellerCol, "-----------"},
    {15, kDetailPanelCol, " SUBTOTAL"},
};

}  // namespace

void editMortgageBalanceDetail(Desk& desk) {
    runSumScreen(desk,
                 {15,
                  "         MORTGAGE BALANCE       ",
                  kMortgageTexts,
                  {kSubtotalRow, &Worksheet::loanBalanceSeller, &Worksheet::loanBalanceBuyer}});
}

void editInspectionDetail(Desk& desk) {
    runSumScreen(desk,
                 {17,
                  "         INSPECTION FEES        ",
                  kInspectionTexts,
                  {kSubtotalRow, &Worksheet::inspectionsSeller, &Worksheet::inspectionsBuyer}});
}

void editSellerCreditsDetail(Desk& desk) {
    runSumScreen(desk, {31,
                        "       SELLERS CREDITS          ",
                        kCreditTexts,
                        {kSubtotalRow, &Worksheet::sellerCredits, nullptr}});
}

}  // namespace closewrite
