/*
 * Draws and edits the legal costs panel, which is taller than the standard detail frame and so has
 * its own rows for hint, prompt and shadow. Constant tables tie labels to worksheet members for
 * drawing, while editing follows the item's detail steps instead. A row in the tables must
 * therefore agree with the row its step uses. The tax is entered as a rate that yields an amount,
 * and the effects at the end of the pass feed the subtotals.
 */
#include "screens/worksheet/detail_screens.hpp"

#include <string>

#include "base/picture.hpp"
#include "model/detail_steps.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_entries.hpp"
#include "screens/worksheet/detail_frame.hpp"

// Item 11: legal and loan-preparation costs, the intangible tax among them.

namespace closewrite {

namespace {

// The frame ends one row above the shadow, at row 21, which leaves rows 20 and 21 for the prompt
// and 19 for hints.
constexpr int kShadowRow = 22;
constexpr int kPromptRow = 20;
constexpr int kHintRow = 19;
constexpr int kTaxRow = 12;
constexpr int kOtherRow = 15;
constexpr int kSubtotalRow = 17;

struct LegalLine {
    int row;
    const char* label;
    float Worksheet::*seller;
    float Worksheet::*buyer;
};

// The tax line stands apart from these lines because other code also refers to its row, for the
// rate cell and the rate entry.
constexpr LegalLine kLinesBeforeTax[] = {
    {8, "TAX SERVICE", &Worksheet::taxServiceSeller, &Worksheet::taxServiceBuyer},
    {9, "ATTORNEY FEE *", &Worksheet::attorneyFeeSeller, &Worksheet::attorneyFeeBuyer},
    {10, "UNDERWRITING", &Worksheet::underwritingSeller, &Worksheet::underwritingBuyer},
    {11, "TITLE ENDORSEMENT", &Worksheet::titleEndorsementSeller,
     &Worksheet::titleEndorsementBuyer},
};
constexpr LegalLine kTaxLine = {kTaxRow, "INTANGIBLE TAX *", &Worksheet::intangibleTaxSeller,
                                &Worksheet::intangibleTaxBuyer};
constexpr LegalLine kLinesAfterTax[] = {
    {13, "ASSUMPTION FEE", &Worksheet::assumptionFeeSeller, &Worksheet::assumptionFeeBuyer},
    {14, "DOCUMENT PREP", &Worksheet::documentPrepSeller, &Worksheet::documentPrepBuyer},
};

// The tax, its side's amount worked out by the step's effect.
OneSidedCharge intangibleTax(Worksheet& w, Effect worksOut) {
    // The first four members are references into the worksheet, so entering a rate changes it
    // directly. The step's effect fills both effect slots because a step enters one side, and
    // whichever side is picked must find it.
    return {w.intangibleTaxRateSeller,
            w.intangibleTaxRateBuyer,
            w.intangibleTaxSeller,
            w.intangibleTaxBuyer,
            worksOut,
            worksOut};
}

// The seller's rate when there is one, otherwise the buyer's.
void showTaxRate(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    // There is one rate cell for two rates. A seller's .2 shows as .200 whatever the buyer's is;
    // with the seller's at 0 a buyer's .15 shows as .150.
    showChargeRate(
        desk, kTaxRow,
        w.intangibleTaxRateSeller != 0 ? w.intangibleTaxRateSeller : w.intangibleTaxRateBuyer);
}

void showHint(Ui& ui, std::string_view hint) {
    showDetailText(ui, kHintRow, kDetailPanelCol, hint);
}

void clearHint(Ui& ui) {
    // A full panel width of spaces, so a hint of up to 49 characters is wiped completely.
    showHint(ui, std::string(kDetailPanelWidth, ' '));
}

void showLine(Desk& desk, const LegalLine& line) {
    const Worksheet& w = desk.worksheet;
    // The label goes first: a panel line fills columns 16 to 64 and would wipe amounts already
    // standing at columns 36 and 50.
    showPanelLine(desk, line.row, line.label);
    showDetailPair(desk, line.row, w.*line.seller, w.*line.buyer);
}

void drawLegalDetail(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    drawFrame(desk, kShadowRow);
    showDetailTitle(desk, "       LEGAL & PREPERATION      ");
    showPanelLine(desk, 6, "");
    showPanelLine(desk, 7, "                      SELLER         BUYER       ");
    for (const LegalLine& line : kLinesBeforeTax) showLine(desk, line);
    showLine(desk, kTaxLine);
    for (const LegalLine& line : kLinesAfterTax) showLine(desk, line);
    if (w.legalOtherName.empty()) {
        showPanelLine(desk, kOtherRow, "OTHER");
    } else {
        showPanelLine(desk, kOtherRow,
                      formatPicture("\\                                               \\",
                                    {w.legalOtherName}));
    }
    // Drawn over the name's line. A name of 20 characters from column 16 ends at column 35, just
    // short of the seller's amount; a longer one is partly overwritten.
    showDetailPair(desk, kOtherRow, w.legalOtherSeller, w.legalOtherBuyer);
    showPanelLine(desk, 16, "                    -----------   -----------    ");
    showPanelLine(desk, kSubtotalRow, "SUBTOTAL");
    showDetailPair(desk, kSubtotalRow, w.legalFeesSeller, w.legalFeesBuyer);
    showPanelLine(desk, 18, " * FHA Allowable Costs");
    showPanelLine(desk, kHintRow, "");
    // Must follow the tax line, whose padding covers column 32. The label's 16 characters end at
    // column 31, so the rate fits directly after it.
    showTaxRate(desk);
    clearCommandPrompt(desk);
}

void enterIntangibleTax(Desk& desk, const DetailStep& step) {
    const char* const hint = "   Enter tax cost per $100.00 (e.g. .20)         ";
    showHint(desk, hint);
    enterChargeRate(desk, kPromptRow, kTaxRow, intangibleTax(desk.worksheet, step.effect),
                    step.column == 0 ? Side::seller : Side::buyer);
    // Chosen afresh after the entry, since a positive amount on one side clears the other side's
    // rate. If the seller's .2 is displaced by a buyer's .15, the cell changes to .150.
    showTaxRate(desk);
    clearHint(desk);
}

// The lines' amounts, the tax at its rate and the other cost's name and amounts (item 11's
// steps), each under its hint, then the subtotals.
void editPass(Desk& desk) {
    Worksheet& w = desk.worksheet;
    bool summing = false;
    for (const DetailStep& step : detailScreen(11)->steps) {
        const int col = detailColumnOf(step);
        switch (step.kind) {
            case DetailStep::Kind::amount:
                // Both amounts of the other cost get this hint, which takes the place of the name
                // hint. The remaining amount lines leave the hint row as it is.
                if (step.row == kOtherRow) {
                    showHint(desk, "            Enter amount of other cost           ");
                }
                editDetailAmount(desk, kPromptRow, step.row, col, w.*step.number);
                break;
            case DetailStep::Kind::rate:
                enterIntangibleTax(desk, step);
                break;
            case DetailStep::Kind::name:
                showHint(desk, "   Enter name for other cost, 20 characters max  ");
                enterDetailName(desk, kPromptRow, step.row, w.*step.text);
                break;
            case DetailStep::Kind::effect:
                // The hint is cleared at the first effect alone; later effects find it already
                // gone.
                if (!summing) clearHint(desk);
                summing = true;
                runStep(desk, [&] { step.effect(w, desk.titleRates); });
                break;
        }
    }
    // The subtotals are not refreshed between entries, so until here the screen keeps the figures
    // from the drawing or the previous pass.
    showDetailPair(desk, kSubtotalRow, w.legalFeesSeller, w.legalFeesBuyer);
    showDetailChoices(desk, kPromptRow);
}

}  // namespace

void editLegalDetail(Desk& desk) {
    drawLegalDetail(desk);
    editPass(desk);
    // Choosing EDIT repeats the entries without redrawing the panel, so an edit pass has to
    // refresh the cells it changes.
    runDetailSelection(desk, kPromptRow, [&] { editPass(desk); });
}

}  // namespace closewrite
