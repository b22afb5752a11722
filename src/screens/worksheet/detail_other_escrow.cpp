/*
 * Draws and edits the panel of flood, interest and two freely named costs. The names and amounts
 * are drawn from the worksheet once, then the edit pass follows the item's detail steps, choosing
 * a hint by step kind, row and side. Entries are stored as they are read, and effect steps work on
 * the worksheet before the subtotals are shown. The hint row is shared by all of them and is
 * blanked when the summing starts.
 */
#include "screens/worksheet/detail_screens.hpp"

#include <string>

#include "base/picture.hpp"
#include "base/single.hpp"
#include "model/detail_steps.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_entries.hpp"
#include "screens/worksheet/detail_frame.hpp"

// Item 22: flood insurance, interest collected at closing and two named costs.

namespace closewrite {

namespace {

constexpr int kPromptRow = 16;
// The last row of the cleared panel, directly above the two prompt rows.
constexpr int kHintRow = 15;
constexpr int kFloodRow = 8;
constexpr int kInterestRow = 9;
constexpr int kOther1Row = 10;
constexpr int kOther2Row = 11;
constexpr int kSubtotalRow = 13;
// A name drawn on opening starts in column 17 and is cut at the panel's right edge, so that a
// long one cannot run over the frame.
constexpr int kNameCol = 17;
// 16 + 49 − 17 = 48 characters, so a name of full length ends at column 64, the last one of the
// panel.
constexpr std::size_t kNameRoom = kDetailPanelCol + kDetailPanelWidth - kNameCol;

void showHint(Ui& ui, std::string_view hint) {
    showDetailText(ui, kHintRow, kDetailPanelCol, hint);
}

void showName(Ui& ui, int row, const std::string& name) {
    if (name.empty()) {
        // The leading blank puts the word in column 17, where a real name would start.
        showDetailText(ui, row, kDetailPanelCol, " OTHER");
    } else {
        // A name shorter than the room is taken whole; a longer one loses its tail on the screen
        // but not in the worksheet.
        showDetailText(ui, row, kNameCol, name.substr(0, kNameRoom));
    }
}

void drawOtherEscrowDetail(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    drawDetailFrame(desk);
    showDetailTitle(desk, "         OTHER ESCROW           ");
    showDetailText(desk, 7, kDetailPanelCol, "                      SELLER         BUYER ");
    showDetailText(desk, kFloodRow, kDetailPanelCol, " FLOOD INSURANCE");
    showDetailText(desk, kInterestRow, kDetailPanelCol, " INTEREST      ");
    // The names come before the amounts, so a name reaching column 36 is overwritten by the
    // figures rather than hiding them.
    showName(desk, kOther1Row, w.otherEscrow1Name);
    showName(desk, kOther2Row, w.otherEscrow2Name);
    showDetailText(desk, 12, kDetailSellerCol, "-----------");
    showDetailText(desk, 12, kDetailBuyerCol, "-----------");
    showDetailText(desk, kSubtotalRow, kDetailPanelCol,
                   " SUBTOTAL                                        ");
    showDetailPair(desk, kFloodRow, w.floodInsuranceSeller, w.floodInsuranceBuyer);
    showDetailPair(desk, kInterestRow, w.interestEscrowSeller, w.interestEscrowBuyer);
    showDetailPair(desk, kOther1Row, w.otherEscrow1Seller, w.otherEscrow1Buyer);
    showDetailPair(desk, kOther2Row, w.otherEscrow2Seller, w.otherEscrow2Buyer);
    showDetailPair(desk, kSubtotalRow, w.otherEscrowSeller, w.otherEscrowBuyer);
    clearCommandPrompt(desk);
}

// One month's interest on the loan and a thirtieth of it, as guides for the interest entries.
void showInterestHint(Desk& desk) {
    const float monthly = desk.worksheet.monthlyInterest;
    // A month counts as 30 days whatever the calendar says: 600 a month gives 20 a day. The result
    // is shown as a guide and stored nowhere.
    const float daily = toSingle(static_cast<long double>(monthly) / 30);
    showHint(desk,
             formatPicture(" Interest -  Monthly $ ###.##  Daily $ ###.## ", {monthly, daily}));
}

// The hint each entry is read under; the hint is cleared before the sums.
void showHintFor(Desk& desk, const DetailStep& step) {
    const char* const amountHint = "            Enter amount of other cost           ";
    if (step.kind == DetailStep::Kind::name) {
        showHint(desk, std::string(kDetailPanelWidth, ' '));
        showHint(desk, "    Enter Name of Cost; 20 Characters Max        ");
    } else if (step.row == kFloodRow) {
        // The buyer's side draws nothing, so a hint set for the seller's entry just before stays
        // up for both. The interest row works the same way.
        if (step.column == 0) showHint(desk, "     Enter amount of Yearly Flood Insurance      ");
    } else if (step.row == kInterestRow) {
        if (step.column == 0) showInterestHint(desk);
    } else {
        // Left for the amounts of the named costs. A step added on a new row would also get this
        // hint until it has a branch of its own.
        showHint(desk, amountHint);
    }
}

void editPass(Desk& desk) {
    Worksheet& w = desk.worksheet;
    bool summing = false;
    for (const DetailStep& step : detailScreen(22)->steps) {
        switch (step.kind) {
            case DetailStep::Kind::name:
                showHintFor(desk, step);
                enterDetailName(desk, kPromptRow, step.row, w.*step.text);
                break;
            case DetailStep::Kind::amount:
            // Rates have no special handling on this screen: such a step would be read and shown
            // like an amount, with no charge worked out from it.
            case DetailStep::Kind::rate:
                showHintFor(desk, step);
                editDetailAmount(desk, kPromptRow, step.row, detailColumnOf(step), w.*step.number);
                break;
            case DetailStep::Kind::effect:
                // The flag limits the blanking to the first effect of the pass.
                if (!summing) showHint(desk, std::string(kDetailPanelWidth, ' '));
                summing = true;
                runStep(desk, [&] { step.effect(w, desk.titleRates); });
                break;
        }
    }
    // Comes after the loop so that the effects have already run on the last entries.
    showDetailPair(desk, kSubtotalRow, w.otherEscrowSeller, w.otherEscrowBuyer);
    showDetailChoices(desk, kPromptRow);
}

}  // namespace

void editOtherEscrowDetail(Desk& desk) {
    drawOtherEscrowDetail(desk);
    editPass(desk);
    // The callback repeats the entries but not the drawing, so labels and unedited cells stay from
    // the first drawing.
    runDetailSelection(desk, kPromptRow, [&] { editPass(desk); });
}

}  // namespace closewrite
